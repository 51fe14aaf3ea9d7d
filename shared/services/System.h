// What the programs need to know of the system they run on: the current directory, the
// system folder, the executable suffix and the screen.
#pragma once

#include <cstdint>
#include <string>

namespace orbilo {

struct ScreenMetrics {
    int widthTwips = 0;
    int heightTwips = 0;
    double twipsPerPixelX = 15.0;
    double twipsPerPixelY = 15.0;
};

class System {
  public:
    virtual ~System() = default;

    // The process's current directory, as the system gives it (no separator added).
    virtual std::string CurrentDirectory() = 0;
    // The system's own folder (Windows: the Windows folder; Linux: "/usr"); empty when the
    // system gives no answer.
    virtual std::string WindowsFolder() = 0;
    // Suffix of the suite's executables: ".exe" on Windows, ".bin" on Linux.
    virtual std::string ExecutableSuffix() const = 0;
    virtual ScreenMetrics Screen() = 0;

    // The top-level window under the mouse pointer, any program's; 0 when there is none or the
    // system cannot tell (no X11). Throws ServiceError when the display cannot be asked.
    virtual std::uint64_t WindowUnderPointer() = 0;
    // The id of the process that owns a top-level window; 0 when it cannot be found.
    virtual std::int64_t WindowProcess(std::uint64_t window) = 0;
};

}  // namespace orbilo
