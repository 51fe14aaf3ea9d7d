// The help window's form: every control a user reaches carries its accessible name, and the
// widgets forward to the logic and draw what it decides.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "FakeServices.h"
#include "RecordingHelpUi.h"
#include "format/MakerInfo.h"
#include "startup/HelpPictures.h"
#include "window/frmHelp.h"

namespace orbilo::help::test {
namespace {

using orbilo::test::FakeServices;

// Fixture sets up a fake file system with one folder and one file and marks the launcher as
// present. It then runs Load, Shown and one Render, so the form starts out drawing the window's
// first model.
struct Fixture {
    Fixture() {
        // This runs in the constructor body, after every member, the form included, has been
        // built.
        LoadHelpPictures();
        services.fileSystem.AddDrive("/", 2, "/");
        services.fileSystem.AddFolder("/home/ann");
        services.fileSystem.AddFile("/home/ann/tool.bin");
        ctx.start.OwnFolder = "/home/ann/";
        ctx.start.LauncherPresent = true;
        ctx.start.StartingUp = true;
        window.Load();
        window.Shown();
        form.Render();
    }
    FakeServices services;
    HelpContext ctx;
    RecordingHelpUi ui;
    HelpMessages messages{ctx.start, ctx.message, ui};
    HelpStartup startup{ctx, services.Bind(), messages};
    HelpWindow window{ctx, services.fileSystem, messages, startup};
    bool exited = false;
    // Declared last, so the window and the exited flag it uses already exist. The callback only
    // sets exited, which the tests read after closing the form.
    frmHelp form{window, [this] { exited = true; }};
};

// Every control a user can reach must have an accessible name. A button with no accessible name
// may use its visible text instead.
TEST(frmHelpForm, EveryControlHasAnAccessibleName) {
    Fixture f;
    // Visit every topic so that each imitation has been filled.
    for (int topic : {5, 7}) {
        f.window.OptionTopicClick(topic);
        f.form.Render();
    }
    std::vector<QString> unnamed;
    for (QWidget* widget : f.form.findChildren<QWidget*>()) {
        // Counted as reachable: buttons, line edits, item views, combo boxes and the main picture.
        // Other widgets, such as labels and frames, are skipped.
        const bool reached = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             widget == f.form.PictureMain;
        if (!reached) continue;
        // A line edit whose parent widget is a combo box is skipped, as the comment after the
        // condition says.
        if (const auto* line = qobject_cast<QLineEdit*>(widget);
            line && line->parent() == widget->parentWidget() &&
            qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;  // a combo box's own editor
        QString name = widget->accessibleName();
        if (name.isEmpty()) {
            // The fallback applies only to buttons; a line edit or list with no accessible name is
            // reported even if it shows text.
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) name = button->text();
        }
        // A name made only of spaces counts as missing; the widget is reported by its objectName.
        if (name.trimmed().isEmpty()) unnamed.push_back(widget->objectName());
    }
    // GoogleTest builds the failure message only when the check fails, so front() is reached only
    // when the list has at least one entry.
    EXPECT_TRUE(unnamed.empty()) << unnamed.front().toStdString() << " and " << unnamed.size() - 1 << " more";
}

// Real mouse and key events go through the shown form, so each check covers both the signal wiring
// and the Render that follows.
TEST(frmHelpForm, ClicksReachTheLogicAndItsDecisionsAreDrawn) {
    Fixture f;
    f.form.show();
    EXPECT_TRUE(f.form.FrameHelp->isVisibleTo(&f.form));
    EXPECT_TRUE(f.form.CommandActivate->isVisibleTo(&f.form));
    QTest::mouseClick(f.form.CommandMenu[5], Qt::LeftButton);
    EXPECT_EQ(f.form.CommandMenu[5]->text(), "||");
    EXPECT_TRUE(f.form.FrameLaunchHelp->isVisibleTo(&f.form));
    // Focus goes only to an active window. When the form is not active, as in a headless run, the
    // focus check is passed.
    EXPECT_TRUE(f.form.PictureMain->hasFocus() || !f.form.isActiveWindow());

    QTest::mouseClick(f.form.CommandTopic, Qt::LeftButton);
    EXPECT_EQ(f.form.CommandTopic->text(), "Hide Topic");
    EXPECT_TRUE(f.form.FrameTopic->isVisibleTo(&f.form));
    // Opening the topic list checks the first topic's option.
    EXPECT_TRUE(f.form.OptionTopic[1]->isChecked());

    // The click lands at (6, 10) rather than at the widget's centre.
    QTest::mouseClick(f.form.OptionTopic[5], Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(f.form.FrameIntro[5]->isVisibleTo(&f.form));
    // Before anything is chosen in the imitation, the launch name box is disabled.
    EXPECT_FALSE(f.form.TextAddName->isEnabled());
    QTest::mouseClick(f.form.OptionBrowse[2], Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_FALSE(f.form.FileWork->isEnabled());
    // Choosing option 2 disables the file list and fills the path box with the fixture's folder,
    // without the trailing slash that OwnFolder has.
    EXPECT_EQ(f.form.TextAddPath->text(), "/home/ann");
    QTest::keyClicks(f.form.TextAddName, "home");
    EXPECT_TRUE(f.form.CommandAddOK->isEnabled());
    // After typing, the add button is enabled; Return adds the entry, shows the added-info frame
    // and clears the name box.
    QTest::keyClick(f.form.TextAddName, Qt::Key_Return);
    EXPECT_TRUE(f.form.FrameAddedInfo->isVisibleTo(&f.form));
    EXPECT_EQ(f.form.TextAddName->text(), "");

    // Closing the form must run the exit callback given in the fixture.
    f.form.close();
    EXPECT_TRUE(f.exited);
}

// A picture that cannot be loaded leaves the designed frame title. A readable picture replaces
// both the image and the title.
TEST(frmHelpForm, TheUserPictureAndCaptionOrTheDesignedOnes) {
    Fixture f;
    const QString designed = f.form.FrameUser->title();
    f.form.LoadUserPicture("/nonexistent/me.png", "Ann at the sea");
    EXPECT_EQ(f.form.FrameUser->title(), designed);

    // The file name includes the process id, so test runs in parallel do not write over each
    // other's picture.
    const QString path = QDir::temp().filePath(
        QStringLiteral("orbilo-help-user-%1.png").arg(QCoreApplication::applicationPid()));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    f.form.LoadUserPicture(path.toStdString(), "Ann at the sea");
    // The file is deleted before the image is checked, so the shown pixmap must already hold its
    // own copy of the pixels.
    QFile::remove(path);
    EXPECT_EQ(f.form.FrameUser->title(), "Ann at the sea");
    const QImage shown = f.form.ImageUser->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // The centre pixel is red, so the picture itself is shown, not only its size.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
}

// The picture frames that are not imitations show every text they are given, word for word.
TEST(frmHelpForm, ThePictureFramesShowTheirTextsWordForWord) {
    // Each listed line must equal a whole label text or group box title in that frame, since
    // QStringList::contains compares whole strings. Extra labels in a frame do not fail the test.
    Fixture f;
    const struct {
        int frame;
        std::vector<const char*> lines;
    } frames[] = {
        {1, {"Stand Alone :",
             "If system meets the requirements (see 'Installation' Topic) these programs need neither installation nor the other to be in the machine to run.",
             "Work In Harmony :",
             "Help can be viewed from within Orbilo by clicking '? | Help' after first run of both the programs, Orbilo and OrbiloHelp.",
             "It will not matter where these programs are saved. They can be in different folders. If on a Removable Media, both must be on the same Media.",
             "To Keep Harmony :",
             "Programs do not run if the program file names changed.",
             "Programs will not work in harmony if path of the programs changed by renaming or moving the folders those contains the programs or any folder on their path.",
             "If Orbilo and OrbiloHelp do not work in Harmony :",
             "1. Rename the program files to their original names if renamed.",
             "2. Run both the program once by double clicking on their file names in Windows Explorer."}},
        {2, {"To Setup :",
             "Steps descibed here must be taken in the same machine.",
             "1. Run the program from a fixed Hard Drive in case you did not use it before.",
             "2. Close the program if it is running.",
             "3. Copy the program file 'Orbilo.exe' on the Removable Media.",
             "4. Run the program from the Removable Media.",
             "The program will run from this Media on any Windows machine if the machine meets the  reuirements. If you want to use the program only from this Media then after setup on the Media you can delete the folder containing the program from your Hard Drive."}},
        {3, {"Opens Programs, Files, Folders and Web Sites.",
             "Select and open Program or File browsing Drives and Directory.",
             "Open any Program, File, Folder or Web Site by typing complete path or URL.",
             "Dial a telephone typing phone number (if your telephone is connected to computers Modem.",
             "Add Programs, Files, Folders and Web Site in Launch List setting a short Launch Name for each and open from Launch List by typing related Launch Name.",
             "Browse internet by typing URLs in Orbilo. You can type shorter URLs if the site URL starts with 'http://www.' and ends with '.com', '.net', '.org' or '.gov'.",
             "Orbilo Runs From USB Flash Drives.",
             "Orbilo recognizes it's own Drive while running from Removable Media even though the Drive Letter may be different in different machine.",
             "If used from a Removable Media, Programs, Files and Folders of that Media can be added to Launch List and can be opened in any machine by typing related Launch Name.",
             "Web sites, if added to Launch List while Orbilo runs from Removable Media, can be opened in any machine (with any Browser set as Default) by typing related Launch Name. An easy way to carry Browser Neutral Favorites or Bookmarks in your pocket."}},
        {4, {"Always On Top",
             "If checked, Orbilo will stay on top of other programs.",
             "Uncheck the box if you do not want it.",
             "Always On Top feature becomes temporarily disabled if any window of Orbilo is visible other than the main window and Add URL window.",
             "Start With Windows :",
             "If checked, Orbilo will start when Windows starts. Uncheck the box if you do not want it.",
             "Show Add  URL At Start :",
             "If checked, will show 'Add URL' box when Orbilo starts. Uncheck the box if you do not want it."}},
        {7, {"Using Orbilo you can run a Program or open a  File, Folder or Web Page or send an email using Default Programs or dial a telephone if your telephone connected to Modem. ",
             "These tasks are accomplished by typing an 'Instruction' for the task in the main Text box and pressing 'Enter' key in the Keyboard.",
             "All 'Instructions' consists of a 'Code' and a 'Command' of  'Associated Type'. In Instructions there should have no space between Code and Command.",
             "All Code is a combination of 2 Characters.",
             "If 2nd character is not a \"/\" (Forward Slash) then 1st character identifies the Item (Program, File, Web Site etc.) and 2nd character identifies the type (Complete Path, Launch Name, Predefined etc) of the Command.",
             "\"/\" (Forward Slash) as 2nd character of the Code identifies the Command as a short web site URL. It tells Orbilo to complete the URL in following way :",
             "1. Add \"http://www.\" at the begining of the Command.",
             "2. Add at the end of the Command whatever is meant by the 1st character of the Code."}},
        {8, {"1st Character of Code :",
             "2nd Character of Code :",
             "Indicates Item Of Command",
             "Directory/Folder",
             "Email Address",
             "File",
             "Program",
             "Korrin's Program",
             "Telephone Number**",
             "Web Address (URL)",
             "Indicate A Substitute Text",
             "(if used before a '/')",
             ".com",
             ".gov",
             ".info",
             ".net",
             ".org",
             ".tv",
             "Indicates Type of Command",
             "= (equal)",
             "Complete",
             "- (dash)",
             "Launch Name",
             ". (dot)",
             "Predefined",
             "/ (forward slash)",
             "Short URL",
             "Indicate A Substitute Text",
             "(if used after 'w')",
             ": (colon)",
             "http://",
             "; (semicolon)",
             "http://www.",
             "**Calling Telephone using this program is not free. Telephone Company will charge you as usual.",
             "Special Folders Commands :",
             "AllUsersDesktop",
             "AllUsersPrograms",
             "AllUsersStartMenu",
             "AllUsersStartup",
             "Desktop",
             "Favorites",
             "Fonts",
             "MyDocuments",
             "NetHood",
             "PrintHood",
             "Programs",
             "Recent",
             "SendTo",
             "StartMenu",
             "Startup",
             "Templates",
             "Control Panel Commands :",
             "Accessibility",
             "AddNewPrinter",
             "AddRemove",
             "Appearance",
             "BackGround",
             "ControlPanel",
             "DateTime",
             "DesktopSettings",
             "Internet",
             "Joystick",
             "Keyboard",
             "Modem",
             "Mouse",
             "Multimedia",
             "Printers",
             "Regional",
             "Screensaver",
             "System",
             "Email Commands :",
             "Korrin's Program Names: :",
             "Korrin's all Program names.",
             "d", "e", "f", "p", "r", "t", "w", "c", "g", "i", "n", "o"}},
    };
    // Labels and group box titles are gathered from all descendants of the frame, so nested boxes
    // count as well.
    for (const auto& want : frames) {
        QStringList shown;
        for (const QLabel* label : f.form.FrameIntro[static_cast<std::size_t>(want.frame)]->findChildren<QLabel*>())
            shown << label->text();
        for (const QGroupBox* box : f.form.FrameIntro[static_cast<std::size_t>(want.frame)]->findChildren<QGroupBox*>())
            shown << box->title();
        for (const char* line : want.lines)
            EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << "frame " << want.frame << ": " << line;
    }
    // Frame 8's labels must also hold the two maker addresses exactly, taken from the shared
    // header.
    QStringList card;
    for (const QLabel* label : f.form.FrameIntro[8]->findChildren<QLabel*>()) card << label->text();
    EXPECT_TRUE(card.contains(QString::fromUtf8(kBugReportAddress)));
    EXPECT_TRUE(card.contains(QString::fromUtf8(kSuggestionsAddress)));
    // Frame 4's picture is the launcher's Preferences box, kept among the pictures.
    EXPECT_FALSE(f.form.ImageInFrame->pixmap().isNull());
}

// Frame 9's labels follow the page; an empty label takes no room.
TEST(frmHelpForm, TheGeneralPicturesLabelsFollowThePage) {
    // The form is shown so that isVisible, which needs every parent to be visible, can tell
    // whether a label is really drawn.
    Fixture f;
    f.form.show();
    f.window.CommandTopicClick();
    f.window.OptionTopicClick(9);
    f.form.Render();
    EXPECT_TRUE(f.form.FrameIntro[9]->isVisible());
    EXPECT_EQ(f.form.LabelIntroMe[0]->text(), "Any feed back will highly be appreciated.");
    // Topic 9 leaves the lower label empty, and an empty label is hidden.
    EXPECT_FALSE(f.form.LabelIntroMe[1]->isVisible());
    f.window.OptionTopicClick(11);
    f.form.Render();
    // Topic 11 fills the lower label, so it shows again, ending with the contact address.
    EXPECT_TRUE(f.form.LabelIntroMe[1]->isVisible());
    EXPECT_TRUE(f.form.LabelIntroMe[1]->text().endsWith(QString::fromUtf8(kContactAddress)));
}

}  // namespace
}  // namespace orbilo::help::test
