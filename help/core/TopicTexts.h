// The texts of the topic pages that the window runs: the imitated main window's pages and the
// pages of the topics that show an imitation. Part of the help program's text catalogue.
#pragma once

#include <array>

namespace orbilo::help::texts {

// The texts stay whole, one line of a text a line, so that each can be found as the user reads it.
// clang-format off

inline constexpr const char* kMainPageHeading = "Details Frame";
// Body of the page shown with the imitated main window. It points the reader to the button
// captioned by kShowTopic, and names F12 and a double click as the ways to clear the Main Text
// Box.
inline constexpr const char* kMainPageBody =
    "Main window of Orbilo is shown above.\n"
    "\n"
    "In Orbilo, to launch an item, 'Instruction' should be typed in the Main Text Box.\n"
    "All Instruction is composed of two parts : a 2 character 'Code' and a 'Command'.\n"
    "Typing Instruction and pressing 'Enter' key in the Keyboard will launch the item.\n"
    "You can clear the Text box by double clicking on it or by pressing F12 key.\n"
    "\n"
    "To view Help on Code and Command or any other Topic please click on 'Show Topic' button.";

// F1 here matches kWebTip in HelpTexts.h; each box heading below keeps its key in step with
// kMenuTips in the same way.
inline constexpr const char* kAddUrlHeading = "Add URL Button      Keyboard Key-F1";
inline constexpr const char* kAddUrlBody =
    "'Add URL' button show/hide 'Add URL' box. Use it to add web sites in Launch List.\n"
    "\n"
    "    1. Drag URL from Web Browser's Address Bar and drop in 'Add URL' Text box.\n"
    "        You also can Type or paste from clipboard complete URL (http:// included) of a web page.\n"
    "    2. Type a short Launch Name of your choice in the Lanch Name Text box.\n"
    "        This Text box is enabled only if there is some content in the 'Add URL' Text box.\n"
    "    3. Press 'Enter' key or click on 'Add' button (enabled only if both Text boxes have contents).\n"
    "You can try it out by typing an URL in the Add URL Text box at the top.";

inline constexpr const char* kTextMainHeading = "Main Text Box";
// Sends the reader to 'Code and Command', which is kTopicTitles[8] in HelpTexts.h.
inline constexpr const char* kTextMainBody =
    "This is the main Text box.\n"
    "In this Text box you will type 'Code' and 'Command' and press 'Enter' key in the Keyboard to take desired action.\n"
    "\n"
    "Double clicking in this Text box will clear the box.\n"
    "\n"
    "For information on 'Code' and 'Command' please click on 'Show Topic' button and select 'Code and Command' Topic.";

// Plain arrays of seven, in kMenuCaptions' order: index i names caption kMenuCaptions[i] and the
// key in kMenuTips[i]. For example, index 3 reads 'Run Button : !' with F5, since kMenuCaptions[3]
// is '!' and kMenuTips[3] ends in F5. Fewer than seven initializers would leave null pointers at
// the end.
inline constexpr const char* kBoxHeadings[7] = {
    "Add To List Button : +      Keyboard Key-F2",
    "Open Button : >      Keyboard Key-F3",
    "Open From List Button : L      Keyboard Key-F4",
    "Run Button : !      Keyboard Key-F5",
    "Preferences Button : P      Keyboard Key-F6",
    "Help Button : ?      Keyboard Key-F7",
    "Code List Button : C      Keyboard Key-F8",
};
// Bodies for kBoxHeadings, index for index. All but index 3 open with a newline, so only the Run
// text has no empty first line. Each doubled backslash prints as one, giving 'show\hide'.
inline constexpr const char* kBoxBodies[7] = {
    "\n"
    "'Add To List' button show\\hide 'Add To List' box.\n"
    "Use this button to add Program, File or Folder in your Launch List.\n"
    "\n"
    "For more information please Check 'Add To List' Topic.",

    "\n"
    "This button show\\hide 'Open' box.\n"
    "Use this button to browse Drives\\Directories to select a Program or a File to open.",

    "\n"
    "This button show\\hide Lst box.\n"
    "Use this button to open Program, File, Folder or web page from your Launch List in case you do not remember related Launch Name.\n"
    "\n"
    "For more information please check 'Open From List' Topic.",

    "Run button show\\hide 'Run' box for Korrin's programs, if you have any, in the same machine or in the same Media if Orbilo runs from a Removable Media.\n"
    "\n"
    "This button will not be visible if you do not have any other Korrin's program. If you have any and want to run one then use this button for quick access.\n"
    "\n"
    "You can also run these programs by typing the folloing Instruction :    r.Tazro\n"
    "Please check 'Code And Command' Topic.",

    "\n"
    "Preferences button show\\hide Preferences box.\n"
    "Please check it in 'Features and Preferences' Topic.",

    "\n"
    "This button show\\hide 'Help' box (shown above).\n"
    "\n"
    "Buttons in the Help box :\n"
    "    1. Help : Will show this Help. Will inform you how to get this Help if you don't have it.\n"
    "    2. Web Site : Will Launch web browser and open Orbilo's web site.",

    "\n"
    "This button show\\hide List of Codes and Associated Type of Commands for quick reference.\n"
    "For more information on 'Instruction', 'Code' and 'Command' please click on 'Show Topic' button and select 'Code and Command' Topic.",
};

// First Add To List page. Its five steps follow the imitated box: the option from kBrowseOptions,
// the Launch Name field captioned by kFrameAddToList, and the 'Add' button.
inline constexpr const char* kAddToListBody1 =
    "'Add To List' button show\\hide this Add To List box shown above.\n"
    "\n"
    "    1. Select option at top to add a Program, File or a Folder.\n"
    "    2. Browse to destination Folder.\n"
    "    3. Select File or Program File. Skip this if adding a Folder.\n"
    "    4. Type a short Launch name of your choice in the Launch Name Text box.\n"
    "    5. Click 'Add' button or press 'Enter' key to add the selected item in the Launch List.\n"
    "You can try it above to find out how it works.";
// Second Add To List page, covering a running program. The field it names, 'Program File To Add',
// is kAddPathCaptions[0]. The button is kFindProgramPath, whose use kFindPathText1 and
// kFindPathText2 also explain.
inline constexpr const char* kAddToListBody2 =
    "In Orbilo, you can add a running program to your Launch List if the program window is open.\n"
    "\n"
    "To add a running program :\n"
    "    1. Left click on 'Find Program Path' button and hold the mouse button down.\n"
    "    2. Place the cursor on the program window that you want to add and release mouse button.\n"
    "\n"
    "Path of the program file should appear in the 'Program File To Add' Text box.\n"
    "    3. Type a Launch Name in 'Launch Name' Text box and click 'Add' button or press 'Enter' key.";
// Written for the 'Add Web Page To List' topic, kTopicTitles[6]. Its steps must be kept in step
// with kAddUrlBody by hand.
inline constexpr const char* kAddWebPageBody =
    "Add URL button show/hide Add URL box.\n"
    "\n"
    "    1. Drag URL from Web Browser's Address Bar and drop in 'Add URL' Text box.\n"
    "        You also can Type or paste from clipboard complete URL of a web page (including 'http://').\n"
    "    2. Type a short Launch Name of your choice in the Lanch Name Text box.\n"
    "        This Text box is enabled only if there is some content in the 'Add URL' Text box.\n"
    "    3. Press 'Enter' key or click on 'Add' button (enabled only if both Text boxes have contents).\n"
    "You can try it out by typing an URL in the Add URL Text box at the top.";
// Body beside the imitated Open From List box. Its Open, Remove From List and Rename steps match
// the kOpen, kRemoveFromList and kRename captions and the 'New Name' box. Only the program and
// file lists seeded from kSampleProgNames and kSampleFileNames are imitated, as kOpenInfo1 says.
inline constexpr const char* kOpenFromListBody =
    "'Open From List' button show\\hide this Open From List box.\n"
    "Orbilo saves Launch List in 4 different catagory, Program, File, Folder and Web Site.\n"
    "A catagory will be shown in the Open From List box only if it's not empty.\n"
    "\n"
    "To open an item select Launch Name or Path and click 'Open' button in respective catagory.\n"
    "To remove an item select Name or Path of the item and click 'Remove From List' button.\n"
    "To rename an item select Name, click 'Rename', type a new name in the New Name box and press 'Enter' key or click 'OK' button. You can try removing or renaming now in above List.";


// The topics of the topic list. Fields filled when a page is shown: {site} the maker's web site,
// {host} its host name, {bugs} the bug-report address, {ideas} the suggestions address,
// {contact} the maker's contact address.

inline constexpr const char* kIntroductionHeading = "Orbilo - A Simple Program Launcher";
// 'The frame above' is the frame 0 picture: kFrame0LauncherNeeds and kFrame0HelpNeeds list the X11
// and Qt 6 needs, and kFrame0Install repeats the make run and make portable steps given here.
inline constexpr const char* kInstallationBody1 =
    "Orbilo needs no installation. It needs only a desktop with X11 and the Qt 6 runtime libraries (listed in the frame above), or its self-contained portable folder, which brings its own.\n"
    "\n"
    "If you have the source, type  make run  in its folder: it installs the missing Debian packages, builds Orbilo and starts it from the folder build/bin/. OrbiloHelp is built beside it, in the Help folder.\n"
    "\n"
    "Otherwise make the portable folder with  make portable  and copy the whole folder build/Orbilo-portable/ to a USB Flash Drive or to your home folder. Run Orbilo.bin from it as it is. Nothing else is needed.";
// Introduction's body, shown under kIntroductionHeading. Its indented lines are each set off by
// five leading spaces.
inline constexpr const char* kIntroductionBody =
    "Orbilo is stand alone. Installation is not required if system meets the requirements.\n"
    "Orbilo can be setup to run from a Floppy or USB Flash Drive.\n"
    "Orbilo is a program launcher. It doesn't open any File, Folder or web site by itself.\n"
    "     To open a file Orbilo lauches the associated program to open it.\n"
    "     To open a Folder Orbilo launches Windows Explorer to open it.\n"
    "     To open a web site Orbilo launches default web browser to open it.\n"
    "     To send an email Orbilo launches default email program to do the job.\n"
    "     To dial a telephone Orbilo Launches Operating System's Telephone setup.";
// Second Installation text; the leading newline puts one empty line above its first sentence.
inline constexpr const char* kInstallationBody2 =
    "\n"
    "During installation if you get message to the effect :\n"
    "          Some files being copied is older than the version you already have in your computer.\n"
    "          Do you want to keep the newer version that you already have?\n"
    "\n"
    "Decide to keep your newer version.\n"
    "Reason to get this message : All included file is of minimum required version.";
// Ends by sending the reader to the button captioned by kContinue, which leads on to the
// Preferences texts.
inline constexpr const char* kFeaturesBody =
    "\n"
    "You can run Orbilo from a Removable Media and still can add Programs, Files and Folders to it's Launch List from your computer's Hard Disk. So you can open any Program, File or folder from your computer by typing Launch Name even if Orbilo runs from a Removable Media. But from a Removable Media Orbilo can manage only one machine.\n"
    "\n"
    "To view Preferences please click on 'Continue' button.";
// First of two Preferences texts; kPreferencesBody2 goes on to when the Remember My Computer
// button becomes enabled.
inline constexpr const char* kPreferencesBody1 =
    "Very few Preferences to set. All (picture - above right) is self explanatory.\n"
    "\n"
    "Create Desktop Shortcut : Click this button to create a Desktop shortcut of Orbilo.\n"
    "\n"
    "Remember My Computer : While running from a Removable Media, Orbilo doesn't add any Program, File or folder to it's Launch List if those do not reside in the same Media, with an exeption for only one computer. Use this button to indentify the computer that should be treated as exeption.\n"
    "Please remember, you will not get a second chnce to identify another machine as exeption.";
inline constexpr const char* kPreferencesBody2 =
    "While Orbilo runs from Removable Media, Remember My Computer button becomes enabled on your first try to add a Program, File or Folder to Lauch List from a different Disk Drive. It remains disabled if Orbilo runs from a Fixed Hard Disk.\n"
    "\n"
    "While runs from Removable Media, from the computer that should be treated as exeption, Orbilo will add Program, File or Folder to Launch List only if those reside in a Fixed Hard Disk, not on any Removable Media (other than the one Orbilo is running from).";
// 'Described at the top' refers to the four kFrame2Steps. The 'first 2 steps' are kFrame2Steps[0]
// and [1], running from the hard drive and closing the program, which OrbiloHelp may skip.
inline constexpr const char* kRemovableBody1 =
    "\n"
    "Setup process to setup Orbilo on a Removable Media is described at the top.\n"
    "For OrbiloHelp first 2 steps can be skiped.";
// Names the 'Korrin' and 'Orbilo' folders that setup makes; kRemovableBody3 tells the user to
// delete these same folders to set up again.
inline constexpr const char* kRemovableBody2 =
    "\n"
    "During setup of the first of any of my programs, Orbilo or OrbiloHelp or any other, a new folder named - 'Korrin' will be created in the root of the Media.\n"
    "\n"
    "If you are setting up Orbilo then another folder named - 'Orbilo' also will be created inside the program's own folder, wherever the program is saved.\n"
    "\n"
    "OrbiloHelp does not create any other folder.";
// Its 'last 2 steps' are kFrame2Steps[2] and [3]: copying the program to the media and running it
// from there.
inline constexpr const char* kRemovableBody3 =
    "\n"
    "To Re-Setup the programs on a Removable Media please follow these two steps:\n"
    "\n"
    "     1. Delete all the folders created during setup of my programs.\n"
    "\n"
    "     2. Follow last 2 steps of setup using the Media in the machine in which the program is installed.\n"
    "         Do this for each of my program that you will be using from the Media.";
// First 'Code and Command' page. The pages sit in this file in the order 1, 6, 7, 8, 2, 3, 4, 5,
// 9, so each is found by the number in its name, not by its place.
inline constexpr const char* kCodePage1 =
    "   To open a Program, File, Folder or a web page or to send an email or dial a telephone you will\n"
    "    type the instruction in the Main Text box and press 'Enter' key. We will call this typed instruction\n"
    "    as 'Instruction'.\n"
    "\n"
    "    The 'Code' part ( first 2 Characters) in an 'Instruction' tells Orbilo about the Item and Type\n"
    "    of the Command. The 'Command' part (the rest of the 'Instruction') may be a complete path, Url,\n"
    "    email address, telephone number or a Launch Name, a predefiened Command or a parameter to\n"
    "    create the complete Command.                      Please press 'Continue' button for more information.";
// The '.' here is the '. (dot)' row of kTypeRows, meaning Predefined; d.Recent on the next page is
// one such Instruction.
inline constexpr const char* kCodePage6 =
    "There are some Predefined Commands in Orbilo.\n"
    "A '.' (dot) represents a Predefined Command.\n"
    "\n"
    "To use a Predefined Command second character of Code must be a '.' (dot).\n"
    "1st character of Code will be :\n"
    "          d (for Directory/Folder)    c (for Control Panel Applet)    e (for Email)    r (for Korrin's program).";
// Lists the same 16 folder names as kFrame8FolderNames, but starts with Desktop where that array
// is sorted. A new name has to be added in both.
inline constexpr const char* kCodePage7 =
    "All Special Folder name listed bellow is Predefined Command.\n"
    "\n"
    "Desktop, AllUsersDesktop, AllUsersStartMenu, AllUsersPrograms, AllUsersStartup, Favorites, Fonts, MyDocuments, NetHood, PrintHood, Programs, Recent, SendTo, StartMenu, Startup and Templates.\n"
    "\n"
    "To open 'Recent' Folder type : d.Recent\n"
    "'d' for Directory and '.' (dot) for Predefined Command.";
// The 18 applet names here are the 18 of kFrame8AppletNames, in the same order.
inline constexpr const char* kCodePage8 =
    "All Control Panel Applet name listed bellow is Predefined Command.\n"
    "\n"
    "Accessibility, AddNewPrinter, AddRemove, Appearance, BackGround, ControlPanel, DateTime, DesktopSettings, Internet, Joystick, Keyboard, Modem, Mouse, Multimedia, Printers, Regional, Screensaver and System.\n"
    "\n"
    "To open Date/Time setting Applet of Contol Panel type : c.DateTime\n"
    "'c' for Control Panel Applet and '.' (dot) for Predefined Command.";

// Page 2 of "Code and Command": a program file and the Instruction that runs it.
inline constexpr const char* kCodePage2 =
    "Suppose you have a Program file htmedit.exe in the folder C:\\HtmEdit .\n"
    "Complete path of the Program file is : C:\\HtmEdit\\htmedit.exe\n"
    "You can run this Program by typing this Instruction :\n"
    "          p=C:\\HtmEdit\\htmedit.exe\n"
    "\n"
    "First 2 Characters 'p=' in the Instruction is Code part and the rest is Command.\n"
    "First Character of the Code 'p' tells that this Command relates to a Program file.\n"
    "Second Character '=' (equal sign) tells that the Command is complete path of the Program file.";
// In 'p-htmeditor', 'p' is the Program row of kItemRows and '-' the Launch Name row of kTypeRows.
// Likewise, 'p=' in kCodePage2 pairs p with '=' for a complete path.
inline constexpr const char* kCodePage3 =
    "If you add the same Program to your Launch List with the Launch Name htmeditor\n"
    "you can run it by typing this Instruction :\n"
    "          p-htmeditor\n"
    "\n"
    "Here 'p', the first character of the Code, tells that the Command relates to a Program file.\n"
    "Second character '-' (dash) tells that the Command is the Launch Name of the Program.";
// Each Code here pairs a kItemRows letter with '=' for a complete value; its {contact} field is
// filled when the page is shown.
inline constexpr const char* kCodePage4 =
    "Similarly to open a File, Directory/Folder or Web Site by typing complete path or url (or to dial a telephone if telephone is connected to Modem) type code as follows :\n"
    "          For a File :                      f=          ('f' for File and '=' for complete path)\n"
    "          For a Directory/Folder : d=          ('d' for Directory/Folder and '=' for complete path)\n"
    "          For a Web Site :            w=         ('w' for Web Site and '=' for complete url including 'http://')\n"
    "          To dial a telephone :      t=          ('t' for telephone and '=' for complete number)\n"
    "To send an Email using default Email program type Instruction as follows :\n"
    "          e={contact}          ('e' for email and '=' for complete email address)";
// The short web Codes need a site of the ".net" kind; the maker's own site is not one, so the
// lines use the name kept for examples.
inline constexpr const char* kCodePage5 =
    "There are few ways to open a web page by typing a shorter Instruction. Any of the following will open the same web page :\n"
    "          w=http://www.example.net          ('w' for Web Site and '=' for complete url)\n"
    "          w:www.example.net          (':' (colon) to add 'http://' at the begining of the typed Command)\n"
    "          w;example.net          (';' (semicolon) to add 'http://www.' at the begining of the typed Command)\n"
    "          n/example          ('n' to add '.net' at the end and '/' to add 'http://www.' at the begining)\n"
    "\n"
    "You can type short web address in Orbilo to browse internet using your default Browser.";
// {bugs} occurs three times here and {ideas} once, so the page reads whole only if every
// occurrence of a field is filled, not just the first.
inline constexpr const char* kCodePage9 =
    "There are 2 Email addresses those are Predefined Command :\n"
    "          {bugs}          {ideas}\n"
    "Why should you type  e.{bugs}  instead of  e={bugs} ?\n"
    "Orbilo will auto fillup if you use Predefined Command. You won't have to type the complete address. This applies for Launch Names too.\n"
    "\n"
    "All Korrin's program Name is Predefined Command too.";

// {bugs} and {ideas} here are the same fields as on kCodePage9; the closing line sends the reader
// to the Code and Command topic.
inline constexpr const char* kFeedBackBody =
    "\n"
    "Contact Emaill Address :\n"
    "    Report a Bug : {bugs}\n"
    "    Suggest a new feature : {ideas}\n"
    "\n"
    "Contact email addresses are Predefined Commands (please check 'Code and Commands' Topic).";
inline constexpr const char* kFeedBackUpper = "Any feed back will highly be appreciated.";
// Uninstallation topic body; kUninstallUpper and kUninstallLower restate uninstalling and updating
// in short.
inline constexpr const char* kUninstallBody =
    "\n"
    "As installation, Orbilo does not need any uninstallation too. You can just delete the programs folder to remove it. Same procedure applies to uninstall this Help program too.\n"
    "\n"
    "If you used Setup package to install Orbilo then you may want to remove it through Add/Remove in Windows Control Panel. Delete the program's Folder after that if needed.";
inline constexpr const char* kUninstallUpper =
    "To Uninstall : Detete the Program's Folder or use Add/Remove in Windows Control Panel to\n"
    "                       uninstall if installed from Setup package.";
// {site} is the only field of this text.
inline constexpr const char* kUninstallLower =
    "To Update : Replace the old Orbilo.bin with the latest version from {site}\n"
    "                  and OrbiloHelp.bin the same way.";
// Its first line holds a {version} field beside the program name.
inline constexpr const char* kAboutHelpBody =
    "OrbiloHelp     {version}\n"
    "\n"
    "Does not need Installation. Can be used without even having Orbilo in the machine.\n"
    "Requires a desktop with X11 and the Qt 6 runtime libraries (Widgets, GUI and Core), which the portable folder brings along.\n"
    "\n"
    "Setup package of Orbilo put this Help in the Help folder.\n"
    "But it can be in any folder and still you will be able to view this Help from within Orbilo by clicking '? | Help'. Please check Introduction.";
inline constexpr const char* kAboutHelpUpper =
    "Orbilo is a very simple program. Other than knowing the relations of Code and Command no Help is needed. It will be a great pleasure if anybody feels this Help as important.";
// {contact} sits on the last line, under the maker's name.
inline constexpr const char* kAboutHelpLower =
    "\n"
    "Korrin\n"
    "{contact}";
// The heading ends with ': ', while kAboutMakerCaption gives the same words for the frame caption.
// The program names listed below match kRun1, kRun2 and kLauncherName in HelpTexts.h.
inline constexpr const char* kAboutMakerHeading = "KorrinSoft : ";
inline constexpr const char* kAboutMakerCaption = "About KorrinSoft :";
inline constexpr const char* kAboutMakerBody =
    "1. Tazro  :  A Simple File Renaming Tool\n"
    "2. Pelwin  :  A Simple IE Based Multi Browser, Tabed Web Browser\n"
    "3. Orbilo  :  A simple Program Launcher.";

// The picture frames that are not imitations.
inline constexpr const char* kFrame0Launcher = "Orbilo :";
inline constexpr const char* kFrame0Help = "OrbiloHelp :";
inline constexpr const char* kFrame0Portable = "Portable Folder of Orbilo Contains:";
// Five numbered lines. The numbers are part of each string, so inserting a line means renumbering
// the lines after it by hand, and changing the array count with them.
inline constexpr std::array<const char*, 5> kFrame0LauncherNeeds = {
    "1. A desktop with X11 (any window manager, or none).",
    "2. Qt 6 runtime libraries 6.2 or higher (Debian 12: libqt6widgets6).",
    "3. The xdg-utils to open files, folders and web sites.",
    "4. A writable home folder or a USB Flash Drive for the Launch List.",
    "5. Screen Resolution at least 800 pixel width and 600 pixel height.",
};
inline constexpr std::array<const char*, 3> kFrame0HelpNeeds = {
    "1. A desktop with X11.",
    "2. Qt 6 runtime libraries 6.2 or higher.",
    "3. Screen Resolution at least 800/600.",
};
inline constexpr std::array<const char*, 3> kFrame0PortableHolds = {
    "1. Orbilo.bin with the Qt 6 libraries it needs.",
    "2. Everything else it needs, to run as it is from any folder.",
    "3. This Help Program : Help/OrbiloHelp.bin",
};
// A single line naming both ways, make run and make portable, which kInstallationBody1 also gives.
inline constexpr const char* kFrame0Install =
    "From source :  make run   (installs the Debian packages it needs).     Portable :  make portable  and copy build/Orbilo-portable/ anywhere.";

// Eleven lines. Indexes 0, 2, 5 and 8 end with ':' and read as headings over the lines after them,
// and indexes 9 and 10 carry their own step numbers.
inline constexpr std::array<const char*, 11> kFrame1Lines = {
    "Stand Alone :",
    "If system meets the requirements (see 'Installation' Topic) these programs need neither installation nor the other to be in the machine to run.",
    "Work In Harmony :",
    "Help can be viewed from within Orbilo by clicking '? | Help' after first run of both the programs, Orbilo and OrbiloHelp.",
    "It will not matter where these programs are saved. They can be in different folders. If on a Removable Media, both must be on the same Media.",
    "To Keep Harmony :",
    "Programs do not run if the program file names changed.",
    "Programs will not work in harmony if path of the programs changed by renaming or moving the folders those contains the programs or any folder on their path.",
    "If Orbilo and OrbiloHelp do not work in Harmony :",
    "1. Rename the program files to their original names if renamed.",
    "2. Run both the program once by double clicking on their file names in Windows Explorer.",
};
// Ten features, each one string with no number, unlike the frame 0 lists.
inline constexpr std::array<const char*, 10> kFrame3Lines = {
    "Opens Programs, Files, Folders and Web Sites.",
    "Select and open Program or File browsing Drives and Directory.",
    "Open any Program, File, Folder or Web Site by typing complete path or URL.",
    "Dial a telephone typing phone number (if your telephone is connected to computers Modem.",
    "Add Programs, Files, Folders and Web Site in Launch List setting a short Launch Name for each and open from Launch List by typing related Launch Name.",
    "Browse internet by typing URLs in Orbilo. You can type shorter URLs if the site URL starts with 'http://www.' and ends with '.com', '.net', '.org' or '.gov'.",
    "Orbilo Runs From USB Flash Drives.",
    "Orbilo recognizes it's own Drive while running from Removable Media even though the Drive Letter may be different in different machine.",
    "If used from a Removable Media, Programs, Files and Folders of that Media can be added to Launch List and can be opened in any machine by typing related Launch Name.",
    "Web sites, if added to Launch List while Orbilo runs from Removable Media, can be opened in any machine (with any Browser set as Default) by typing related Launch Name. An easy way to carry Browser Neutral Favorites or Bookmarks in your pocket.",
};
// Its last two lines are numbered 1 and 2 inside the strings, and index 5 introduces them. The '/'
// rule they give is the Short URL row of kTypeRows.
inline constexpr std::array<const char*, 8> kFrame7Lines = {
    "Using Orbilo you can run a Program or open a  File, Folder or Web Page or send an email using Default Programs or dial a telephone if your telephone connected to Modem. ",
    "These tasks are accomplished by typing an 'Instruction' for the task in the main Text box and pressing 'Enter' key in the Keyboard.",
    "All 'Instructions' consists of a 'Code' and a 'Command' of  'Associated Type'. In Instructions there should have no space between Code and Command.",
    "All Code is a combination of 2 Characters.",
    "If 2nd character is not a \"/\" (Forward Slash) then 1st character identifies the Item (Program, File, Web Site etc.) and 2nd character identifies the type (Complete Path, Launch Name, Predefined etc) of the Command.",
    "\"/\" (Forward Slash) as 2nd character of the Code identifies the Command as a short web site URL. It tells Orbilo to complete the URL in following way :",
    "1. Add \"http://www.\" at the begining of the Command.",
    "2. Add at the end of the Command whatever is meant by the 1st character of the Code.",
};

// Title, note and four steps for the setup picture. kRemovableBody1 and kRemovableBody3 refer to
// these steps by their place, so reordering them changes what those texts mean.
inline constexpr const char* kFrame2Title = "To Setup :";
inline constexpr const char* kFrame2SameMachine = "Steps descibed here must be taken in the same machine.";
inline constexpr std::array<const char*, 4> kFrame2Steps = {
    "1. Run the program from a fixed Hard Drive in case you did not use it before.",
    "2. Close the program if it is running.",
    "3. Copy the program file 'Orbilo.exe' on the Removable Media.",
    "4. Run the program from the Removable Media.",
};
inline constexpr const char* kFrame2Bottom =
    "The program will run from this Media on any Windows machine if the machine meets the  reuirements. If you want to use the program only from this Media then after setup on the Media you can delete the folder containing the program from your Hard Drive.";

inline constexpr const char* kPreferencesPictureName = "Preferences";
inline constexpr const char* kFrame4OnTopTitle = "Always On Top";
inline constexpr std::array<const char*, 3> kFrame4OnTop = {
    "If checked, Orbilo will stay on top of other programs.",
    "Uncheck the box if you do not want it.",
    "Always On Top feature becomes temporarily disabled if any window of Orbilo is visible other than the main window and Add URL window.",
};
inline constexpr const char* kFrame4StartTitle = "Start With Windows :";
inline constexpr const char* kFrame4Start = "If checked, Orbilo will start when Windows starts. Uncheck the box if you do not want it.";
inline constexpr const char* kFrame4AddUrlTitle = "Show Add  URL At Start :";
inline constexpr const char* kFrame4AddUrl = "If checked, will show 'Add URL' box when Orbilo starts. Uncheck the box if you do not want it.";

// The reference card of Codes: sub-frame 0 the Code characters, sub-frame 1 the predefined names.
inline constexpr const char* kFrame8FirstChar = "1st Character of Code :";
inline constexpr const char* kFrame8SecondChar = "2nd Character of Code :";
// One row of a Code table: key is the character or sign as shown, and meaning is what it stands
// for.
struct CodeRow {
    const char* key;
    const char* meaning;
};
// rows points at one of the row arrays below, and count is that array's length, written by hand. A
// count above the length would read past the array's end, and one below would hide rows.
// captionLine2 is empty when the table has one caption line.
struct CodeTable {
    const char* caption;
    const char* captionLine2;
    const CodeRow* rows;
    int count;
};
// Item letters for the first character of a Code. 't' is here as Telephone and also in kSuffixRows
// as '.tv'; kSuffixRows' second caption line limits its letters to use before a '/'.
inline constexpr CodeRow kItemRows[] = {{"d", "Directory/Folder"}, {"e", "Email Address"}, {"f", "File"},
    {"p", "Program"}, {"r", "Korrin's Program"}, {"t", "Telephone Number**"}, {"w", "Web Address (URL)"}};
inline constexpr CodeRow kSuffixRows[] = {{"c", ".com"}, {"g", ".gov"}, {"i", ".info"}, {"n", ".net"},
    {"o", ".org"}, {"t", ".tv"}};
// The four second characters; '. (dot)' is the one that kCodePage6 and kCodePage9 explain.
inline constexpr CodeRow kTypeRows[] = {{"= (equal)", "Complete"}, {"- (dash)", "Launch Name"},
    {". (dot)", "Predefined"}, {"/ (forward slash)", "Short URL"}};
inline constexpr CodeRow kPrefixRows[] = {{": (colon)", "http://"}, {"; (semicolon)", "http://www."}};
// The counts 7, 6, 4 and 2 equal the lengths of kItemRows, kSuffixRows, kTypeRows and kPrefixRows.
// Changing a row array means changing its count here.
inline constexpr CodeTable kCodeTables[] = {
    {"Indicates Item Of Command", "", kItemRows, 7},
    {"Indicate A Substitute Text", "(if used before a '/')", kSuffixRows, 6},
    {"Indicates Type of Command", "", kTypeRows, 4},
    {"Indicate A Substitute Text", "(if used after 'w')", kPrefixRows, 2},
};
// Footnote for the '**' that ends the Telephone row of kItemRows.
inline constexpr const char* kTelephoneNote =
    "**Calling Telephone using this program is not free. Telephone Company will charge you as usual.";
inline constexpr const char* kFrame8SpecialFolders = "Special Folders Commands :";
// The same 16 names as kCodePage7, here in alphabetical order.
inline constexpr std::array<const char*, 16> kFrame8FolderNames = {
    "AllUsersDesktop", "AllUsersPrograms", "AllUsersStartMenu", "AllUsersStartup", "Desktop", "Favorites", "Fonts",
    "MyDocuments", "NetHood", "PrintHood", "Programs", "Recent", "SendTo", "StartMenu", "Startup", "Templates"};
inline constexpr const char* kFrame8ControlPanel = "Control Panel Commands :";
// The same 18 names, in the same order, as kCodePage8.
inline constexpr std::array<const char*, 18> kFrame8AppletNames = {
    "Accessibility", "AddNewPrinter", "AddRemove", "Appearance", "BackGround", "ControlPanel", "DateTime",
    "DesktopSettings", "Internet", "Joystick", "Keyboard", "Modem", "Mouse", "Multimedia", "Printers",
    "Regional", "Screensaver", "System"};
inline constexpr const char* kFrame8Email = "Email Commands :";
inline constexpr const char* kFrame8Programs = "Korrin's Program Names: :";
inline constexpr const char* kFrame8ProgramsText = "Korrin's all Program names.";
// clang-format on

}  // namespace orbilo::help::texts
