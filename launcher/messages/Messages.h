// The launcher's messages: the catalogue's messages, plain texts and the bug report, each shown
// modally, and what the dialog's OK and Cancel do for each of them (the name prompt stores the
// name, a start-up message ends the program, the bug report mails its tag).
#pragma once

#include <functional>
#include <string>

#include "core/AppIdentity.h"
#include "core/Floating.h"
#include "core/MessageSink.h"
#include "core/Options.h"
#include "core/SiblingState.h"
#include "core/UserSettings.h"
#include "core/WindowState.h"
#include "messages/MessageCatalogue.h"
#include "messages/MessageUi.h"
#include "services/SettingsStore.h"
#include "services/Shell.h"

namespace orbilo {

// The dialog's title: anonymous until the user has a name of their own.
std::string MessageWindowTitle(const std::string& nickName);

class Messages : public MessageSink {
  public:
    // The name prompt writes user.NickName; everything else is only read.
    Messages(const AppIdentity& app, UserSettings& user, const SiblingState& siblings,
             const OptionState& options, const WindowState& window, SettingsStore& settings, Shell& shell,
             MessageUi& ui);

    // The strip's keep-on-top timer. Start-up's messages come before the strip exists, so the
    // strip is attached once it is made, and detached before it goes.
    void AttachFloating(Floating* floating) { m_floating = floating; }
    // Makes the Preferences box's Remember My Computer button usable; nothing until the box exists.
    void SetRememberEnabler(std::function<void()> enableRemember) {
        m_enableRemember = std::move(enableRemember);
    }

    MessageAnswer Show(MessageId id) override;
    MessageAnswer ShowPlain(const std::string& text, PlainEnding ending = PlainEnding::None) override;
    void ReportBug(const std::string& procedureName) override;
    bool EndRequested() const override { return m_endRequested; }

  private:
    struct Shown {
        std::string head;
        std::string text;
        ButtonKind buttons = ButtonKind::Ok;
        InputKind input = InputKind::None;
        bool endAfterMessage = false;
        bool namePrompt = false;
        bool bugReport = false;
        bool enableRemember = false;
        std::string bugTag;
    };

    std::string AddressedHead() const;
    // Shows the dialog modally and acts on the answer.
    MessageAnswer ShowDialog(const Shown& shown);
    void MessageOK(const Shown& shown, const std::string& typedName);
    void MessageCancel(const Shown& shown);
    void SaveNickName();
    void EnableRememberWhenDue(const Shown& shown);
    void ResumeFloating();
    void SendBugReport(const std::string& tag);

    const AppIdentity& m_app;
    UserSettings& m_user;
    const SiblingState& m_siblings;
    const OptionState& m_options;
    const WindowState& m_window;
    SettingsStore& m_settings;
    Shell& m_shell;
    MessageUi& m_ui;
    Floating* m_floating = nullptr;
    std::function<void()> m_enableRemember;
    bool m_endRequested = false;
};

}  // namespace orbilo
