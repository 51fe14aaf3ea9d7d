// The main window's rules through recording views: start values, the Add URL button, the box
// buttons and function keys, floating, minimising, dragging and the Add URL box.
#include <gtest/gtest.h>

#include "FakeFileSystem.h"
#include "FakeSettingsStore.h"
#include "FakeShell.h"
#include "FakeViews.h"
#include "RecordingMessageUi.h"
#include "core/Context.h"
#include "launchlist/ListRules.h"
#include "mainwindow/MainWindow.h"
#include "messages/Messages.h"

namespace orbilo::test {
namespace {

// Strip widths in twips without and with the Add URL box. Start is expected to publish them as
// ctx.window.NarrowWidth and WideWidth.
constexpr int kNarrow = 4155;
constexpr int kWide = 10890;

// Members are built in declaration order, and Messages, ListRules and MainWindow take references
// to the members declared above them. New fakes must therefore be declared before whatever is
// built from them.
class MainWindowTest : public testing::Test {
  protected:
    // IdleText is what the instruction box is filled with at start and on refill, which is why
    // tests expect "Orbilo". SiblingLast 0 leaves the Run button shown. AttachFloating lets a
    // shown message suspend and resume the window's floating.
    MainWindowTest() {
        ctx.app.programName = "Orbilo";
        ctx.app.IdleText = "Orbilo";
        ctx.user.NickName = "Ann";
        ctx.siblings.SiblingLast = 0;
        messages.AttachFloating(&window);
    }

    // The options are written before Start, because Start reads them to choose the width, the Add
    // URL box and the on-top timer.
    void StartWith(bool alwaysOnTop, bool showAddUrl = false) {
        ctx.options.AlwaysOnTop = alwaysOnTop;
        ctx.options.ShowAddUrlBoxAtStart = showAddUrl;
        window.Start();
    }
    // Appends straight to the Web group, skipping the Add URL box checks. It is used mainly to
    // make the launch list non-empty so the list box can open.
    void AddWebSite(const std::string& name, const std::string& url) {
        ctx.launchList[Group::Web].Append(name, url);
    }
    // Acts as typing: the fake's text is set first, because the change handler reads the URL back
    // through WebUrl().
    void TypeUrl(const std::string& url) {
        strip.webUrl = url;
        window.TextWebUrlChange();
    }
    void TypeName(const std::string& name) {
        strip.webName = name;
        window.TextWebNameChange();
    }
    std::vector<std::string> ShownMessageTexts() const {
        std::vector<std::string> texts;
        for (const MessageView& view : ui.views) texts.push_back(view.text);
        return texts;
    }

