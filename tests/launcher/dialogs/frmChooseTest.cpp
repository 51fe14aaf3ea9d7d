// The list form on the offscreen platform, built by the program's own wiring over fake services:
// its controls, what they forward, and what the boxes' rules draw back through them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "app/LauncherWindows.h"
#include "core/StripPictures.h"
#include "core/Texts.h"
#include "format/MakerInfo.h"

namespace orbilo::test {
namespace {

// Everything the strip's world is built from, with the changes a test makes before building it.
struct World : FakeServices {
    // The launch list, siblings and paths are set, then prepare may change them, and only then are
    // the windows built and the strip shown, so the forms read the prepared context; the
    // FakeServices base exists before this body runs, so Bind, settings and shell are ready.
    explicit World(const std::function<void(Context&)>& prepare = {}) {
        ctx.app.programName = "Orbilo";
        ctx.app.IdleText = "Orbilo";
        ctx.app.versionText = "Version 2.0";
        ctx.app.executableSuffix = ".bin";
        ctx.user.NickName = "Ann";
        ctx.location.ProgramFolder = "/opt/Orbilo/";
        ctx.launchList[Group::Program].Append("gimp", "/usr/bin/gimp");
        ctx.launchList[Group::File].Append("notes", "/home/ann/notes.txt");
        ctx.launchList[Group::Web].Append("mail", "https://mail.example/");
        ctx.launchList[Group::Web].Append("news", "https://news.example/");
        ctx.siblings.SiblingNames = {"Tikka", "Puru"};
        ctx.siblings.SiblingPaths = {"/opt/Tikka/Tikka.bin", "/opt/Puru/Puru.bin"};
        ctx.siblings.SiblingLast = 1;
        if (prepare) prepare(ctx);
        windows = std::make_unique<LauncherWindows>(ctx, services, messages, [](int, int) {});
        windows->window.Start();
        windows->strip.ShowStrip();
    }
    frmChoose& Form() { return windows->choose; }
    // Pressing the open box's menu entry again closes it, so tests press twice to reopen a box and
    // make it reload.
    void Press(Box box) { windows->window.CommandMenuClick(box); }

    Context ctx;
    Services services = Bind();
    RecordingMessageUi ui;
    // settings and shell come from the FakeServices base; ctx is declared above, so it exists when
    // messages takes references to it.
    Messages messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, settings, shell, ui};
    std::unique_ptr<LauncherWindows> windows;
};

QStringList ComboTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// Clicks at the button's centre, like a user, so its signals run as they would for a real click.
void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST(frmChooseTest, EveryControlAUserReachesHasItsCaptionAsAccessibleName) {
    World world;
    frmChoose& form = world.Form();
    int named = 0;
    // Walks every child widget of the form and checks buttons, combos, line edits and group boxes.
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QLineEdit*>(widget) || qobject_cast<QGroupBox*>(widget);
        // Hidden controls are skipped, and so are Qt's own inner children, whose object names
        // start with "qt_".
        if (!control || widget->isHidden() || widget->objectName().startsWith("qt_")) continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        ++named;
    }
    // Requiring more than 40 named controls keeps the loop from passing because it found nothing.
    EXPECT_GT(named, 40);
    // Groups is indexed by the Group value cast to a size.
    const auto& file = form.Groups[static_cast<std::size_t>(Group::File)];
    EXPECT_EQ(file.open->accessibleName(), "Open");
    EXPECT_EQ(file.remove->accessibleName(), "Remove From List");
    EXPECT_EQ(file.rename->accessibleName(), "Rename");
    EXPECT_EQ(file.renameText->accessibleName(), "New Name:");
    EXPECT_EQ(file.nameList->accessibleName(), "Name :");
    EXPECT_EQ(file.pathList->accessibleName(), "Launch Path :");
    EXPECT_EQ(form.GroupFrames[1]->title(), "File List :");
    EXPECT_EQ(form.CommandOptionShortcut->accessibleName(), "Create Desktop Shortcut");
    EXPECT_EQ(form.CheckOptionMain[2]->text(), "  Show Add URL Box At Start");
    EXPECT_EQ(form.CommandRun[1]->accessibleName(), "Puru");
    EXPECT_EQ(form.LabelHelpVersion->text(), "Version 2.0");
    EXPECT_EQ(form.FrameHelp->title(), "Orbilo");
}

