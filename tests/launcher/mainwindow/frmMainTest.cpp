// The strip and its box forms on the offscreen platform: controls in place, the wiring of
// buttons, keys, timers and the mouse to the window's rules, and what the forms draw back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <optional>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "app/LauncherWindows.h"

namespace orbilo::test {
namespace {

// Builds a context where the program name and idle text are both "Orbilo" and SiblingLast is 0.
// The strip's expected text "Orbilo" therefore holds whichever of the two it shows, and the Run
// button and F5 stay live unless a test lowers SiblingLast to -1.
Context StartedContext() {
    Context ctx;
    ctx.app.programName = "Orbilo";
    ctx.app.IdleText = "Orbilo";
    ctx.user.NickName = "Ann";
    ctx.siblings.SiblingLast = 0;
    return ctx;
}

// Design sizes are given in pixels at 96 dpi; multiplying by this ratio gives the pixel size on
// the test screen. For example, at 120 dpi a 13-pixel button is expected as qRound(13 * 1.25) =
// 16.
double Scale() {
    return QApplication::primaryScreen()->logicalDotsPerInchX() / 96.0;
}

// The strip, both box forms, the window's rules and the instruction box's logic, built by the
// program's own wiring over fake services.
class StripFixture : public testing::Test, public FakeServices {
  protected:
    // AlwaysOnTop must be set before window.Start(), because Start(true) is expected to leave
    // TimerOnTop already running. ShowStrip then puts the strip at its saved place.
    void Start(bool alwaysOnTop = false) {
        ctx.options.AlwaysOnTop = alwaysOnTop;
        window.Start();
        strip.ShowStrip();
    }
    // Sends only a release to the instruction box: function keys act on release, and a press alone
    // changes nothing (see the F12 test).
    void ReleaseKey(Qt::Key key) { QTest::keyRelease(strip.TextMain, key); }
    // box is a CommandMenu index: 0 is "+" (Add To List) and 6 is "C" (Code List), in the order of
    // the button table below.
    void Click(int box) {
        QTest::mouseClick(strip.CommandMenu[static_cast<std::size_t>(box)], Qt::LeftButton);
    }
    // A mouse event at a place on the screen, wherever the strip is now.
    void Mouse(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        // The local point is mapped from the strip's current position on every call, so a drag
        // that has already moved the strip still gets local and global points that agree.
        QMouseEvent event(type, QPointF(strip.mapFromGlobal(global)), QPointF(global), button, held,
                          Qt::NoModifier);
        // sendEvent delivers at once, so the strip's position can be checked on the next line.
        QApplication::sendEvent(&strip, &event);
    }

