// Every text the help program shows, in one place. Lines of one text are joined with "\n".
// Fields filled when a message is shown: {exe} the help program's executable file name,
// {launcherexe} the launcher's executable file name.
#pragma once

#include <array>
#include <string_view>

#include "core/HelpMessageId.h"

namespace orbilo::help::texts {

// The texts stay whole, one line of a text a line, so that each can be found as the user reads it.
// clang-format off

// Fixed names.
inline constexpr const char* kProgramName = "OrbiloHelp";
// kLauncherName and kVersionText carry the same text that StartState notes for launcherName and
// versionText.
inline constexpr const char* kLauncherName = "Orbilo";
// The two application titles differ only in their first word: the help program's name or the
// launcher's.
inline constexpr const char* kApplicationTitle = "OrbiloHelp Korrin";
inline constexpr const char* kLauncherApplicationTitle = "Orbilo Korrin";
inline constexpr const char* kLauncherWindowTitle = "Orbilo";
inline constexpr const char* kMainWindowTitle = "Help - Orbilo";
inline constexpr const char* kVersionText = "Version 2.0";
inline constexpr const char* kBypassTitle = "BypassThisInstance";

// The message dialog.
inline constexpr const char* kFriend = "myFriend";
inline constexpr const char* kTitlePrefix = "Message For - ";
inline constexpr const char* kAnonymousTitle = "myMessage";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Cancel";

// One catalogue entry holds three things. The first is the message's id. The second is its name,
// spelled as the enumerator is. The third is its text, whose {exe} and {launcherexe} fields are
// still unfilled.
struct HelpMessageText {
    HelpMessageId id;
    std::string_view name;
    std::string_view text;
};

// The element type and the count of 10 are deduced from the initializers. Entries follow
// HelpMessageId's order, so the entry at the id's underlying value has that same id. For example,
// MessageMyPathLost is the sixth enumerator and sits at index 5. An entry inserted out of that
// order breaks the match. Only MessageProgInSystem and MessageMyPathLost carry fields.
inline constexpr std::array kMessages = {
    HelpMessageText{HelpMessageId::MessageSmallScreen, "MessageSmallScreen",
        "To run the Program Screen Resolution must be 800/600 or higher.\n"
        "\n"
        "To set Screen Resolution right click on an empty area of your Desktop, select Properties and then click on Settings."},
    HelpMessageText{HelpMessageId::MessageProgInSystem, "MessageProgInSystem",
        "The Program will not run from inside System Folder. Please do the followings :\n"
        "\n"
        "1. Press OK to exit the Program.\n"
        "2. Copy {exe} to a different Folder outside System Folder.\n"
        "3. Delete {exe} from within System Folder.\n"
        "4. Run {exe} that you copied on step 2."},
    HelpMessageText{HelpMessageId::MessageNeedSriptRuntime, "MessageNeedSriptRuntime",
        "It seems that you do not have the program - Orbilo - in your machine.\n"
        "\n"
        "This program is the Help file of - Orbilo. Depends on some Runtime files to run, which are not included with this Help."},
    HelpMessageText{HelpMessageId::MessageMediaCDRom, "MessageMediaCDRom",
        "To make sure this program will run from your Removable Media use a Floppy or USB Flash Drive. This program will not run from CD/DVD Rom."},
    HelpMessageText{HelpMessageId::MessageWrongMedia, "MessageWrongMedia",
        "To make sure this program will run from your Removable Media use a Floppy or USB Flash Drive. This program will not run from the Disk/Drive that you are using."},
    HelpMessageText{HelpMessageId::MessageMyPathLost, "MessageMyPathLost",
        "Did you rename {launcherexe} or {exe} or renamed or moved any folder on their path?\n"
        "\n"
        "Are you trying to run OrbiloHelp with a Program Launcher before even using it once?\n"
        "\n"
        "Whatever the problem is, to solve the problem you need to do the followings:\n"
        "\n"
        "     1. Rename the files to their original name if renamed.\n"
        "     2. Run both once by double clicking on the file names."},
    HelpMessageText{HelpMessageId::MessageParentNotPresent, "MessageParentNotPresent",
        "Though this is a stand alone program it is actually the Help file of the program - Orbilo. Since you do not have that program you really have no use of this Help.\n"
        "\n"
        "If you want to, to remove it from your machine just delete the file."},
    HelpMessageText{HelpMessageId::MessageParentNotFound, "MessageParentNotFound",
        "Though this is a stand alone program it is designed to work in harmony with Orbilo. Please check Using Help With -Orbilo to find out how."},
    HelpMessageText{HelpMessageId::MessageRunParentError, "MessageRunParentError",
        "There was some error. Could not run the program."},
    HelpMessageText{HelpMessageId::MessageDriveNotReady, "MessageDriveNotReady",
        "The Drive you are trying to select is not ready."},
};

// The bug report: these parts, the maker's address and the tag.
inline constexpr const char* kBugReportStart = "There was some error.\nIt will be helpful if you please report it to ";
// This part starts and ends with a space, so the address placed between kBugReportStart and it
// stays apart from the ' .'. The two newlines at its end leave a blank line before the tag.
inline constexpr const char* kBugReportMiddle = " . Just include the following message in your email :\n\n";
// The three tags share the prefix MessageOnMove and differ only in Check, Create or Get before
// Family.
inline constexpr const char* kTagCheckFamily = "MessageOnMoveCheckFamily";
inline constexpr const char* kTagCreateFamily = "MessageOnMoveCreateFamily";
inline constexpr const char* kTagGetFamily = "MessageOnMoveGetFamily";

// The main window.
inline constexpr const char* kFrameTopic = "Topic";
inline constexpr const char* kFrameHelp = "Help On Help";
// The count 9 is written out. A tenth string fails to compile, and fewer strings leave the last
// slots as null pointers, not empty text. The same holds for every std::array with a written count
// in these files.
inline constexpr std::array<const char*, 9> kHelpOnHelpTop = {
    "Please press : Show Topic button.",
    "Select a Topic.",
    "View details on selected Topic in Details Frame at bottom left.",
    "Buttons in Details Frame (visible only when needed) :",
    "Hide Topic : Brings back this page.",
    "Restart Topic : Restarts the Topic.",
    "Go Back : Step back on Topic.",
    "Continue : Step forward on Topic.",
    "Pictures or some details on Topics will be shown at right hand side Frame.",
};
inline constexpr const char* kHelpOnHelpLast = "Press 'Exit' button to exit this Help.";
inline constexpr const char* kParentLabel0 = "To activate Orbilo please press :";
// kParentLabel1 and kLabelActivate hold the same text but are separate constants, so changing one
// leaves the other as it is.
inline constexpr const char* kParentLabel1 = "Activate - Orbilo";
inline constexpr const char* kLabelActivate = "Activate - Orbilo";
inline constexpr const char* kShowTopic = "Show Topic";
inline constexpr const char* kHideTopic = "Hide Topic";
// Same words as kHideTopic without the space, so the two strings do not compare equal.
inline constexpr const char* kHideTopicButton = "HideTopic";
inline constexpr const char* kRestartTopic = "Restart Topic";
inline constexpr const char* kGoBack = "Go Back";
inline constexpr const char* kContinue = "Continue";
inline constexpr const char* kExit = "Exit";
inline constexpr const char* kFrameUser = "Need Help?   OK ..";
// Same text as kMainPageHeading in TopicTexts.h.
inline constexpr const char* kFrameInfoDefault = "Details Frame";

// The topic list: index 0 has no entry.
inline constexpr std::array<const char*, 13> kTopicTitles = {
    "",
    "Introduction",
    "Installation",
    "Features and Preferences",
    "Installation on a Removable Media",
    "Add To List",
    "Add Web Page To List",
    "Open From List",
    "Code and Command",
    "Feed Back",
    "Uninstallation and Update",
    "About OrbiloHelp",
    "About KorrinSoft",
};

// The imitated main window.
inline constexpr const char* kMainWindowCaption = "Main Window";
inline constexpr const char* kTextMainDemo = "          Main Text Box";
// kMenuCaptions and kMenuTips are read side by side: index i's caption belongs to the button whose
// tip is kMenuTips[i], from '+' with F2 to 'C' with F8. For example, index 2 pairs 'L' with 'Show
// | Hide Open From List : F4'. kBoxHeadings and kBoxBodies in TopicTexts.h keep the same order.
inline constexpr std::array<const char*, 7> kMenuCaptions = {"+", ">", "L", "!", "P", "?", "C"};
inline constexpr std::array<const char*, 7> kMenuTips = {
    "Show | Hide Add To List : F2", "Show | Hide Open : F3",        "Show | Hide Open From List : F4",
    "Show | Hide Run (Korrin's) : F5", "Show | Hide Preferences : F6", "Show | Hide Help : F7",
    "Show | Hide Code List : F8",
};
inline constexpr const char* kOpenBoxCaption = "||";
inline constexpr const char* kExitCaption = "x";
// kWebTip covers F1, kMenuTips F2 to F8, kMinTip F9 and this tip F10. Together they cover the ten
// keys that kIntro10 lists from left to right.
inline constexpr const char* kExitTip = "Exit : F10";
inline constexpr const char* kMinCaption = "-";
inline constexpr const char* kMinTip = "Minimize : F9 Or Esc";
inline constexpr const char* kWebTip = "Show | Hide Add URL : F1";
inline constexpr const char* kAddUrl = "Add URL";
inline constexpr const char* kLaunchName = "Launch Name";
inline constexpr const char* kAdd = "Add";
// Spaces, not a newline, part the two phrases, so both stay on one line.
inline constexpr const char* kUrlAdded = "Site added to List          Click to hide";
inline constexpr const char* kFrameRun = "Run Korrin's Program";
inline constexpr const char* kRun1 = "Pelwin";
inline constexpr const char* kRun2 = "Tazro";
inline constexpr const char* kHelpHelp = "Help";
inline constexpr const char* kHelpWeb = "Web Site";
// Adjacent literals join into one string at compile time. Each newline escape ends a line, and a
// lone newline literal leaves a blank line between paragraphs.
inline constexpr const char* kIntro10 =
    "Kyboard Keys for the above buttons :\n"
    "F1 through F10 from left to right.\n"
    "\n"
    "Click on any item in the Main Window for information.\n"
    "\n"
    "Informations will be shown in the Detail's Frame at the bottom.";
inline constexpr const char* kHelpHelpInfo =
    "This button will either run this Help or if you don't have it will let you know how to get it.";
inline constexpr const char* kHelpWebInfo = "This button will open Orbilo's Home Page in your default Browser.";
// Ten entries. Index 0 is Add URL; 1 to 7 follow kMenuTips' order from Add To List (F2) to the
// Code List (F8); 8 is Minimize. kLegendExit stands apart with its own arrow.
inline constexpr std::array<const char*, 10> kLegend = {
    "Add URL (add web sites to Launch List)",
    "Add To Launch List",
    "Open (Program or File)",
    "Open From Launch List (Program, File, Folder or Web Site)",
    "Run Korrin's other Program",
    "Preferences",
    "Help",
    "View Code and Predefined Command List",
    "Minimize",
    "(Program, File or Folder)",
};
inline constexpr const char* kLegendExit = "<--Exit";

// The imitated Add To List box.
inline constexpr std::array<const char*, 3> kBrowseOptions = {"Program", "File", "Folder"};
// kBrowseOptions and kAddPathCaptions both follow DemoState::BrowseOption's order (0 Program, 1
// File, 2 Folder), so one index picks a matching pair. For example, option 2 gives 'Folder' and
// 'Folder To Add :'.
inline constexpr std::array<const char*, 3> kAddPathCaptions = {"Program File To Add :", "File To Add :",
                                                                "Folder To Add :"};
// There is a select caption for a program and for a file only; the Folder option has no such line
// here.
inline constexpr const char* kSelectProgram = "Select Program File :";
inline constexpr const char* kSelectFile = "Select File :";
inline constexpr const char* kFrameAddToList = "Launch Name :";
inline constexpr const char* kFrameAddCancel = "Cancel";
inline constexpr const char* kAddedInfo = "Added To List : Click To Hide";
inline constexpr const char* kFrameFindPath = "To Add Running Program";
inline constexpr const char* kFindProgramPath = "Find Program Path";
inline constexpr const char* kFindPathText1 =
    "Left click on \"Find Program Path\" button, keep the mouse button down, place cursor on the open Window of the Program that you want to add and release the mouse button.";
inline constexpr const char* kFindPathText2 = "Path of Program File should appear in \"Program FileTo Add\" box.";
// These are name patterns in the '*' wildcard form; kProgramPattern narrows the choice to names
// ending in '.exe'.
inline constexpr const char* kProgramPattern = "*.exe";
inline constexpr const char* kAnyPattern = "*.*";

// The imitated Open From List box.
inline constexpr const char* kFrameProgList = "Open Program From List";
inline constexpr const char* kFrameFileList = "Open File From List";
inline constexpr const char* kOpen = "Open";
inline constexpr const char* kRemoveFromList = "Remove From List";
inline constexpr const char* kRename = "Rename";
// The two rename captions differ by a space before the colon, so they are not interchangeable as
// strings.
inline constexpr const char* kProgRenameCaption = "New Name :";
inline constexpr const char* kFileRenameCaption = "New Name:";
inline constexpr const char* kOpenInfo1 =
    "In this example only the list of Programs and Files is shown. But you can have list for Folders and Web Sites too.";
inline constexpr const char* kOpenInfo2 = "'Open' button in each box opens the item selected in the respective box.";
inline constexpr const char* kOpenUnder = "Click on Buttons or Combo boxes above to find out how these works.";
// Index i of each names array goes with index i of its paths array, as OpenListGroup keeps names
// and paths side by side: 'Tazro' goes with the Tazro.exe path and 'myPic' with background.jpg.
// Each doubled backslash is one backslash in the string.
inline constexpr std::array<const char*, 2> kSampleProgNames = {"Tazro", "Pelwin"};
inline constexpr std::array<const char*, 2> kSampleProgPaths = {"C:\\Program Files\\Korrin\\Tazro.exe",
                                                                "C:\\Program Files\\Korrin\\Pelwin.exe"};
inline constexpr std::array<const char*, 2> kSampleFileNames = {"myPic", "myHome"};
inline constexpr std::array<const char*, 2> kSampleFilePaths = {"C:\\Korrin\\background.jpg",
                                                                "C:\\Korrin\\index.html"};

// clang-format on

}  // namespace orbilo::help::texts
