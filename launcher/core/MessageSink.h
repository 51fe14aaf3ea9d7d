// Showing a message, as every part of the program below the forms sees it: the message goes
// in, the user's answer comes out. messages/Messages implements it.
#pragma once

#include <string>

#include "core/MessageId.h"

namespace orbilo {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // A message of the catalogue. The name prompt stores the typed name before it returns.
    virtual MessageAnswer Show(MessageId id) = 0;
    // A text of the caller's own, with OK alone.
    virtual MessageAnswer ShowPlain(const std::string& text, PlainEnding ending = PlainEnding::None) = 0;
    // The bug report for a procedure that caught a failure, tagged with its name.
    virtual void ReportBug(const std::string& procedureName) = 0;
    // A message that ends the program was closed: the caller stops at once and saves nothing.
    virtual bool EndRequested() const = 0;
};

}  // namespace orbilo
