// The thirteen topics: every page's heading, picture frame, caption and buttons while paging
// forward and back, the texts as the catalogue must give them, and what a page leaves in place.
// The expected tables are written from the topics' own description, not from the page table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeServices.h"
#include "RecordingHelpUi.h"
#include "format/MakerInfo.h"
#include "window/HelpWindow.h"

namespace orbilo::help::test {
namespace {

using orbilo::test::FakeServices;

// Fixture builds a fake file system with one root drive and a help folder holding two files. It
// marks the context as starting up from that folder and runs Load and then Shown, so every test
// begins from a window already shown.
struct Fixture {
    Fixture() {
        services.fileSystem.AddDrive("/", 2, "/");
        services.fileSystem.AddFolder("/home/ann/apps/Help");
        services.fileSystem.AddFile("/home/ann/apps/Help/OrbiloHelp.bin");
        services.fileSystem.AddFile("/home/ann/apps/Help/notes.txt");
        // OwnFolder ends with a slash while the folder added above does not; the tests only need
        // the window to find its own folder this way.
        ctx.start.OwnFolder = "/home/ann/apps/Help/";
        // This version text is what topic 11, page 1, is expected to contain, as "Version 2.0"
        // after the program's name.
        ctx.start.versionText = "Version 2.0";
        ctx.start.StartingUp = true;
        // Load runs before Shown, matching the order a real window goes through; no test calls the
        // window before both have run.
        window.Load();
        window.Shown();
    }
    // M returns the model by const reference, so a read after each click sees the state that click
    // left.
    const WindowModel& M() const { return window.Model(); }
    // Topic sends CommandTopicClick only while the list is hidden, so calling Topic many times in
    // one fixture never clicks that button a second time. OptionTopicClick then opens the topic at
    // its first page.
    void Topic(int topic) {
        if (!M().topicListShown) window.CommandTopicClick();
        window.OptionTopicClick(topic);
    }

