// The one place that builds and wires the launcher: the context, the messages and the start-up
// first, then, once the start-up checks pass, the strip, its boxes and their logic.
#pragma once

#include <memory>

#include "app/LauncherWindows.h"
#include "core/Context.h"
#include "messages/MessageUi.h"
#include "messages/Messages.h"
#include "services/Services.h"
#include "startup/Startup.h"

namespace orbilo {

class LauncherApp {
  public:
    LauncherApp(const Services& services, MessageUi& messageUi);
    ~LauncherApp();
    LauncherApp(const LauncherApp&) = delete;
    LauncherApp& operator=(const LauncherApp&) = delete;

    // The start-up checks and settings and the Launch List; false when the program must end.
    bool Start();
    // Builds and shows the strip (with the first-start notice when due). False when a message
    // ended the program.
    bool ShowWindows();

    Context& State() { return m_ctx; }
    Messages& MessagesOf() { return m_messages; }
    // The strip and its logic, once ShowWindows has built them.
    LauncherWindows& Windows() { return *m_windows; }

  private:
    Services m_services;
    Context m_ctx;
    Messages m_messages;
    Startup m_startup;
    std::unique_ptr<LauncherWindows> m_windows;
};

// The whole program as Orbilo.bin runs it: the toolkit, the Linux services, the launcher.
int RunLauncher(int argc, char* argv[]);

}  // namespace orbilo