    // Members are built in declaration order, and messages and windows take references to ctx, the
    // fakes and ui, so these must stay above them.
    Context ctx = StartedContext();
    Services services = Bind();
    RecordingMessageUi ui;
    Messages messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, settings, shell, ui};
    // Where the strip said it stood when it closed.
    std::optional<std::pair<int, int>> saved;
    // The close callback gets top first, then left; saved keeps that order, so saved->first is the
    // top.
    LauncherWindows windows{ctx, services, messages, [this](int top, int left) { saved = {top, left}; }};
    // These are references into windows, so they live exactly as long as the fixture's windows
    // member.
    frmMain& strip = windows.strip;
    frmBrowse& browse = windows.browse;
    frmChoose& choose = windows.choose;
    MainWindow& window = windows.window;
};

// The seven menu buttons share the object name "CommandMenu" and are told apart by their "Index"
// property; left is the design x in pixels at 96 dpi.
struct ButtonCase {
    const char* objectName;
    int index;  // CommandMenu index, -1 for the others
    int left;
    const char* caption;
    const char* tooltip;
};

using frmMainTest = StripFixture;

TEST_F(frmMainTest, ButtonsStandAtTheirDesignPlacesWithCaptionsAndTooltips) {
    // Menu buttons step 16 pixels apart from 136, each 13 wide, leaving 3 pixels between
    // neighbours; Exit ends at 264 + 13 = 277, the narrow strip width.
    const ButtonCase cases[] = {
        {"CommandWeb", -1, 0, "", "Show | Hide Add URL---F1"},
        {"CommandMenu", 0, 136, "+", "Show | Hide Add To List---F2"},
        {"CommandMenu", 1, 152, ">", "Show | Hide Open---F3"},
        {"CommandMenu", 2, 168, "L", "Show | Hide Open From List---F4"},
        {"CommandMenu", 3, 184, "!", "Show | Hide Run (Korrin's Program)---F5"},
        {"CommandMenu", 4, 200, "P", "Show | Hide Preferences---F6"},
        {"CommandMenu", 5, 216, "?", "Show | Hide Help---F7"},
        {"CommandMenu", 6, 232, "C", "Show | Hide Code List---F8"},
        {"CommandMin", -1, 248, "-", "Minimize---F9"},
        {"CommandExit", -1, 264, "x", "Exit---F10"},
    };
    const double scale = Scale();
    for (const ButtonCase& c : cases) {
        QPushButton* button = nullptr;
        // For the named single buttons index is -1, so any child with that object name matches;
        // for CommandMenu only the one whose Index property equals c.index does.
        for (QPushButton* candidate : strip.findChildren<QPushButton*>(c.objectName)) {
            if (c.index < 0 || candidate->property("Index").toInt() == c.index) button = candidate;
        }
        ASSERT_NE(button, nullptr) << c.objectName << c.index;
        EXPECT_EQ(button->text().toStdString(), c.caption) << c.objectName << c.index;
        EXPECT_EQ(button->toolTip().toStdString(), c.tooltip) << c.objectName << c.index;
        // At 96 dpi the scale is 1, so "+" is expected at exactly 136 pixels.
        EXPECT_EQ(button->x(), qRound(c.left * scale)) << c.objectName << c.index;
        EXPECT_EQ(button->width(), qRound(13 * scale));
        EXPECT_EQ(button->height(), qRound(19 * scale));
        EXPECT_TRUE(button->font().bold());
    }
    EXPECT_EQ(strip.TextMain->objectName(), "TextMain");
    EXPECT_EQ(strip.TextMain->x(), qRound(16 * scale));
    EXPECT_EQ(strip.TextMain->width(), qRound(113 * scale));
    // 277 pixels is the narrow width, 4155 twips at 15 twips per pixel.
    EXPECT_EQ(strip.width(), qRound(277 * scale));
    EXPECT_EQ(strip.height(), qRound(19 * scale));
    EXPECT_TRUE(strip.windowFlags().testFlag(Qt::FramelessWindowHint));

    // The Add URL box, 8 pixels right of the exit button.
    EXPECT_EQ(strip.FrameWeb->x(), qRound(277 * scale) + qRound(8 * scale));
    EXPECT_EQ(strip.FrameWeb->width(), qRound(441 * scale));
    EXPECT_EQ(strip.findChild<QLabel*>("LabelWebName")->text(), "Launch Name");
    EXPECT_EQ(strip.CommandAddWeb->text(), "Add");
    EXPECT_EQ(strip.FrameAddedInfo->text(), "Site Added To List : Click To Hide");
    // The name box and the Add button start disabled; they turn on only as the URL and name fill
    // in (see the Add URL test).
    EXPECT_FALSE(strip.TextWebName->isEnabled());
    EXPECT_FALSE(strip.CommandAddWeb->isEnabled());
    EXPECT_FALSE(strip.TimerOnTop->isActive());
    EXPECT_FALSE(strip.TimerWatchOnTop->isActive());
    EXPECT_EQ(strip.TimerOnTop->interval(), 1000);
    EXPECT_EQ(strip.TimerWatchOnTop->interval(), 1000);
    // Every picture index from 0 up to one below its count must load. The indexes just outside,
    // the count itself and -1, must give a null pixmap.
    for (int i = 0; i < kButtonPictureCount; ++i) EXPECT_FALSE(strip.BButton(i).isNull()) << i;
    for (int i = 0; i < kHelpPictureCount; ++i) EXPECT_FALSE(strip.ImageHelpPics(i).isNull()) << i;
    EXPECT_TRUE(strip.BButton(kButtonPictureCount).isNull());
    EXPECT_TRUE(strip.ImageHelpPics(-1).isNull());
}

using frmMainWiringTest = StripFixture;

// Left 100 twips is 6.67 pixels at 96 dpi, not a whole pixel, yet the saved values must come back
// as exactly 100 and 150. The strip therefore has to report the settings values rather than
// convert its pixel position back.
TEST_F(frmMainWiringTest, ShownStripHoldsTheProgramNameSelectedAtItsSavedPlace) {
    ctx.settingsFile.Left = 100;  // not a whole number of pixels: still reported back exactly
    ctx.settingsFile.Top = 150;
    Start();
    EXPECT_EQ(strip.TextMain->text(), "Orbilo");
    EXPECT_EQ(strip.TextMain->selectedText(), "Orbilo");
    EXPECT_EQ(strip.windowTitle(), "Orbilo");
    // Twips become pixels as twips / 15 * scale, rounded: 100 gives 7 and 150 gives 10 at 96 dpi.
    EXPECT_EQ(strip.pos(), QPoint(qRound(100 / 15.0 * Scale()), qRound(150 / 15.0 * Scale())));

    // close() goes through the same close path a window manager would use, so the save callback
    // must run here too.
    strip.close();  // closed by the window manager: saves all the same
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->first, 150);
    EXPECT_EQ(saved->second, 100);
}

