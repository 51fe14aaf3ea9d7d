// The launch actions. They never show anything themselves; their callers show what they answer.
#include "interpreter/LaunchActions.h"

#include "core/Texts.h"
#include "format/TextCase.h"
#include "interpreter/PredefinedCommands.h"
#include "messages/MailLink.h"
#include "services/ServiceError.h"

namespace orbilo {

DialResult DialResultOf(int code) {
    switch (code) {
        case 0:
            return DialResult::Done;
        case -2:
            return DialResult::NoDialer;
        case -3:
            return DialResult::QueueFull;
        case -4:
            return DialResult::InvalidNumber;
        default:
            return DialResult::Failed;
    }
}

std::string DialResultText(DialResult result) {
    switch (result) {
        case DialResult::Done:
            return "";
        case DialResult::NoDialer:
            return texts::kDialNoDialer;
        case DialResult::QueueFull:
            return texts::kDialQueueFull;
        case DialResult::InvalidNumber:
            return texts::kDialInvalidNumber;
        case DialResult::Failed:
            break;
    }
    return texts::kDialFailed;
}

std::optional<MessageId> LaunchActions::RunProgram(const std::string& commandLine) {
    try {
        m_shell.StartCommandLine(commandLine);
    } catch (const ServiceError&) {
        return MessageId::MessageProgramRunError;
    }
    m_box.SetText("");
    return std::nullopt;
}

std::optional<MessageId> LaunchActions::OpenFolder(const std::string& folder) {
    try {
        m_shell.OpenFolder(folder);
    } catch (const ServiceError&) {
        return MessageId::MessageProgramExplorerError;
    }
    m_box.SetText("");
    return std::nullopt;
}

std::optional<MessageId> LaunchActions::OpenWithShell(const std::string& target) {
    try {
        m_shell.Run(target);
    } catch (const ServiceError&) {
        return MessageId::MessageProgramStartError;
    }
    m_box.SetText("");
    return std::nullopt;
}

std::optional<MessageId> LaunchActions::StartMail(const std::string& address, const std::string& subject,
                                                  const std::string& body) {
    return orbilo::StartMail(m_shell, address, subject, body);
}

DialResult LaunchActions::DialNumber(const std::string& number) {
    try {
        return DialResultOf(m_shell.Dial(number, m_app.programName));
    } catch (const ServiceError&) {
        return DialResult::Failed;
    }
}

std::optional<MessageId> LaunchActions::OpenPanelApplet(const std::string& name) {
    const std::string key = LowerCased(name);
    const auto commandLine = AppletCommandLine(key);
    // A name that is no applet key neither starts nor reports anything.
    if (!commandLine) return std::nullopt;
    try {
        m_shell.OpenPanelApplet(key, *commandLine);
    } catch (const ServiceError&) {
        return MessageId::MessagePanelOpenError;
    }
    return std::nullopt;
}

}  // namespace orbilo