TEST(frmChooseTest, TheGroupListsAreTheLaunchListAndRemovalAndRenamingChangeIt) {
    World world;
    frmChoose& form = world.Form();
    world.Press(Box::OpenFromList);
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.GroupFrames[0]->isVisibleTo(&form));
    EXPECT_FALSE(form.GroupFrames[2]->isVisibleTo(&form));
    auto& web = form.Groups[static_cast<std::size_t>(Group::Web)];
    EXPECT_EQ(ComboTexts(web.nameList), (QStringList{"mail", "news"}));
    EXPECT_EQ(ComboTexts(web.pathList), (QStringList{"https://mail.example/", "https://news.example/"}));
    EXPECT_EQ(web.nameList->currentIndex(), 0);

    // Picking a path moves the name list along.
    web.pathList->setCurrentIndex(1);
    emit web.pathList->activated(1);
    EXPECT_EQ(web.nameList->currentText(), "news");

    // An addition made elsewhere shows at the next opening.
    world.ctx.launchList[Group::Web].Append("wiki", "https://wiki.example/");
    world.Press(Box::OpenFromList);
    world.Press(Box::OpenFromList);
    EXPECT_EQ(web.nameList->count(), 3);

    // Rename opens the panel and marks the button's Picture property; confirming with Return
    // renames item 0 in the launch list and the combo, closes the panel and puts the up picture
    // back.
    Click(web.rename);
    EXPECT_TRUE(web.renamePanel->isVisibleTo(&form));
    EXPECT_EQ(web.rename->property("Picture").toInt(), kPicturePanelOpen);
    QTest::keyClicks(web.renameText, "Post");
    EXPECT_TRUE(web.renameOk->isEnabled());
    QTest::keyClick(web.renameText, Qt::Key_Return);
    EXPECT_EQ(std::string(world.ctx.launchList.NameAt(Group::Web, 0)), "Post");
    EXPECT_EQ(web.nameList->itemText(0), "Post");
    EXPECT_FALSE(web.renamePanel->isVisibleTo(&form));
    EXPECT_EQ(web.rename->property("Picture").toInt(), kPictureUp);

    // The present name exactly: OK stays disabled, Enter asks the rule, which refuses.
    Click(web.rename);
    QTest::keyClicks(web.renameText, "Post");
    EXPECT_FALSE(web.renameOk->isEnabled());
    QTest::keyClick(web.renameText, Qt::Key_Return);
    ASSERT_EQ(world.ui.views.size(), 1u);
    EXPECT_EQ(world.ui.views[0].text.rfind("The name you typed is listed name for another item", 0), 0u);
    EXPECT_TRUE(web.renameText->text().isEmpty());
    EXPECT_TRUE(web.renamePanel->isVisibleTo(&form));

    // Remove takes the current item, "Post" at index 0, leaving the other two in both the combo
    // and the launch list.
    Click(web.remove);
    EXPECT_EQ(ComboTexts(web.nameList), (QStringList{"news", "wiki"}));
    EXPECT_EQ(world.ctx.launchList.Count(Group::Web), 2);
}

TEST(frmChooseTest, AnEmptiedGroupStaysWithDisabledButtonsUntilTheNextOpening) {
    World world;
    frmChoose& form = world.Form();
    world.Press(Box::OpenFromList);
    auto& program = form.Groups[static_cast<std::size_t>(Group::Program)];
    // Removing the only program leaves its frame on screen with an empty list and every button
    // disabled.
    Click(program.remove);
    EXPECT_TRUE(form.GroupFrames[0]->isVisibleTo(&form));
    EXPECT_EQ(program.nameList->count(), 0);
    EXPECT_FALSE(program.open->isEnabled());
    EXPECT_FALSE(program.remove->isEnabled());
    EXPECT_FALSE(program.rename->isEnabled());
    // Close and reopen: the empty Program group is hidden and the File group, which still has an
    // item, is shown.
    world.Press(Box::OpenFromList);
    world.Press(Box::OpenFromList);
    EXPECT_FALSE(form.GroupFrames[0]->isVisibleTo(&form));
    EXPECT_TRUE(form.GroupFrames[1]->isVisibleTo(&form));
}

