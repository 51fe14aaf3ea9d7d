// The strip's controls as designed: positions and widths in pixels at 96 dots per inch, and
// the colours (the captions and tooltips are in core/Texts.h). The form scales the pixels by the screen's
// dpi.
#pragma once

#include <array>

#include "core/Box.h"

namespace orbilo {

inline constexpr int kDesignDpi = 96;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr int kStripHeightPixels = 19;
inline constexpr int kButtonWidthPixels = 13;
inline constexpr double kStripFontPoints = 8.25;

inline constexpr int kCommandWebLeft = 0;
inline constexpr int kTextMainLeft = 16;
inline constexpr int kTextMainWidth = 113;
inline constexpr int kCommandMenuFirstLeft = 136;
inline constexpr int kCommandMenuStep = 16;
inline constexpr int kCommandMinLeft = 248;
inline constexpr int kCommandExitLeft = 264;
inline constexpr int kFrameWebGap = 8;
inline constexpr int kFrameWebWidth = 441;

// The Add URL box's own controls, from FrameWeb's left edge.
inline constexpr int kLabelWebLeft = 0;
inline constexpr int kLabelWebWidth = 48;
inline constexpr int kTextWebUrlLeft = 50;
inline constexpr int kTextWebUrlWidth = 185;
inline constexpr int kLabelWebNameLeft = 239;
inline constexpr int kLabelWebNameWidth = 76;
inline constexpr int kTextWebNameLeft = 317;
inline constexpr int kTextWebNameWidth = 90;
inline constexpr int kCommandAddWebLeft = 410;
inline constexpr int kCommandAddWebWidth = 31;
// The confirmation covers the name part of the box, so the URL box stays open to a drop.
inline constexpr int kAddedInfoLeft = 237;
inline constexpr int kAddedInfoWidth = 204;

inline constexpr int kMenuCount = kBoxCount;

struct Rgb {
    int red;
    int green;
    int blue;
};
inline constexpr Rgb kButtonFace{192, 192, 192};
inline constexpr Rgb kTextMainBack{180, 200, 255};
// A disabled text box of the Add URL box.
inline constexpr Rgb kLightGrey{192, 192, 192};

constexpr int CommandMenuLeft(int index) {
    return kCommandMenuFirstLeft + kCommandMenuStep * index;
}

}  // namespace orbilo
