#include "messages/MailLink.h"

#include <exception>

#include "format/AsciiCase.h"

namespace orbilo {

std::string BuildMailLink(const std::string& address, const std::string& subject, const std::string& body) {
    // The scheme is ASCII whatever the locale: a Turkish one would not lower the 'I' of "MAILTO:".
    std::string link = StartsWithAsciiCaseBlind(address, "mailto:") ? address : "mailto:" + address;
    if (!subject.empty()) {
        link += "?subject=";
        link += subject;
    }
    if (!body.empty()) {
        link += subject.empty() ? '?' : '&';
        link += "body=";
        link += body;
    }
    return link;
}

std::optional<MessageId> StartMail(Shell& shell, const std::string& address, const std::string& subject,
                                   const std::string& body) {
    try {
        if (shell.OpenLink(BuildMailLink(address, subject, body))) return std::nullopt;
    } catch (const std::exception&) {
        // A shell that cannot hand the link on fails the same way as one that refuses it.
    }
    return MessageId::MessageProgramStartError;
}

}  // namespace orbilo