    Context ctx;
    FakeFileSystem fileSystem;
    FakeSettingsStore store;
    FakeShell shell;
    RecordingMessageUi ui;
    Messages messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, store, shell, ui};
    ListRules rules{ctx.siblings, ctx.launchList, fileSystem};
    FakeStrip strip;
    FakeBrowse browse;
    FakeChoose choose;
    MainWindow window{ctx.app,        ctx.location, ctx.user,        ctx.options, ctx.settingsFile,
                      ctx.launchList, ctx.siblings, ctx.interpreter, ctx.window,  rules,
                      messages,       strip,        browse,          choose};
};

// Each case starts a fresh strip from the saved place 300,150, which lies inside the screen and so
// is kept. Only the Add URL box option makes the strip wide, and the height is always 285.
TEST_F(MainWindowTest, StartValuesFollowTheOptionsAndTheSavedPlace) {
    const struct {
        const char* name;
        bool alwaysOnTop;
        bool showAddUrl;
        int siblingLast;
        int width;
    } cases[] = {
        {"plain", false, false, -1, kNarrow},
        {"floating with the Add URL box", true, true, 0, kWide},
        {"floating without the box, three siblings", true, false, 2, kNarrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.siblings.SiblingLast = c.siblingLast;
        ctx.settingsFile.Left = 300;
        ctx.settingsFile.Top = 150;
        // The strip is reset by assignment, not by building a new fake, because the window holds a
        // reference to this very object.
        strip = FakeStrip();
        StartWith(c.alwaysOnTop, c.showAddUrl);
        EXPECT_EQ(strip.width, c.width);
        EXPECT_EQ(strip.height, 285);
        EXPECT_EQ(ctx.window.NarrowWidth, kNarrow);
        EXPECT_EQ(ctx.window.WideWidth, kWide);
        EXPECT_EQ(ctx.window.StripHeight, 285);
        EXPECT_EQ(strip.position, (TwipsPoint{300, 150}));
        EXPECT_EQ(strip.frameWebShown, c.showAddUrl);
        EXPECT_EQ(strip.webPictureForShownBox, c.showAddUrl);
        EXPECT_EQ(ctx.window.AddUrlBoxShown, c.showAddUrl);
        // The Run button is hidden only when SiblingLast is -1.
        EXPECT_EQ(strip.runButtonShown, c.siblingLast != -1);
        EXPECT_EQ(strip.timerOnTop, c.alwaysOnTop);
        EXPECT_EQ(ctx.window.TimerOnTopEnabled, c.alwaysOnTop);
        EXPECT_FALSE(strip.timerWatchOnTop);
        EXPECT_EQ(strip.text, "Orbilo");
        EXPECT_TRUE(strip.textSelected);
        EXPECT_FALSE(strip.webNameEnabled);
        EXPECT_FALSE(strip.addWebEnabled);
        EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    }
}

// A saved place off screen is clamped. Left 30000 becomes 15360 − 4155 − 480 = 10725, which keeps
// a 480-twip right margin. Top −200 becomes 0.
TEST_F(MainWindowTest, SavedPlaceOffTheScreenStartsInsideTheMargins) {
    ctx.settingsFile.Left = 30000;
    ctx.settingsFile.Top = -200;
    StartWith(false);
    EXPECT_EQ(strip.position, (TwipsPoint{15360 - kNarrow - 480, 0}));
}

// The strip starts at left 14360, near the right edge. Widened to 10890 twips it would end at
// 25250, so it is pulled left until its right edge sits at 15360 − 480 = 14880, which puts its
// left at 3990.
TEST_F(MainWindowTest, AddUrlButtonWidensTheStripAndKeepsItOffTheRightEdge) {
    ctx.settingsFile.Left = 15360 - 1000;
    StartWith(true);
    // These fields are filled beforehand to prove that showing the box empties all of them.
    strip.text = "p-ed";
    strip.addedInfoShown = true;
    strip.webUrl = "http://old";
    strip.webName = "old";
    strip.webNameEnabled = true;
    strip.addWebEnabled = true;

    window.CommandWebClick();
    EXPECT_TRUE(ctx.window.AddUrlBoxShown);
    EXPECT_TRUE(strip.frameWebShown);
    EXPECT_TRUE(strip.webPictureForShownBox);
    EXPECT_EQ(strip.width, kWide);
    EXPECT_EQ(strip.position.left + kWide, 15360 - 480);
    // A box that has just been shown starts empty, its name box disabled.
    EXPECT_EQ(strip.webUrl, "");
    EXPECT_EQ(strip.webName, "");
    EXPECT_FALSE(strip.webNameEnabled);
    EXPECT_FALSE(strip.addWebEnabled);
    EXPECT_FALSE(strip.addedInfoShown);
    EXPECT_EQ(strip.text, "");
    EXPECT_EQ(strip.focus, Focus::TextMain);

    // The wide place is kept to show that hiding the box narrows the strip without moving it back.
    const TwipsPoint widePlace = strip.position;
    // Hiding the box leaves its fields alone, so a typed URL survives until the box is shown
    // again.
    strip.webUrl = "http://kept";
    window.CommandWebClick();
    EXPECT_FALSE(ctx.window.AddUrlBoxShown);
    EXPECT_FALSE(strip.frameWebShown);
    EXPECT_FALSE(strip.webPictureForShownBox);
    EXPECT_EQ(strip.width, kNarrow);
    EXPECT_EQ(strip.position, widePlace);
    EXPECT_EQ(strip.webUrl, "http://kept");
}

// The button of the open box shows "||" in place of its glyph. A second click on it closes the box
// and restores the glyph. A click on another button switches boxes in one step, restoring the old
// caption and marking the new one.
TEST_F(MainWindowTest, BoxButtonOpensClosesAndSwitchesBoxesInOneClick) {
    StartWith(true);
    window.CommandMenuClick(Box::Help);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::Help);
    EXPECT_EQ(strip.captions, (std::array<std::string, 7>{"+", ">", "L", "!", "P", "||", "C"}));
    EXPECT_TRUE(choose.visible);
    EXPECT_EQ(choose.layout.title, "Help");
    EXPECT_FALSE(browse.visible);
    EXPECT_EQ(strip.focus, Focus::TextMain);

    window.CommandMenuClick(Box::Help);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_EQ(strip.captions, (std::array<std::string, 7>{"+", ">", "L", "!", "P", "?", "C"}));
    EXPECT_FALSE(choose.visible);

    window.CommandMenuClick(Box::CodeList);
    window.CommandMenuClick(Box::Help);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::Help);
    EXPECT_EQ(strip.captions[6], "C");
    EXPECT_EQ(strip.captions[5], "||");
    EXPECT_EQ(choose.layout.title, "Help");

