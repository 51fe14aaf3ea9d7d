// The launcher's entry routine: every start-up check in its order, the run mode and the data
// paths, up to the point where the windows are loaded and shown.
#pragma once

#include <optional>

#include "core/Context.h"
#include "core/MessageSink.h"
#include "format/FileCommit.h"
#include "launchlist/LaunchListStore.h"
#include "services/Services.h"
#include "settings/HomeMachine.h"
#include "settings/SettingsFile.h"
#include "settings/StartupRegistration.h"
#include "settings/StartupSettings.h"
#include "startup/ExitSave.h"
#include "startup/RunLocation.h"
#include "suite/SuiteRegistry.h"

namespace orbilo {

class MessageSink;

inline constexpr const char* kApplicationTitle = "Orbilo Korrin";
inline constexpr const char* kBypassTitle = "BypassThisInstance";
inline constexpr const char* kProgramName = "Orbilo";
inline constexpr const char* kHelpProgramName = "OrbiloHelp";
inline constexpr const char* kVersionText = "Version 2.0";

// Smallest screen the strip and its boxes fit on: 800 by 600 pixels at 15 twips per pixel.
inline constexpr int kMinScreenWidthTwips = 12000;
inline constexpr int kMinScreenHeightTwips = 9000;
// Longest system folder answer that is taken (the system's buffer holds 255 characters).
inline constexpr std::size_t kWindowsFolderBuffer = 255;

enum class StartupOutcome {
    ShowWindows,  // every check passed: load and show the windows
    EndProgram,   // a check stopped the start, or another instance was brought forward
};

class Startup {
  public:
    Startup(Context& ctx, const Services& services, MessageSink& messages);

    // Runs the checks and settings steps before the windows are shown, and loads the Launch
    // List: MainUntilList, LoadList and ListLoaded in a row.
    StartupOutcome Main();
    // The same in three parts, so that the list loads while the strip is drawn: every check and
    // message up to the settings file, with the data folder held from there on ...
    StartupOutcome MainUntilList();
    // ... the Launch List, which touches nothing but the list, its files' records and the file
    // system, and may run on a thread of its own while nothing else reads the list ...
    void LoadList();
    // ... and, back on the thread of the messages, the folder let go and a failed save of the
    // last session told.
    void ListLoaded();
    // After the main window is shown: the first-start notice when due.
    void AfterShow();
    // Ending the program: the window position, the options and counts in the settings file and
    // the list files, replaced together as one commit (docs/SAVING.md). Only a started program
    // saves; a start-up message never does. Shows nothing, so a session's end that cannot wait
    // for a dialog may call it; a failure is noted in the data folder and told at the next start.
    SaveOutcome SaveAtExit(int topTwips, int leftTwips);
    // Tells a failed save now (the note goes once the message is closed); nothing when it saved.
    void TellSaveFailure(const SaveOutcome& outcome);
    // Closing the main window: SaveAtExit, then the message when it failed, before the end.
    SaveOutcome SaveAtExitAndTell(int topTwips, int leftTwips);

  private:
    bool ScreenTooSmall();
    bool AnotherInstanceBroughtForward();
    void FindWindowsFolder();
    bool InsideSystemFolder() const;
    bool ClassifyDrive();
    bool OnMoveSettings();
    void OnRestSettings();
    // Shows a start-up message; true when the program must end.
    bool Stop(MessageId id);

    Context& m_ctx;
    Services m_services;
    MessageSink& m_messages;
    RunLocation m_location;
    StartupRegistration m_registration;
    SettingsFile m_settingsFile;
    StartupSettings m_startupSettings;
    HomeMachine m_homeMachine;
    LaunchListStore m_store;
    std::optional<FolderHold> m_dataFolderHold;
    ExitSave m_exitSave;
    SuiteRegistry m_suite;
};

}  // namespace orbilo
