// The help window's rules and its imitations' reactions, on fakes: the navigation buttons, the
// imitated main window, the Add To List box on a fake file system, the Open From List box.
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "RecordingHelpUi.h"
#include "core/HelpTexts.h"
#include "core/TopicTexts.h"
#include "window/HelpWindow.h"

namespace orbilo::help::test {
namespace {

using orbilo::test::FakeServices;

// Indexes of the imitated main window's box buttons, used both as CommandMenuClick arguments and
// as menuCaptions indexes.
constexpr int kPlus = 0;
constexpr int kRun = 3;
constexpr int kHelp = 5;

struct Fixture {
    // The Help folder holds entries for the Add To List box. A hidden folder and a hidden file
    // must not be listed, and notes10.txt and Notes9.txt test natural ordering. The stick drive's
    // folder is not created, so that drive is not ready until a test adds it.
    Fixture() {
        services.fileSystem.AddDrive("/", 2, "/");
        services.fileSystem.AddFolder("/home/ann/apps/Help");
        services.fileSystem.AddFolder("/home/ann/apps/Help/Pictures");
        services.fileSystem.AddFolder("/home/ann/apps/Help/.cache");
        services.fileSystem.AddFile("/home/ann/apps/Help/OrbiloHelp.bin");
        services.fileSystem.AddFile("/home/ann/apps/Help/notes10.txt");
        services.fileSystem.AddFile("/home/ann/apps/Help/Notes9.txt");
        services.fileSystem.AddFile("/home/ann/apps/Help/.hidden");
        services.fileSystem.AddDrive("/media/ann/STICK", 1, "/media/ann/STICK");
        // StartingUp is set before Load and Shown, and the start test checks that it is cleared
        // afterwards.
        ctx.start.OwnFolder = "/home/ann/apps/Help/";
        ctx.start.versionText = "Version 2.0";
        ctx.start.StartingUp = true;
        window.Load();
        window.Shown();
    }
    const WindowModel& M() const { return window.Model(); }
    void Topic(int topic) {
        // CommandTopicClick toggles the list, so it is pressed only while the list is hidden. A
        // second press would hide it and go back to topic 0.
        if (!M().topicListShown) window.CommandTopicClick();
        window.OptionTopicClick(topic);
    }

