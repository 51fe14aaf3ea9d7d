// Current directory from getcwd, screen metrics from Qt.
#include "platform/linux/LinuxSystem.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <cmath>
#include <vector>

#include "platform/linux/SystemError.h"
#include "platform/linux/WindowPicking.h"

namespace orbilo::platform {
namespace {

// At 1440 twips per inch, a 96 dpi screen gives 1440 / 96 = 15 twips per pixel.
constexpr double kTwipsPerInch = 1440.0;

xcb_connection_t* X11Connection() {
    // The connection is null both without a QGuiApplication and when Qt is not running on X11, and
    // that null is passed on to the window lookups.
    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

}  // namespace

// The path as the process sees it: getcwd's answer, not resolved any further.
std::string LinuxSystem::CurrentDirectory() {
    // Starts with 4096 bytes and doubles on ERANGE until the path fits; any other getcwd error
    // throws with its errno.
    std::vector<char> buffer(4096);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
        if (errno != ERANGE) throw SystemError("cannot read the current directory", errno);
        buffer.resize(buffer.size() * 2);
    }
}

ScreenMetrics LinuxSystem::Screen() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw ServiceError("no graphical application to ask for the screen");
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) throw ServiceError("there is no screen");
    const double dpiX = screen->logicalDotsPerInchX();
    const double dpiY = screen->logicalDotsPerInchY();
    // The negated comparisons also reject NaN, so the divisions below never divide by zero or by
    // NaN.
    if (!(dpiX > 0.0) || !(dpiY > 0.0)) throw ServiceError("the screen reports no resolution");
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = kTwipsPerInch / dpiX;
    metrics.twipsPerPixelY = kTwipsPerInch / dpiY;
    const QRect geometry = screen->geometry();
    // Rounded to the nearest twip: a 1920-pixel-wide screen at 96 dpi gives 1920 × 15 = 28800
    // twips.
    metrics.widthTwips = static_cast<int>(std::lround(geometry.width() * metrics.twipsPerPixelX));
    metrics.heightTwips = static_cast<int>(std::lround(geometry.height() * metrics.twipsPerPixelY));
    return metrics;
}

std::uint64_t LinuxSystem::WindowUnderPointer() {
    return X11WindowUnderPointer(X11Connection());
}

std::int64_t LinuxSystem::WindowProcess(std::uint64_t window) {
    return X11WindowProcess(X11Connection(), window);
}

}  // namespace orbilo::platform
