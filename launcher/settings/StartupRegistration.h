// Starting the launcher with the system: the one start-up registration and the small operations
// behind it. Failures of writing and deleting are reported and the caller goes on.
#pragma once

#include <string>

#include "core/AppIdentity.h"
#include "core/Location.h"
#include "core/Options.h"

namespace orbilo {

class Autostart;
class MessageSink;

class StartupRegistration {
  public:
    StartupRegistration(const AppIdentity& app, const Location& location, OptionState& options,
                        Autostart& autostart, MessageSink& messages)
        : m_app(app),
          m_location(location),
          m_options(options),
          m_autostart(autostart),
          m_messages(messages) {}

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
    // The Preferences box turned StartWithWindows to state. Nothing happens when it
    // equals the current state; otherwise the registration follows it and StartWithWindows takes
    // the new state. The combined Options stay the caller's to set.
    void ChangeStartWithWindows(bool state);

  private:
    const AppIdentity& m_app;
    const Location& m_location;
    OptionState& m_options;
    Autostart& m_autostart;
    MessageSink& m_messages;
};

}  // namespace orbilo