    FakeServices services;
    HelpContext ctx;
    RecordingHelpUi ui;
    HelpMessages messages{ctx.start, ctx.message, ui};
    HelpStartup startup{ctx, services.Bind(), messages};
    // window is declared last because it refers to every other member.
    HelpWindow window{ctx, services.fileSystem, messages, startup};
};

TEST(HelpWindowStart, TopicZeroWithTheImitationDressedAndNoNavigation) {
    Fixture f;
    // The window opens on topic 0 with intro frame 10 and no navigation buttons.
    EXPECT_EQ(f.M().introFrame, 10);
    EXPECT_EQ(f.M().infoCaption, "Details Frame");
    EXPECT_FALSE(f.M().topicListShown);
    EXPECT_FALSE(f.M().navigation.frameGoVisible);
    EXPECT_FALSE(f.M().navigation.hideVisible);
    EXPECT_TRUE(f.M().main.dressed);
    EXPECT_EQ(f.M().main.versionText, "Version 2.0");
    EXPECT_EQ(f.M().main.textMain, "          Main Text Box");
    EXPECT_FALSE(f.ctx.start.StartingUp);
    EXPECT_EQ(f.window.TakeFocusRequest(), FocusRequest::PictureMain);
}

TEST(HelpWindowStart, PlacedNearerTheCornerOnASmallScreen) {
    // Sizes are in twips. Reaching 10000 high moves the first value to 700 and reaching 13000 wide
    // moves the second, while one twip less keeps 400.
    EXPECT_EQ(PlacementFor(800 * 15, 600 * 15), (WindowPlacement{400, 400}));
    EXPECT_EQ(PlacementFor(12999, 10000), (WindowPlacement{700, 400}));
    EXPECT_EQ(PlacementFor(13000, 9999), (WindowPlacement{400, 700}));
}

TEST(HelpWindowNavigation, ShowAndHideTopicListSelectTopicsOneAndZero) {
    Fixture f;
    // Showing the topic list selects topic 1 and relabels the button. Hiding it returns to topic 0
    // and intro frame 10.
    f.window.CommandTopicClick();
    EXPECT_TRUE(f.M().topicListShown);
    EXPECT_EQ(f.M().labelTopic, "Hide Topic");
    EXPECT_EQ(f.ctx.nav.CurrentTopic, 1);
    EXPECT_TRUE(f.M().navigation.hideVisible);
    f.window.CommandTopicClick();
    EXPECT_EQ(f.M().labelTopic, "Show Topic");
    EXPECT_EQ(f.ctx.nav.CurrentTopic, 0);
    EXPECT_EQ(f.M().introFrame, 10);
}

TEST(HelpWindowNavigation, RestartShowsFromTheThirdPageAndGoesBackToTheFirst) {
    Fixture f;
    // Topic 8 is paged with Continue. Restart appears from the third page (index 2) onwards. The
    // intro frame is 7 on the first page and 8 from the second on.
    f.Topic(8);
    std::vector<bool> restart{f.M().navigation.restartVisible};
    std::vector<int> frames{f.M().introFrame};
    for (int i = 0; i < 3; ++i) {
        f.window.ContinueClick();
        restart.push_back(f.M().navigation.restartVisible);
        frames.push_back(f.M().introFrame);
    }
    EXPECT_EQ(restart, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(frames, (std::vector<int>{7, 8, 8, 8}));
    // Restart goes back to page 0 and frame 7, and hides itself.
    f.window.CommandRestartClick();
    EXPECT_EQ(f.ctx.nav.CurrentPage, 0);
    EXPECT_EQ(f.M().introFrame, 7);
    EXPECT_FALSE(f.M().navigation.restartVisible);
}

TEST(HelpWindowNavigation, GoBackAndContinueFacesFollowTheirStateAndPress) {
    Fixture f;
    // Topic 2 has two pages: on the first Go Back is disabled, and on the second Continue is.
    f.Topic(2);
    EXPECT_EQ(f.M().backFace, kNavFaceDisabled);
    EXPECT_EQ(f.M().continueFace, kNavFaceNormal);
    // Pressing a disabled button changes neither its face nor its offset.
    f.window.GoBackMouseDown();  // disabled: no reaction
    EXPECT_EQ(f.M().backLeftTwips, kGoBackLeftTwips);
    f.window.ContinueMouseDown();
    EXPECT_EQ(f.M().continueFace, kNavFacePressed);
    f.window.ContinueMouseUp();
    f.window.ContinueClick();
    // Page 2 keeps the System Requirements frame of page 1.
    EXPECT_EQ(f.M().introFrame, 0);
    EXPECT_EQ(f.M().continueFace, kNavFaceDisabled);
    // A pressed Go Back shows the pressed face and shifts to kGoBackPressedLeftTwips until it is
    // released.
    f.window.GoBackMouseDown();
    EXPECT_EQ(f.M().backFace, kNavFacePressed);
    EXPECT_EQ(f.M().backLeftTwips, kGoBackPressedLeftTwips);
    f.window.GoBackMouseUp();
    EXPECT_EQ(f.M().backLeftTwips, kGoBackLeftTwips);
    f.window.GoBackClick();
    EXPECT_EQ(f.ctx.nav.CurrentPage, 0);
    EXPECT_EQ(f.M().infoCaption, "Installation");
}

TEST(HelpMainDemo, HelpButtonTwiceOpensAndClosesEachOpeningShowingTheOtherPicture) {
    Fixture f;
    std::vector<int> pictures;
    // Four clicks open, close, open and close the help box. Each opening shows the other picture,
    // so the two recorded pictures differ.
    for (int i = 0; i < 4; ++i) {
        f.window.CommandMenuClick(kHelp);
        if (i % 2 == 0) {
            EXPECT_TRUE(f.M().main.frameLaunchHelpVisible);
            EXPECT_EQ(f.M().main.menuCaptions[kHelp], "||");
            pictures.push_back(f.M().main.helpPicture);
        } else {
            EXPECT_FALSE(f.M().main.frameLaunchHelpVisible);
            EXPECT_EQ(f.M().main.menuCaptions[kHelp], "?");
            EXPECT_EQ(f.M().infoCaption, "Details Frame");
        }
    }
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]);
}

TEST(HelpMainDemo, PlusWhileRunIsOpenSwitchesBoxes) {
    Fixture f;
    f.window.CommandMenuClick(kRun);
    EXPECT_TRUE(f.M().main.frameRunVisible);
    // Plus while Run is open closes Run, restoring its "!" caption, and opens the Plus box with
    // "||" and the first box heading. A second Plus closes it again.
    f.window.CommandMenuClick(kPlus);
    EXPECT_FALSE(f.M().main.frameRunVisible);
    EXPECT_EQ(f.M().main.menuCaptions[kRun], "!");
    EXPECT_EQ(f.M().main.menuCaptions[kPlus], "||");
    EXPECT_EQ(f.M().infoCaption, texts::kBoxHeadings[0]);
    f.window.CommandMenuClick(kPlus);
    EXPECT_EQ(f.M().main.menuCaptions[kPlus], "+");
    EXPECT_EQ(f.M().infoCaption, "Details Frame");
}

TEST(HelpMainDemo, AddUrlAndABoxButtonAreExclusive) {
    Fixture f;
    // Opening the web frame closes Run and sets OpenMenuIndex to -1. A box button then closes the
    // web frame and restores its face.
    f.window.CommandMenuClick(kRun);
    f.window.CommandWebClick();
    EXPECT_TRUE(f.M().main.frameWebVisible);
    EXPECT_EQ(f.M().main.webFace, kFaceLatched);
    EXPECT_EQ(f.ctx.demo.OpenMenuIndex, -1);
    EXPECT_FALSE(f.M().main.frameRunVisible);
    f.window.CommandMenuClick(kPlus);
    EXPECT_FALSE(f.M().main.frameWebVisible);
    EXPECT_EQ(f.M().main.webFace, kFaceWebNormal);
    EXPECT_EQ(f.ctx.demo.OpenMenuIndex, kPlus);
}

TEST(HelpMainDemo, InTopicSixBoxButtonsAreInertButAddUrlWorks) {
    Fixture f;
    // Topic 6 shows the web frame and hides the other frames, even the help box opened just
    // before.
    f.window.CommandMenuClick(kHelp);
    f.Topic(6);
    EXPECT_TRUE(f.M().main.frameWebVisible);
    EXPECT_FALSE(f.M().main.frameRunVisible);
    EXPECT_FALSE(f.M().main.frameLaunchHelpVisible);
    EXPECT_FALSE(f.M().main.frameIntro10Visible);
    const std::string caption = f.M().infoCaption;
    // All seven box buttons, Add URL and the main text box are clicked, and none of them changes
    // the caption or the frames while topic 6 is shown.
    for (int i = 0; i < 7; ++i) f.window.CommandMenuClick(i);
    f.window.CommandWebClick();
    f.window.TextMainClick();
    EXPECT_EQ(f.M().infoCaption, caption);
    EXPECT_TRUE(f.M().main.frameWebVisible);
    EXPECT_FALSE(f.M().main.frameLaunchHelpVisible);
    // Adding a URL still works here and shows the added notice.
    f.window.TextWebUrlChange("http://example.org/");
    f.window.TextWebNameChange("ex");
    f.window.CommandAddWebClick();
    EXPECT_TRUE(f.M().main.frameUrlAddedVisible);
}

TEST(HelpMainDemo, TheUrlBoxEnablesTheNameBoxWhichKeepsItsTextWhenDisabled) {
    Fixture f;
    f.window.CommandWebClick();
    EXPECT_FALSE(f.M().main.webNameEnabled);
    // The name box is enabled only while the URL box has text, and Add only while both boxes have
    // text.
    f.window.TextWebUrlChange("h");
    EXPECT_TRUE(f.M().main.webNameEnabled);
    EXPECT_FALSE(f.M().main.addWebEnabled);
    f.window.TextWebNameChange("home");
    EXPECT_TRUE(f.M().main.addWebEnabled);
    // Emptying the URL disables both, but the name box keeps "home". Typing a URL again is then
    // enough for Enter in the name box to add it.
    f.window.TextWebUrlChange("");
    EXPECT_FALSE(f.M().main.webNameEnabled);
    EXPECT_FALSE(f.M().main.addWebEnabled);
    EXPECT_EQ(f.M().main.textWebName, "home");
    f.window.TextWebUrlChange("h");
    f.window.TextWebNameEnter();
    EXPECT_TRUE(f.M().main.frameUrlAddedVisible);
    // A successful add empties both boxes, and clicking the notice hides it.
    EXPECT_EQ(f.M().main.textWebUrl, "");
    EXPECT_EQ(f.M().main.textWebName, "");
    f.window.FrameUrlAddedClick();
    EXPECT_FALSE(f.M().main.frameUrlAddedVisible);
}

TEST(HelpMainDemo, HideTopicKeepsAnOpenBoxButClosesAddUrl) {
    Fixture f;
    f.window.CommandMenuClick(kRun);
    // Topic 6 opens Add URL over the open Run box. Hiding the topic goes back to topic 0, closes
    // Add URL and leaves Run open.
    f.Topic(6);
    f.window.CommandHideClick();
    EXPECT_EQ(f.ctx.nav.CurrentTopic, 0);
    EXPECT_EQ(f.M().main.menuCaptions[kRun], "||");
    EXPECT_FALSE(f.M().main.frameWebVisible);
    EXPECT_EQ(f.M().infoCaption, "Details Frame");
}

TEST(HelpMainDemo, TextMainDoubleClickEmptiesItAndHelpBoxButtonsExplain) {
    Fixture f;
    // Double-clicking empties the main text box and shows its description.
    f.window.TextMainDoubleClick();
    EXPECT_EQ(f.M().main.textMain, "");
    EXPECT_EQ(f.M().infoCaption, "Main Text Box");
    f.window.CommandMenuClick(kHelp);
    // The help box's two buttons each put their explanation into the intro label.
    f.window.CommandHelpHelpClick();
    EXPECT_EQ(f.M().main.labelIntro10, texts::kHelpHelpInfo);
    f.window.CommandHelpWebClick();
    EXPECT_EQ(f.M().main.labelIntro10, texts::kHelpWebInfo);
}

TEST(HelpAddToList, RealFoldersAndFilesInNaturalOrderWithoutHiddenEntries) {
    Fixture f;
    f.Topic(5);
    // b is a reference into the model, so later assertions see the state after each click.
    const BrowseModel& b = f.M().browse;
    // The Program option lists only OrbiloHelp.bin; the notes and hidden files are left out.
    EXPECT_EQ(b.option, 0);
    EXPECT_EQ(b.files, std::vector<std::string>{"OrbiloHelp.bin"});
    // The current folder sits at row 4 and its last listed subfolder is Pictures, since .cache is
    // not listed.
    ASSERT_EQ(b.folderRow, 4);
    EXPECT_EQ(b.folders.back().label, "Pictures");
    EXPECT_EQ(b.labelAddSelect, "Select Program File :");
    f.window.OptionBrowseClick(1);
    // Natural order compares digits as numbers and ignores case, so Notes9 comes before notes10
    // and both before OrbiloHelp.bin.
    EXPECT_EQ(b.files, (std::vector<std::string>{"Notes9.txt", "notes10.txt", "OrbiloHelp.bin"}));
    EXPECT_EQ(b.addPathCaption, "File To Add :");
    EXPECT_FALSE(b.programPathEnabled);
}

TEST(HelpAddToList, FolderOptionGreysTheFileListAndOffersTheFolder) {
    Fixture f;
    f.Topic(5);
    // Discards the focus request left by opening the topic, so the next request checked comes from
    // the option click.
    f.window.TakeFocusRequest();
    f.window.OptionBrowseClick(2);
    const BrowseModel& b = f.M().browse;
    EXPECT_FALSE(b.fileListEnabled);
    // The Folder option offers the current folder itself, without a trailing slash, and asks for a
    // name.
    EXPECT_EQ(b.textAddPath, "/home/ann/apps/Help");
    EXPECT_EQ(b.labelAddSelect, "");
    EXPECT_TRUE(b.nameEnabled);
    EXPECT_EQ(f.window.TakeFocusRequest(), FocusRequest::TextAddName);
    // Clicking the greyed file list changes nothing.
    f.window.FileWorkClick(0);  // the grey list cannot be used
    EXPECT_EQ(b.textAddPath, "/home/ann/apps/Help");
    // Row 5, right after the current folder's row 4, is Pictures.
    f.window.DirWorkChange(4 + 1);  // into Pictures
    EXPECT_EQ(b.textAddPath, "/home/ann/apps/Help/Pictures");
}

TEST(HelpAddToList, AFileEnablesTheNameAndAddStoresNothing) {
    Fixture f;
    f.Topic(5);
    const BrowseModel& b = f.M().browse;
    EXPECT_FALSE(b.nameEnabled);
    // Choosing a file puts its full path in the path box and enables the name box; Add also needs
    // a name.
    f.window.FileWorkClick(0);
    EXPECT_EQ(b.textAddPath, "/home/ann/apps/Help/OrbiloHelp.bin");
    EXPECT_TRUE(b.nameEnabled);
    EXPECT_FALSE(b.addOkEnabled);
    f.window.TextAddNameChange("help");
    EXPECT_TRUE(b.addOkEnabled);
    // Counts of file-system mutations and settings are taken before adding. Adding only shows a
    // notice and clears the boxes, and writes nothing.
    const auto mutations = f.services.fileSystem.Mutations().size();
    const auto settings = f.services.settings.values.size();
    f.window.TextAddNameEnter();
    EXPECT_TRUE(b.addedInfoVisible);
    EXPECT_EQ(b.textAddPath, "");
    EXPECT_EQ(b.textAddName, "");
    EXPECT_FALSE(b.addOkEnabled);
    EXPECT_EQ(f.services.fileSystem.Mutations().size(), mutations);
    EXPECT_EQ(f.services.settings.values.size(), settings);
    // Each visit of the topic starts again from "Program" with the notice hidden.
    f.window.OptionBrowseClick(1);
    f.Topic(1);
    f.Topic(5);
    EXPECT_EQ(b.option, 0);
    EXPECT_FALSE(b.addedInfoVisible);
}

TEST(HelpAddToList, ADriveThatIsNotReadyLeavesTheListsAsTheyWere) {
    Fixture f;
    f.Topic(5);
    const std::vector<FolderRow> before = f.M().browse.folders;
    // Drive row 1 is the stick, whose folder does not exist yet. The window reports it not ready
    // and keeps drive 0 and the folder list.
    f.window.DriveWorkChange(1);
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"The Drive you are trying to select is not ready."});
    EXPECT_EQ(f.M().browse.drive, 0);
    EXPECT_EQ(f.M().browse.folders.size(), before.size());
    // Once the stick's folder exists, the same change selects that drive.
    f.services.fileSystem.AddFolder("/media/ann/STICK");
    f.window.DriveWorkChange(1);
    EXPECT_EQ(f.M().browse.drive, 1);
    EXPECT_EQ(f.M().browse.folder, "/media/ann/STICK");
}