TEST(frmChooseTest, ASiteAddedInTheStripWhileTheBoxIsOpenIsThereWhenTheListDropsDown) {
    World world;
    frmChoose& form = world.Form();
    world.Press(Box::OpenFromList);
    auto& web = form.Groups[static_cast<std::size_t>(Group::Web)];
    // Two removals empty the Web group and disable Open.
    Click(web.remove);
    Click(web.remove);
    ASSERT_FALSE(web.open->isEnabled());
    world.windows->strip.TextWebUrl->setText("https://wiki.example/");
    world.windows->strip.TextWebName->setText("wiki");
    // The site is added through the strip's own fields while the box is still open.
    world.windows->window.CommandAddWebClick();
    ASSERT_EQ(world.ctx.launchList.Count(Group::Web), 1);
    // Dropping the list down reloads it from the launch list, which enables Open again and selects
    // the new site.
    web.nameList->showPopup();
    web.nameList->hidePopup();
    EXPECT_TRUE(web.open->isEnabled());
    EXPECT_EQ(web.pathList->currentText(), "https://wiki.example/");
    Click(web.open);
    EXPECT_EQ(world.shell.ran, std::vector<std::string>{"https://wiki.example/"});
}

TEST(frmChooseTest, OpenClosesTheBoxAndOpensTheItem) {
    World world;
    world.Press(Box::OpenFromList);
    Click(world.Form().Groups[static_cast<std::size_t>(Group::File)].open);
    EXPECT_FALSE(world.Form().isVisible());
    EXPECT_EQ(world.ctx.window.OpenMenuIndex, Box::None);
    EXPECT_EQ(world.shell.ran, std::vector<std::string>{"/home/ann/notes.txt"});
}

TEST(frmChooseTest, PreferencesOkAppliesTheOptionsAtOnce) {
    // Options starts at 2 and AlwaysOnTop on; the second check box starts checked, matching bit 1
    // of Options.
    World world([](Context& ctx) {
        ctx.options.Options = 2;
        ctx.options.AlwaysOnTop = true;
    });
    frmChoose& form = world.Form();
    world.Press(Box::Preferences);
    EXPECT_TRUE(form.FrameOptions->isVisibleTo(&form));
    EXPECT_TRUE(form.CheckOptionMain[1]->isChecked());
    EXPECT_FALSE(form.CommandOptionOK->isEnabled());
    EXPECT_FALSE(form.CommandOptionRemember->isEnabled());
    EXPECT_TRUE(form.CommandOptionShortcut->isEnabled());

    // OK follows whether the checks differ from the stored options: one click turns it on,
    // clicking back turns it off.
    Click(form.CheckOptionMain[0]);
    EXPECT_TRUE(form.CommandOptionOK->isEnabled());
    Click(form.CheckOptionMain[0]);
    EXPECT_FALSE(form.CommandOptionOK->isEnabled());

    // Starting from 2, checking the first box gives 3, unchecking the second gives 1, checking the
    // third gives 5.
    Click(form.CheckOptionMain[0]);
    Click(form.CheckOptionMain[1]);
    Click(form.CheckOptionMain[2]);
    Click(form.CommandOptionOK);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(world.ctx.options.Options, 5);
    // The autostart entry is made from ProgramFolder, programName and executableSuffix as World
    // sets them.
    EXPECT_EQ(world.autostart.program, "/opt/Orbilo/Orbilo.bin");
    // Floating stops at once; the Add URL box waits for the next start.
    EXPECT_FALSE(world.ctx.window.TimerOnTopEnabled);
    EXPECT_FALSE(world.windows->strip.TimerOnTop->isActive());
    EXPECT_FALSE(world.ctx.window.AddUrlBoxShown);
    EXPECT_FALSE(world.windows->strip.FrameWeb->isVisible());

    world.Press(Box::Preferences);
    // Checking the second box again restarts the floating timer as soon as OK is clicked.
    Click(form.CheckOptionMain[1]);
    Click(form.CommandOptionOK);
    EXPECT_TRUE(world.ctx.window.TimerOnTopEnabled);
    EXPECT_TRUE(world.windows->strip.TimerOnTop->isActive());
}

TEST(frmChooseTest, RemovableModeDisablesStartingWithTheSessionAndTheShortcut) {
    World world([](Context& ctx) { ctx.location.RemovableMode = true; });
    frmChoose& form = world.Form();
    world.Press(Box::Preferences);
    EXPECT_FALSE(form.CheckOptionMain[0]->isEnabled());
    EXPECT_FALSE(form.CommandOptionShortcut->isEnabled());

    // An add refused for want of a home machine makes Remember My Computer usable.
    world.messages.ShowPlain("refused", PlainEnding::EnableRemember);
    EXPECT_TRUE(form.CommandOptionRemember->isEnabled());
}

