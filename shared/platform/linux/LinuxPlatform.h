// The Linux platform services of one program, created once in main() and handed to the logic.
#pragma once

#include "format/SettingsKeys.h"
#include "platform/linux/IniSettingsStore.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LinuxFileSystem.h"
#include "platform/linux/LinuxManagement.h"
#include "platform/linux/LinuxShell.h"
#include "platform/linux/LinuxSystem.h"
#include "platform/linux/LocalSocketBeacon.h"
#include "platform/linux/XdgAutostart.h"
#include "services/Services.h"

namespace orbilo::platform {

// Large blocks (a list file's bytes, a group's text) are mapped from the system and given back
// when freed, rather than left in the heap after the first one: the C library would otherwise
// raise its threshold for mapping after the first such block is freed. Call once, first.
void KeepLargeBlocksMapped();
// Gives the memory freed so far (the load's passing buffers) back to the system.
void GiveBackFreeMemory();
// The calling thread yields to the others of the program when the processors are busy: work
// beside the window (the list's load) must not hold back its drawing.
void YieldToTheWindowThread();

class LinuxPlatform {
  public:
    LinuxPlatform() = default;
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    // References into this object: it must outlive every user of the bundle.
    Services GetServices();

  private:
    LinuxFileSystem m_fileSystem;
    LinuxShell m_shell;
    XdgAutostart m_autostart{kStartupValueName};
    IniSettingsStore m_settings;
    LinuxSystem m_system;
    LocalSocketBeacon m_beacon;
    LinuxManagement m_management;
    LinuxClock m_clock;
};

}  // namespace orbilo::platform