TEST(HelpOpenFromList, RemovingBothProgramsDisablesTheGroupAndLastsAcrossVisits) {
    Fixture f;
    f.Topic(7);
    // The imitated list starts with two programs, the first of them selected.
    EXPECT_EQ(f.ctx.demo.programs.names, (std::vector<std::string>{"Tazro", "Pelwin"}));
    EXPECT_EQ(f.ctx.demo.programs.selected, 0);
    // After Pelwin is selected and removed, only Tazro's path remains. Removing again empties the
    // group and disables its buttons, but not those of the files group.
    f.window.ListSelect(0, 1);
    f.window.ListRemoveClick(0);
    EXPECT_EQ(f.ctx.demo.programs.paths, std::vector<std::string>{"C:\\Program Files\\Korrin\\Tazro.exe"});
    EXPECT_TRUE(f.M().openList.groups[0].buttonsEnabled);
    f.window.ListRemoveClick(0);
    EXPECT_FALSE(f.M().openList.groups[0].buttonsEnabled);
    EXPECT_TRUE(f.M().openList.groups[1].buttonsEnabled);
    // The demo lists live in ctx.demo, so a removal lasts when the topic is left and opened again.
    f.Topic(1);
    f.Topic(7);
    EXPECT_TRUE(f.ctx.demo.programs.names.empty());
    EXPECT_FALSE(f.M().openList.groups[0].buttonsEnabled);
    EXPECT_EQ(f.ctx.demo.files.names.size(), 2u);
}

