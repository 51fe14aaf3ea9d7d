// The strip's and the boxes' geometry, all in twips.
#include "mainwindow/WindowGeometry.h"

#include <algorithm>

#include "core/StripLayout.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "dialogs/BoxFrames.h"

namespace orbilo {

// The button's left edge and its width are scaled separately, as frmMain places each button. The
// right edge therefore matches the drawn CommandExit to the pixel.
int NarrowRightPixels(double dpiX) {
    return ScaledPixels(kCommandExitLeft, dpiX) + ScaledPixels(kButtonWidthPixels, dpiX);
}

int FrameWebLeftPixels(double dpiX) {
    return NarrowRightPixels(dpiX) + ScaledPixels(kFrameWebGap, dpiX);
}

// Widths are scaled with the horizontal dpi and the height with the vertical dpi, then turned back
// into twips at the same dpi. The form's pixel sizes and the logic's twips then describe the same
// edges.
StripMeasures MeasureStrip(double dpiX, double dpiY) {
    StripMeasures measures;
    measures.narrowWidth = PixelsToTwips(NarrowRightPixels(dpiX), dpiX);
    measures.wideWidth = PixelsToTwips(FrameWebLeftPixels(dpiX) + ScaledPixels(kFrameWebWidth, dpiX), dpiX);
    measures.stripHeight = PixelsToTwips(ScaledPixels(kStripHeightPixels, dpiY), dpiY);
    return measures;
}

// For example, with a 19200-twip screen and a 6000-twip strip, a left of 15000 becomes 19200 -
// 6480 = 12720, and a top of -300 becomes 0.
TwipsPoint KeepOnScreen(TwipsPoint position, int width, int stripHeight, int screenWidth, int screenHeight) {
    const int rightmost = screenWidth - (width + kRightEdgeGap);
    const int lowest = screenHeight - (stripHeight + kBottomEdgeGap);
    if (position.left < 0) {
        position.left = 0;
    } else if (position.left > rightmost) {
        position.left = rightmost;
    }
    if (position.top < 0) {
        position.top = 0;
    } else if (position.top > lowest) {
        position.top = lowest;
    }
    return position;
}

int LeftAfterAddUrlToggle(int left, int width, int screenWidth) {
    // A left already far enough from the edge is kept. For example, with a 19200-twip screen and a
    // 4000-twip width, the limit is 14720, so 10000 stays and 16000 becomes 14720.
    return std::min(left, screenWidth - (width + kRightEdgeGap));
}

BrowseLayout PlaceBrowse(Box box, TwipsPoint strip, int stripHeight, const BoxDecorations& decorations) {
    BrowseLayout layout;
    layout.box = box;
    const bool addToList = box == Box::AddToList;
    layout.title = addToList ? texts::kTitleAddToList : texts::kTitleOpen;
    layout.backCaption = layout.title + texts::kBackCaptionSuffix;
    layout.addFramesVisible = addToList;
    layout.selectVisible = !addToList;
    layout.cancelTop = addToList ? kAddCancelTopAddToList : kAddCancelTopOpen;
    // The height runs from the client top to the Cancel frame, its height, and the gap below it.
    layout.height = layout.cancelTop + kFrameAddCancelHeight + kBoxGap;
    layout.option = addToList ? 0 : 1;
    // layout.left and layout.top are the client area's corner, so each is shifted by the
    // decorations to keep the visible edge where the gap rule puts it.
    layout.left = strip.left + decorations.left;
    const int shownHeight = decorations.top + layout.height + decorations.bottom;
    // The comparison is strict: a box that would fit exactly above the strip goes below it. For
    // example, with a strip top of 5000, decorations of 300 and 60 and a height of 3000, the
    // visible height is 3360 and 3480 < 5000, so top = 5000 - 120 - 60 - 3000 = 1820.
    if (shownHeight + kBoxGap < strip.top) {
        layout.top = strip.top - kBoxGap - decorations.bottom - layout.height;
    } else {
        layout.top = strip.top + stripHeight + kBoxGap + decorations.top;
    }
    return layout;
}

namespace {

const char* ChooseTitle(Box box, int siblingLast) {
    switch (box) {
        case Box::OpenFromList:
            return texts::kTitleList;
        case Box::Run:
            // A SiblingLast of exactly 0 selects the single-program title, and any other value the
            // other one.
            return siblingLast == 0 ? texts::kTitleRunOne : texts::kTitleRunMany;
        case Box::Preferences:
            return texts::kTitleOptions;
        case Box::Help:
            return texts::kTitleHelp;
        default:
            return texts::kTitleCode;
    }
}

}  // namespace

ChoosePlacement PlaceChoose(const ChooseRequest& request) {
    const Box box = request.box;
    // The user picture is shown only beside the Run, Preferences and Help boxes, and only when one
    // is set.
    const bool besideUser =
        request.userPicture && (box == Box::Run || box == Box::Preferences || box == Box::Help);
    const int extra = besideUser ? kUserPictureExtra : 0;

    ChoosePlacement placement;
    ChooseLayout& layout = placement.layout;
    layout.box = box;
    layout.title = ChooseTitle(box, request.siblingLast);

    int contentHeight = 0;
    switch (box) {
        case Box::OpenFromList: {
            // Only filled groups are shown, stacked with no gaps. For example, with groups 1 and 3
            // filled they take the first and second slots. With none filled, the height still
            // counts one frame.
            int shown = 0;
            for (std::size_t group = 0; group < layout.groupVisible.size(); ++group) {
                if (!request.groupFilled[group]) continue;
                layout.groupVisible[group] = true;
                layout.groupTop[group] = kGroupFrameFirstTop + kGroupFrameStep * shown;
                ++shown;
            }
            contentHeight =
                std::max(shown - 1, 0) * kGroupFrameStep + kGroupFrameFirstTop + kGroupFrameHeight + kBoxGap;
            break;
        }
        case Box::Run:
            layout.runVisible = true;
            contentHeight = FrameRunHeight(request.siblingLast) + 240 + kBoxGap;
            break;
        case Box::Preferences:
            layout.optionsVisible = true;
            contentHeight = kFrameOptions.height + 240 + kBoxGap;
            break;
        case Box::Help:
            layout.helpVisible = true;
            contentHeight = kFrameHelp.height + 240 + kBoxGap;
            break;
        default:
            layout.commandVisible = true;
            contentHeight = kFrameCommand.height + 240;
            break;
    }

    const bool withCancel = box == Box::OpenFromList || box == Box::Help || box == Box::CodeList;
    layout.cancelVisible = withCancel;
    layout.cancelCaption = box == Box::OpenFromList ? texts::kCancel : texts::kHide;
    // The Cancel frame sits below the content, pushed down further when the user picture takes its
    // place.
    layout.cancelTop = contentHeight + extra;
    layout.userVisible = besideUser;
    layout.userTop = contentHeight;
    if (besideUser) {
        layout.height = contentHeight + kFrameUserHeight + kBoxGap;
    } else if (withCancel) {
        layout.height = contentHeight + kFrameCancelHeight + kBoxGap;
    } else {
        layout.height = contentHeight;
    }

    const BoxDecorations& frame = request.decorations;
    const int shownHeight = frame.top + layout.height + frame.bottom;
    placement.strip = request.strip;
    layout.left = request.strip.left + frame.left;
    // The box goes below the strip only while it fits there with the gap. For example, with a
    // 11520-twip screen, a 400-twip strip and a 4000-twip visible box, the limit is 7000: a strip
    // top of 6999 keeps it below, while 8000 puts the box at the top and moves the strip's top to
    // 4120.
    if (request.strip.top < request.screenHeight - (request.stripHeight + shownHeight + kBoxGap)) {
        layout.top = request.strip.top + request.stripHeight + kBoxGap + frame.top;
    } else {
        layout.top = frame.top;
        placement.strip.top = shownHeight + kBoxGap;
    }
    return placement;
}

}  // namespace orbilo
