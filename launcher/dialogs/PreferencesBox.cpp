#include "dialogs/PreferencesBox.h"

#include <exception>

#include "core/MessageSink.h"
#include "core/Texts.h"
#include "services/FileSystem.h"
#include "services/Shell.h"
#include "settings/HomeMachine.h"
#include "settings/SettingsFile.h"
#include "settings/StartupRegistration.h"
#include "suite/SuiteActions.h"

namespace orbilo {

namespace {

std::string Filled(std::string text, std::string_view field, const std::string& value) {
    for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size())) {
        text.replace(at, field.size(), value);
    }
    return text;
}

}  // namespace

int OptionBits(const OptionChecks& checks) {
    return (checks[0] ? 1 : 0) + (checks[1] ? 2 : 0) + (checks[2] ? 4 : 0);
}

void PreferencesBox::Prepare(const OptionChecks& checks, bool shortcutEnabled) {
    m_view.SetOptionChecks(checks);
    // What the check boxes show, not the stored number: bits a damaged settings file set beyond
    // the three would otherwise enable OK after a box was ticked and unticked again.
    m_pendingOptions = CombinedOptions(m_options);
    m_view.EnableOptionOk(false);
    m_view.EnableShortcut(shortcutEnabled);
}

void PreferencesBox::CheckClick(const OptionChecks& checks) {
    m_pendingOptions = OptionBits(checks);
    m_view.EnableOptionOk(m_pendingOptions != CombinedOptions(m_options));
}

void PreferencesBox::OkClick(const OptionChecks& checks) {
    m_pendingOptions = OptionBits(checks);
    // The registration follows the option (a failure is reported and the option changes all the
    // same); it sets StartWithWindows itself.
    m_registration.ChangeStartWithWindows(checks[0]);
    m_options.Options = m_pendingOptions;
    m_options.StartWithWindows = checks[0];
    m_options.AlwaysOnTop = checks[1];
    m_options.ShowAddUrlBoxAtStart = checks[2];
    // Closing resumes floating exactly when AlwaysOnTop is now on: the change takes effect at once.
    m_closeBox(true);
}

void PreferencesBox::CancelClick() {
    m_closeBox(true);
}

void PreferencesBox::RememberClick() {
    if (m_home.RememberMyComputer()) m_view.EnableRemember(false);
}

void PreferencesBox::ReEnableRemember() {
    m_view.EnableRemember(true);
}

void PreferencesBox::ShortcutClick() {
    // A stick's launcher leaves no shortcut on a computer it visits (the button is disabled then).
    if (m_location.RemovableMode) return;
    bool created = false;
    try {
        const std::string desktop = m_shell.SpecialFolder("Desktop");
        if (!desktop.empty()) {
            const std::string executable =
                m_location.ProgramFolder + m_app.programName + m_app.executableSuffix;
            ShortcutInfo shortcut;
            // The shell adds the extension of its shortcuts (".lnk", ".desktop").
            shortcut.shortcutPath = desktop + m_fileSystem.Separator() + m_app.programName;
            shortcut.targetPath = executable;
            shortcut.windowStyle = 1;
            shortcut.hotkey = texts::kShortcutHotkey;
            shortcut.iconLocation = executable + ", 0";
            shortcut.description = m_app.programName;
            shortcut.workingDirectory = m_location.ProgramFolder;
            m_shell.CreateShortcut(shortcut);
            created = true;
        }
    } catch (const std::exception&) {
        created = false;
    }
    m_messages.ShowPlain(created ? Filled(texts::kShortcutCreated, "{name}", m_app.programName)
                                 : std::string(texts::kShortcutFailed));
}

void SuiteButtons::RunClick(int index) {
    // Unlike every other closing, floating stays off: the started program is not pushed under the
    // strip the next second.
    m_closeBox(false);
    m_suite.RunSibling(index);
}

void SuiteButtons::HelpClick() {
    m_closeBox(true);
    m_suite.HelpButton();
}

void SuiteButtons::WebSiteClick() {
    m_closeBox(true);
    m_suite.OpenWebSite();
}

}  // namespace orbilo