TEST(HelpOpenFromList, RenameTogglesItsFrameAndTakesAnyNameUnchecked) {
    Fixture f;
    f.Topic(7);
    // Rename toggles its frame, latches its button and takes focus; OK stays disabled until text
    // is typed.
    f.window.ListRenameClick(1);
    EXPECT_TRUE(f.ctx.demo.files.renameOpen);
    EXPECT_EQ(f.M().openList.groups[1].renameFace, kFaceLatched);
    EXPECT_FALSE(f.M().openList.groups[1].renameOkEnabled);
    EXPECT_EQ(f.window.TakeFocusRequest(), FocusRequest::FileRename);
    f.window.ListRenameTextChange(1, "myHome");  // the other item's name: no check
    EXPECT_TRUE(f.M().openList.groups[1].renameOkEnabled);
    // Renaming to the other item's name is accepted, giving two identical names, and the frame
    // closes.
    f.window.ListRenameOKClick(1);
    EXPECT_EQ(f.ctx.demo.files.names, (std::vector<std::string>{"myHome", "myHome"}));
    EXPECT_FALSE(f.ctx.demo.files.renameOpen);
    EXPECT_EQ(f.M().openList.groups[1].renameFace, kFaceNormal);
    // After the rename, the first Open click leaves the notice hidden and the second shows it.
    f.window.ListOpenClick(1);
    EXPECT_FALSE(f.M().openList.openInfoVisible);
    f.window.ListOpenClick(1);
    EXPECT_TRUE(f.M().openList.openInfoVisible);
}

}  // namespace
}  // namespace orbilo::help::test