TEST_F(frmMainWiringTest, RunButtonHiddenWithoutSiblingsAndF5DoesNothing) {
    // With SiblingLast at -1, F5 maps to no action in the key table and the Run button is hidden.
    ctx.siblings.SiblingLast = -1;
    Start();
    EXPECT_FALSE(strip.CommandMenu[3]->isVisible());
    ReleaseKey(Qt::Key_F5);
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_FALSE(choose.isVisible());
    // The text is unchanged, showing that F5 did nothing to the instruction box either.
    EXPECT_EQ(strip.TextMain->text(), "Orbilo");
}

TEST_F(frmMainWiringTest, HelpButtonTwiceOpensAndClosesTheHelpBox) {
    Start();
    EXPECT_TRUE(strip.CommandMenu[3]->isVisible());
    Click(5);
    // An open box's button shows "||" and gets its own caption back when the box closes.
    EXPECT_EQ(strip.CommandMenu[5]->text(), "||");
    EXPECT_TRUE(choose.isVisible());
    EXPECT_EQ(choose.windowTitle(), "Help");
    EXPECT_TRUE(choose.FrameHelp->isVisible());
    EXPECT_TRUE(choose.FrameCancel->isVisible());
    EXPECT_EQ(choose.LabelCancel->text(), "Hide");
    // The first opening shows HelpPicture(1); reopening after a close shows HelpPicture(0).
    EXPECT_EQ(choose.ImageHelp->pixmap().toImage(), HelpPicture(1).toImage());
    Click(5);
    EXPECT_EQ(strip.CommandMenu[5]->text(), "?");
    EXPECT_FALSE(choose.isVisible());
    Click(5);
    EXPECT_EQ(choose.ImageHelp->pixmap().toImage(), HelpPicture(0).toImage());
}

