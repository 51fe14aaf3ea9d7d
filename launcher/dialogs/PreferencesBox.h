// The Preferences box's rules (the three options, Remember My Computer, Create Desktop Shortcut)
// and the buttons of the Run and Help boxes.
#pragma once

#include <array>
#include <functional>

#include "core/AppIdentity.h"
#include "core/Location.h"
#include "core/Options.h"

namespace orbilo {

class FileSystem;
class HomeMachine;
class MessageSink;
class Shell;
class StartupRegistration;
class SuiteActions;

// The three check boxes CheckOptionMain 0 to 2, in the order of the Options bits 1, 2 and 4.
using OptionChecks = std::array<bool, 3>;

// The Options bits as the three check boxes stand.
int OptionBits(const OptionChecks& checks);

class PreferencesView {
  public:
    virtual ~PreferencesView() = default;
    virtual void SetOptionChecks(const OptionChecks& checks) = 0;
    virtual void EnableOptionOk(bool enabled) = 0;
    virtual void EnableShortcut(bool enabled) = 0;
    virtual void EnableRemember(bool enabled) = 0;
};

class PreferencesBox {
  public:
    // closeBox closes the open box, floating resuming when told.
    PreferencesBox(const AppIdentity& app, const Location& location, OptionState& options,
                   StartupRegistration& registration, HomeMachine& home, Shell& shell, FileSystem& fileSystem,
                   MessageSink& messages, PreferencesView& view,
                   std::function<void(bool resumeFloating)> closeBox)
        : m_app(app),
          m_location(location),
          m_options(options),
          m_registration(registration),
          m_home(home),
          m_shell(shell),
          m_fileSystem(fileSystem),
          m_messages(messages),
          m_view(view),
          m_closeBox(std::move(closeBox)) {}

    // The state the box opens in: the check boxes from the options, OK disabled, Create Desktop
    // Shortcut enabled as told.
    void Prepare(const OptionChecks& checks, bool shortcutEnabled);
    void CheckClick(const OptionChecks& checks);
    void OkClick(const OptionChecks& checks);
    void CancelClick();
    void RememberClick();
    // An add was refused for want of a home machine: Remember My Computer becomes usable.
    void ReEnableRemember();
    void ShortcutClick();

    int PendingOptions() const { return m_pendingOptions; }

  private:
    const AppIdentity& m_app;
    const Location& m_location;
    OptionState& m_options;
    StartupRegistration& m_registration;
    HomeMachine& m_home;
    Shell& m_shell;
    FileSystem& m_fileSystem;
    MessageSink& m_messages;
    PreferencesView& m_view;
    std::function<void(bool)> m_closeBox;
    int m_pendingOptions = 0;
};

// The Run box's program buttons and the Help box's Help and Web Site buttons.
class SuiteButtons {
  public:
    SuiteButtons(SuiteActions& suite, std::function<void(bool resumeFloating)> closeBox)
        : m_suite(suite), m_closeBox(std::move(closeBox)) {}

    void RunClick(int index);
    void HelpClick();
    void WebSiteClick();

  private:
    SuiteActions& m_suite;
    std::function<void(bool)> m_closeBox;
};

}  // namespace orbilo
