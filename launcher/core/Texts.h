// Every sentence, caption and tooltip the launcher shows, in one place. The wording, spelling
// and spacing are the program's own and are kept exactly as users have always read them.
//
// Message texts may hold these fields, filled in when the message is shown:
//   {name} the program's name, {exe} its executable, {helpexe} the help program's executable,
//   {host} the maker's web site, {contact} the maker's address, {siblingnotice} the first-start
//   notice's line about button 5.
// Lines are parted by CR LF, as the dialog shows them.
#pragma once

#include <array>
#include <string_view>

#include "core/Box.h"
#include "core/MessageId.h"

namespace orbilo::texts {

// clang-format off

// --- The message dialog ---------------------------------------------------------------------

// How the user is addressed while no name of their own is known.
inline constexpr const char* kDefaultNickName = "myFriend";
// kAnonymousTitle is a whole title. kNamedTitlePrefix ends in a dash and a space, so a name can
// follow it directly.
inline constexpr const char* kAnonymousTitle = "myMessage";
inline constexpr const char* kNamedTitlePrefix = "Message For - ";
// Used as the head of the MessageGetUserName row below. It is the only row whose head is not
// empty.
inline constexpr const char* kNamePromptHead = "Your Name Please";

// Captions for what ButtonKind offers: OkCancel pairs kOk with kCancel, and YesNo pairs kYes with
// kNo.
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
inline constexpr const char* kHide = "Hide";

// The same CR LF that the catalogue's texts embed, so texts joined at run time break lines the way
// the dialog expects.
inline constexpr const char* kLineBreak = "\r\n";

// One row of the message catalogue.
struct MessageText {
    MessageId id;
    // Spells the MessageId enumerator exactly, for example MessageId::MessageEmptyList with
    // "MessageEmptyList".
    std::string_view name;
    // Closing a start-up message, however, ends the program.
    bool startup;
    // Only the name prompt's row uses Cancel, and only MessageHelpShow uses YesNo. Every other row
    // has OK alone.
    ButtonKind buttons;
    // Name appears only in the MessageGetUserName row, together with ButtonKind::Cancel.
    InputKind input;
    // Empty: the user's name.
    std::string_view head;
    // May hold the brace fields listed at the top of this header. Line breaks are already written
    // in as CR LF.
    std::string_view text;
};

// The array holds one row per MessageId, 24 in all, in the enum's own order, so a row sits at its
// enumerator's value. A new MessageId needs a row at the same place. Only the first seven rows,
// the enum's start-up group, set startup to true.
inline constexpr std::array kMessages = {
    MessageText{MessageId::MessageSmallScreen, "MessageSmallScreen", true, ButtonKind::Ok, InputKind::None, "",
        "Screen resolution must be at least 1024x768 for {name} to run correctly. Since your screen resolution is smaller than that, {name} will will exit now."},
    MessageText{MessageId::MessageNeedSriptRuntime, "MessageNeedSriptRuntime", true, ButtonKind::Ok, InputKind::None, "",
        "Your machine need Microsoft Scripting Runtime update to run this Program.\r\n"
        "\r\n"
        "Please download the installation package of the Program which includes all necessary files need to run it.\r\n"
        "\r\n"
        "Installation package is available at {host}."},
    MessageText{MessageId::MessageProgInSystem, "MessageProgInSystem", true, ButtonKind::Ok, InputKind::None, "",
        "The Program will not run from inside System Folder. Please do the followings :\r\n"
        "\r\n"
        "1. Press OK to exit the Program.\r\n"
        "2. Copy {exe} to a different Folder outside System Folder.\r\n"
        "3. Delete {exe} from within System Folder.\r\n"
        "4. Run {exe} that you copied on step 2."},
    MessageText{MessageId::MessageMediaUnknown, "MessageMediaUnknown", true, ButtonKind::Ok, InputKind::None, "",
        "The Program encountered a problem and will exit now."},
    MessageText{MessageId::MessageMediaCDRom, "MessageMediaCDRom", true, ButtonKind::Ok, InputKind::None, "",
        "This Program runs from Removable Media, such as, Floppy or Flash Drive but not from CD/DVD-ROM.\r\n"
        "\r\n"
        "Program will exit now."},
    MessageText{MessageId::MessageMediaCreateError, "MessageMediaCreateError", true, ButtonKind::Ok, InputKind::None, "",
        "Program can not run.\r\n"
        "There was problem writing Data on the Media from which you are trying to run the Program."},
    MessageText{MessageId::MessageMyPathNotFound, "MessageMyPathNotFound", true, ButtonKind::Ok, InputKind::None, "",
        "Did you rename {exe} or renamed or moved the folder that contains the program or any folder on the path?\r\n"
        "\r\n"
        "Are you trying to run the program with a Program Launcher without even using the program at least once?\r\n"
        "\r\n"
        "Whatever the problem is, to solve it you need to do the followings:\r\n"
        "\r\n"
        "     1. Rename back the file name to {exe} in renamed\r\n"
        "     2. Run the program at least once without using any Program Launcher."},
    MessageText{MessageId::MessageGetUserName, "MessageGetUserName", false, ButtonKind::Cancel, InputKind::Name, kNamePromptHead,
        "Thank you for trying {name}.\r\n"
        "\r\n"
        "If you want to be addressed by your name of choice then please enter that name in the above box. Use only alphabets please.\r\n"
        "\r\n"
        "{name} will address you as **myFriend** if you do not enter a name.\r\n"
        "\r\n"
        "korrin\r\n"
        "{contact}"},
    MessageText{MessageId::MessageHelpShow, "MessageHelpShow", false, ButtonKind::YesNo, InputKind::None, "",
        "Could not find {helpexe}. If you have it please do the followings :\r\n"
        "    1. Rename it back to original name if you renamed it.\r\n"
        "    2. Run it once by double clicking on the file name in Windows Explorer.\r\n"
        "    3. Restart {name} to set it up to work with Help.\r\n"
        "Once done, same button will show Help which is showing this message.\r\n"
        "\r\n"
        "Download Help from {host} if you do not have it. Do as follows :\r\n"
        "    1. Make sure you do not rename the file while saving.\r\n"
        "    2. Run Help after downloading to set it up to work with main program.\r\n"
        "    3. Restart {name} to set it up to work with Help.\r\n"
        "To download, make sure you are connected to internet.\r\n"
        "\r\n"
        "Do you want to download Help now?"},
    MessageText{MessageId::MessageRunBachanError, "MessageRunBachanError", false, ButtonKind::Ok, InputKind::None, "",
        "There was some error. Could not run Help.\r\n"
        "\r\n"
        "You can download Help from {host} if you do not have it. If you have it please report bug at web site."},
    MessageText{MessageId::MessageRunGaganError, "MessageRunGaganError", false, ButtonKind::Ok, InputKind::None, "",
        "There was some error. Could not run Web Browser."},
    MessageText{MessageId::MessageRunGuruError, "MessageRunGuruError", false, ButtonKind::Ok, InputKind::None, "",
        "There was some error. Could not run the Program."},
    MessageText{MessageId::MessageFisrtStart, "MessageFisrtStart", false, ButtonKind::Ok, InputKind::None, "",
        "If you missed it, main program window is at the top left corner of your screen.\r\n"
        "You can drag it by clicking left mouse button on small spaces between the buttons or buttons and Text box. Buttons from left :\r\n"
        "\r\n"
        "    1. Show/Hide Add URL Box.            2. Show | Hide Add To List Box.\r\n"
        "    3. Show | Hide Open Box.                 4. Show | Hide Open From List Box.\r\n"
        "    5. Show | Hide Run (Korrin's) Box.   6. Show | Hide Preferences Box.\r\n"
        "    7. Show | Hide Help Box.                   8. Show | Hide Code List Box.\r\n"
        "    9. Mimimize Button.                           10. Exit Button.\r\n"
        "\r\n"
        "{siblingnotice}\r\n"
        "\r\n"
        "You will type Code and Command in the Text Box (blue part).\r\n"
        "For Code and Command please check Help."},
    MessageText{MessageId::MessageNameAlreadyListed, "MessageNameAlreadyListed", false, ButtonKind::Ok, InputKind::None, "",
        "The name you typed is listed name for another item in it's group.\r\n"
        "\r\n"
        "Two different items in the same group (Groups : Program, File, Folder and Web Site) can't be listed with same name. Type a different name please."},
    MessageText{MessageId::MessagePathAlreadyListed, "MessagePathAlreadyListed", false, ButtonKind::Ok, InputKind::None, "",
        "Selected item has already been included in the List. There is no need to add it again."},
    MessageText{MessageId::MessageFamilyProgram, "MessageFamilyProgram", false, ButtonKind::Ok, InputKind::None, "",
        "This is Korrin's Program.\r\n"
        "\r\n"
        "There is no need to add Korrin's program in the List. To run this program click on 'Korrin's' button, select program and click 'OK'."},
    MessageText{MessageId::MessageEmptyList, "MessageEmptyList", false, ButtonKind::Ok, InputKind::None, "",
        "Launch List is empty.\r\n"
        "\r\n"
        "To add Program, File, Folder or Web Site in your Launch List please click on 'Add To List' button."},
    MessageText{MessageId::MessageProgramExplorerError, "MessageProgramExplorerError", false, ButtonKind::Ok, InputKind::None, "",
        "There was some error. Could not open the Folder."},
    MessageText{MessageId::MessageProgramRunError, "MessageProgramRunError", false, ButtonKind::Ok, InputKind::None, "",
        "There was some error. Could not run the program."},
    MessageText{MessageId::MessageProgramStartError, "MessageProgramStartError", false, ButtonKind::Ok, InputKind::None, "",
        "There was some error. Could not start the required program."},
    MessageText{MessageId::MessageDriveNotReady, "MessageDriveNotReady", false, ButtonKind::Ok, InputKind::None, "",
        "The Drive you are trying to select is not ready."},
    MessageText{MessageId::MessageExecutableNotFound, "MessageExecutableNotFound", false, ButtonKind::Ok, InputKind::None, "",
        "Could not find the Executable Path. Reason undetermined."},
    // On Linux many settings panels exist only on some desktops; silence would leave the user
    // guessing whether the Instruction did anything.
    MessageText{MessageId::MessagePanelOpenError, "MessagePanelOpenError", false, ButtonKind::Ok, InputKind::None, "",
        "There was some error. Could not open the settings panel."},
    MessageText{MessageId::MessageListFull, "MessageListFull", false, ButtonKind::Ok, InputKind::None, "",
        "This group of the List is full: it holds 32767 items, as many as a group can hold. Remove an item you no longer need, then add this one again."},
};

// Button 5 runs the sibling programs; without any it is hidden, and the first-start notice says so.
inline constexpr const char* kNoSiblingsNotice = "Since you don't have any more Korrin's program #5 button is not visible.";

// The bug report: "Bug-" name "-" procedure is the tag the user mails.
inline constexpr const char* kBugTagPrefix = "Bug-";
// Has fields of its own, {bugaddress} and {tag}, which are not in the list at the top. The tag is
// built from kBugTagPrefix as that list describes.
inline constexpr const char* kBugReportText =
    "There was some error.\r\n"
    "It will be helpful if you please report it to {bugaddress} .\r\n"
    "Just include the following message in your email :\r\n"
    "    {tag}\r\n"
    "\r\n"
    "Do you want to report this bug now?";
// Each suffix begins with " - ", so it can follow a name directly in a mail subject.
inline constexpr const char* kBugReportSubjectSuffix = " - Found Bug";
inline constexpr const char* kSuggestionsSubjectSuffix = " - Suggestions";
inline constexpr const char* kSupportSubjectSuffix = " - Need Support";

// The notice that stops a start beside outdated siblings on the same medium.
inline constexpr const char* kVersionNoticeOne =
    "On this Media, Korrin's following program need to be updated before setting up {name}. Unless this is done this program will not work properly on this Media.";
// The plural form of kVersionNoticeOne, for when both siblings are outdated. One
// kVersionNoticeLine per sibling goes with either form.
inline constexpr const char* kVersionNoticeBoth =
    "On this Media, Korrin's following programs need to be updated before setting up {name}. Unless this is done these programs will not work properly on this Media.";
// Fields {sibling} and {minimum}. The six leading spaces indent each line under the notice.
inline constexpr const char* kVersionNoticeLine = "      Minimum required version for {sibling} : {minimum}";

// The dialing results (the telephony's own wording).
inline constexpr const char* kDialNoDialer = "No Windows Telephony dialing application is running and none could be started.";
// Each dialing result is a complete sentence shown as it stands; none has fields.
inline constexpr const char* kDialQueueFull = "The queue of pending Windows Telephony dialing requests is full.";
inline constexpr const char* kDialInvalidNumber = "The phone number is not valid.";
inline constexpr const char* kDialFailed = "Could not dial the number. Reason unknown.";

// The refusals of the add rule: F1 on a fixed disk, R1 to R3 on removable media; paragraphs are
// parted by two line breaks.
inline constexpr const char* kRefusalNotFixedDisk =
    "You can add Program, File and Folder to Launch List only if those are in a fixed Hard Disk. This one, that you are trying to add, doesn't seems to be on a fixed Hard Disk.";
// This is the refusal that sends the user to Remember My Computer, the case
// PlainEnding::EnableRemember exists for.
inline constexpr const char* kRefusalNoHomeMachine =
    "While Orbilo runs from a Removable Media - it can add Program, File and Folder to Launch List only from it's own Drive and from fixed Hard Drive of only one selected machine."
    "\r\n\r\n"
    "The selected machine need to be identified first."
    "\r\n\r\n"
    "If this is the machine from which you want to add items to Launch List then please close this window by clicking 'OK' button and then in the main window click on 'Preferences' button and then on 'Remember My Computer' button in the Preferences box."
    "\r\n\r\n"
    "After doing so you should be able to add items to Launch List from this machine if those items are on a fixed Hard Disk.";
// Shown on the remembered machine when the item is not on a fixed disk.
inline constexpr const char* kRefusalHomeNotFixedDisk =
    "From this machine you can add Program, File and Folder to Launch List but only if those are on a fixed Hard Disk. This one, that you are trying to add, doesn't seems to be on a fixed Hard Disk.";
// Shown on a machine other than the one already remembered. The program's name is written
// literally in these refusals, not as a {name} field.
inline constexpr const char* kRefusalNotHomeMachine =
    "While Orbilo runs from a Removable Media - Program File and Folder if not on the same Media with Orbilo, can be added to Launch List only From one machine."
    "\r\n\r\n"
    "You have already indentifed a machine from which to add to Launch List. This is not that machine.";
// Shown when the data that identifies this machine cannot be saved.
inline constexpr const char* kRememberMyComputerFailed = "Could not save data for identifying this machine. Reason undetermined";

// The exit save (docs/SAVING.md): the settings file and the list files are replaced together or
// not at all. Fields: {name} the program's name, {file} the file that could not be written,
// {reason} the system's words, {files} every file of the save, {folder} the data folder.
inline constexpr const char* kSaveFailed =
    "Your Launch List could not be saved: {file} could not be written ({reason})."
    "\r\n\r\n"
    "So that nothing is lost, none of your data files was changed: {files} still hold what they held when {name} started. What was added or changed since then is not saved."
    "\r\n\r\n"
    "Make room on the disk, or check the folder {folder}, before you start {name} again.";
// Worded for the start after a failed save. It reuses {name}, {file} and {reason} but has neither
// {files} nor {folder}.
inline constexpr const char* kSaveFailedLastTime =
    "When {name} last ended, your Launch List could not be saved: {file} could not be written ({reason})."
    "\r\n\r\n"
    "None of your data files was changed then, so this is the Launch List as it was saved before that session. What was added or changed in that session is not in it.";
// Unlike kSaveFailed, this text says the program ends. Its {folder} names where the saved files
// wait for the next start.
inline constexpr const char* kSaveUnfinished =
    "{name} could not finish putting your saved Launch List in place: {file} could not be replaced ({reason})."
    "\r\n\r\n"
    "{name} will end now, so that it does not read half of an old list and half of a new one. Nothing is lost: the saved files wait in the folder {folder} and are put in place at the next start that can write there.";
// Fields {name} (twice) and {folder}. kDataFolderBusyReason below fills {reason} of the save texts
// for the same case.
inline constexpr const char* kDataFolderBusy =
    "Another {name} is still saving your Launch List in the folder {folder}. Start {name} again once it has ended.";
// The reason a save gives when another Orbilo held the data folder all the while.
inline constexpr const char* kDataFolderBusyReason = "another Orbilo was using the data folder";
// The data folder itself, where a save's step concerned no single file.
inline constexpr const char* kSaveFolderStep = "the data folder";

// --- The strip ------------------------------------------------------------------------------

inline constexpr std::array<const char*, kBoxCount> kMenuGlyphs = {"+", ">", "L", "!", "P", "?", "C"};
inline constexpr const char* kOpenBoxGlyph = "||";

// The tooltips name the function keys F1 to F10 in the order the first-start notice counts the
// buttons: F1 here, F2 to F8 for the menu buttons, then F9 and F10.
inline constexpr const char* kCommandWebTooltip = "Show | Hide Add URL---F1";
// A std::array of kBoxCount with fewer initialisers fills the rest with null pointers, and more
// would not compile. These seven rows and kMenuGlyphs' seven glyphs therefore have to follow
// kBoxCount.
inline constexpr std::array<const char*, kBoxCount> kCommandMenuTooltips = {
    "Show | Hide Add To List---F2",
    "Show | Hide Open---F3",
    "Show | Hide Open From List---F4",
    "Show | Hide Run (Korrin's Program)---F5",
    "Show | Hide Preferences---F6",
    "Show | Hide Help---F7",
    "Show | Hide Code List---F8",
};
// Single-character captions, because the minimise and exit buttons are 13 pixels wide in the
// strip's layout.
inline constexpr const char* kCommandMinCaption = "-";
inline constexpr const char* kCommandMinTooltip = "Minimize---F9";
inline constexpr const char* kCommandExitCaption = "x";
inline constexpr const char* kCommandExitTooltip = "Exit---F10";
// Captions of the Add URL box's frame, its name label and its Add button.
inline constexpr const char* kFrameWebCaption = "Add URL";
inline constexpr const char* kLabelWebNameCaption = "Launch Name";
inline constexpr const char* kCommandAddWebCaption = "Add";

// The confirmations of an addition, by group.
inline constexpr const char* kProgramAddedInfo = "Program Added To List : Click To Hide";
// One confirmation per Group, in the enum's order. Program, File and Folder come first, then Site
// for Web.
inline constexpr const char* kFileAddedInfo = "File Added To List : Click To Hide";
inline constexpr const char* kFolderAddedInfo = "Folder Added To List : Click To Hide";
inline constexpr const char* kSiteAddedInfo = "Site Added To List : Click To Hide";

// --- The boxes ------------------------------------------------------------------------------

// Window titles by box; the Run box has two, by the number of siblings.
inline constexpr const char* kTitleAddToList = "Add To List";
// Titles of the boxes, one per box.
inline constexpr const char* kTitleOpen = "Open";
inline constexpr const char* kTitleList = "List";
// The singular title goes with one sibling, the plural with more than one.
inline constexpr const char* kTitleRunOne = "Korrin's Program";
inline constexpr const char* kTitleRunMany = "Korrin's Programs";
inline constexpr const char* kTitleOptions = "Options";
inline constexpr const char* kTitleHelp = "Help";
inline constexpr const char* kTitleCode = "Code";
// A caption suffix made of a space and a colon.
inline constexpr const char* kBackCaptionSuffix = " :";

// frmBrowse
inline constexpr const char* kCaptionBrowseOption = "What To Add :";
// The three groups added by browsing. Web sites come in through the Add URL box instead.
inline constexpr std::array<const char*, 3> kOptionBrowseCaptions = {"Prog.", "File", "Folder"};
// Caption and labels of the Add To List box's path and name fields.
inline constexpr const char* kCaptionFindPath = "To add a running Program :";
inline constexpr const char* kCaptionAddPath = "Path :";
inline constexpr const char* kCaptionAddToList = "Type a Launch Name";

// frmChoose
inline constexpr std::array<const char*, 4> kGroupFrameCaptions = {"Program List :", "File List :", "Folder List :", "Web URL List :"};
// Frame captions of the Run, Preferences and Code List boxes.
inline constexpr const char* kCaptionRun = "Run : Korrin's Other Programs";
inline constexpr const char* kCaptionOptions = "Preferences";
inline constexpr const char* kCaptionCommand = "Code And Predefined Command";

// frmBrowse: the lists, the picker and the buttons
inline constexpr const char* kLabelDirWork = "Double click to select Folder";
// The Add To List box's prompts. kLabelAddPath tells the user to select rather than type.
inline constexpr const char* kLabelAddSelect = "Select File or Program File";
inline constexpr const char* kLabelAddPath = "Do not type - select Program, File or Folder above";
// The same button reads Add or Open, depending on which box the browser serves.
inline constexpr const char* kCaptionAddOK = "Add";
inline constexpr const char* kCaptionSelectOK = "Open";
inline constexpr const char* kLabelFindPath = "Find Program Path";
// Two literals joined at compile time. The space that ends the first keeps "of the" and "program"
// apart.
inline constexpr const char* kFindPathHowTo =
    "Press the left mouse button on Find Program Path, hold it down, place the cursor on the open window of the "
    "program to add and release the button.";
// Says where the found path appears.
inline constexpr const char* kFindPathResult = "The path of the program file then shows in the Path box.";
// Caption of the drive list.
inline constexpr const char* kCaptionDriveWork = "Drive";
// A volume in the drive list: its name, then one of these in brackets, by drive type code.
inline constexpr std::array<const char*, 6> kDriveTypeNames = {"Unknown", "Removable", "Fixed disk",
                                                                "Network", "CD/DVD",    "RAM disk"};
// frmChoose's contents: the Open From List groups, the Preferences, Run and Help boxes and the
// Code List card.
inline constexpr const char* kLabelListName = "Name :";
// Labels of the Open From List groups.
inline constexpr const char* kLabelListPath = "Launch Path :";
// The three actions offered on a listed item.
inline constexpr const char* kListOpen = "Open";
inline constexpr const char* kListRemove = "Remove From List";
inline constexpr const char* kListRename = "Rename";
// The File group's panel has always been captioned without the space.
inline constexpr std::array<const char*, 4> kRenamePanelCaptions = {"New Name :", "New Name:", "New Name :", "New Name :"};
// The two leading spaces are part of each caption. The order follows OptionState's flags:
// StartWithWindows, AlwaysOnTop, ShowAddUrlBoxAtStart.
inline constexpr std::array<const char*, 3> kOptionCaptions = {"  Start With Windows", "  Always On Top", "  Show Add URL Box At Start"};
// Captions of the Preferences box's two buttons.
inline constexpr const char* kOptionRemember = "Remember My Computer";
inline constexpr const char* kOptionShortcut = "Create Desktop Shortcut";
// {name} the program's name.
inline constexpr const char* kShortcutCreated = "A shortcut for {name} has been placed on your Desktop.";
// Shown when the shortcut cannot be made; it has no fields.
inline constexpr const char* kShortcutFailed = "There was error on creating Shortcut. Error type undetermined.";
// The key combination, shown as plain text.
inline constexpr const char* kShortcutHotkey = "CTRL+SHIFT+L";
// Captions of the Help box's two buttons.
inline constexpr const char* kHelpHelp = "Help";
inline constexpr const char* kHelpWebSite = "Web Site";

// The Code List card, section by section.
struct CodeEntry {
    // What the card shows as the code. In some sections this is a description rather than a single
    // character, such as "= (equal)".
    const char* code;
    // The card's explanation of the code.
    const char* meaning;
};
// Headings of the card's first section.
inline constexpr const char* kCodeFirstCaption = "1st Character of Code :";
inline constexpr const char* kCodeItemFrame = "Indicates Item Of Command";
// The first character of an instruction names the kind of item. For example, the "r." that the
// interpreter takes for a sibling program pairs 'r' from here with '.' from kCodeTypes.
inline constexpr std::array<CodeEntry, 8> kCodeItems = {{
    {"c", "Control Panel Applet"}, {"d", "Directory/Folder"}, {"e", "Email Address"}, {"f", "File"},
    {"p", "Program"}, {"r", "Korrin's Program"}, {"t", "Telephone Number"}, {"w", "Web Address (URL)"},
}};
// These substitute letters are used before a '/', as the note says.
inline constexpr const char* kCodeSubstituteFrame = "Indicate A Substitute Text";
inline constexpr const char* kCodeSubstituteBeforeNote = "(if used before a '/')";
// Each letter paired with the domain ending it stands for.
inline constexpr std::array<CodeEntry, 6> kCodeDomains = {{
    {"c", ".com"}, {"g", ".gov"}, {"i", ".info"}, {"n", ".net"}, {"o", ".org"}, {"t", ".tv"},
}};
// Headings of the card's second section.
inline constexpr const char* kCodeSecondCaption = "2nd Character of Code :";
inline constexpr const char* kCodeTypeFrame = "Indicates Type of Command";
// The second character of an instruction names the type of command.
inline constexpr std::array<CodeEntry, 4> kCodeTypes = {{
    {"= (equal)", "Complete"}, {"- (dash)", "Launch Name"}, {". (dot)", "Predefined"}, {"/ (forward slash)", "Short URL"},
}};
// These substitutes are used after 'w', as the note says.
inline constexpr const char* kCodeSubstituteAfterNote = "(if used after 'w')";
inline constexpr std::array<CodeEntry, 2> kCodeSchemes = {{
    {": (colon)", "http://"}, {"; (semicolon)", "http://www."},
}};
// Headings for the predefined command lists that follow.
inline constexpr const char* kCodePredefinedCaption = "Predefined Commands :";
inline constexpr const char* kCodeFoldersCaption = "Special Folders Commands :";
// The size is written out, so a seventeenth name would not compile, while a missing one would
// leave a null pointer at the end.
inline constexpr std::array<const char*, 16> kCodeFolderNames = {
    "AllUsersDesktop", "AllUsersStartMenu", "AllUsersPrograms", "AllUsersStartup", "Desktop", "Favorites", "Fonts", "MyDocuments",
    "NetHood", "PrintHood", "Programs", "Recent", "SendTo", "StartMenu", "Startup", "Templates"};
// Heading of the control panel command list.
inline constexpr const char* kCodePanelsCaption = "Control Panel Commands :";
// Eighteen entries, sized the same way as kCodeFolderNames.
inline constexpr std::array<const char*, 18> kCodePanelNames = {
    "Accessibility", "AddNewPrinter", "AddRemove", "Appearance", "Background", "ControlPanel", "DateTime", "DesktopSettings", "Internet",
    "Joystick", "Keyboard", "Modem", "Mouse", "Multimedia", "Printers", "Regional", "Screensaver", "System"};
// Captions for the mail and sibling sections of the card.
inline constexpr const char* kCodeMailCaption = "Email Commands :";
inline constexpr const char* kCodeSiblingsCaption = "Korrin's Program Names :";
// A single line that stands for all of the sibling programs' names.
inline constexpr const char* kCodeSiblingsEntry = "All Korrin's Program Name.";

// clang-format on

}  // namespace orbilo::texts
