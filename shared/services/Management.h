// What the programs ask of the system's management instrumentation: the identity of the
// computer's system disk (for the home machine on removable media) and the programs running.
#pragma once

#include <cstdint>
#include <string>

namespace orbilo {

struct DiskIdentity {
    int driveType = 0;               // 3 for a local disk
    std::string volumeSerialNumber;  // compared as text, letter case significant
    double size = 0.0;               // bytes
};

class Management {
  public:
    virtual ~Management() = default;
    // The system disk ("C:" on Windows, the volume mounted at "/" on Linux). Throws
    // ServiceError when it cannot be examined.
    virtual DiskIdentity SystemDisk() = 0;
    // The executable file of a running process; empty when there is no such process or the
    // system does not tell (a kernel thread, another user's process, a deleted program).
    virtual std::string ProcessExecutable(std::int64_t processId) = 0;
};

}  // namespace orbilo
