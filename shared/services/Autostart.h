// Starting this program with the user's session: one entry that names the executable to start.
// Every operation may throw ServiceError.
#pragma once

#include <optional>
#include <string>

namespace orbilo {

class Autostart {
  public:
    virtual ~Autostart() = default;

    // The executable the entry starts; nullopt when there is no entry or the entry is marked as
    // deleted, both of which mean the program does not start with the session. Throws when the
    // entry is there but cannot be read.
    virtual std::optional<std::string> RegisteredProgram() = 0;
    // Makes the entry start this executable in the executable's own folder, replacing whatever
    // it started before.
    virtual void Register(const std::string& executable) = 0;
    // Removes the entry. When there is none the program already does not start with the
    // session, so there is nothing to do and nothing to report.
    virtual void Remove() = 0;
};

}  // namespace orbilo
