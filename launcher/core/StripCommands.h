// What the interpreter asks of the strip: the effect of a click on a box button or on the
// minimise button, as the Esc key in the instruction box acts.
#pragma once

#include "core/Box.h"

namespace orbilo {

class StripCommands {
  public:
    virtual ~StripCommands() = default;
    virtual void ClickMenu(Box box) = 0;
    virtual void ClickMinimize() = 0;
};

}  // namespace orbilo
