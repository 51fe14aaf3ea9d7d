// The start-up screen check both programs make, each with its own smallest screen.
#pragma once

#include "services/System.h"

namespace orbilo {

// True when the screen is smaller than the given size in either direction. A screen that cannot
// be measured refuses nothing: the toolkit reports a missing display itself.
bool ScreenSmallerThan(System& system, int minWidthTwips, int minHeightTwips);

}  // namespace orbilo