    // Add To List and Open use the browse form, so opening either one hides the list form.
    window.CommandMenuClick(Box::AddToList);
    EXPECT_FALSE(choose.visible);
    EXPECT_TRUE(browse.visible);
    EXPECT_EQ(browse.layout.title, "Add To List");
    window.CommandMenuClick(Box::Open);
    EXPECT_TRUE(browse.visible);
    EXPECT_EQ(browse.layout.title, "Open");
    EXPECT_EQ(strip.captions[0], "+");
    EXPECT_EQ(strip.captions[1], "||");
    window.CommandMenuClick(Box::Open);
    EXPECT_FALSE(browse.visible);
    EXPECT_GE(browse.clearings, 1);
}

// Opening a box stops the on-top timer and drops topmost once. Switching boxes keeps floating
// suspended. Closing the last box restarts the timer only if AlwaysOnTop is still set.
TEST_F(MainWindowTest, OpeningABoxSuspendsFloatingAndClosingItResumesItByTheOption) {
    StartWith(true);
    window.CommandMenuClick(Box::Preferences);
    EXPECT_FALSE(strip.timerOnTop);
    EXPECT_EQ(strip.notTopmostCalls, 1);
    window.CommandMenuClick(Box::CodeList);  // switching keeps it suspended
    EXPECT_FALSE(strip.timerOnTop);
    window.CommandMenuClick(Box::CodeList);
    EXPECT_TRUE(strip.timerOnTop);

    ctx.options.AlwaysOnTop = false;
    window.CommandMenuClick(Box::Preferences);
    window.CommandMenuClick(Box::Preferences);
    EXPECT_FALSE(strip.timerOnTop);
}

// With nothing in the launch list, Open From List shows a message instead of a box. No button
// changes caption and the instruction text is emptied.
TEST_F(MainWindowTest, EmptyLaunchListRefusesTheOpenFromListBox) {
    StartWith(true);
    strip.text = "typed";
    window.CommandMenuClick(Box::OpenFromList);
    ASSERT_EQ(ui.views.size(), 1u);
    // An rfind from position 0 that returns 0 is a starts-with check, so only the opening of the
    // message text is pinned.
    EXPECT_EQ(ui.views[0].text.rfind("Launch List is empty.", 0), 0u);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_FALSE(choose.visible);
    EXPECT_EQ(choose.openings, 0);
    EXPECT_EQ(strip.captions[2], "L");
    EXPECT_EQ(strip.text, "");
    // No box is open while the message shows, so closing it brings floating back.
    EXPECT_TRUE(strip.timerOnTop);
}

