// Recording stand-ins for the strip and the two box forms, for the window rules' tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/StripLayout.h"
#include "core/Texts.h"
#include "dialogs/BrowseView.h"
#include "dialogs/ChooseView.h"
#include "mainwindow/StripView.h"

namespace orbilo::test {

// What holds the keyboard on the strip.
enum class Focus { None, TextMain, WebName };

// Records each call the window rules make on the strip into public fields. Tests read these fields
// after an action and also set them directly to stand in for the user. Setters store their value,
// queries return the stored field, and some calls also count themselves.
class FakeStrip : public StripView {
  public:
    // Captions start from texts::kMenuGlyphs, one entry per menu button. A test can then compare
    // the whole array after a box opens or closes and see exactly which buttons changed.
    FakeStrip() {
        for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = texts::kMenuGlyphs[i];
    }

    ScreenMetrics Screen() const override { return screen; }
    TwipsPoint StripPosition() const override { return position; }
    // MoveStrip also appends the target to moves. This lets a test tell that a move happened even
    // when it lands on the current position, or that no move happened at all.
    void MoveStrip(TwipsPoint where) override {
        position = where;
        moves.push_back(where);
    }
    void SetStripSize(int widthTwips, int heightTwips) override {
        width = widthTwips;
        height = heightTwips;
    }
    void ShowFrameWeb(bool shown) override { frameWebShown = shown; }
    void SetCommandWebPicture(bool boxShown) override { webPictureForShownBox = boxShown; }
    void ShowRunButton(bool shown) override { runButtonShown = shown; }
    void SetMenuCaption(int index, const std::string& caption) override {
        captions[static_cast<std::size_t>(index)] = caption;
    }
    std::string InstructionText() const override { return text; }
    // Writing the text clears textSelected. So textSelected being true afterwards proves
    // SelectInstructionText came after the last SetInstructionText.
    void SetInstructionText(const std::string& value) override {
        text = value;
        textSelected = false;
    }
    void SelectInstructionText() override { textSelected = true; }
    void FocusTextMain() override { focus = Focus::TextMain; }
    std::string WebUrl() const override { return webUrl; }
    std::string WebName() const override { return webName; }
    void SetWebUrl(const std::string& value) override { webUrl = value; }
    void SetWebName(const std::string& value) override { webName = value; }
    void EnableWebName(bool enabled) override { webNameEnabled = enabled; }
    void EnableAddWeb(bool enabled) override { addWebEnabled = enabled; }
    void FocusWebName() override { focus = Focus::WebName; }
    void ShowAddedInfo(bool shown) override { addedInfoShown = shown; }
    void SetTimerOnTop(bool enabled) override { timerOnTop = enabled; }
    void SetTimerWatchOnTop(bool enabled) override { timerWatchOnTop = enabled; }
    // Each call is counted, so a test can check that one topmost call is made per tick, for
    // example 60 calls after 60 ticks.
    void MakeTopmost() override {
        topmost = true;
        ++topmostCalls;
    }
    // The count lets a test check that opening a box drops topmost exactly once, and not once per
    // switch.
    void MakeNotTopmost() override {
        topmost = false;
        ++notTopmostCalls;
    }
    void StartSystemMove() override { ++systemMoves; }
    void MinimizeStrip() override { minimized = true; }
    // Returns the field a test clears to act as the user restoring the strip from the task bar.
    bool IsMinimized() const override { return minimized; }
    void CloseStrip() override { closed = true; }

    // 1024 by 768 pixels at 96 dpi.
    ScreenMetrics screen{15360, 11520, 15.0, 15.0};
    TwipsPoint position;
    // Every MoveStrip target in call order. Tests clear it before an action to prove that the
    // action moved nothing.
    std::vector<TwipsPoint> moves;
    int width = 0;
    int height = 0;
    bool frameWebShown = false;
    bool webPictureForShownBox = false;
    // Starts true so that a Start which hides the Run button leaves a visible trace.
    bool runButtonShown = true;
    std::array<std::string, kMenuCount> captions;
    std::string text;
    bool textSelected = false;
    // Stays None until a focus call, so a test can reset it and then see which box received the
    // keyboard.
    Focus focus = Focus::None;
    std::string webUrl;
    std::string webName;
    bool webNameEnabled = false;
    bool addWebEnabled = false;
    bool addedInfoShown = false;
    bool timerOnTop = false;
    bool timerWatchOnTop = false;
    bool topmost = false;
    int topmostCalls = 0;
    int notTopmostCalls = 0;
    int systemMoves = 0;
    bool minimized = false;
    bool closed = false;
};

// Records the browse form, which the tests show is used for both the Add To List box and the Open
// box. OpenBrowse keeps the whole layout, marks the form visible and counts the opening.
// MoveBrowse rewrites only left and top, so a later placement can be checked against the first
// one.
class FakeBrowse : public BrowseView {
  public:
    void OpenBrowse(const BrowseLayout& opened) override {
        layout = opened;
        visible = true;
        ++openings;
    }
    void ClearBrowseFields() override { ++clearings; }
    void HideBrowse() override { visible = false; }
    // Returns whatever the test stored, so the window sees frame sizes only after the test sets
    // them and calls BoxDecorationsKnown.
    BoxDecorations Decorations() const override { return decorations; }
    void MoveBrowse(int left, int top) override {
        layout.left = left;
        layout.top = top;
    }

    // Default-constructed, so a box placed before the test sets this field is placed without frame
    // sizes.
    BoxDecorations decorations;
    BrowseLayout layout;
    bool visible = false;
    int openings = 0;
    // Counts ClearBrowseFields calls. A test checks this count is at least one after a browse box
    // closes.
    int clearings = 0;
};

// Records the list form used by the list, Run, Preferences, Code List and Help boxes. It stores
// the layout on opening, the four option flags and every help picture index the window asks for.
class FakeChoose : public ChooseView {
  public:
    void OpenChoose(const ChooseLayout& opened) override {
        layout = opened;
        visible = true;
        ++openings;
    }
    void HideChoose() override { visible = false; }
    BoxDecorations Decorations() const override { return decorations; }
    void MoveChoose(int left, int top) override {
        layout.left = left;
        layout.top = top;
    }
    void PrepareListBox() override { ++listPreparations; }
    void PrepareOptionsBox(bool startWithWindows, bool alwaysOnTop, bool showAddUrlBoxAtStart,
                           bool shortcutEnabled) override {
        // Kept in parameter order (start with Windows, always on top, Add URL box at start,
        // shortcut) so a test can compare all four flags as one array.
        options = {startWithWindows, alwaysOnTop, showAddUrlBoxAtStart, shortcutEnabled};
    }
    // Appended in call order, so alternating pictures show up as a sequence such as 1 then 0.
    void ShowHelpPicture(int index) override { helpPictures.push_back(index); }

    BoxDecorations decorations;
    ChooseLayout layout;
    bool visible = false;
    int openings = 0;
    int listPreparations = 0;
    std::array<bool, 4> options{};
    std::vector<int> helpPictures;
};

}  // namespace orbilo::test
