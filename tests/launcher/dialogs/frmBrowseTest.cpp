// The Add To List form on the offscreen platform: its controls as made, and the wiring of each
// to the box's rules, built by the program's own wiring over fake services.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "app/LauncherWindows.h"
#include "core/Texts.h"

namespace orbilo::test {
namespace {

// Builds the context every test starts from; both media drive fields are set to "/", the same root
// the fake fixed drive is mounted at.
Context StartedContext() {
    Context ctx;
    ctx.app.programName = "Orbilo";
    ctx.app.IdleText = "Orbilo";
    ctx.user.NickName = "Ann";
    ctx.siblings.SiblingLast = 0;
    ctx.location.MediaDriveLetter = "/";
    ctx.location.MediaDriveLetterUpper = "/";
    return ctx;
}

// The computer the box browses: a fixed disk and a removable stick.
FakeServices Computer() {
    FakeServices computer;
    FakeFileSystem& fs = computer.fileSystem;
    // Each drive is mounted at its own path; the stick is the one a later test marks as not
    // answering, so the drive list can be seen to refuse it.
    fs.AddDrive("/", static_cast<int>(DriveType::Fixed), "/");
    fs.AddDrive("/media/ann/STICK", static_cast<int>(DriveType::Removable), "/media/ann/STICK");
    // Parents are added along with their children, so every step of the folder walk in the tests
    // lands on a folder the fake knows.
    for (const char* folder : {"/", "/home", "/home/ann", "/home/ann/apps", "/home/ann/apps/Orbilo",
                               "/home/ann/apps/tools", "/media", "/media/ann", "/media/ann/STICK"}) {
        fs.AddFolder(folder);
    }
    // Each of the two folders the tests list holds one .bin file and one other file, so a test can
    // tell the listing that keeps only the .bin from the one that shows every file.
    fs.AddFile("/home/ann/apps/Orbilo/Orbilo.bin");
    fs.AddFile("/home/ann/apps/Orbilo/readme.txt");
    fs.AddFile("/home/ann/apps/tools/gimp.bin");
    fs.AddFile("/home/ann/apps/tools/manual.pdf");
    // The box opens on this folder: the first listing holds Orbilo.bin, and the folder option
    // copies this path into the path box.
    computer.system.currentDirectory = "/home/ann/apps/Orbilo";
    return computer;
}

// Divides by 15 to get pixels at 96 dpi, then scales by the primary screen's logical DPI over 96
// and rounds; for example 4920 gives 328 px at 96 dpi and 410 px at 120 dpi.
int Px(int twips) {
    return qRound(twips / 15.0 * QApplication::primaryScreen()->logicalDotsPerInchX() / 96.0);
}

// Each test gets fresh fakes and a fresh set of windows; members are initialized in declaration
// order, so ctx, computer and ui exist before messages and windows take references to them.
class frmBrowseTest : public testing::Test {
  protected:
    // The box is reached only through the main window's menu command, so the window is started and
    // the strip shown first; a failed ASSERT here returns from this helper only, and the calling
    // test goes on.
    void OpenBox(Box box) {
        window.Start();
        windows.strip.ShowStrip();
        window.CommandMenuClick(box);
        ASSERT_TRUE(browse.isVisible());
    }
    // Gathers each row's text in order, so a whole list can be checked with one QStringList
    // comparison.
    QStringList Rows(const QListWidget* list) const {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }
    // Exactly one row must match, so a missing or doubled row fails with its text in the message;
    // the click goes to the viewport, which is the widget that receives the list's mouse events.
    void ClickRow(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QRect place = list->visualItemRect(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }
    void DoubleClickRow(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QRect place = list->visualItemRect(found.front());
        // A real double click begins with a click on the same row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        // On its own, mouseDClick would send the double click with no click before it.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }

    FakeServices computer = Computer();
    Context ctx = StartedContext();
    Services services = computer.Bind();
    RecordingMessageUi ui;
    // Message boxes go to the recording UI, which is where tests read what was shown through
    // ui.views.
    Messages messages{ctx.app,    ctx.user,          ctx.siblings,   ctx.options,
                      ctx.window, computer.settings, computer.shell, ui};
    // The two-int callback is a no-op; no test here checks it.
    LauncherWindows windows{ctx, services, messages, [](int, int) {}};
    // Both references point into windows and stay valid for the life of the fixture.
    frmBrowse& browse = windows.browse;
    MainWindow& window = windows.window;
};

TEST_F(frmBrowseTest, ControlsHaveTheirCaptionsPlacesAccessibleNamesAndFirstStates) {
    const struct {
        QWidget* control;
        const char* objectName;
        const char* accessibleName;
    } controls[] = {
        {browse.DriveWork, "DriveWork", texts::kCaptionDriveWork},
        {browse.DirWork, "DirWork", texts::kLabelDirWork},
        {browse.FileWork, "FileWork", texts::kLabelAddSelect},
        {browse.CommandFindPath, "CommandFindPath", texts::kLabelFindPath},
        {browse.TextAddPath, "TextAddPath", texts::kCaptionAddPath},
        {browse.TextAddName, "TextAddName", texts::kCaptionAddToList},
        {browse.CommandAddOK, "CommandAddOK", texts::kCaptionAddOK},
        {browse.CommandSelectOK, "CommandSelectOK", texts::kCaptionSelectOK},
        {browse.CommandAddCancel, "CommandAddCancel", texts::kCancel},
        {browse.FrameBrowseOption, "FrameBrowseOption", texts::kCaptionBrowseOption},
        {browse.FrameFindPath, "FrameFindPath", texts::kCaptionFindPath},
        {browse.FrameAddPath, "FrameAddPath", texts::kCaptionAddPath},
        {browse.FrameAddToList, "FrameAddToList", texts::kCaptionAddToList},
    };
    // ASSERT_NE stops the test at the first null control, before its object name is read.
    for (const auto& c : controls) {
        ASSERT_NE(c.control, nullptr) << c.objectName;
        EXPECT_EQ(c.control->objectName().toStdString(), c.objectName);
        EXPECT_EQ(c.control->accessibleName().toStdString(), c.accessibleName) << c.objectName;
    }
    // The option buttons and texts::kOptionBrowseCaptions are walked in parallel by index.
    for (std::size_t i = 0; i < browse.OptionBrowse.size(); ++i) {
        EXPECT_EQ(browse.OptionBrowse[i]->text().toStdString(), texts::kOptionBrowseCaptions[i]);
    }
    EXPECT_TRUE(browse.OptionBrowse[0]->isChecked());
    EXPECT_EQ(browse.LabelDirWork->text().toStdString(), texts::kLabelDirWork);
    EXPECT_EQ(browse.LabelAddSelect->text().toStdString(), texts::kLabelAddSelect);
    EXPECT_EQ(browse.LabelAddOK->text().toStdString(), "Add");
    EXPECT_EQ(browse.LabelSelectOK->text().toStdString(), "Open");
    EXPECT_EQ(browse.LabelFindPath->text().toStdString(), "Find Program Path");
    EXPECT_EQ(browse.TextAddPath->placeholderText().toStdString(), texts::kLabelAddPath);
    EXPECT_TRUE(browse.TextAddPath->isReadOnly());
    EXPECT_FALSE(browse.TextAddName->isEnabled());
    EXPECT_FALSE(browse.CommandAddOK->isEnabled());
    EXPECT_FALSE(browse.CommandSelectOK->isEnabled());
    // The picker timer is built stopped with a 100 ms period; the picker test shows a press
    // starting it and a release stopping it.
    EXPECT_FALSE(browse.TimerFindPath->isActive());
    EXPECT_EQ(browse.TimerFindPath->interval(), 100);

    // Positions are written in twips and converted with Px only when compared, so the check holds
    // at any screen DPI.
    const struct {
        QWidget* frame;
        int left;
        int top;
    } frames[] = {
        {browse.FrameAddPath, 120, 4920},    {browse.FrameAddToList, 120, 5640},
        {browse.FrameSelect, 2880, 4200},    {browse.FrameAddCancel, 3960, 6360},
        {browse.FrameAddedInfo, 1320, 6360},
    };
    for (const auto& f : frames) {
        EXPECT_EQ(f.frame->x(), Px(f.left)) << f.frame->objectName().toStdString();
        EXPECT_EQ(f.frame->y(), Px(f.top)) << f.frame->objectName().toStdString();
    }
}

TEST_F(frmBrowseTest, OptionsFolderListAndFileListDriveTheBoxes) {
    OpenBox(Box::AddToList);
    // With the first option checked, readme.txt is left out of the current folder's listing.
    EXPECT_EQ(Rows(browse.FileWork), QStringList{"Orbilo.bin"});
    EXPECT_EQ(browse.DriveWork->currentText(), "/ (Fixed disk)");

    // The second option lists every file and turns Find Path off.
    QTest::mouseClick(browse.OptionBrowse[1], Qt::LeftButton);
    EXPECT_EQ(Rows(browse.FileWork), (QStringList{"Orbilo.bin", "readme.txt"}));
    EXPECT_FALSE(browse.CommandFindPath->isEnabled());
    // The third option disables the file list and puts the current folder itself in the path box,
    // which is enough to allow typing a name.
    QTest::mouseClick(browse.OptionBrowse[2], Qt::LeftButton);
    EXPECT_FALSE(browse.FileWork->isEnabled());
    EXPECT_EQ(browse.TextAddPath->text(), "/home/ann/apps/Orbilo");
    EXPECT_TRUE(browse.TextAddName->isEnabled());
    // Going back to the first option undoes both: Find Path is usable again and the name box is
    // off.
    QTest::mouseClick(browse.OptionBrowse[0], Qt::LeftButton);
    EXPECT_TRUE(browse.CommandFindPath->isEnabled());
    EXPECT_FALSE(browse.TextAddName->isEnabled());

    // From the Orbilo folder the list offers "apps"; the double click climbs to it, the next goes
    // down into tools, and manual.pdf stays out of the listing.
    DoubleClickRow(browse.DirWork, "apps");
    DoubleClickRow(browse.DirWork, "tools");
    EXPECT_EQ(Rows(browse.FileWork), QStringList{"gimp.bin"});
    ClickRow(browse.FileWork, "gimp.bin");
    EXPECT_EQ(browse.TextAddPath->text(), "/home/ann/apps/tools/gimp.bin");
    EXPECT_TRUE(browse.TextAddName->isEnabled());

    // A typed name enables Add; Return in the name box performs the add, as the Add button does in
    // the next test.
    QTest::keyClicks(browse.TextAddName, "Gimp");
    EXPECT_TRUE(browse.CommandAddOK->isEnabled());
    QTest::keyClick(browse.TextAddName, Qt::Key_Return);
    ASSERT_EQ(ctx.launchList[Group::Program].Count(), 1);
    EXPECT_EQ(std::string(ctx.launchList[Group::Program].PathAt(0)), "/home/ann/apps/tools/gimp.bin");
    EXPECT_EQ(std::string(ctx.launchList[Group::Program].NameAt(0)), "Gimp");
    EXPECT_FALSE(browse.FrameAddedInfo->isHidden());
    EXPECT_EQ(browse.FrameAddedInfo->text().toStdString(), texts::kProgramAddedInfo);
    // After an add the name box is emptied and the notice stays until it is clicked.
    EXPECT_EQ(browse.TextAddName->text(), "");
    QTest::mouseClick(browse.FrameAddedInfo, Qt::LeftButton);
    EXPECT_TRUE(browse.FrameAddedInfo->isHidden());
    EXPECT_TRUE(browse.isVisible()) << "an add leaves the box open";
}

TEST_F(frmBrowseTest, AddButtonAddsAndADriveThatIsNotReadyIsTold) {
    OpenBox(Box::AddToList);
    ClickRow(browse.FileWork, "Orbilo.bin");
    QTest::keyClicks(browse.TextAddName, "Me");
    QTest::mouseClick(browse.CommandAddOK, Qt::LeftButton);
    EXPECT_EQ(ctx.launchList[Group::Program].Count(), 1);

    // The stick is marked as failing before it is picked; setCurrentIndex does not emit activated,
    // which Qt sends only for a user's choice, so the test emits it to run the handler.
    computer.fileSystem.MarkNotAnswering("/media/ann/STICK");
    const int stick = browse.DriveWork->findText("STICK (Removable)");
    ASSERT_GE(stick, 0);
    browse.DriveWork->setCurrentIndex(stick);
    emit browse.DriveWork->activated(stick);
    // One message is recorded, and the drive list returns to the fixed disk instead of staying on
    // the stick.
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_EQ(browse.DriveWork->currentText(), "/ (Fixed disk)");
}

TEST_F(frmBrowseTest, OpenButtonClosesTheBoxAndOpensTheFile) {
    // Opened as Open, the box swaps the path frame for the select frame and checks the second
    // option, which is why readme.txt can be clicked.
    OpenBox(Box::Open);
    EXPECT_FALSE(browse.FrameAddPath->isVisible());
    EXPECT_TRUE(browse.FrameSelect->isVisible());
    EXPECT_TRUE(browse.OptionBrowse[1]->isChecked());
    ClickRow(browse.FileWork, "readme.txt");
    ASSERT_TRUE(browse.CommandSelectOK->isEnabled());
    QTest::mouseClick(browse.CommandSelectOK, Qt::LeftButton);
    EXPECT_FALSE(browse.isVisible());
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
    // A selected file goes to shell.ran, while the Return path below goes to shell.started; the
    // two checks rely on these being separate fakes.
    EXPECT_EQ(computer.shell.ran, std::vector<std::string>{"/home/ann/apps/Orbilo/readme.txt"});

    // Enter on a file opens it too.
    window.CommandMenuClick(Box::Open);
    // The list needs focus and a current row for Return to act on; row 0 is Orbilo.bin.
    browse.FileWork->setFocus();
    browse.FileWork->setCurrentRow(0);
    QTest::keyClick(browse.FileWork, Qt::Key_Return);
    EXPECT_EQ(computer.shell.started, std::vector<std::string>{"/home/ann/apps/Orbilo/Orbilo.bin"});
}

TEST_F(frmBrowseTest, PickerRunsFromThePressToTheRealRelease) {
    // The picker goes from the window under the pointer, to its owning process, to that process's
    // executable, so all three fake tables must agree.
    computer.system.windowUnderPointer = 0x500001;
    computer.system.windowOwners[0x500001] = 77;
    computer.management.executables[77] = "/usr/bin/xeyes";
    OpenBox(Box::AddToList);
    QTest::mousePress(browse.CommandFindPath, Qt::LeftButton);
    EXPECT_TRUE(browse.TimerFindPath->isActive());
    // Waiting 250 ms with the button held lets the 100 ms timer tick about twice before the
    // release.
    QTest::qWait(250);
    QTest::mouseRelease(browse.CommandFindPath, Qt::LeftButton);
    EXPECT_FALSE(browse.TimerFindPath->isActive());
    EXPECT_EQ(browse.TextAddPath->text(), "/usr/bin/xeyes");
    EXPECT_TRUE(browse.TextAddName->isEnabled());
    // The picked path lies under "/", which the fake mounts as the fixed drive.
    EXPECT_EQ(ctx.home.PickedDriveType, DriveType::Fixed);
}

TEST_F(frmBrowseTest, CancelClosesTheBox) {
    OpenBox(Box::AddToList);
    QTest::mouseClick(browse.CommandAddCancel, Qt::LeftButton);
    EXPECT_FALSE(browse.isVisible());
    EXPECT_EQ(ctx.window.OpenMenuIndex, Box::None);
}

// The app builds the boxes after the strip is on the screen; a box wanted before then (a function
// key typed at once) must still open whole, and make the other form too, with both windows.
TEST(frmBrowseLaterTest, ABoxWantedBeforeTheFormsAreBuiltOpensComplete) {
    // For each box, a control deep inside it that the opened box shows.
    const struct {
        Box box;
        // A function instead of a stored pointer, because the control does not exist until the
        // form is built.
        QWidget* (*control)(LauncherWindows&);
    } cases[] = {
        {Box::AddToList, [](LauncherWindows& w) -> QWidget* { return w.browse.TextAddName; }},
        {Box::Open, [](LauncherWindows& w) -> QWidget* { return w.browse.CommandSelectOK; }},
        {Box::Help, [](LauncherWindows& w) -> QWidget* { return w.choose.CommandHelpHelp; }},
        {Box::Preferences, [](LauncherWindows& w) -> QWidget* { return w.choose.CommandOptionOK; }},
        {Box::CodeList, [](LauncherWindows& w) -> QWidget* { return w.choose.CommandListCancel; }},
    };
    // Every case builds a fresh set of fakes and windows, so each box is tried with both forms
    // still unbuilt.
    for (const auto& c : cases) {
        // Failures are labelled with the box's numeric value.
        SCOPED_TRACE(static_cast<int>(c.box));
        FakeServices computer = Computer();
        Context ctx = StartedContext();
        Services services = computer.Bind();
        RecordingMessageUi ui;
        Messages messages{ctx.app,    ctx.user,          ctx.siblings,   ctx.options,
                          ctx.window, computer.settings, computer.shell, ui};
        LauncherWindows windows{ctx, services, messages, [](int, int) {}, LauncherWindows::BoxWindows::Later};
        EXPECT_FALSE(windows.browse.Built());
        EXPECT_FALSE(windows.choose.Built());
        // Before building, the control member is still null.
        EXPECT_EQ(c.control(windows), nullptr);

        windows.window.Start();
        windows.strip.ShowStrip();
        windows.window.CommandMenuClick(c.box);
        // Whichever box is asked for, both forms get built, and both get native windows.
        EXPECT_TRUE(windows.browse.Built());
        EXPECT_TRUE(windows.choose.Built());
        EXPECT_NE(windows.browse.windowHandle(), nullptr);
        EXPECT_NE(windows.choose.windowHandle(), nullptr);
        QWidget* control = c.control(windows);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        // Only the Add To List box fills the drive and folder lists, so only that case checks
        // them.
        if (c.box == Box::AddToList) {
            EXPECT_GT(windows.browse.DirWork->count(), 0);
            EXPECT_GT(windows.browse.DriveWork->count(), 0);
        }
    }
}

// Once the strip is on the screen the event loop builds both forms before any input could want them.
TEST(frmBrowseLaterTest, TheFormsAreBuiltOnTheTurnAfterTheStripIsShown) {
    FakeServices computer = Computer();
    Context ctx = StartedContext();
    Services services = computer.Bind();
    RecordingMessageUi ui;
    Messages messages{ctx.app,    ctx.user,          ctx.siblings,   ctx.options,
                      ctx.window, computer.settings, computer.shell, ui};
    LauncherWindows windows{ctx, services, messages, [](int, int) {}, LauncherWindows::BoxWindows::Later};
    windows.window.Start();
    windows.strip.ShowStrip();
    // Building is only scheduled: right after the call neither form exists, and qWaitFor runs the
    // event loop until both do or its default timeout passes.
    windows.MakeBoxWindowsOnceShown();
    EXPECT_FALSE(windows.browse.Built());
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows.browse.Built() && windows.choose.Built(); }));
    // Building does not show either form.
    EXPECT_FALSE(windows.browse.isVisible());
    EXPECT_FALSE(windows.choose.isVisible());
}

}  // namespace
}  // namespace orbilo::test
