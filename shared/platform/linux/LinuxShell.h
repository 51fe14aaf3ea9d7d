// The shell's services on Linux: programs start through posix_spawnp, documents and links open
// through xdg-open, control panel applets are the desktop's settings panels, calls go to the
// registered tel: handler, special folders are the XDG user dirs and freedesktop places, and
// shortcuts are .desktop launchers.
#pragma once

#include <string>

#include "services/Shell.h"

namespace orbilo::platform {

class LinuxShell : public Shell {
  public:
    void StartCommandLine(const std::string& commandLine) override;
    void Run(const std::string& target) override;
    bool OpenLink(const std::string& link) override;
    void OpenPanelApplet(const std::string& key, const std::string& windowsCommandLine) override;
    int Dial(const std::string& number, const std::string& requestingApplication) override;
    std::string SpecialFolder(const std::string& name) override;
    void CreateShortcut(const ShortcutInfo& shortcut) override;
};

}  // namespace orbilo::platform
