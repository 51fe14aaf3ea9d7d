// Filling and showing the help program's messages.
#include "startup/HelpMessages.h"

#include "core/HelpTexts.h"
#include "format/MakerInfo.h"
#include "format/TextFields.h"

namespace orbilo::help {

namespace {

constexpr bool CatalogueInIdOrder() {
    for (std::size_t i = 0; i < texts::kMessages.size(); ++i) {
        if (static_cast<std::size_t>(texts::kMessages[i].id) != i) return false;
    }
    return true;
}
static_assert(CatalogueInIdOrder(), "every message has its entry, in the enum's order");
static_assert(texts::kMessages.size() == static_cast<std::size_t>(HelpMessageId::MessageDriveNotReady) + 1);

}  // namespace

std::string_view HelpMessageName(HelpMessageId id) {
    return texts::kMessages[static_cast<std::size_t>(id)].name;
}

std::string HelpMessageText(HelpMessageId id, const StartState& start) {
    return FillTextFields(texts::kMessages[static_cast<std::size_t>(id)].text,
                          {{"{launcherexe}", start.launcherName + start.executableSuffix},
                           {"{exe}", start.programName + start.executableSuffix}});
}

std::string MessageHeadFor(const std::string& nickName) {
    return nickName.empty() ? std::string(texts::kFriend) : nickName;
}

std::string MessageTitleFor(const std::string& nickName) {
    if (nickName.empty() || nickName == texts::kFriend) return texts::kAnonymousTitle;
    return std::string(texts::kTitlePrefix) + nickName;
}

void HelpMessages::ShowFilled(const std::string& id, const std::string& text) {
    m_state.MessageID = id;
    m_state.MessageHead = MessageHeadFor(m_start.NickName);
    m_state.MessageText = text;
    m_state.ButtonKind = texts::kOk;
    m_state.InputKind.clear();
    HelpMessageView view;
    view.title = MessageTitleFor(m_start.NickName);
    view.head = m_state.MessageHead;
    view.text = m_state.MessageText;
    view.okCaption = texts::kOk;
    view.cancelCaption = texts::kCancel;
    m_ui.ShowModal(view);
    m_state = MessageState{};
}

void HelpMessages::Show(HelpMessageId id) {
    ShowFilled(std::string(HelpMessageName(id)), HelpMessageText(id, m_start));
}

void HelpMessages::ReportBug(const std::string& tag) {
    ShowFilled(tag, std::string(texts::kBugReportStart) + kBugReportAddress + texts::kBugReportMiddle + tag);
}

}  // namespace orbilo::help