    // Members are built in declaration order. messages, startup and window take references to ctx,
    // ui and services, so these must stay declared above them or the references would point at
    // members not yet built.
    FakeServices services;
    HelpContext ctx;
    RecordingHelpUi ui;
    // messages reports through ui, so each message the logic shows is kept in ui.shown.
    HelpMessages messages{ctx.start, ctx.message, ui};
    HelpStartup startup{ctx, services.Bind(), messages};
    HelpWindow window{ctx, services.fileSystem, messages, startup};
};

// One page as the window must show it: the info heading, the index of the picture frame, the
// caption above the picture and the NavMode value the navigation state holds.
struct Expected {
    std::string heading;
    int frame;
    std::string caption;
    int navMode;
};

// Strings shared by several pages, kept once so the table below stays short.
const std::string kCode = "Code and Command : Code";
const std::string kPredefined = "Code and Command : Predefined Command";
const std::string kRemovable = "Installation On A Removable Media";

// Topic by topic, page by page.
const std::vector<std::vector<Expected>>& Walk() {
    // The outer index is the topic number. Entry 0 is empty so that topic 1 sits at index 1. Each
    // inner list holds that topic's pages in order, and its size is the topic's page count; for
    // example, topic 8 has nine pages. The static local is built on the first call only.
    static const std::vector<std::vector<Expected>> walk = {
        {},
        {{"Orbilo - A Simple Program Launcher", 1, "Orbilo And OrbiloHelp", 0}},
        {{"Installation", 0, "System Requirements", 1},
         {"Orbilo - A Simple Program Launcher", 0, "System Requirements", 3}},
        {{"Features", 3, "Features", 1}, {"Preferences", 4, "Preferences", 2}, {"Preferences", 4, "Preferences", 3}},
        {{kRemovable, 2, kRemovable, 1},
         {"Installation : On A Removable Media", 2, kRemovable, 2},
         {"Re-Installation : On A Removable Media", 2, kRemovable, 3}},
        {{"Add To List", 5, "Add To List :", 1}, {"Add To List : A Running Program", 5, "Add To List :", 3}},
        {{"Add Web Page To List", 10, "Main Window", 0}},
        {{"Open From List", 6, "Open From List :", 0}},
        {{"Code and Command", 7, "Code and Command :", 1},
         {"Code and Command : Example", 8, kCode, 2},
         {"Code and Command : Example", 8, kCode, 2},
         {"Code and Command : Example", 8, kCode, 2},
         {"Code and Command : Example", 8, kCode, 2},
         {kPredefined, 8, kPredefined, 2},
         {kPredefined, 8, kPredefined, 2},
         {kPredefined, 8, kPredefined, 2},
         {kPredefined, 8, kPredefined, 3}},
        {{"Feed Back", 9, "Feed Back", 0}},
        {{"Uninstallation and Update", 9, "Uninstallation and Update", 0}},
        {{"About OrbiloHelp", 9, "About OrbiloHelp", 0}},
        {{"KorrinSoft : ", 9, "About KorrinSoft :", 0}},
    };
    // Returned by reference to the static, so callers never copy the table.
    return walk;
}

// page is 1-based while ctx.nav.CurrentPage is 0-based, so page 1 expects 0. The button rules come
// from the page count: in topic 4, with 3 pages, page 1 has Back off, Continue on and Restart
// hidden, while page 3 has Back on, Continue off and Restart shown.
void ExpectPage(const Fixture& f, int topic, int page, const Expected& want) {
    // The page count is taken from the table, not from the window, so a wrong count in the window
    // shows up as a button mismatch.
    const int pages = static_cast<int>(Walk()[static_cast<std::size_t>(topic)].size());
    // Every failure below is labelled with the topic and page it happened on.
    SCOPED_TRACE("topic " + std::to_string(topic) + " page " + std::to_string(page));
    EXPECT_EQ(f.ctx.nav.CurrentPage, page - 1);
    EXPECT_EQ(f.M().infoCaption, want.heading);
    EXPECT_EQ(f.M().introFrame, want.frame);
    EXPECT_EQ(f.M().introCaption, want.caption);
    EXPECT_EQ(f.ctx.nav.NavMode, want.navMode);
    // Go Back only where a page lies before, Continue only where one lies after.
    EXPECT_EQ(f.M().navigation.frameGoVisible, pages > 1);
    EXPECT_EQ(f.M().navigation.backEnabled, page > 1);
    EXPECT_EQ(f.M().navigation.continueEnabled, page < pages);
    // Restart appears from the third page on; a two-page topic never shows it.
    EXPECT_EQ(f.M().navigation.restartVisible, page >= 3);
    EXPECT_TRUE(f.M().navigation.hideVisible);
    // Every page must carry some body text, even those whose text no other test checks.
    EXPECT_FALSE(f.M().infoText.empty());
}

// One fixture walks topics 1 to 12 in turn. Each topic is entered while the previous one sits on
// its first page, so this also checks that changing topic starts clean.
TEST(HelpTopics, EveryTopicPagesForwardToItsEndAndBackToItsStart) {
    Fixture f;
    for (int topic = 1; topic <= 12; ++topic) {
        const std::vector<Expected>& pages = Walk()[static_cast<std::size_t>(topic)];
        f.Topic(topic);
        const int last = static_cast<int>(pages.size());
        // Continue is clicked after each check, so the last pass clicks Continue on the last page.
        // For a one-page topic this is the only Continue.
        for (int page = 1; page <= last; ++page) {
            ExpectPage(f, topic, page, pages[static_cast<std::size_t>(page - 1)]);
            f.window.ContinueClick();
        }
        // Continue on the last page changes nothing.
        ExpectPage(f, topic, last, pages.back());
        // Walks back from the second-to-last page; for a one-page topic this loop does not run.
        for (int page = last - 1; page >= 1; --page) {
            f.window.GoBackClick();
            ExpectPage(f, topic, page, pages[static_cast<std::size_t>(page - 1)]);
        }
        // Go Back on the first page must leave the window on page 1 with the first page's
        // contents.
        f.window.GoBackClick();
        ExpectPage(f, topic, 1, pages.front());
    }
}

// Topic 4 has three pages; two Continues reach page 3, where Restart is visible, and Restart must
// return to page 1. A further Continue leaves page 2 current, and switching to topic 3 must still
// begin at its page 1.
TEST(HelpTopics, RestartAndChangingTopicBeginAtPageOne) {
    Fixture f;
    f.Topic(4);
    f.window.ContinueClick();
    f.window.ContinueClick();
    f.window.CommandRestartClick();
    ExpectPage(f, 4, 1, Walk()[4][0]);
    f.window.ContinueClick();
    f.Topic(3);
    ExpectPage(f, 3, 1, Walk()[3][0]);
}

// One page whose body must match exactly: 1-based topic and page, the heading, and the full body
// text. The pointers refer to string literals, which live for the whole run.
struct QuotedPage {
    int topic;
    int page;
    const char* heading;
    const char* body;
};

// The pages whose text is given whole.
const QuotedPage kQuoted[] = {
        {1, 1, "Orbilo - A Simple Program Launcher",
         "Orbilo is stand alone. Installation is not required if system meets the requirements.\nOrbilo can be setup to run from a Floppy or USB Flash Drive.\nOrbilo is a program launcher. It doesn't open any File, Folder or web site by itself.\n     To open a file Orbilo lauches the associated program to open it.\n     To open a Folder Orbilo launches Windows Explorer to open it.\n     To open a web site Orbilo launches default web browser to open it.\n     To send an email Orbilo launches default email program to do the job.\n     To dial a telephone Orbilo Launches Operating System's Telephone setup."},
        {2, 2, "Orbilo - A Simple Program Launcher",
         "\nDuring installation if you get message to the effect :\n          Some files being copied is older than the version you already have in your computer.\n          Do you want to keep the newer version that you already have?\n\nDecide to keep your newer version.\nReason to get this message : All included file is of minimum required version."},
        {3, 1, "Features",
         "\nYou can run Orbilo from a Removable Media and still can add Programs, Files and Folders to it's Launch List from your computer's Hard Disk. So you can open any Program, File or folder from your computer by typing Launch Name even if Orbilo runs from a Removable Media. But from a Removable Media Orbilo can manage only one machine.\n\nTo view Preferences please click on 'Continue' button."},
        {3, 2, "Preferences",
         "Very few Preferences to set. All (picture - above right) is self explanatory.\n\nCreate Desktop Shortcut : Click this button to create a Desktop shortcut of Orbilo.\n\nRemember My Computer : While running from a Removable Media, Orbilo doesn't add any Program, File or folder to it's Launch List if those do not reside in the same Media, with an exeption for only one computer. Use this button to indentify the computer that should be treated as exeption.\nPlease remember, you will not get a second chnce to identify another machine as exeption."},
        {3, 3, "Preferences",
         "While Orbilo runs from Removable Media, Remember My Computer button becomes enabled on your first try to add a Program, File or Folder to Lauch List from a different Disk Drive. It remains disabled if Orbilo runs from a Fixed Hard Disk.\n\nWhile runs from Removable Media, from the computer that should be treated as exeption, Orbilo will add Program, File or Folder to Launch List only if those reside in a Fixed Hard Disk, not on any Removable Media (other than the one Orbilo is running from)."},
        {4, 1, "Installation On A Removable Media",
         "\nSetup process to setup Orbilo on a Removable Media is described at the top.\nFor OrbiloHelp first 2 steps can be skiped."},
        {4, 2, "Installation : On A Removable Media",
         "\nDuring setup of the first of any of my programs, Orbilo or OrbiloHelp or any other, a new folder named - 'Korrin' will be created in the root of the Media.\n\nIf you are setting up Orbilo then another folder named - 'Orbilo' also will be created inside the program's own folder, wherever the program is saved.\n\nOrbiloHelp does not create any other folder."},
        {4, 3, "Re-Installation : On A Removable Media",
         "\nTo Re-Setup the programs on a Removable Media please follow these two steps:\n\n     1. Delete all the folders created during setup of my programs.\n\n     2. Follow last 2 steps of setup using the Media in the machine in which the program is installed.\n         Do this for each of my program that you will be using from the Media."},
        {5, 1, "Add To List",
         "'Add To List' button show\\hide this Add To List box shown above.\n\n    1. Select option at top to add a Program, File or a Folder.\n    2. Browse to destination Folder.\n    3. Select File or Program File. Skip this if adding a Folder.\n    4. Type a short Launch name of your choice in the Launch Name Text box.\n    5. Click 'Add' button or press 'Enter' key to add the selected item in the Launch List.\nYou can try it above to find out how it works."},
        {5, 2, "Add To List : A Running Program",
         "In Orbilo, you can add a running program to your Launch List if the program window is open.\n\nTo add a running program :\n    1. Left click on 'Find Program Path' button and hold the mouse button down.\n    2. Place the cursor on the program window that you want to add and release mouse button.\n\nPath of the program file should appear in the 'Program File To Add' Text box.\n    3. Type a Launch Name in 'Launch Name' Text box and click 'Add' button or press 'Enter' key."},
        {6, 1, "Add Web Page To List",
         "Add URL button show/hide Add URL box.\n\n    1. Drag URL from Web Browser's Address Bar and drop in 'Add URL' Text box.\n        You also can Type or paste from clipboard complete URL of a web page (including 'http://').\n    2. Type a short Launch Name of your choice in the Lanch Name Text box.\n        This Text box is enabled only if there is some content in the 'Add URL' Text box.\n    3. Press 'Enter' key or click on 'Add' button (enabled only if both Text boxes have contents).\nYou can try it out by typing an URL in the Add URL Text box at the top."},
        {7, 1, "Open From List",
         "'Open From List' button show\\hide this Open From List box.\nOrbilo saves Launch List in 4 different catagory, Program, File, Folder and Web Site.\nA catagory will be shown in the Open From List box only if it's not empty.\n\nTo open an item select Launch Name or Path and click 'Open' button in respective catagory.\nTo remove an item select Name or Path of the item and click 'Remove From List' button.\nTo rename an item select Name, click 'Rename', type a new name in the New Name box and press 'Enter' key or click 'OK' button. You can try removing or renaming now in above List."},
        {8, 1, "Code and Command",
         "   To open a Program, File, Folder or a web page or to send an email or dial a telephone you will\n    type the instruction in the Main Text box and press 'Enter' key. We will call this typed instruction\n    as 'Instruction'.\n\n    The 'Code' part ( first 2 Characters) in an 'Instruction' tells Orbilo about the Item and Type\n    of the Command. The 'Command' part (the rest of the 'Instruction') may be a complete path, Url,\n    email address, telephone number or a Launch Name, a predefiened Command or a parameter to\n    create the complete Command.                      Please press 'Continue' button for more information."},
        {8, 6, "Code and Command : Predefined Command",
         "There are some Predefined Commands in Orbilo.\nA '.' (dot) represents a Predefined Command.\n\nTo use a Predefined Command second character of Code must be a '.' (dot).\n1st character of Code will be :\n          d (for Directory/Folder)    c (for Control Panel Applet)    e (for Email)    r (for Korrin's program)."},
        {8, 7, "Code and Command : Predefined Command",
         "All Special Folder name listed bellow is Predefined Command.\n\nDesktop, AllUsersDesktop, AllUsersStartMenu, AllUsersPrograms, AllUsersStartup, Favorites, Fonts, MyDocuments, NetHood, PrintHood, Programs, Recent, SendTo, StartMenu, Startup and Templates.\n\nTo open 'Recent' Folder type : d.Recent\n'd' for Directory and '.' (dot) for Predefined Command."},
        {8, 8, "Code and Command : Predefined Command",
         "All Control Panel Applet name listed bellow is Predefined Command.\n\nAccessibility, AddNewPrinter, AddRemove, Appearance, BackGround, ControlPanel, DateTime, DesktopSettings, Internet, Joystick, Keyboard, Modem, Mouse, Multimedia, Printers, Regional, Screensaver and System.\n\nTo open Date/Time setting Applet of Contol Panel type : c.DateTime\n'c' for Control Panel Applet and '.' (dot) for Predefined Command."},
};

// Topic starts each entry at page 1, as the previous test shows, so page - 1 Continues reach the
// wanted page. For page 1, no Continue is sent.
TEST(HelpTopics, QuotedPagesShowTheirTextsByteForByte) {
    Fixture f;
    for (const QuotedPage& want : kQuoted) {
        f.Topic(want.topic);
        for (int page = 1; page < want.page; ++page) f.window.ContinueClick();
        SCOPED_TRACE("topic " + std::to_string(want.topic) + " page " + std::to_string(want.page));
        EXPECT_EQ(f.M().infoCaption, want.heading);
        EXPECT_EQ(f.M().infoText, want.body);
    }
}

// The pages that are partly described: the given lines are there, the maker's addresses are
// filled in, and no field is left unfilled.
TEST(HelpTopics, DescribedPagesHoldTheirGivenLinesAndTheMakersAddresses) {
    // The maker's addresses come from the shared header, so the pages are checked against the same
    // values the catalogue fills in.
    const std::string bugs = kBugReportAddress;
    const std::string ideas = kSuggestionsAddress;
    // Each case lists parts that must each occur somewhere in the page body; their order and the
    // text between them are not checked.
    const struct {
        int topic;
        int page;
        std::vector<std::string> parts;
    } cases[] = {
        {2, 1, {"make run", "build/Orbilo-portable/", "X11", "Qt 6"}},
        {8, 2,
         {"You can run this Program by typing this Instruction :\n          p=C:\\HtmEdit\\htmedit.exe\n",
          "\nFirst 2 Characters 'p=' in the Instruction is Code part and the rest is Command.\n"
          "First Character of the Code 'p' tells that this Command relates to a Program file.\n"
          "Second Character '=' (equal sign) tells that the Command is complete path of the Program file."}},
        {8, 3,
         {"\n          p-htmeditor\n\nHere 'p', the first character of the Code, tells that the Command relates to a "
          "Program file.\nSecond character '-' (dash) tells that the Command is the Launch Name of the Program."}},
        {8, 4,
         {"          For a Directory/Folder : d=          ('d' for Directory/Folder and '=' for complete path)\n",
          "To send an Email using default Email program type Instruction as follows :\n",
          "e=" + std::string(kContactAddress), "('e' for email and '=' for complete email address)"}},
        {8, 5,
         {"w=http://www.example.net", "('w' for Web Site and '=' for complete url)", "w:www.example.net",
          "(':' (colon) to add 'http://' at the begining of the typed Command)", "w;example.net", "n/example",
          "('n' to add '.net' at the end and '/' to add 'http://www.' at the begining)",
          "\n\nYou can type short web address in Orbilo to browse internet using your default Browser."}},
        {8, 9,
         {"There are 2 Email addresses those are Predefined Command :\n", bugs, ideas, "e." + bugs, "e=" + bugs,
          "Orbilo will auto fillup if you use Predefined Command. You won't have to type the complete address. This "
          "applies for Launch Names too.\n\nAll Korrin's program Name is Predefined Command too."}},
        {9, 1,
         {"\nContact Emaill Address :\n", "    Report a Bug : " + bugs, "    Suggest a new feature : " + ideas,
          "\n\nContact email addresses are Predefined Commands (please check 'Code and Commands' Topic)."}},
        {10, 1,
         {"\nAs installation, Orbilo does not need any uninstallation too. You can just delete the programs folder "
          "to remove it. Same procedure applies to uninstall this Help program too.\n\nIf you used Setup package to "
          "install Orbilo then you may want to remove it through Add/Remove in Windows Control Panel. Delete the "
          "program's Folder after that if needed."}},
        {11, 1,
         {"OrbiloHelp     Version 2.0\n\nDoes not need Installation. Can be used without even having Orbilo in the "
          "machine.\n",
          "\n\nSetup package of Orbilo put this Help in the Help folder.\nBut it can be in any folder and still you "
          "will be able to view this Help from within Orbilo by clicking '? | Help'. Please check Introduction."}},
        {12, 1,
         {"1.", "Tazro", "A Simple File Renaming Tool", "2.", "Pelwin",
          "A Simple IE Based Multi Browser, Tabed Web Browser", "3.", "Orbilo", "A simple Program Launcher."}},
    };
    // One fixture serves every case, since Topic resets to page 1 each time.
    Fixture f;
    for (const auto& c : cases) {
        f.Topic(c.topic);
        for (int page = 1; page < c.page; ++page) f.window.ContinueClick();
        SCOPED_TRACE("topic " + std::to_string(c.topic) + " page " + std::to_string(c.page));
        // Each missing part is printed after the failure, so the message shows which piece is
        // absent.
        for (const std::string& part : c.parts) EXPECT_NE(f.M().infoText.find(part), std::string::npos) << part;
        // A '{' anywhere in the body is taken to mean an unfilled field, and the whole body is
        // printed so the place can be found.
        EXPECT_EQ(f.M().infoText.find('{'), std::string::npos) << f.M().infoText;
    }
}

// Topics 9 to 12 all use picture frame 9; its two labels must change with the page. Topic 9 leaves
// the lower label empty. Topic 10 names both program files and the web site. Topic 11 ends the
// lower label with the contact address.
TEST(HelpTopics, TheGeneralPictureCarriesEachPagesOwnLabels) {
    Fixture f;
    f.Topic(9);
    EXPECT_EQ(f.M().introMeUpper, "Any feed back will highly be appreciated.");
    EXPECT_EQ(f.M().introMeLower, "");
    f.Topic(10);
    EXPECT_EQ(f.M().introMeUpper,
              "To Uninstall : Detete the Program's Folder or use Add/Remove in Windows Control Panel to\n"
              "                       uninstall if installed from Setup package.");
    // Only the presence of each name is checked, not where it appears in the label.
    EXPECT_NE(f.M().introMeLower.find("Orbilo.bin"), std::string::npos);
    EXPECT_NE(f.M().introMeLower.find("OrbiloHelp.bin"), std::string::npos);
    EXPECT_NE(f.M().introMeLower.find(kWebSiteUrl), std::string::npos);
    f.Topic(11);
    EXPECT_EQ(f.M().introMeUpper,
              "Orbilo is a very simple program. Other than knowing the relations of Code and Command no Help is needed. "
              "It will be a great pleasure if anybody feels this Help as important.");
    EXPECT_EQ(f.M().introMeLower, "\nKorrin\n" + std::string(kContactAddress));
    // Topic 12 empties both, whatever the topic before it left.
    f.Topic(12);
    // Topic 12 comes right after topic 11 filled both labels, so empty results here show that
    // topic 12 clears them rather than keeping the old ones.
    EXPECT_EQ(f.M().introMeUpper, "");
    EXPECT_EQ(f.M().introMeLower, "");
}

// The topic 5 imitation is filled by the user: option 1, the first entry of the file list and a
// typed launch name. Moving to page 2 must keep that state, and going back must rerun page 1.
TEST(HelpTopics, AddToListPageTwoLeavesTheImitationAsTheUserLeftIt) {
    Fixture f;
    f.Topic(5);
    f.window.OptionBrowseClick(1);  // File
    f.window.FileWorkClick(0);
    f.window.TextAddNameChange("notes");
    // BrowseModel is copied by value, so later clicks cannot change this snapshot.
    const BrowseModel before = f.M().browse;
    // ASSERT stops the test if the setup did not take, since the comparisons after Continue would
    // mean nothing then.
    ASSERT_EQ(before.option, 1);
    ASSERT_EQ(before.textAddName, "notes");
    f.window.ContinueClick();
    EXPECT_EQ(f.M().browse.option, before.option);
    EXPECT_EQ(f.M().browse.textAddPath, before.textAddPath);
    EXPECT_EQ(f.M().browse.textAddName, before.textAddName);
    EXPECT_EQ(f.M().browse.addPathCaption, before.addPathCaption);
    // Page 2 keeps picture frame 5, as the table gives for both pages of topic 5.
    EXPECT_EQ(f.M().introFrame, 5);
    // Page 1 selects "Program" again whenever it runs.
    f.window.GoBackClick();
    // Going back to page 1 selects option 0 again and restores the program caption, even though
    // the user had chosen another option.
    EXPECT_EQ(f.M().browse.option, 0);
    EXPECT_EQ(f.M().browse.addPathCaption, "Program File To Add :");
}

}  // namespace
}  // namespace orbilo::help::test
