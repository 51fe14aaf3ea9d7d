// A system with a settable current directory, system folder, screen and windows.
#pragma once

#include <map>
#include <string>

#include "services/ServiceError.h"
#include "services/System.h"

namespace orbilo::test {

// Every getter returns a public field that a test set. Only WindowUnderPointer can throw, and only
// when displayGone is set.
class FakeSystem : public System {
  public:
    std::string CurrentDirectory() override { return currentDirectory; }
    std::string WindowsFolder() override { return windowsFolder; }
    std::string ExecutableSuffix() const override { return ".bin"; }
    ScreenMetrics Screen() override { return screen; }
    std::uint64_t WindowUnderPointer() override {
        if (displayGone) throw ServiceError("the display cannot be asked (injected)");
        return windowUnderPointer;
    }
    std::int64_t WindowProcess(std::uint64_t window) override {
        const auto owner = windowOwners.find(window);
        // A window with no entry in windowOwners maps to process id 0.
        return owner == windowOwners.end() ? 0 : owner->second;
    }

    std::string currentDirectory = "/home/ann/apps/Orbilo";
    std::string windowsFolder = "/usr";
    // The first two values are 1280 and 1024, each multiplied by 15, which gives 19200 and 15360.
    ScreenMetrics screen{1280 * 15, 1024 * 15, 15.0, 15.0};
    // This is zero by default, so WindowProcess on it finds no owner unless a test maps window 0.
    std::uint64_t windowUnderPointer = 0;
    std::map<std::uint64_t, std::int64_t> windowOwners;  // window -> process id
    bool displayGone = false;
};

}  // namespace orbilo::test