// With one web site and nothing else in the list, only the fourth group is shown, and it is
// expected at top 240.
TEST_F(MainWindowTest, OpeningStatesOfTheListFormsBoxes) {
    ctx.user.UserPic = "/home/ann/me.png";
    ctx.location.RemovableMode = true;
    ctx.options.StartWithWindows = true;
    ctx.options.ShowAddUrlBoxAtStart = true;
    StartWith(false, true);
    AddWebSite("wiki", "https://en.wikipedia.org");
    ctx.interpreter.PickedSibling = 0;

    window.CommandMenuClick(Box::OpenFromList);
    EXPECT_EQ(choose.listPreparations, 1);
    EXPECT_EQ(choose.layout.groupVisible, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(choose.layout.groupTop[3], 240);

    // Opening Run resets a previously picked sibling from 0 to -1.
    window.CommandMenuClick(Box::Run);
    EXPECT_EQ(ctx.interpreter.PickedSibling, -1);
    EXPECT_TRUE(choose.layout.userVisible);

    window.CommandMenuClick(Box::Preferences);
    // The flags follow the options: start with Windows set, always on top off because Start got
    // false, Add URL box at start set, and the shortcut left at its default false.
    EXPECT_EQ(choose.options, (std::array<bool, 4>{true, false, true, false}));

    // The Help picture alternates, picture 1 first.
    window.CommandMenuClick(Box::Help);
    window.CommandMenuClick(Box::Help);
    window.CommandMenuClick(Box::Help);
    EXPECT_EQ(choose.helpPictures, (std::vector<int>{1, 0}));
}

// Top 10635 equals 11520 − 285 − 600, the lowest place allowed. The list form is put at the top of
// the screen instead, and the strip moves to 120 twips below the form's height.
TEST_F(MainWindowTest, ListFormNearTheBottomGoesToTheTopAndTheStripBelowIt) {
    ctx.settingsFile.Left = 900;
    ctx.settingsFile.Top = 10635;
    StartWith(true);
    AddWebSite("wiki", "https://en.wikipedia.org");
    window.CommandMenuClick(Box::OpenFromList);
    EXPECT_EQ(choose.layout.top, 0);
    EXPECT_EQ(choose.layout.left, 900);
    EXPECT_EQ(strip.position, (TwipsPoint{900, choose.layout.height + 120}));

    // The Add To List form then fits below the strip.
    window.CommandMenuClick(Box::AddToList);
    // The Add To List form then goes under the strip: the strip's top, plus its 285 height, plus a
    // 120 gap.
    EXPECT_EQ(browse.layout.top, strip.position.top + 285 + 120);
}

// The function keys map onto the buttons. F5 (Run) does nothing when no sibling exists, F8 opens
// the Code List, F12 empties and focuses the instruction box, F1 toggles the Add URL box and F10
// closes the strip.
TEST_F(MainWindowTest, FunctionKeysActAsTheirButtons) {
    ctx.siblings.SiblingLast = -1;
    StartWith(true);
    window.FunctionKey(5);  // no sibling: nothing
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_EQ(choose.openings, 0);
    window.FunctionKey(11);
    EXPECT_EQ(strip.text, "Orbilo");

    window.FunctionKey(8);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::CodeList);
    strip.text = "p-notes";
    strip.focus = Focus::None;
    window.FunctionKey(12);  // empties the box; the Code List stays open
    EXPECT_EQ(strip.text, "");
    EXPECT_EQ(strip.focus, Focus::TextMain);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::CodeList);
    EXPECT_TRUE(choose.visible);

    window.FunctionKey(1);
    EXPECT_TRUE(ctx.window.AddUrlBoxShown);
    window.FunctionKey(10);
    EXPECT_TRUE(strip.closed);
}

