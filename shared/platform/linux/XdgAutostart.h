// Starting with the desktop session on Linux: an entry in the freedesktop autostart folder,
// $XDG_CONFIG_HOME/autostart/<name>.desktop, that starts the executable in its own folder.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/Autostart.h"

namespace orbilo::platform {

class XdgAutostart : public Autostart {
  public:
    // entryName is the entry's file name without ".desktop", and its Name.
    explicit XdgAutostart(std::string entryName) : m_entryName(std::move(entryName)) {}

    std::optional<std::string> RegisteredProgram() override;
    void Register(const std::string& executable) override;
    void Remove() override;

    // Where the entry lives; the folder follows XDG_CONFIG_HOME at each call.
    std::string EntryPath() const;

  private:
    std::string m_entryName;
};

}  // namespace orbilo::platform
