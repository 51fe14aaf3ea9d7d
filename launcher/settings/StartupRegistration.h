// Starting the launcher with the system: the one start-up registration and the small operations
// behind it. Failures of writing and deleting are reported and the caller goes on.
#pragma once

#include <string>

#include "startup/Context.h"

namespace orbilo {

class Autostart;
class Messages;

class StartupRegistration {
  public:
    StartupRegistration(Context& ctx, Autostart& autostart, Messages& messages)
        : m_ctx(ctx), m_autostart(autostart), m_messages(messages) {}

    // Registers the executable to start with the system; false (after the bug report) when it
    // fails.
    bool ProgRegKeyCreateString(const std::string& executable);
    // Removes the registration; false (after the bug report) when it fails.
    bool ProgRegKeyDelete();
    // The executable registered; empty when there is none or it cannot be read, without a
    // message.
    std::string ProgRegKeyRead();

    // What the registration starts while StartWithWindows is on: ProgramFolder followed by the
    // executable's name.
    std::string LauncherExecutable() const;
    // Registers the launcher to start with the system (the settings file's fall-back in fixed
    // mode). False when the write failed.
    bool Register();
    // The Preferences box turned StartWithWindows to newState (0 or 1). Nothing happens when it
    // equals the current state; otherwise the registration follows it and StartWithWindows takes
    // the new state. The combined Options stay the caller's to set.
    void ChangeStartWithWindows(int newState);

  private:
    Context& m_ctx;
    Autostart& m_autostart;
    Messages& m_messages;
};

}  // namespace orbilo
