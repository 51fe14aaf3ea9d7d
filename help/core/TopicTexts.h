// The texts of the topic pages that the window runs: the imitated main window's pages and the
// pages of the topics that show an imitation. Part of the help program's text catalogue.
#pragma once

namespace orbilo::help::texts {

// The texts stay whole, one line of a text a line, so that each can be found as the user reads it.
// clang-format off

inline constexpr const char* kMainPageHeading = "Details Frame";
inline constexpr const char* kMainPageBody =
    "Main window of Orbilo is shown above.\n"
    "\n"
    "In Orbilo, to launch an item, 'Instruction' should be typed in the Main Text Box.\n"
    "All Instruction is composed of two parts : a 2 character 'Code' and a 'Command'.\n"
    "Typing Instruction and pressing 'Enter' key in the Keyboard will launch the item.\n"
    "You can clear the Text box by double clicking on it or by pressing F12 key.\n"
    "\n"
    "To view Help on Code and Command or any other Topic please click on 'Show Topic' button.";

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
inline constexpr const char* kTextMainBody =
    "This is the main Text box.\n"
    "In this Text box you will type 'Code' and 'Command' and press 'Enter' key in the Keyboard to take desired action.\n"
    "\n"
    "Double clicking in this Text box will clear the box.\n"
    "\n"
    "For information on 'Code' and 'Command' please click on 'Show Topic' button and select 'Code and Command' Topic.";

inline constexpr const char* kBoxHeadings[7] = {
    "Add To List Button : +      Keyboard Key-F2",
    "Open Button : >      Keyboard Key-F3",
    "Open From List Button : L      Keyboard Key-F4",
    "Run Button : !      Keyboard Key-F5",
    "Preferences Button : P      Keyboard Key-F6",
    "Help Button : ?      Keyboard Key-F7",
    "Code List Button : C      Keyboard Key-F8",
};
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

inline constexpr const char* kAddToListBody1 =
    "'Add To List' button show\\hide this Add To List box shown above.\n"
    "\n"
    "    1. Select option at top to add a Program, File or a Folder.\n"
    "    2. Browse to destination Folder.\n"
    "    3. Select File or Program File. Skip this if adding a Folder.\n"
    "    4. Type a short Launch name of your choice in the Launch Name Text box.\n"
    "    5. Click 'Add' button or press 'Enter' key to add the selected item in the Launch List.\n"
    "You can try it above to find out how it works.";
inline constexpr const char* kAddToListBody2 =
    "In Orbilo, you can add a running program to your Launch List if the program window is open.\n"
    "\n"
    "To add a running program :\n"
    "    1. Left click on 'Find Program Path' button and hold the mouse button down.\n"
    "    2. Place the cursor on the program window that you want to add and release mouse button.\n"
    "\n"
    "Path of the program file should appear in the 'Program File To Add' Text box.\n"
    "    3. Type a Launch Name in 'Launch Name' Text box and click 'Add' button or press 'Enter' key.";
inline constexpr const char* kAddWebPageBody =
    "Add URL button show/hide Add URL box.\n"
    "\n"
    "    1. Drag URL from Web Browser's Address Bar and drop in 'Add URL' Text box.\n"
    "        You also can Type or paste from clipboard complete URL of a web page (including 'http://').\n"
    "    2. Type a short Launch Name of your choice in the Lanch Name Text box.\n"
    "        This Text box is enabled only if there is some content in the 'Add URL' Text box.\n"
    "    3. Press 'Enter' key or click on 'Add' button (enabled only if both Text boxes have contents).\n"
    "You can try it out by typing an URL in the Add URL Text box at the top.";
inline constexpr const char* kOpenFromListBody =
    "'Open From List' button show\\hide this Open From List box.\n"
    "Orbilo saves Launch List in 4 different catagory, Program, File, Folder and Web Site.\n"
    "A catagory will be shown in the Open From List box only if it's not empty.\n"
    "\n"
    "To open an item select Launch Name or Path and click 'Open' button in respective catagory.\n"
    "To remove an item select Name or Path of the item and click 'Remove From List' button.\n"
    "To rename an item select Name, click 'Rename', type a new name in the New Name box and press 'Enter' key or click 'OK' button. You can try removing or renaming now in above List.";

// clang-format on

}  // namespace orbilo::help::texts
