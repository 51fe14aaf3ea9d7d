// Opening a new mail in the user's mail program: the bug report and the interpreter's mail
// roles and "e=" share it.
#pragma once

#include <optional>
#include <string>

#include "core/MessageId.h"
#include "services/Shell.h"

namespace orbilo {

// The mail link for an address, subject and body. Nothing is escaped: spaces and line breaks go
// into the link as they are.
std::string BuildMailLink(const std::string& address, const std::string& subject, const std::string& body);

// Nothing on success, MessageProgramStartError when the mail program could not be reached.
std::optional<MessageId> StartMail(Shell& shell, const std::string& address, const std::string& subject,
                                   const std::string& body);

}  // namespace orbilo