// CloseBox clears the open box, its caption and the instruction text. Its argument decides whether
// floating resumes: true restarts the on-top timer and false leaves it stopped.
TEST_F(MainWindowTest, BoxClosingItselfResetsTheButtonsAndResumesFloatingWhenAsked) {
    StartWith(true);
    window.CommandMenuClick(Box::CodeList);
    strip.text = "x";
    window.CloseBox(true);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_FALSE(choose.visible);
    EXPECT_EQ(strip.captions[6], "C");
    EXPECT_EQ(strip.text, "");
    EXPECT_TRUE(strip.timerOnTop);

    // Running a sibling closes the Run box without bringing floating back.
    window.CommandMenuClick(Box::Run);
    window.CloseBox(false);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_FALSE(strip.timerOnTop);
}

// Every tick while floating makes the strip topmost. Empty text is refilled only on the 61st
// consecutive empty tick, which also resets IdleTicks to 0.
TEST_F(MainWindowTest, IdleInstructionBoxIsRefilledOnThe61stTickWhileFloating) {
    StartWith(true);
    strip.text = "";
    for (int tick = 1; tick <= 60; ++tick) window.TimerOnTopTick();
    EXPECT_EQ(strip.text, "");
    EXPECT_EQ(strip.topmostCalls, 60);
    window.TimerOnTopTick();
    EXPECT_EQ(strip.text, "Orbilo");
    EXPECT_EQ(ctx.window.IdleTicks, 0);
    EXPECT_TRUE(strip.topmost);

    // Typing restarts the count.
    strip.text = "";
    // After 40 empty ticks, one tick that sees "p" restarts the count. The 60 empty ticks that
    // follow are therefore one short of a refill.
    for (int tick = 1; tick <= 40; ++tick) window.TimerOnTopTick();
    strip.text = "p";
    window.TimerOnTopTick();
    strip.text = "";
    for (int tick = 1; tick <= 60; ++tick) window.TimerOnTopTick();
    EXPECT_EQ(strip.text, "");
    window.TimerOnTopTick();
    EXPECT_EQ(strip.text, "Orbilo");
}

// Without floating, the on-top timer is never started. Ticks then neither refill the text nor make
// the strip topmost.
TEST_F(MainWindowTest, NoRefillWithoutFloating) {
    StartWith(false);
    EXPECT_FALSE(strip.timerOnTop);
    strip.text = "";
    for (int tick = 0; tick < 200; ++tick) window.TimerOnTopTick();
    EXPECT_EQ(strip.text, "");
    EXPECT_EQ(strip.topmostCalls, 0);

    // Nor while a box is open.
    ctx.options.AlwaysOnTop = true;
    window.CommandMenuClick(Box::Help);
    for (int tick = 0; tick < 200; ++tick) window.TimerOnTopTick();
    EXPECT_EQ(strip.text, "");
}

// Minimising closes the Help box and restores its "?" caption. It stops the on-top timer, drops
// topmost and starts the watch timer, which waits for the strip to come back.
TEST_F(MainWindowTest, MinimizeClosesTheOpenBoxAndTheRestoreBringsFloatingBack) {
    StartWith(true);
    window.CommandMenuClick(Box::Help);
    window.CommandMinClick();
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_FALSE(choose.visible);
    EXPECT_EQ(strip.captions[5], "?");
    EXPECT_TRUE(strip.minimized);
    EXPECT_FALSE(strip.timerOnTop);
    EXPECT_FALSE(strip.topmost);
    EXPECT_TRUE(strip.timerWatchOnTop);

    window.TimerWatchOnTopTick();  // still minimised
    EXPECT_TRUE(strip.timerWatchOnTop);
    EXPECT_FALSE(strip.timerOnTop);

    // Once IsMinimized turns false, the next watch tick stops the watch, restarts floating and
    // gives the keyboard back to the instruction box.
    strip.minimized = false;  // the user restores it from the task bar
    strip.focus = Focus::None;
    window.TimerWatchOnTopTick();
    EXPECT_FALSE(strip.timerWatchOnTop);
    EXPECT_TRUE(strip.timerOnTop);
    EXPECT_EQ(strip.focus, Focus::TextMain);
}

