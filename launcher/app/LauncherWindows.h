// The strip's world, built once the start-up checks pass: the three forms and their logic, each
// given what it uses in its constructor. The app and the widget tests build the very same.
#pragma once

#include <functional>

#include "core/Context.h"
#include "dialogs/BrowseBox.h"
#include "dialogs/frmBrowse.h"
#include "dialogs/OpenFromListBox.h"
#include "dialogs/PreferencesBox.h"
#include "dialogs/frmChoose.h"
#include "interpreter/Autocompletion.h"
#include "interpreter/Interpreter.h"
#include "interpreter/LaunchActions.h"
#include "launchlist/ListRules.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/frmMain.h"
#include "messages/Messages.h"
#include "services/Services.h"
#include "settings/HomeMachine.h"
#include "settings/StartupRegistration.h"
#include "suite/SuiteActions.h"

namespace orbilo {

class LauncherWindows {
  public:
    // When the boxes get their controls and their windows on the display (typed as toolbars,
    // their frame asked of the window manager): at once, or later through MakeBoxWindows, so
    // that the strip is on the screen first.
    enum class BoxWindows { Now, Later };

    // onClosing saves the strip's place and the Launch List when the strip closes.
    LauncherWindows(Context& ctx, const Services& services, Messages& messages,
                    std::function<void(int topTwips, int leftTwips)> onClosing,
                    BoxWindows boxes = BoxWindows::Now);
    ~LauncherWindows();
    LauncherWindows(const LauncherWindows&) = delete;
    LauncherWindows& operator=(const LauncherWindows&) = delete;

    // The forms come first in this order, because the rules draw through them; they are handed
    // the rules declared after them, which are not used before the constructor ends. The boxes
    // belong to the strip: the window manager keeps them above it and hides them with it.
    frmMain strip;
    frmBrowse browse;
    frmChoose choose;
    ListRules rules;
    MainWindow window;
    LaunchActions actions;
    Autocompletion completion;
    SuiteActions suiteActions;
    Interpreter interpreter;
    // The Add To List and Open boxes' rules, drawn through `browse`.
    BrowseBox browseBox;
    // The rules of frmChoose's boxes.
    StartupRegistration registration;
    HomeMachine homeMachine;
    OpenFromListBox listBox;
    PreferencesBox preferences;
    SuiteButtons suiteButtons;

    // The boxes' controls and windows, once: after the strip is on the screen, or as soon as a
    // box is wanted, whichever comes first.
    void MakeBoxWindows();
    // MakeBoxWindows on the event loop's turn after the shown strip is first on the screen.
    void MakeBoxWindowsOnceShown();

  private:
    Messages& m_messages;
    bool m_boxWindowsMade = false;
};

}  // namespace orbilo