TEST_F(frmMainWiringTest, HelpWhileCodeListIsOpenSwitchesInOneClick) {
    Start();
    Click(6);
    EXPECT_EQ(choose.windowTitle(), "Code");
    EXPECT_TRUE(choose.FrameCommand->isVisible());
    // Opening Help while Code List is open takes one click: the Code List button gets "C" back,
    // and the same choose form switches to the Help frame only.
    Click(5);
    EXPECT_EQ(strip.CommandMenu[6]->text(), "C");
    EXPECT_EQ(strip.CommandMenu[5]->text(), "||");
    EXPECT_TRUE(choose.isVisible());
    EXPECT_EQ(choose.windowTitle(), "Help");
    EXPECT_TRUE(choose.FrameHelp->isVisible());
    EXPECT_FALSE(choose.FrameCommand->isVisible());
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::Help);
}

TEST_F(frmMainWiringTest, F12WithABoxOpenEmptiesTheInstructionBoxAndTheBoxStays) {
    Start();
    ReleaseKey(Qt::Key_F8);
    ASSERT_TRUE(choose.isVisible());
    // Text is typed so that clearing can be seen; the press alone must leave "p-x" in place.
    QTest::keyClicks(strip.TextMain, "p-x");
    QTest::keyPress(strip.TextMain, Qt::Key_F12);
    EXPECT_EQ(strip.TextMain->text(), "p-x");  // acted on release, not on press
    ReleaseKey(Qt::Key_F12);
    EXPECT_EQ(strip.TextMain->text(), "");
    EXPECT_TRUE(choose.isVisible());
    // F12 maps to ClearText, which leaves the open box and OpenMenuIndex alone.
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::CodeList);
}

TEST_F(frmMainWiringTest, BoxFormsAreMadeOnceAndNeverTakeTheKeyboard) {
    // One Web Site item gives Open From List a group to show; Web Site is group index 3, so
    // GroupFrames[3] shows and GroupFrames[0] stays hidden.
    ctx.launchList[Group::Web].Append("wiki", "https://en.wikipedia.org");
    Start();
    for (QWidget* form : {static_cast<QWidget*>(&browse), static_cast<QWidget*>(&choose)}) {
        // Both box forms are tool windows shown without activation, so the keyboard stays with the
        // strip's boxes.
        EXPECT_TRUE(form->testAttribute(Qt::WA_ShowWithoutActivating));
        EXPECT_TRUE(form->windowFlags().testFlag(Qt::Tool));
    }
    Click(0);
    EXPECT_EQ(browse.windowTitle(), "Add To List");
    EXPECT_EQ(browse.FrameBrowseBack->title(), "Add To List :");
    EXPECT_TRUE(browse.FrameAddToList->isVisible());
    EXPECT_FALSE(browse.FrameSelect->isVisible());
    EXPECT_TRUE(browse.OptionBrowse[0]->isChecked());
    // F3 while Add To List is open reuses the same browse form for Open: the Select frame shows
    // and option 1 is checked.
    ReleaseKey(Qt::Key_F3);
    EXPECT_EQ(browse.windowTitle(), "Open");
    EXPECT_FALSE(browse.FrameAddToList->isVisible());
    EXPECT_TRUE(browse.FrameSelect->isVisible());
    EXPECT_TRUE(browse.OptionBrowse[1]->isChecked());
    // Open's form is 4800 twips high, 320 pixels at 96 dpi.
    EXPECT_EQ(browse.height(), qRound(4800 / 15.0 * Scale()));
    // Whatever has the keyboard, it is not inside the box that just opened.
    QWidget* focused = QApplication::focusWidget();
    EXPECT_FALSE(focused != nullptr && browse.isAncestorOf(focused));

    // Opening Open From List hides the browse form, since only one box is open at a time.
    Click(2);
    EXPECT_FALSE(browse.isVisible());
    EXPECT_EQ(choose.windowTitle(), "List");
    EXPECT_TRUE(choose.GroupFrames[3]->isVisible());
    EXPECT_FALSE(choose.GroupFrames[0]->isVisible());
    // The only shown group stacks at 240 twips, 16 pixels at 96 dpi.
    EXPECT_EQ(choose.GroupFrames[3]->y(), qRound(240 / 15.0 * Scale()));
    EXPECT_EQ(choose.LabelCancel->text(), "Cancel");
    // The box's own Cancel closes it.
    QTest::mouseClick(choose.CommandListCancel, Qt::LeftButton);
    EXPECT_FALSE(choose.isVisible());
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    EXPECT_EQ(strip.CommandMenu[2]->text(), "L");
}

