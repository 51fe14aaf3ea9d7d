// The help program's state, one struct per owner, gathered in HelpContext: what the start-up
// found, the message on show, the topic navigation and the imitations' demonstration state.
#pragma once

#include <string>
#include <vector>

namespace orbilo::help {

// Filled once by the entry routine; the launcher link is never re-read later.
struct StartState {
    std::string programName;   // "OrbiloHelp"
    std::string launcherName;  // "Orbilo"
    std::string versionText;   // "Version 2.0"
    std::string executableSuffix;
    std::string applicationTitle;

    std::string OwnFolder;  // the current directory at start, with a trailing separator
    std::string OwnFolderUpper;
    std::string OwnExePath;
    std::string DriveRoot;
    std::string DriveTypeName;  // "Unknown" … "RAMDisk", empty for another code
    bool RemovableMode = false;
    std::string WindowsFolder;

    bool LauncherNotRecorded = false;
    bool LauncherExeMissing = false;
    std::string LauncherExePath;
    std::string LauncherFolder;
    bool LauncherPresent = false;

    std::string NickName;
    std::string UserPic;
    std::string PicCaption;

    bool StartingUp = false;
};

// The message dialog's state while a message is on show; emptied when it is closed.
struct MessageState {
    std::string MessageID;
    std::string MessageHead;
    std::string MessageText;
    std::string ButtonKind;
    std::string InputKind;
};

// Which page of which topic is on show, and what the details frame offers.
struct NavState {
    int CurrentTopic = 0;
    int CurrentPage = 0;
    int NavMode = 0;  // 0 none, 1 Continue only, 2 both, 3 Go Back only
    int IntroFrameIndex = 10;
    std::string IntroFrameCaption;
    std::string Heading;
    std::string Body;
    std::string IntroMeUpper;  // the general picture's labels (frame 9)
    std::string IntroMeLower;
    bool TopicListShown = false;
};

struct OpenListGroup {
    std::vector<std::string> names;
    std::vector<std::string> paths;
    int selected = -1;
    bool renameOpen = false;
};

// What the user did to the imitations; it lives until the program ends and is never stored.
struct DemoState {
    bool AddUrlShown = false;
    int OpenMenuIndex = -1;
    int HelpPicIndex = 0;
    int BrowseOption = 0;  // 0 Program, 1 File, 2 Folder
    bool AddToListFirstShow = true;
    bool OpenFromListFirstShow = true;
    bool MainDemoDressed = false;
    OpenListGroup programs;
    OpenListGroup files;
};

struct HelpContext {
    StartState start;
    MessageState message;
    NavState nav;
    DemoState demo;
};

}  // namespace orbilo::help
