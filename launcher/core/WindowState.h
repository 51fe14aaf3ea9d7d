// The main window's state: the open box, the Add URL box, the strip's measures and floating.
#pragma once

#include "core/Box.h"

namespace orbilo {

struct WindowState {
    Box OpenMenuIndex = Box::None;
    bool AddUrlBoxShown = false;
    // Twips, from the screen's twips per pixel when the strip is created.
    int NarrowWidth = 0;
    int WideWidth = 0;
    int StripHeight = 0;
    // Consecutive keep-on-top ticks with an empty instruction box.
    int IdleTicks = 0;
    bool TimerOnTopEnabled = false;
    bool TimerWatchOnTopEnabled = false;
    // The ImageHelpPics picture the Help box showed last; the first opening shows picture 1.
    int HelpPicture = 0;
};

}  // namespace orbilo