// Without floating, minimising starts no watch timer, so a restore brings back no on-top timer.
TEST_F(MainWindowTest, MinimizeWithoutFloatingOnlyMinimises) {
    StartWith(false);
    window.CommandMinClick();
    EXPECT_TRUE(strip.minimized);
    EXPECT_FALSE(strip.timerWatchOnTop);
    strip.minimized = false;
    window.TimerWatchOnTopTick();
    EXPECT_FALSE(strip.timerOnTop);
}

// The onShow callback records the floating state at the moment the message appears, which must be
// fully off. After the message, floating returns only when no box is open. With a box open it
// stays off and the box stays open.
TEST_F(MainWindowTest, MessageSuspendsFloatingAndResumesItOnlyWithoutAnOpenBox) {
    StartWith(true);
    bool floatingDuringMessage = true;
    ui.onShow = [&](const MessageView&) { floatingDuringMessage = strip.timerOnTop || strip.topmost; };
    messages.Show(MessageId::MessageEmptyList);
    EXPECT_FALSE(floatingDuringMessage);
    EXPECT_TRUE(strip.timerOnTop);

    AddWebSite("wiki", "https://en.wikipedia.org");
    window.CommandMenuClick(Box::OpenFromList);
    messages.Show(MessageId::MessageEmptyList);
    EXPECT_FALSE(strip.timerOnTop);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::OpenFromList);
}

