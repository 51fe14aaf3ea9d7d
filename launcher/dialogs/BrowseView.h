// The Add To List form (frmBrowse) as the main window's box handling drives it: boxes 0 "Add
// To List" and 1 "Open". Sizes and places are in twips.
#pragma once

#include <string>

#include "core/Box.h"
#include "dialogs/BoxDecorations.h"

namespace orbilo {

struct BrowseLayout {
    Box box = Box::AddToList;
    std::string title;        // the form's title: "Add To List" or "Open"
    std::string backCaption;  // FrameBrowseBack: the title followed by " :"
    // FrameBrowseOption, FrameFindPath, FrameAddPath and FrameAddToList (Add To List only).
    bool addFramesVisible = false;
    bool selectVisible = false;  // FrameSelect (Open only)
    int cancelTop = 0;           // FrameAddCancel
    int height = 0;              // FrameBrowseBack and the form
    int option = 0;              // the OptionBrowse button to select
    // The place of the box's contents; its decorations lie around them.
    int left = 0;
    int top = 0;
};

class BrowseView {
  public:
    virtual ~BrowseView() = default;
    // Re-reads the file list and leaves it without a selection (a reset, not a click), hides
    // FrameAddedInfo, lays the frames out, selects the option, empties the path and Launch
    // Name boxes, titles, sizes and places the form, and shows it without taking the keyboard.
    virtual void OpenBrowse(const BrowseLayout& layout) = 0;
    // Empties the path and Launch Name boxes.
    virtual void ClearBrowseFields() = 0;
    virtual void HideBrowse() = 0;
    // The decorations the window manager puts around the box: the last ones seen on a shown box,
    // none before any box was shown (or without a window manager).
    virtual BoxDecorations Decorations() const = 0;
    // Moves the shown box's contents to this place, keeping everything else.
    virtual void MoveBrowse(int left, int top) = 0;
};

}  // namespace orbilo