TEST(frmChooseTest, RunShowsOneButtonASiblingAndStartsItWithoutFloating) {
    World world([](Context& ctx) { ctx.options.AlwaysOnTop = true; });
    frmChoose& form = world.Form();
    // With two siblings, buttons 0 and 1 show and button 2 stays hidden.
    world.Press(Box::Run);
    EXPECT_TRUE(form.FrameRun->isVisibleTo(&form));
    EXPECT_EQ(form.LabelRun[0]->text(), "Tikka");
    EXPECT_EQ(form.LabelRun[1]->text(), "Puru");
    EXPECT_TRUE(form.CommandRun[1]->isVisibleTo(&form));
    EXPECT_FALSE(form.CommandRun[2]->isVisibleTo(&form));
    // The sibling is started through shell.started, and floating is turned off even though
    // AlwaysOnTop was set.
    Click(form.CommandRun[1]);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(world.shell.started, std::vector<std::string>{"/opt/Puru/Puru.bin"});
    EXPECT_FALSE(world.ctx.window.TimerOnTopEnabled);
}

TEST(frmChooseTest, WithoutSiblingsTheRunBoxHasNoButtons) {
    // An empty SiblingState hides each run button and its label from the start.
    World world([](Context& ctx) { ctx.siblings = SiblingState{}; });
    for (std::size_t i = 0; i < world.Form().CommandRun.size(); ++i) {
        EXPECT_TRUE(world.Form().CommandRun[i]->isHidden());
        EXPECT_TRUE(world.Form().LabelRun[i]->isHidden());
    }
}

TEST(frmChooseTest, TheHelpPictureAlternatesAndHelpWithoutTheHelpProgramAsks) {
    World world;
    frmChoose& form = world.Form();
    // The two pictures must differ, or the alternation check below could pass without any
    // alternation.
    const QImage first = HelpPicture(1).toImage();
    const QImage second = HelpPicture(0).toImage();
    ASSERT_NE(first, second);
    // Each round opens Help, checks the picture and closes it again, so three openings show first,
    // second, first.
    for (const QImage& expected : {first, second, first}) {
        world.Press(Box::Help);
        EXPECT_EQ(form.ImageHelp->pixmap().toImage(), expected);
        world.Press(Box::Help);
    }
    world.Press(Box::Help);
    // The answer is queued before the click, so the question is answered OK and the web site is
    // opened.
    world.ui.AnswerOk();
    Click(form.CommandHelpHelp);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(world.ui.views.size(), 1u);
    EXPECT_NE(world.ui.views[0].text.find("Do you want to download Help now?"), std::string::npos);
    EXPECT_EQ(world.shell.ran, std::vector<std::string>{kWebSiteUrl});
}

TEST(frmChooseTest, TheCodeListCardShowsEveryEntryOfItsTable) {
    World world;
    QStringList shown;
    // All label texts and group titles under the card are gathered; only presence is checked, not
    // order or extra entries.
    for (const QLabel* label : world.Form().FrameCommand->findChildren<QLabel*>()) shown << label->text();
    for (const QGroupBox* frame : world.Form().FrameCommand->findChildren<QGroupBox*>())
        shown << frame->title();
    QStringList expected = {"1st Character of Code :",
                            "Indicates Item Of Command",
                            "Indicate A Substitute Text",
                            "(if used before a '/')",
                            "2nd Character of Code :",
                            "Indicates Type of Command",
                            "(if used after 'w')",
                            "Predefined Commands :",
                            "Special Folders Commands :",
                            "Control Panel Commands :",
                            "Email Commands :",
                            "Korrin's Program Names :",
                            "All Korrin's Program Name.",
                            "Control Panel Applet",
                            "Web Address (URL)",
                            ".tv",
                            "/ (forward slash)",
                            "Short URL",
                            "; (semicolon)",
                            "http://www.",
                            "AllUsersStartup",
                            "Templates",
                            "Accessibility",
                            "System",
                            kSuggestionsAddress,
                            kBugReportAddress};
    for (const QString& entry : expected) EXPECT_TRUE(shown.contains(entry)) << entry.toStdString();
}

TEST(frmChooseTest, AUserPictureThatCannotBeLoadedShowsOursUnderTheUsersCaption) {
    // The temporary folder and the file in it are removed when the test ends.
    QTemporaryDir folder;
    const QString damaged = folder.filePath("me.png");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    World world([&damaged](Context& ctx) {
        ctx.user.UserPic = damaged.toStdString();
        ctx.user.PicCaption = "Ann at the sea";
    });
    // A file that is not an image still leaves a picture in place, while the caption comes from
    // PicCaption.
    EXPECT_FALSE(world.Form().ImageUser->pixmap().isNull());
    EXPECT_EQ(world.Form().FrameUser->title(), "Ann at the sea");
}

}  // namespace
}  // namespace orbilo::test