// Only the exact left-button mask starts the system move, and only on Press. Every surface event
// also clamps the strip: {−500, 20000} becomes {0, 11520 − 285 − 600 = 10635}.
TEST_F(MainWindowTest, OnlyExactlyTheLeftButtonDragsAndEveryMoveKeepsTheStripOnScreen) {
    StartWith(false);
    const struct {
        const char* name;
        unsigned buttons;
        bool drags;
    } cases[] = {
        {"left", kLeftButton, true},
        {"right", kRightButton, false},
        {"middle", kMiddleButton, false},
        {"left and right", kLeftButton | kRightButton, false},
        {"none", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strip.systemMoves = 0;
        strip.position = {-500, 20000};
        window.SurfaceMouse(c.buttons, SurfaceEvent::Press);
        EXPECT_EQ(strip.systemMoves, c.drags ? 1 : 0);
        EXPECT_EQ(strip.position, (TwipsPoint{0, 11520 - 285 - 600}));
        // The release ends each case's press, so the next case starts with no press pending.
        window.SurfaceMouse(0, SurfaceEvent::Release);
    }

    // With the Add URL box shown its width counts at the right edge.
    window.CommandWebClick();
    strip.position = {14000, 300};
    window.SurfaceMouse(0, SurfaceEvent::Move);
    EXPECT_EQ(strip.position, (TwipsPoint{15360 - kWide - 480, 300}));

    // A strip on screen is not moved at all.
    strip.moves.clear();
    window.SurfaceMouse(kLeftButton, SurfaceEvent::Press);
    EXPECT_TRUE(strip.moves.empty());
}

// One press starts at most one system move. Later events with the left button do nothing until a
// Release ends the press.
TEST_F(MainWindowTest, OnePressDragsOnceEvenWhenLaterMovesStillClaimTheLeftButton) {
    StartWith(false);
    // The system's move loop swallows the release; the moves reported after it still carry the
    // left button and must not start a second move that would follow the pointer unheld.
    window.SurfaceMouse(kLeftButton, SurfaceEvent::Press);
    for (int i = 0; i < 5; ++i) window.SurfaceMouse(kLeftButton, SurfaceEvent::Move);
    EXPECT_EQ(strip.systemMoves, 1);

    // The release ends the press: later moves do nothing, the next press drags again.
    window.SurfaceMouse(0, SurfaceEvent::Release);
    window.SurfaceMouse(kLeftButton, SurfaceEvent::Move);
    EXPECT_EQ(strip.systemMoves, 1);
    window.SurfaceMouse(kLeftButton, SurfaceEvent::Press);
    EXPECT_EQ(strip.systemMoves, 2);

    // A press with two buttons drags once only the left one is left held.
    window.SurfaceMouse(0, SurfaceEvent::Release);
    window.SurfaceMouse(kLeftButton | kRightButton, SurfaceEvent::Press);
    EXPECT_EQ(strip.systemMoves, 2);
    window.SurfaceMouse(kLeftButton, SurfaceEvent::Move);
    window.SurfaceMouse(kLeftButton, SurfaceEvent::Move);
    EXPECT_EQ(strip.systemMoves, 3);
}

// On release the position read back from the strip is clamped: {30000, 30000} becomes {15360 −
// 4155 − 480 = 10725, 10635}.
TEST_F(MainWindowTest, TheFinalPlaceOfADragIsKeptOnScreenAtTheRelease) {
    StartWith(false);
    window.SurfaceMouse(kLeftButton, SurfaceEvent::Press);
    // Dragged far off the lower right corner, as the pointer can.
    strip.position = {30000, 30000};
    window.SurfaceMouse(0, SurfaceEvent::Release);
    EXPECT_EQ(strip.position, (TwipsPoint{15360 - kNarrow - 480, 11520 - 285 - 600}));
}

// When a box's frame sizes become known, it is placed again on the same side of the strip it was
// first put on, now counting its borders.
TEST_F(MainWindowTest, DecorationsSeenAfterABoxOpenedPlaceItAgainOnTheSameSide) {
    StartWith(false);
    const BoxDecorations frame{15, 285, 15, 15};

    // Above a strip at the bottom, first placed without decorations.
    strip.position = {900, 10635};
    window.CommandMenuClick(Box::AddToList);
    browse.decorations = frame;
    window.BoxDecorationsKnown();
    // Above a strip at 10635, the box's lower border ends 120 twips above the strip's top, and its
    // left is moved in by the frame's left width.
    EXPECT_EQ(browse.layout.top + browse.layout.height + frame.bottom, 10635 - 120);
    EXPECT_EQ(browse.layout.left, 900 + frame.left);

    // The list box went to the top and moved the strip below it: placed again, it stays at the
    // top and the strip moves below its lower border, not back to where it was.
    AddWebSite("wiki", "https://en.wikipedia.org");
    // The decorations are cleared so the list box is first placed without borders, at the very
    // top.
    choose.decorations = {};
    window.CommandMenuClick(Box::OpenFromList);
    ASSERT_EQ(choose.layout.top, 0);
    choose.decorations = frame;
    window.BoxDecorationsKnown();
    EXPECT_EQ(choose.layout.top, frame.top);
    // Placed again, the list box stays at the top and moves down by its top border. The strip
    // follows to 120 below the box's lower border.
    EXPECT_EQ(strip.position.top, choose.layout.top + choose.layout.height + frame.bottom + 120);

    // With no box open nothing moves.
    window.CommandMenuClick(Box::OpenFromList);
    const TwipsPoint before = strip.position;
    choose.decorations = {30, 300, 30, 30};
    window.BoxDecorationsKnown();
    EXPECT_EQ(strip.position, before);
    EXPECT_EQ(choose.layout.top, frame.top);
}

// A non-empty URL enables the name box. The Add button additionally needs a non-empty name.
TEST_F(MainWindowTest, UrlBoxEnablesTheNameBoxAndTheAddButton) {
    StartWith(false, true);
    TypeUrl("h");
    EXPECT_TRUE(strip.webNameEnabled);
    EXPECT_FALSE(strip.addWebEnabled);
    TypeName("n");
    EXPECT_TRUE(strip.addWebEnabled);

    // Emptying the URL disables the name box, which keeps its text.
    strip.addedInfoShown = true;
    // Emptying the URL disables the name box and the Add button and hides the added notice. The
    // typed name stays.
    TypeUrl("");
    EXPECT_FALSE(strip.webNameEnabled);
    EXPECT_FALSE(strip.addWebEnabled);
    EXPECT_EQ(strip.webName, "n");
    EXPECT_FALSE(strip.addedInfoShown);

    // Enter in the name box with an empty URL does nothing.
    window.TextWebNameEnter();
    EXPECT_TRUE(ctx.launchList[Group::Web].Empty());
    EXPECT_TRUE(ui.views.empty());

    // With the name emptied first, a new URL enables the name box but not the Add button.
    TypeName("");
    TypeUrl("http://a");
    EXPECT_TRUE(strip.webNameEnabled);
    EXPECT_FALSE(strip.addWebEnabled);
}

// The site is stored exactly as typed, with no trimming of the name and no change to the URL's
// case or spaces. Afterwards both boxes are emptied and disabled, the notice shows, the
// instruction text is emptied and focused, and no message appears.
TEST_F(MainWindowTest, AddingASiteEmptiesTheBoxesAndShowsTheConfirmation) {
    StartWith(false, true);
    TypeUrl("https://Example.org/a b");
    TypeName(" My Site ");
    strip.text = "w=";
    window.TextWebNameEnter();
    ASSERT_EQ(ctx.launchList[Group::Web].Count(), 1);
    EXPECT_EQ(ctx.launchList.NameAt(Group::Web, 0), " My Site ");
    EXPECT_EQ(ctx.launchList.PathAt(Group::Web, 0), "https://Example.org/a b");
    EXPECT_EQ(strip.webUrl, "");
    EXPECT_EQ(strip.webName, "");
    EXPECT_FALSE(strip.webNameEnabled);
    EXPECT_FALSE(strip.addWebEnabled);
    EXPECT_TRUE(strip.addedInfoShown);
    EXPECT_EQ(strip.text, "");
    EXPECT_EQ(strip.focus, Focus::TextMain);
    EXPECT_TRUE(ui.views.empty());

    // Clicking the notice hides it.
    window.FrameAddedInfoClick();
    EXPECT_FALSE(strip.addedInfoShown);
}

// The duplicate checks differ. URLs must match exactly to count as the same, while names match
// ignoring case.
TEST_F(MainWindowTest, AddChecksTheUrlExactlyAndTheNameIgnoringCase) {
    StartWith(false, true);
    AddWebSite("Wiki", "https://en.wikipedia.org");

    // A URL differing only in case is a new site.
    TypeUrl("https://EN.wikipedia.org");
    TypeName("wiki2");
    window.CommandAddWebClick();
    EXPECT_EQ(ctx.launchList[Group::Web].Count(), 2);

    // The same URL again: refused, both boxes keep their text.
    TypeUrl("https://en.wikipedia.org");
    TypeName("other");
    window.CommandAddWebClick();
    EXPECT_EQ(ctx.launchList[Group::Web].Count(), 2);
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_EQ(ui.views[0].text.rfind("Selected item has already been included in the List.", 0), 0u);
    EXPECT_EQ(strip.webUrl, "https://en.wikipedia.org");
    EXPECT_EQ(strip.webName, "other");

    // A name differing only in case: refused, the name box emptied and focused.
    TypeUrl("https://new.example");
    TypeName("WIKI");
    window.CommandAddWebClick();
    EXPECT_EQ(ctx.launchList[Group::Web].Count(), 2);
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[1].text.rfind("The name you typed is listed name for another item", 0), 0u);
    EXPECT_EQ(strip.webName, "");
    EXPECT_EQ(strip.focus, Focus::WebName);
    EXPECT_FALSE(strip.addWebEnabled);
    EXPECT_EQ(strip.webUrl, "https://new.example");
    EXPECT_FALSE(strip.addedInfoShown);
}

}  // namespace
}  // namespace orbilo::test