TEST_F(frmMainWiringTest, MessageClosingWhileOpenFromListIsOpenDoesNotRestartFloating) {
    ctx.launchList[Group::Program].Append("notes", "/usr/bin/notes");
    // With AlwaysOnTop, TimerOnTop runs while no box is open and stops while one is.
    Start(true);
    EXPECT_TRUE(strip.TimerOnTop->isActive());
    Click(2);
    EXPECT_FALSE(strip.TimerOnTop->isActive());
    // A message shown while the list box is open leaves the timer stopped; only the box's Cancel
    // restarts it.
    messages.Show(MessageId::MessagePathAlreadyListed);
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_FALSE(strip.TimerOnTop->isActive());
    QTest::mouseClick(choose.CommandListCancel, Qt::LeftButton);
    EXPECT_TRUE(strip.TimerOnTop->isActive());
}

TEST_F(frmMainWiringTest, FloatingSetsTheTopmostHintOnTheWindowHandleWithoutHidingIt) {
    Start(true);
    ASSERT_NE(strip.windowHandle(), nullptr);
    ASSERT_TRUE(strip.TimerOnTop->isActive());
    // The tick handler is called directly rather than waiting out the 1000 ms interval.
    window.TimerOnTopTick();  // what the timer's tick calls
    // Floating works by setting WindowStaysOnTopHint on the native window handle. The strip stays
    // visible through the change.
    EXPECT_TRUE(strip.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(strip.isVisible());

    // Opening Preferences clears the hint again while the strip stays shown.
    Click(4);  // a box takes the strip out of the band
    EXPECT_FALSE(strip.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(strip.isVisible());

    Click(4);
    // Minimising swaps the timers: TimerOnTop stops and TimerWatchOnTop runs. After BringForward,
    // one watch tick swaps them back.
    ReleaseKey(Qt::Key_F9);
    EXPECT_TRUE(strip.isMinimized());
    EXPECT_FALSE(strip.TimerOnTop->isActive());
    EXPECT_TRUE(strip.TimerWatchOnTop->isActive());
    strip.BringForward();
    window.TimerWatchOnTopTick();
    EXPECT_FALSE(strip.TimerWatchOnTop->isActive());
    EXPECT_TRUE(strip.TimerOnTop->isActive());
}

TEST_F(frmMainWiringTest, LeftButtonOnTheSurfaceDragsAndTheStripStaysOnScreen) {
    Start();
    const double scale = Scale();
    // TextMain ends at 16 + 113 = 129 pixels and "+" starts at 136, so x 132 lies in the bare gap.
    // There childAt is null and the press reaches the strip itself.
    const QPoint freeSpot(qRound(132 * scale), qRound(9 * scale));  // between TextMain and "+"
    ASSERT_EQ(strip.childAt(freeSpot), nullptr);
    strip.move(200, 200);
    const QPoint grip = strip.mapToGlobal(freeSpot);

    // The right button does not drag.
    Mouse(QEvent::MouseButtonPress, grip, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseMove, grip + QPoint(40, 30), Qt::NoButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, grip + QPoint(40, 30), Qt::RightButton, Qt::NoButton);
    // A right-button press and move leave the strip where it was.
    EXPECT_EQ(strip.pos(), QPoint(200, 200));

    Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, grip + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    // A left drag moves the strip by the mouse's delta: (200, 200) plus (40, 30) gives (240, 230).
    EXPECT_EQ(strip.pos(), QPoint(240, 230));
    // Dropped beyond the left edge: put back at 0 when the drag ends.
    Mouse(QEvent::MouseMove, grip + QPoint(-400, 30), Qt::NoButton, Qt::LeftButton);
    // During the drag the strip may go off screen to -200. Only the release pulls it back, to left
    // 0 with its top unchanged.
    EXPECT_EQ(strip.pos(), QPoint(-200, 230));
    Mouse(QEvent::MouseButtonRelease, grip + QPoint(-400, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(strip.pos(), QPoint(0, 230));

    // A move without a button pulls an off-screen strip back.
    strip.move(200, -50);
    // A plain mouse move with no button held also pulls an off-screen strip back: top -50 becomes
    // 0.
    Mouse(QEvent::MouseMove, strip.mapToGlobal(freeSpot), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(strip.pos(), QPoint(200, 0));
}

TEST_F(frmMainWiringTest, AddUrlBoxAddsASiteTypedIntoTheStrip) {
    Start();
    const int narrow = strip.width();
    ReleaseKey(Qt::Key_F1);
    EXPECT_TRUE(strip.FrameWeb->isVisible());
    // The widened strip ends exactly at the Add URL frame's right edge.
    EXPECT_EQ(strip.width(), strip.FrameWeb->x() + strip.FrameWeb->width());
    EXPECT_GT(strip.width(), narrow);

    QTest::keyClicks(strip.TextWebUrl, "https://example.org");
    // The name box turns on as soon as the URL has text. Add needs both the URL and the name.
    EXPECT_TRUE(strip.TextWebName->isEnabled());
    EXPECT_FALSE(strip.CommandAddWeb->isEnabled());
    QTest::keyClicks(strip.TextWebName, "ex");
    EXPECT_TRUE(strip.CommandAddWeb->isEnabled());
    // Return in the name box adds the site just as Add does. It then empties both boxes, disables
    // the name box and shows the added notice until it is clicked.
    QTest::keyClick(strip.TextWebName, Qt::Key_Return);
    ASSERT_EQ(ctx.launchList[Group::Web].Count(), 1);
    EXPECT_EQ(ctx.launchList.NameAt(Group::Web, 0), "ex");
    EXPECT_EQ(ctx.launchList.PathAt(Group::Web, 0), "https://example.org");
    EXPECT_EQ(strip.TextWebUrl->text(), "");
    EXPECT_EQ(strip.TextWebName->text(), "");
    EXPECT_FALSE(strip.TextWebName->isEnabled());
    EXPECT_TRUE(strip.FrameAddedInfo->isVisible());
    QTest::mouseClick(strip.FrameAddedInfo, Qt::LeftButton);
    EXPECT_FALSE(strip.FrameAddedInfo->isVisible());

    // Function keys act from the URL box too.
    QTest::keyRelease(strip.TextWebUrl, Qt::Key_F1);
    EXPECT_FALSE(strip.FrameWeb->isVisible());
    EXPECT_EQ(strip.width(), narrow);
}

TEST_F(frmMainWiringTest, UrlBoxTakesTheFirstAddressOfADroppedList) {
    Start();
    ReleaseKey(Qt::Key_F1);
    QMimeData data;
    // Only the first URL of the dropped list is taken, whole, query included; the second is
    // dropped.
    data.setUrls({QUrl(QStringLiteral("https://first.example/a?b=1")),
                  QUrl(QStringLiteral("https://second.example"))});
    const QPoint inside(5, 5);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip.TextWebUrl, &enter);
    // Accepting the enter is what lets a real drag go on to drop on this box.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(inside), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip.TextWebUrl, &drop);
    EXPECT_EQ(strip.TextWebUrl->text(), "https://first.example/a?b=1");
    EXPECT_TRUE(strip.TextWebName->isEnabled());

    // Dropped text goes in as it stands.
    strip.TextWebUrl->clear();
    QMimeData text;
    text.setText(QStringLiteral("example.org/Some Page"));
    QDropEvent textDrop(QPointF(inside), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Plain text without a scheme, space included, goes into the box unchanged.
    static_cast<QObject*>(strip.TextWebUrl)->event(&textDrop);
    EXPECT_EQ(strip.TextWebUrl->text(), "example.org/Some Page");
}

// Qt cuts a line edit's text at 32767 characters unless told otherwise; no box of the program
// may cut what is typed, pasted or put into it.
constexpr int kLongTextLength = 40021;

TEST_F(frmMainWiringTest, EveryTextBoxHoldsATextOfAnyLength) {
    Start();
    // 40021 characters is more than Qt's default limit of 32767, so a box left at the default
    // would cut this text.
    const QString text(kLongTextLength, QLatin1Char('q'));
    int boxes = 0;
    for (QWidget* form : std::initializer_list<QWidget*>{&strip, &browse, &choose}) {
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
            box->setText(text);
            EXPECT_EQ(box->text().size(), kLongTextLength) << box->objectName().toStdString();
            box->clear();
            ++boxes;
        }
    }
    // At least the five named boxes must be among those checked, so the loop cannot pass by
    // finding none.
    EXPECT_GE(boxes, 5);  // TextMain, TextWebUrl, TextWebName, TextAddPath, TextAddName at least
}

TEST_F(frmMainWiringTest, AddUrlBoxStoresAPastedUrlAndNameWhole) {
    Start();
    ReleaseKey(Qt::Key_F1);
    const QString url =
        QStringLiteral("https://example.org/?q=") + QString(kLongTextLength - 23, QLatin1Char('u'));
    // The name is one character short, and the typed "m" brings it to the full length, so typing
    // past the usual limit is tested too.
    const QString name(kLongTextLength - 1, QLatin1Char('n'));
    QApplication::clipboard()->setText(url);
    QTest::keyClick(strip.TextWebUrl, Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->setText(name);
    QTest::keyClick(strip.TextWebName, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(strip.TextWebName, "m");
    QTest::keyClick(strip.TextWebName, Qt::Key_Return);
    ASSERT_EQ(ctx.launchList[Group::Web].Count(), 1);
    EXPECT_EQ(ctx.launchList.PathAt(Group::Web, 0), url.toStdString());
    EXPECT_EQ(ctx.launchList.NameAt(Group::Web, 0), name.toStdString() + "m");
}

TEST_F(frmMainWiringTest, F10AndTheExitButtonCloseTheStrip) {
    Start();
    ReleaseKey(Qt::Key_F10);
    EXPECT_FALSE(strip.isVisible());
    // The strip is shown again so the exit button can be tried on the same fixture.
    strip.ShowStrip();
    QTest::mouseClick(strip.CommandExit, Qt::LeftButton);
    EXPECT_FALSE(strip.isVisible());
}

TEST_F(frmMainWiringTest, CharacterKeysOnTheStripItselfDoNothing) {
    Start();
    // Keys go to the strip itself, not the instruction box. F11 maps to no action, so nothing
    // closes and the text is unchanged.
    QTest::keyClick(&strip, Qt::Key_A);
    QTest::keyRelease(&strip, Qt::Key_F11);
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(strip.TextMain->text(), "Orbilo");
}

// The instruction box forwards keys and changes; the rules themselves are tested without widgets.
class InstructionBoxWiringTest : public StripFixture {
  protected:
    InstructionBoxWiringTest() {
        // Two Program items: one whose name begins with an accented capital, and one whose path
        // carries an argument.
        ctx.launchList[Group::Program].Append("notes", "/usr/bin/notes");
        ctx.launchList[Group::Program].Append("Éditeur", "/usr/bin/editeur --new");
        Start();
        // Start puts the program name in the box, so it is emptied before each test types.
        strip.TextMain->clear();
    }
};

TEST_F(InstructionBoxWiringTest, TypingCompletesInPlaceAndEnterStartsTheChosenItem) {
    QTest::keyClicks(strip.TextMain, "p-no");
    // The completion is written into the box, and the added part "tes" is selected so that further
    // typing replaces it.
    EXPECT_EQ(strip.TextMain->text(), "p-notes");
    EXPECT_EQ(strip.TextMain->selectedText(), "tes");
    QTest::keyClick(strip.TextMain, Qt::Key_Return);
    // Return starts the picked item's path through the shell and empties the box.
    EXPECT_EQ(shell.started, std::vector<std::string>{"/usr/bin/notes"});
    EXPECT_EQ(strip.TextMain->text(), "");
}

TEST_F(InstructionBoxWiringTest, SelectionIsPlacedInCharactersOfTheShownText) {
    QTest::keyClicks(strip.TextMain, "P-");
    // Qt Test types ASCII only; a key event carrying the text stands for the accented key.
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(strip.TextMain, &accented);
    // Typing é after "P-" completes to the item's own spelling "Éditeur". The selected "diteur" is
    // 6 characters, counted in the shown text rather than bytes.
    EXPECT_EQ(strip.TextMain->text(), QString::fromUtf8("P-Éditeur"));
    EXPECT_EQ(strip.TextMain->selectedText(), "diteur");
}

TEST_F(InstructionBoxWiringTest, BackspaceSuppressesTheNextCompletionAndTheTelephoneCodeTakesDigits) {
    QTest::keyClicks(strip.TextMain, "p-no");
    // Backspace removes the selected completion and clears PickedItem to -1, so Return afterwards
    // starts nothing.
    QTest::keyClick(strip.TextMain, Qt::Key_Backspace);  // removes the selected "tes"
    EXPECT_EQ(strip.TextMain->text(), "p-no");
    EXPECT_EQ(ctx.interpreter.PickedItem, -1);
    QTest::keyClick(strip.TextMain, Qt::Key_Return);
    EXPECT_TRUE(shell.started.empty());

    strip.TextMain->clear();
    QTest::keyClicks(strip.TextMain, "t=5 (55)-0");
    // Spaces, parentheses and the hyphen are dropped and the digits kept: "t=5 (55)-0" becomes
    // "t=5550".
    EXPECT_EQ(strip.TextMain->text(), "t=5550");
}

TEST_F(InstructionBoxWiringTest, ALongCommandPastedAndTypedReachesTheShellWhole) {
    const QString pasted =
        QStringLiteral("w=https://example.org/?q=") + QString(kLongTextLength - 26, QLatin1Char('a'));
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(strip.TextMain, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(strip.TextMain, "b");  // typed past Qt's usual limit
    ASSERT_EQ(strip.TextMain->text().size(), kLongTextLength);
    QTest::keyClick(strip.TextMain, Qt::Key_Return);
    // The shell gets the text after "w=", the paste from index 2, plus the typed "b".
    EXPECT_EQ(shell.ran, std::vector<std::string>{pasted.mid(2).toStdString() + "b"});
    EXPECT_EQ(strip.TextMain->text(), "");
}

TEST_F(InstructionBoxWiringTest, DoubleClickEmptiesTheBox) {
    QTest::keyClicks(strip.TextMain, "w;example.org");
    QTest::mouseDClick(strip.TextMain, Qt::LeftButton);
    EXPECT_EQ(strip.TextMain->text(), "");
}

TEST_F(InstructionBoxWiringTest, EscClosesTheOpenBoxAndOtherwiseMinimises) {
    // F7 opens Help. The first Escape closes it and gives back the "?" caption; a second Escape,
    // with no box open, minimises the strip.
    QTest::keyRelease(strip.TextMain, Qt::Key_F7);
    ASSERT_TRUE(choose.isVisible());
    QTest::keyClick(strip.TextMain, Qt::Key_Escape);
    EXPECT_FALSE(choose.isVisible());
    EXPECT_EQ(strip.CommandMenu[5]->text(), "?");
    QTest::keyClick(strip.TextMain, Qt::Key_Escape);
    EXPECT_TRUE(strip.isMinimized());
}

}  // namespace
}  // namespace orbilo::test
