/*
 * Compares the measured screen with a minimum, treating a failed measurement as large enough.
 */
#include "format/ScreenSize.h"

#include "services/ServiceError.h"

namespace orbilo {

bool ScreenSmallerThan(System& system, int minWidthTwips, int minHeightTwips) {
    ScreenMetrics screen;
    try {
        screen = system.Screen();
    } catch (const ServiceError&) {
        return false;
    }
    return screen.widthTwips < minWidthTwips || screen.heightTwips < minHeightTwips;
}

}  // namespace orbilo
