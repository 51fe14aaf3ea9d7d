// Filling the catalogue's fields. The texts themselves are core/Texts.h's; nothing here adds a
// word to them.
#include "messages/MessageCatalogue.h"

#include <array>
#include <utility>

#include "format/MakerInfo.h"
#include "format/TextFields.h"

namespace orbilo {

namespace {

// Lookups turn a MessageId straight into an array index, so each entry's id must equal its
// position; this check walks every entry at compile time.
constexpr bool CatalogueInIdOrder() {
    for (std::size_t i = 0; i < texts::kMessages.size(); ++i) {
        if (static_cast<std::size_t>(texts::kMessages[i].id) != i) return false;
    }
    return true;
}
static_assert(CatalogueInIdOrder(), "every MessageId has its entry, in the enum's order");
// Together with the order check, this ties the array's length to MessageListFull: each id from
// zero through MessageListFull has exactly one entry.
static_assert(texts::kMessages.size() == static_cast<std::size_t>(MessageId::MessageListFull) + 1);

}  // namespace

// There is no range check here; the two static_asserts are what keep the index inside the array.
const texts::MessageText& MessageTextOf(MessageId id) {
    return texts::kMessages[static_cast<std::size_t>(id)];
}

std::string_view MessageIdName(MessageId id) {
    return MessageTextOf(id).name;
}

// A siblingLast of -1 puts the no-siblings notice into {siblingnotice}; any other value leaves
// that field empty.
std::string FillFields(std::string_view text, const AppIdentity& app, int siblingLast) {
    return FillTextFields(text, {
                             {"{name}", app.programName},
                             {"{exe}", app.programName + app.executableSuffix},
                             {"{helpexe}", app.helpProgramName + app.executableSuffix},
                             {"{host}", kWebSiteHost},
                             {"{contact}", kContactAddress},
                             {"{bugaddress}", kBugReportAddress},
                             {"{siblingnotice}", siblingLast == -1 ? texts::kNoSiblingsNotice : ""},
                         });
}

CatalogueEntry CatalogueEntryOf(MessageId id, const AppIdentity& app, int siblingLast) {
    const texts::MessageText& message = MessageTextOf(id);
    CatalogueEntry entry;
    entry.text = FillFields(message.text, app, siblingLast);
    entry.buttonKind = message.buttons;
    entry.head = std::string(message.head);
    entry.inputKind = message.input;
    entry.startup = message.startup;
    return entry;
}

std::string BugReportTag(const AppIdentity& app, const std::string& procedureName) {
    // The tag is the prefix, the program name, a dash and the procedure name; for program X and
    // procedure Load it ends in "X-Load".
    return texts::kBugTagPrefix + app.programName + "-" + procedureName;
}

std::string BugReportText(const std::string& tag) {
    // Each app field fills from a default-constructed AppIdentity, and siblingLast takes the
    // default the header declares.
    std::string text = FillFields(texts::kBugReportText, AppIdentity{});
    const std::string field = "{tag}";
    // Only the first {tag} in the text is replaced.
    text.replace(text.find(field), field.size(), tag);
    return text;
}

std::string BugReportSubject(const AppIdentity& app) {
    return app.programName + texts::kBugReportSubjectSuffix;
}

}  // namespace orbilo
