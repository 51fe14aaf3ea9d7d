// The window manager's decorations around a box window (title bar and borders), in twips. The
// boxes are placed so that the distances to the strip hold between the visible edges.
#pragma once

namespace orbilo {

struct BoxDecorations {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const BoxDecorations&) const = default;
};

}  // namespace orbilo
