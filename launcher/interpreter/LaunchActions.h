// The launch actions: each hands one string to the system exactly as it is given (nothing
// quoted, trimmed or encoded) and answers what to report, or nothing on success.
#pragma once

#include <optional>
#include <string>

#include "core/AppIdentity.h"
#include "core/MessageId.h"
#include "interpreter/InstructionBox.h"
#include "services/Shell.h"

namespace orbilo {

// What the system's telephony answered; other answers count as Failed.
enum class DialResult { Done = 0, Failed = -1, NoDialer = -2, QueueFull = -3, InvalidNumber = -4 };

DialResult DialResultOf(int code);
// The dialing result as the text to show; empty for success.
std::string DialResultText(DialResult result);

class LaunchActions {
  public:
    LaunchActions(const AppIdentity& app, Shell& shell, InstructionBox& box)
        : m_app(app), m_shell(shell), m_box(box) {}

    // These three empty the instruction box themselves when they succeed, whoever calls them.
    std::optional<MessageId> RunProgram(const std::string& commandLine);
    std::optional<MessageId> OpenFolder(const std::string& folder);
    std::optional<MessageId> OpenWithShell(const std::string& target);
    // These three never touch the box.
    std::optional<MessageId> StartMail(const std::string& address, const std::string& subject,
                                       const std::string& body);
    DialResult DialNumber(const std::string& number);
    std::optional<MessageId> OpenPanelApplet(const std::string& name);

  private:
    const AppIdentity& m_app;
    Shell& m_shell;
    InstructionBox& m_box;
};

}  // namespace orbilo
