// The help program's entry routine: the single instance, the screen, system-folder and drive
// checks, and the launcher link (where Orbilo is, and recording where this program lives so
// that Orbilo finds it). Also the Activate button's action.
#pragma once

#include <string>

#include "core/HelpState.h"
#include "services/Services.h"
#include "startup/HelpMessages.h"

namespace orbilo::help {

// The smallest screen the help window fits on: 800 by 600 pixels at 15 twips per pixel.
inline constexpr int kMinScreenWidthTwips = 11500;
inline constexpr int kMinScreenHeightTwips = 8500;
inline constexpr std::size_t kWindowsFolderBuffer = 255;
// The folder beside the launcher's executable where the launcher looks for this program first.
inline constexpr const char* kHelpFolderName = "Help";

enum class HelpStartOutcome { ShowWindow, EndProgram };

class HelpStartup {
  public:
    HelpStartup(HelpContext& ctx, const Services& services, HelpMessages& messages)
        : m_ctx(ctx), m_services(services), m_messages(messages) {}

    // Every step up to loading the window. EndProgram: a message or another instance ended it.
    HelpStartOutcome Main();
    // CommandActivate: brings the running Orbilo forward, or starts it.
    void ActivateLauncher();

  private:
    bool AnotherInstanceBroughtForward();
    bool ScreenTooSmall();
    void FindOwnFolder();
    void FindWindowsFolder();
    bool InsideSystemFolder() const;
    // False when the program must end.
    bool ClassifyDrive();
    void LookUpLauncherForUser();
    bool RecordOwnPath();
    bool MediaRegistry();
    bool RegisterOwnRecordOnMedia(int programLast, int helpLast);
    std::string LauncherExeIn(const std::string& folder) const;
    std::string MakerFile(const char* name) const;

    HelpContext& m_ctx;
    Services m_services;
    HelpMessages& m_messages;
    // The per-user lookup found Orbilo's slot and its executable (or an empty folder).
    bool m_launcherFound = false;
};

}  // namespace orbilo::help
