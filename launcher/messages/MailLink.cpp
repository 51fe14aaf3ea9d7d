#include "messages/MailLink.h"

#include <exception>

namespace orbilo {

namespace {

bool StartsWithMailto(const std::string& address) {
    static constexpr std::string_view kMailto = "mailto:";
    if (address.size() < kMailto.size()) return false;
    for (std::size_t i = 0; i < kMailto.size(); ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kMailto[i]) return false;
    }
    return true;
}

}  // namespace

std::string BuildMailLink(const std::string& address, const std::string& subject, const std::string& body) {
    std::string link = StartsWithMailto(address) ? address : "mailto:" + address;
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
