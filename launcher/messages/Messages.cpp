// Every message of the launcher runs through here: it is shown and its answer acted on before
// the call returns.
#include "messages/Messages.h"

#include <exception>
#include <utility>

#include "format/MakerInfo.h"
#include "format/SettingsKeys.h"
#include "messages/MailLink.h"

namespace orbilo {

namespace {

MessageView MakeView(const std::string& title, std::string head, std::string text, ButtonKind buttons,
                     InputKind input) {
    MessageView view;
    view.title = title;
    view.head = std::move(head);
    view.text = std::move(text);
    view.okCaption = texts::kOk;
    view.cancelCaption = texts::kCancel;
    switch (buttons) {
        case ButtonKind::Ok:
            view.okEnabled = true;
            break;
        case ButtonKind::Cancel:
            // OK waits for the name box to hold a name.
            view.cancelEnabled = true;
            break;
        case ButtonKind::OkCancel:
            view.okEnabled = true;
            view.cancelEnabled = true;
            break;
        case ButtonKind::YesNo:
            view.okEnabled = true;
            view.cancelEnabled = true;
            view.okCaption = texts::kYes;
            view.cancelCaption = texts::kNo;
            break;
    }
    view.nameInput = input == InputKind::Name;
    return view;
}

}  // namespace

std::string MessageWindowTitle(const std::string& nickName) {
    if (nickName.empty() || nickName == texts::kDefaultNickName) return texts::kAnonymousTitle;
    return texts::kNamedTitlePrefix + nickName;
}

Messages::Messages(const AppIdentity& app, UserSettings& user, const SiblingState& siblings,
                   const OptionState& options, const WindowState& window, SettingsStore& settings,
                   Shell& shell, MessageUi& ui)
    : m_app(app),
      m_user(user),
      m_siblings(siblings),
      m_options(options),
      m_window(window),
      m_settings(settings),
      m_shell(shell),
      m_ui(ui) {}

std::string Messages::AddressedHead() const {
    return m_user.NickName.empty() ? std::string(texts::kDefaultNickName) : m_user.NickName;
}

MessageAnswer Messages::Show(MessageId id) {
    const CatalogueEntry entry = CatalogueEntryOf(id, m_app, m_siblings.SiblingLast);
    Shown shown;
    shown.head = entry.head.empty() ? AddressedHead() : entry.head;
    shown.text = entry.text;
    shown.buttons = entry.buttonKind;
    shown.input = entry.inputKind;
    shown.endAfterMessage = entry.startup;
    shown.namePrompt = id == MessageId::MessageGetUserName;
    return ShowDialog(shown);
}

MessageAnswer Messages::ShowPlain(const std::string& text, PlainEnding ending) {
    Shown shown;
    shown.head = AddressedHead();
    shown.text = text;
    shown.endAfterMessage = ending == PlainEnding::EndProgram;
    shown.enableRemember = ending == PlainEnding::EnableRemember;
    return ShowDialog(shown);
}

void Messages::ReportBug(const std::string& procedureName) {
    Shown shown;
    shown.bugTag = BugReportTag(m_app, procedureName);
    shown.head = AddressedHead();
    shown.text = BugReportText(shown.bugTag);
    shown.buttons = ButtonKind::YesNo;
    shown.bugReport = true;
    ShowDialog(shown);
}

MessageAnswer Messages::ShowDialog(const Shown& shown) {
    const MessageView view =
        MakeView(MessageWindowTitle(m_user.NickName), shown.head, shown.text, shown.buttons, shown.input);
    // The strip would otherwise be pulled back over the dialog within a second.
    if (m_floating != nullptr && m_floating->TimerOnTopEnabled()) m_floating->Suspend();

    const MessageReply reply = m_ui.ShowModal(view);
    if (reply.answer == MessageAnswer::Ok) {
        MessageOK(shown, reply.input);
    } else {
        MessageCancel(shown);
    }
    return reply.answer;
}

void Messages::MessageOK(const Shown& shown, const std::string& typedName) {
    if (shown.endAfterMessage) {
        m_endRequested = true;
        return;
    }
    if (shown.namePrompt) {
        m_user.NickName = typedName.empty() ? std::string(texts::kDefaultNickName) : typedName;
    }
    EnableRememberWhenDue(shown);
    if (shown.bugReport) {
        SendBugReport(shown.bugTag);
        return;
    }
    if (shown.namePrompt) SaveNickName();
    ResumeFloating();
}

void Messages::MessageCancel(const Shown& shown) {
    // Closing a start-up message is no way around it: the program ends all the same.
    if (shown.endAfterMessage) {
        m_endRequested = true;
        return;
    }
    if (shown.namePrompt) {
        m_user.NickName = texts::kDefaultNickName;
        SaveNickName();
    }
    // The refusal that asks for Remember My Computer is an OK-only message; closing it instead of
    // pressing OK makes the button usable all the same.
    EnableRememberWhenDue(shown);
    ResumeFloating();
}

void Messages::SaveNickName() {
    try {
        m_settings.SaveSetting(kSettingsApplication, kUserSection, kNickNameKey, m_user.NickName);
    } catch (const std::exception&) {
        // The name still holds for this run; the prompt simply comes again at the next start.
    }
}

void Messages::EnableRememberWhenDue(const Shown& shown) {
    if (shown.enableRemember && m_enableRemember) m_enableRemember();
}

void Messages::ResumeFloating() {
    // While a box is open it owns the suspension and resumes floating when it closes.
    if (m_floating == nullptr || m_window.OpenMenuIndex != Box::None) return;
    m_floating->SetTimerOnTop(m_options.AlwaysOnTop);
}

void Messages::SendBugReport(const std::string& tag) {
    const auto failure = StartMail(m_shell, kBugReportAddress, BugReportSubject(m_app), tag);
    if (failure) Show(*failure);
}

}  // namespace orbilo
