// The Add To List and Open boxes' rules through a recording form: the option change in both
// modes, the drive and folder lists, the add checks and their reactions, Open, the remembered
// folder, and the running-program picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "FakeServices.h"
#include "core/Context.h"
#include "core/MessageSink.h"
#include "core/Texts.h"
#include "dialogs/BrowseBox.h"
#include "interpreter/InstructionBox.h"

namespace orbilo::test {
namespace {

// Every control as the rules last set it.
struct RecordingForm : BrowseFormView {
    // Keeps the drive captions and the selected index as last shown; a refused volume change must
    // leave drive at its previous index, which the not-ready case checks against 0.
    void ShowDrives(const std::vector<std::string>& captions, int selected) override {
        drives = captions;
        drive = selected;
    }
    // Rows run from the root down through the current folder's ancestors, then its subfolders;
    // currentRow is the index of the folder now entered, and RowOf searches these rows by their
    // text.
    void ShowFolders(const std::vector<FolderRow>& shown, int current) override {
        rows = shown;
        currentRow = current;
    }
    // Each refill of the file list bumps fileReads, so a case can tell whether the rules reread
    // the folder: a refused drive leaves the count alone, while a sibling or listed-path message
    // raises it.
    void ShowFiles(const std::vector<std::string>& names) override {
        files = names;
        ++fileReads;
    }
    void SetOption(int index) override { option = index; }
    void SetFileListEnabled(bool enabled) override { fileListEnabled = enabled; }
    void SetFindPathEnabled(bool enabled) override { findPathEnabled = enabled; }
    void SetPathText(const std::string& text) override { path = text; }
    void SetNameText(const std::string& text) override { name = text; }
    // Disabling the name box also drops the focus it held, so a later check of focus never sees
    // "TextAddName" on a box that can no longer take it.
    void SetNameEnabled(bool enabled) override {
        nameEnabled = enabled;
        if (!enabled && focus == "TextAddName") focus.clear();
    }
    // Focus is taken only while the name box is enabled, so an expected focus of "TextAddName"
    // also proves the rules enabled the box before focusing it.
    void FocusName() override {
        if (nameEnabled) focus = "TextAddName";
    }
    void FocusPictureNo() override { focus = "PictureNo"; }
    void SetAddEnabled(bool enabled) override { addEnabled = enabled; }
    void SetOpenEnabled(bool enabled) override { openEnabled = enabled; }
    void ShowAddedInfo(const std::string& text) override { addedInfo = text; }
    void HideAddedInfo() override { addedInfo.clear(); }
    void StartPicking() override { picking = true; }
    void EndPicking() override { picking = false; }

    // The -1 indices mark a list or option that no rule has set yet; the enabled flags start at
    // the value opposite to what most rules set, so a missing call shows up as a mismatch.
    std::vector<std::string> drives;
    int drive = -1;
    std::vector<FolderRow> rows;
    int currentRow = -1;
    std::vector<std::string> files;
    int fileReads = 0;
    int option = -1;
    bool fileListEnabled = true;
    bool findPathEnabled = true;
    std::string path;
    std::string name;
    bool nameEnabled = false;
    std::string focus;
    bool addEnabled = false;
    bool openEnabled = false;
    std::string addedInfo;
    bool picking = false;
};

// Answers every message with Ok and never asks to end, keeping ids, plain texts with their
// endings, and bug reports in call order so a case can compare whole sequences.
struct RecordingSink : MessageSink {
    MessageAnswer Show(MessageId id) override {
        shown.push_back(id);
        return MessageAnswer::Ok;
    }
    MessageAnswer ShowPlain(const std::string& text, PlainEnding ending) override {
        plain.push_back(text);
        endings.push_back(ending);
        return MessageAnswer::Ok;
    }
    void ReportBug(const std::string& procedureName) override { bugs.push_back(procedureName); }
    bool EndRequested() const override { return false; }

    std::vector<MessageId> shown;
    std::vector<std::string> plain;
    std::vector<PlainEnding> endings;
    std::vector<std::string> bugs;
};

// Holds the instruction text that LaunchActions reads and writes; focusing it does nothing.
struct FakeInstructionBox : InstructionBox {
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    void Focus() override {}
    std::string text;
};

// A removable volume mounted below the fixed root, used both as a drive root and as a folder path.
constexpr const char* kStick = "/media/ann/STICK";

class BrowseBoxTest : public testing::Test {
  protected:
    // Builds the fake computer: a fixed root and a removable stick, the folder tree with one
    // hidden folder, and in apps two numbered .bin files, a program without an extension, a
    // document and a hidden file.
    BrowseBoxTest() {
        FakeFileSystem& fs = computer.fileSystem;
        fs.AddDrive("/", static_cast<int>(DriveType::Fixed), "/");
        fs.AddDrive(kStick, static_cast<int>(DriveType::Removable), kStick);
        for (const char* folder :
             {"/", "/home", "/home/ann", "/home/ann/apps", "/home/ann/apps/sub", "/home/ann/.cache", "/media",
              "/media/ann", kStick, "/media/ann/STICK/Apps"}) {
            fs.AddFolder(folder);
        }
        fs.AddFile("/home/ann/apps/tool10.bin");
        fs.AddFile("/home/ann/apps/Tool2.bin");
        fs.AddFile("/home/ann/apps/setup");
        fs.MarkProgram("/home/ann/apps/setup");
        fs.AddFile("/home/ann/apps/Notes.txt");
        fs.AddFile("/home/ann/apps/.secret.bin");
        fs.AddFile("/media/ann/STICK/Apps/stick.bin");
        // With no remembered folder in play, the box starts here, which is why most cases begin in
        // apps.
        computer.system.currentDirectory = "/home/ann/apps";
        // The root is the program's own volume; the add-steps cases replace the upper-cased letter
        // to move it to the stick.
        ctx.location.MediaDriveLetter = "/";
        ctx.location.MediaDriveLetterUpper = "/";
        ctx.siblings.SiblingLast = 0;
        // tool10.bin is listed as a sibling, so trying to add it brings MessageFamilyProgram.
        ctx.siblings.SiblingPaths = {"/home/ann/apps/tool10.bin"};
    }

    // Loads the form and opens the box in the mode.
    void Open(Box mode) {
        // The form is loaded once per fixture; later calls only reopen the box in a mode, as
        // reopening the dialog would.
        if (!loaded) browse.Load(form);
        loaded = true;
        browse.Opened(mode);
    }
    // A missing row records a failure but lets the case go on with -1, so one wrong list does not
    // hide the other checks.
    int RowOf(const std::string& text) const {
        for (std::size_t i = 0; i < form.rows.size(); ++i) {
            if (form.rows[i].text == text) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no folder row " << text;
        return -1;
    }
    int FileOf(const std::string& name) const {
        for (std::size_t i = 0; i < form.files.size(); ++i) {
            if (form.files[i] == name) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no file " << name;
        return -1;
    }
    int DriveOf(const std::string& caption) const {
        for (std::size_t i = 0; i < form.drives.size(); ++i) {
            if (form.drives[i] == caption) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no drive " << caption;
        return -1;
    }
    // Mirrors a keystroke: the form holds the new text before the box hears of the change.
    void Type(const std::string& name) {
        form.name = name;
        browse.NameChange(name);
    }
    // Walks the folder list from the root down to the folder.
    void GoTo(const std::string& folder) {
        // Row 0 is always the root; each later part is looked up in the rows the previous change
        // showed. For "/home/ann/apps" the parts are "home" (1 to 5), "ann" (6 to 9) and "apps"
        // (10 to 14), where min() turns the missing final separator into the string's end; "/"
        // alone selects only the root.
        browse.FolderChange(0);
        std::size_t start = 1;
        while (start < folder.size()) {
            const std::size_t end = std::min(folder.find('/', start), folder.size());
            browse.FolderChange(RowOf(folder.substr(start, end - start)));
            start = end + 1;
        }
        ASSERT_EQ(browse.Folder(), folder);
    }
    // Picks the file in the current folder and types the Launch Name.
    void Pick(const std::string& file, const std::string& name) {
        browse.FileClick(FileOf(file));
        Type(name);
    }
    const LaunchGroup& Programs() const { return ctx.launchList[Group::Program]; }

    // Members are built in declaration order, so the context, fake computer, rules and actions
    // must stay above browse, which takes references to all of them.
    Context ctx;
    FakeServices computer;
    Services services = computer.Bind();
    RecordingForm form;
    RecordingSink sink;
    FakeInstructionBox instruction;
    ListRules rules{ctx.siblings, ctx.launchList, computer.fileSystem};
    LaunchActions actions{ctx.app, computer.shell, instruction};
    int closed = 0;
    int stripFocused = 0;
    // What the shell had been asked when the box was closed.
    std::size_t shellCallsAtClose = 0;
    // The close callback counts closures and notes how many shell calls had happened by then, so
    // the Open case can prove the box closed before anything ran; the second callback counts
    // returns of focus to the strip.
    BrowseBox browse{ctx.location,
                     ctx.files,
                     ctx.home,
                     ctx.settingsFile,
                     services,
                     rules,
                     actions,
                     sink,
                     BrowseHost{[this] {
                                    ++closed;
                                    shellCallsAtClose =
                                        computer.shell.started.size() + computer.shell.ran.size();
                                },
                                [this] { ++stripFocused; }}};
    bool loaded = false;
};

// Option 0 shows programs, option 1 every file and option 2 a folder. Hidden files never appear,
// letters sort without regard to case and numbers by value, so Tool2.bin comes before tool10.bin.
// Only the Add To List box puts the folder into the path box and enables the name for option 2.
TEST_F(BrowseBoxTest, OptionChangeSetsPatternPickerListsAndBoxesInBothModes) {
    const struct {
        Box mode;
        int option;
        std::vector<std::string> files;
        bool findPath;
        bool fileList;
        std::string path;
        bool nameEnabled;
        std::string focus;
    } cases[] = {
        {Box::AddToList, 0, {"setup", "Tool2.bin", "tool10.bin"}, true, true, "", false, ""},
        {Box::AddToList, 1, {"Notes.txt", "setup", "Tool2.bin", "tool10.bin"}, false, true, "", false, ""},
        {Box::AddToList,
         2,
         {"setup", "Tool2.bin", "tool10.bin"},
         false,
         false,
         "/home/ann/apps",
         true,
         "TextAddName"},
        {Box::Open, 0, {"setup", "Tool2.bin", "tool10.bin"}, true, true, "", false, ""},
        {Box::Open, 1, {"Notes.txt", "setup", "Tool2.bin", "tool10.bin"}, false, true, "", false, ""},
        {Box::Open, 2, {"setup", "Tool2.bin", "tool10.bin"}, false, false, "", false, ""},
    };
    // Each case reopens the box and clears focus, so the focus seen afterwards comes from
    // OptionChange alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << BoxIndex(c.mode) << " option " << c.option);
        Open(c.mode);
        form.focus.clear();
        browse.OptionChange(c.option);
        EXPECT_EQ(browse.State().WhatToAdd, c.option);
        EXPECT_EQ(form.files, c.files);
        EXPECT_EQ(form.findPathEnabled, c.findPath);
        EXPECT_EQ(form.fileListEnabled, c.fileList);
        EXPECT_EQ(form.path, c.path);
        EXPECT_EQ(form.nameEnabled, c.nameEnabled);
        EXPECT_EQ(form.focus, c.focus);
        // Open stays disabled in every case because no file has been clicked.
        EXPECT_FALSE(form.openEnabled);
    }
}

TEST_F(BrowseBoxTest, OpeningSelectsTheModesOptionAndEmptiesTheBoxes) {
    Open(Box::AddToList);
    browse.OptionChange(2);
    Type("Apps");
    // The confirmation is filled by hand so the check below proves that Opened hides it.
    form.addedInfo = "Folder Added To List : Click To Hide";

    // The Open box selects option 1, the Add To List box option 0, each time it opens.
    browse.Opened(Box::Open);
    EXPECT_EQ(form.option, 1);
    EXPECT_EQ(browse.State().WhatToAdd, 1);
    EXPECT_EQ(form.path, "");
    EXPECT_EQ(form.name, "");
    EXPECT_FALSE(form.addEnabled);
    EXPECT_EQ(form.addedInfo, "");

    browse.Opened(Box::AddToList);
    EXPECT_EQ(form.option, 0);
    EXPECT_TRUE(form.findPathEnabled);
}

// A "+" marks the root, each ancestor and the current folder, a "-" each subfolder, so currentRow
// 3 is apps. Drive captions join a name with its type, and CurrentFolder keeps a trailing
// separator that Folder() drops.
TEST_F(BrowseBoxTest, ListsShowAncestorsSubfoldersAndTheVolumesWithTheirTypes) {
    Open(Box::AddToList);
    std::vector<std::string> rows;
    for (const FolderRow& row : form.rows) rows.push_back(row.text + (row.open ? "+" : "-"));
    EXPECT_EQ(rows, (std::vector<std::string>{"/+", "home+", "ann+", "apps+", "sub-"}));
    EXPECT_EQ(form.currentRow, 3);
    EXPECT_EQ(form.drives, (std::vector<std::string>{"/ (Fixed disk)", "STICK (Removable)"}));
    EXPECT_EQ(form.drive, 0);
    EXPECT_EQ(browse.State().CurrentFolder, "/home/ann/apps/");

    browse.FolderChange(RowOf("sub"));
    EXPECT_EQ(browse.Folder(), "/home/ann/apps/sub");
    browse.FolderChange(0);
    EXPECT_EQ(browse.Folder(), "/");
    EXPECT_EQ(browse.State().CurrentFolder, "/");
    // Hidden folders are not offered.
    browse.FolderChange(RowOf("home"));
    browse.FolderChange(RowOf("ann"));
    for (const FolderRow& row : form.rows) EXPECT_NE(row.text, ".cache");
}

// The folder option gives paths without a trailing separator, except the root, which stays "/"; an
// add with it goes to the Folder group.
TEST_F(BrowseBoxTest, FolderOptionKeepsTheRootsSeparatorAndNoTrailingOneElsewhere) {
    Open(Box::AddToList);
    browse.OptionChange(2);
    EXPECT_EQ(form.path, "/home/ann/apps");
    browse.FolderChange(0);
    EXPECT_EQ(form.path, "/");
    Type("Root");
    browse.AddClick();
    ASSERT_EQ(ctx.launchList[Group::Folder].Count(), 1);
    EXPECT_EQ(std::string(ctx.launchList[Group::Folder].PathAt(0)), "/");
    EXPECT_EQ(form.addedInfo, texts::kFolderAddedInfo);
}

TEST_F(BrowseBoxTest, AddStepsRefuseOrAddWithTheirReactions) {
    const struct {
        const char* name;
        bool removable;
        bool machineFileMissing;
        std::string folder;  // browsed to first
        std::string file;    // picked there
        int option;
        std::string launchName;
        std::vector<MessageId> messages;
        std::vector<std::string> plain;
        bool added;
        std::string nameAfter;
    } cases[] = {
        {"fixed mode refuses a removable volume",
         false,
         false,
         "/media/ann/STICK/Apps",
         "stick.bin",
         0,
         "Stick",
         {},
         {texts::kRefusalNotFixedDisk},
         false,
         "Stick"},
        {"removable mode without a home machine refuses this computer",
         true,
         true,
         "/home/ann/apps",
         "setup",
         0,
         "Setup",
         {},
         {texts::kRefusalNoHomeMachine},
         false,
         "Setup"},
        {"removable mode accepts anything on its own volume",
         true,
         true,
         "/media/ann/STICK/Apps",
         "stick.bin",
         0,
         "Stick",
         {},
         {},
         true,
         ""},
        {"a sibling program",
         false,
         false,
         "/home/ann/apps",
         "tool10.bin",
         0,
         "Ten",
         {MessageId::MessageFamilyProgram},
         {},
         false,
         "Ten"},
        {"a path listed already",
         false,
         false,
         "/home/ann/apps",
         "Tool2.bin",
         0,
         "Two",
         {MessageId::MessagePathAlreadyListed},
         {},
         false,
         "Two"},
        {"a name listed already in other capitals",
         false,
         false,
         "/home/ann/apps",
         "setup",
         0,
         "tool TWO",
         {MessageId::MessageNameAlreadyListed},
         {},
         false,
         ""},
        {"a listed path in other capitals is another path",
         false,
         false,
         "/home/ann/apps",
         "setup",
         0,
         "Setup",
         {},
         {},
         true,
         ""},
        {"a program chosen with the File option goes to the Program group",
         false,
         false,
         "/home/ann/apps",
         "setup",
         1,
         "Setup",
         {},
         {},
         true,
         ""},
    };
    // Each case starts from an empty list holding "Tool Two" at Tool2.bin and "Other" at SETUP, so
    // a successful add is the third program at index 2. "tool TWO" clashes with "Tool Two" because
    // names compare without case, while setup is not SETUP because paths compare with it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Context fresh;
        ctx.launchList = fresh.launchList;
        ctx.launchList[Group::Program].Append("Tool Two", "/home/ann/apps/Tool2.bin");
        ctx.launchList[Group::Program].Append("Other", "/home/ann/apps/SETUP");
        ctx.location.RemovableMode = c.removable;
        // The launcher compares drive letters upper-cased, as on Windows.
        ctx.location.MediaDriveLetterUpper = c.removable ? "/MEDIA/ANN/STICK" : "/";
        ctx.home.MachineFileMissing = c.machineFileMissing;
        // A fresh sink and focus count keep each case's reactions apart from the previous one's.
        sink = RecordingSink();
        stripFocused = 0;

        Open(Box::AddToList);
        browse.OptionChange(c.option);
        GoTo(c.folder);
        // Taken after browsing, so only reads caused by the pick and the add are counted.
        const int readsBefore = form.fileReads;
        Pick(c.file, c.launchName);
        browse.AddClick();

        EXPECT_EQ(sink.shown, c.messages);
        EXPECT_EQ(sink.plain, c.plain);
        EXPECT_EQ(Programs().Count(), c.added ? 3 : 2);
        EXPECT_EQ(form.name, c.nameAfter);
        EXPECT_EQ(stripFocused, c.added ? 1 : 0);
        if (c.added) {
            EXPECT_EQ(std::string(Programs().PathAt(2)), c.folder + "/" + c.file);
            EXPECT_EQ(form.addedInfo, texts::kProgramAddedInfo);
            EXPECT_EQ(form.path, "");
        } else {
            EXPECT_EQ(form.addedInfo, "");
        }
        if (!c.plain.empty()) {
            // A refused drive changes nothing on the form; the want of a home machine makes
            // Remember My Computer usable once its message is closed.
            EXPECT_EQ(form.path, c.folder + "/" + c.file);
            // A plain refusal must not refill the file list; its ending tells whether Remember My
            // Computer becomes usable when the message closes.
            EXPECT_EQ(form.fileReads, readsBefore);
            EXPECT_EQ(sink.endings.at(0),
                      c.machineFileMissing ? PlainEnding::EnableRemember : PlainEnding::None);
        }
        // Sibling and listed-path messages reread the folder; a name clash instead empties the
        // name and gives it focus again.
        const bool reread = !c.messages.empty() && c.messages[0] != MessageId::MessageNameAlreadyListed;
        if (reread) {
            EXPECT_GT(form.fileReads, readsBefore);
        }
        if (!c.messages.empty() && c.messages[0] == MessageId::MessageNameAlreadyListed) {
            EXPECT_EQ(form.focus, "TextAddName");
        }
    }
}

// Clicking a program enables the name but not Add; Enter with an empty name adds nothing and shows
// no message.
TEST_F(BrowseBoxTest, EnterAddsOnlyWithANameAndTheAddButtonFollowsTheName) {
    Open(Box::AddToList);
    browse.FileClick(FileOf("setup"));
    EXPECT_TRUE(form.nameEnabled);
    EXPECT_FALSE(form.addEnabled);
    browse.NameEnter();
    EXPECT_EQ(Programs().Count(), 0);
    EXPECT_TRUE(sink.shown.empty());

    Type("S");
    EXPECT_TRUE(form.addEnabled);
    Type("");
    EXPECT_FALSE(form.addEnabled);
    // Spaces around the name are neither trimmed nor rejected.
    Type("  Setup  ");
    browse.NameEnter();
    ASSERT_EQ(Programs().Count(), 1);
    // The Launch Name is kept exactly as typed.
    EXPECT_EQ(std::string(Programs().NameAt(0)), "  Setup  ");
}

// Programs go through started and documents through ran. A started path is one shell word in
// single quotes, each embedded quote written as '\'' , so "it's.bin" becomes 'it'\''s.bin'.
TEST_F(BrowseBoxTest, OpenClosesTheBoxFirstThenRunsAProgramOrOpensADocument) {
    computer.fileSystem.AddFolder("/home/ann/My Apps");
    computer.fileSystem.AddFile("/home/ann/My Apps/it's.bin");
    const struct {
        std::string folder;
        std::string file;
        std::vector<std::string> started;
        std::vector<std::string> ran;
    } cases[] = {
        {"/home/ann/apps", "setup", {"/home/ann/apps/setup"}, {}},
        {"/home/ann/apps", "Notes.txt", {}, {"/home/ann/apps/Notes.txt"}},
        // A program path is one word of the command line, spaces and quotes included.
        {"/home/ann/My Apps", "it's.bin", {"'/home/ann/My Apps/it'\\''s.bin'"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Shell records and the close count are cleared so each case sees only its own open.
        computer.shell.started.clear();
        computer.shell.ran.clear();
        closed = 0;
        Open(Box::Open);
        GoTo(c.folder);
        EXPECT_FALSE(form.openEnabled);
        browse.FileClick(FileOf(c.file));
        EXPECT_TRUE(form.openEnabled);
        // Even with a file clicked, the Open box leaves the path box empty.
        EXPECT_EQ(form.path, "") << "the Open box shows no path";
        const int reads = form.fileReads;
        browse.OpenClick();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(shellCallsAtClose, 0u);
        EXPECT_EQ(computer.shell.started, c.started);
        EXPECT_EQ(computer.shell.ran, c.ran);
        // After opening, the file list is refilled and Open is disabled again until the next
        // click.
        EXPECT_GT(form.fileReads, reads);
        EXPECT_FALSE(form.openEnabled);
    }
}

// A folder change drops the clicked file, so a later Open click neither closes the box nor runs
// anything.
TEST_F(BrowseBoxTest, InTheOpenBoxAFolderChangeDisablesOpenUntilAFileIsClicked) {
    Open(Box::Open);
    browse.FileClick(FileOf("Notes.txt"));
    EXPECT_TRUE(form.openEnabled);
    browse.FolderChange(RowOf("sub"));
    EXPECT_FALSE(form.openEnabled);
    browse.OpenClick();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(computer.shell.ran.empty());
}

// With Run failing, opening the document shows the start-error message, and the box has still been
// closed once.
TEST_F(BrowseBoxTest, AFailedOpenShowsTheLaunchActionsMessageAfterTheBoxClosed) {
    computer.shell.FailOn("Run");
    Open(Box::Open);
    browse.FileClick(FileOf("Notes.txt"));
    browse.OpenClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sink.shown, std::vector<MessageId>{MessageId::MessageProgramStartError});
}

// A volume that does not answer brings MessageDriveNotReady and puts everything back: the selected
// drive, the folder, the rows and the drive type stay those of the fixed root.
TEST_F(BrowseBoxTest, AVolumeThatIsNotReadyLeavesTheListsOnThePreviousVolume) {
    Open(Box::AddToList);
    computer.fileSystem.MarkNotAnswering(kStick);
    const std::vector<FolderRow> rowsBefore = form.rows;
    browse.DriveChange(DriveOf("STICK (Removable)"));
    EXPECT_EQ(sink.shown, std::vector<MessageId>{MessageId::MessageDriveNotReady});
    EXPECT_EQ(form.drive, 0);
    EXPECT_EQ(browse.Folder(), "/home/ann/apps");
    EXPECT_EQ(form.rows.size(), rowsBefore.size());
    EXPECT_EQ(ctx.home.BrowseDriveType, DriveType::Fixed);
}

// With folder listing failing, entering locked leaves the current folder and rows as they were and
// shows no message; "sub" stays last because it sorts after "locked".
TEST_F(BrowseBoxTest, AFolderThatCannotBeReadIsListedAndEnteringItChangesNothing) {
    Open(Box::AddToList);
    computer.fileSystem.AddFolder("/home/ann/apps/locked");
    GoTo("/home/ann/apps");
    computer.fileSystem.FailOn("ListFolder");
    browse.FolderChange(RowOf("locked"));
    EXPECT_EQ(browse.Folder(), "/home/ann/apps");
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(form.rows.back().text, "sub");
}

// A fixed-disk folder is both the state's folder to remember and the one the settings file will
// write; moving to the stick empties both.
TEST_F(BrowseBoxTest, OnlyAFixedDiskFolderIsRememberedForTheNextStart) {
    Open(Box::AddToList);
    EXPECT_EQ(browse.State().FolderToRemember, "/home/ann/apps");
    EXPECT_EQ(ctx.settingsFile.RememberedFolderToWrite, "/home/ann/apps");

    browse.DriveChange(DriveOf("STICK (Removable)"));
    EXPECT_EQ(browse.Folder(), kStick);
    EXPECT_EQ(ctx.home.BrowseDriveType, DriveType::Removable);
    EXPECT_EQ(browse.State().FolderToRemember, "");
    EXPECT_EQ(ctx.settingsFile.RememberedFolderToWrite, "");
}

// In fixed mode a remembered folder that still exists is the start; one that has vanished falls
// back to the current directory, and removable mode ignores the remembered folder.
TEST_F(BrowseBoxTest, TheRememberedFolderIsTheStartAndAVanishedOneFallsBackToTheCurrentFolder) {
    const struct {
        bool removable;
        std::string remembered;
        std::string start;
    } cases[] = {
        {false, "/home/ann/apps/sub", "/home/ann/apps/sub"},
        {false, "/home/ann/gone", "/home/ann/apps"},
        {true, "/home/ann/apps/sub", "/home/ann/apps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        ctx.location.RemovableMode = c.removable;
        ctx.settingsFile.RememberedFolder = c.remembered;
        // An empty host means no close or focus callbacks in this box.
        BrowseBox fresh{ctx.location, ctx.files, ctx.home, ctx.settingsFile, services, rules,
                        actions,      sink,      {}};
        fresh.Load(form);
        fresh.Opened(Box::AddToList);
        EXPECT_EQ(fresh.Folder(), c.start);
        EXPECT_EQ(fresh.State().CurrentFolder, c.start + "/");
    }
}

// The window under the pointer belongs to process 4242, whose executable lives on the stick; a
// tick samples the window and the release fills the path box, enables the name and focuses it.
TEST_F(BrowseBoxTest, PickerPutsTheProgramOfTheWindowUnderThePointerIntoThePathBox) {
    computer.system.windowOwners[0x400001] = 4242;
    computer.management.executables[4242] = "/media/ann/STICK/Apps/stick.bin";
    Open(Box::AddToList);

    browse.PickPress();
    EXPECT_TRUE(form.picking);
    computer.system.windowUnderPointer = 0x400001;
    browse.PickTick();
    // A press while already picking neither restarts nor ends the pick.
    browse.PickPress();  // a second press while picking changes nothing
    EXPECT_TRUE(browse.Picking());
    browse.PickRelease();
    EXPECT_FALSE(form.picking);
    EXPECT_EQ(form.path, "/media/ann/STICK/Apps/stick.bin");
    EXPECT_TRUE(form.nameEnabled);
    EXPECT_EQ(form.focus, "TextAddName");
    EXPECT_EQ(ctx.home.PickedDriveType, DriveType::Removable);

    // The picked path's own drive type decides the add, and is forgotten afterwards.
    Type("Stick");
    browse.AddClick();
    EXPECT_EQ(sink.plain, std::vector<std::string>{texts::kRefusalNotFixedDisk});
    EXPECT_FALSE(ctx.home.PickedDriveType.has_value());
}

// Releasing before any tick, a window owned by process 0, or a process without an executable each
// bring MessageExecutableNotFound; when processes cannot be asked at all, a bug report naming
// FindExecutableUp replaces the message.
TEST_F(BrowseBoxTest, PickerFindsNothingOrFailsWithItsOwnMessages) {
    const struct {
        const char* name;
        bool tick;
        std::int64_t owner;
        std::string executable;
        bool managementDown;
        std::vector<MessageId> shown;
        std::vector<std::string> bugs;
    } cases[] = {
        {"released before the first tick",
         false,
         4242,
         "/usr/bin/xterm",
         false,
         {MessageId::MessageExecutableNotFound},
         {}},
        {"a window without a process", true, 0, "", false, {MessageId::MessageExecutableNotFound}, {}},
        {"a process without an executable",
         true,
         4242,
         "",
         false,
         {MessageId::MessageExecutableNotFound},
         {}},
        {"the processes cannot be asked", true, 4242, "/usr/bin/xterm", true, {}, {"FindExecutableUp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink = RecordingSink();
        // One window id is mapped to the case's owner, and process 4242 to its executable, before
        // the box is opened.
        computer.system.windowUnderPointer = 0x400002;
        computer.system.windowOwners = {{0x400002, c.owner}};
        computer.management.executables = {{4242, c.executable}};
        computer.management.unavailable = c.managementDown;
        Open(Box::AddToList);
        // A file is clicked first so the check below can prove a failed pick leaves the earlier
        // path in place.
        browse.FileClick(FileOf("setup"));
        browse.PickPress();
        if (c.tick) browse.PickTick();
        browse.PickRelease();
        EXPECT_EQ(sink.shown, c.shown);
        EXPECT_EQ(sink.bugs, c.bugs);
        EXPECT_EQ(form.path, "/home/ann/apps/setup") << "the path box keeps what it had";
        EXPECT_FALSE(form.picking);
    }
}

// Cancel closes the box and ends a pick that is still running, both on the form and in the box.
TEST_F(BrowseBoxTest, CancelClosesTheBoxAndEndsAPickInProgress) {
    Open(Box::AddToList);
    browse.PickPress();
    browse.CancelClick();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(form.picking);
    EXPECT_FALSE(browse.Picking());
}

TEST_F(BrowseBoxTest, ResettingTheFileListIgnoresItsClicksAndTheConfirmationHidesOnClick) {
    Open(Box::AddToList);
    Pick("setup", "Setup");
    browse.AddClick();
    EXPECT_EQ(form.addedInfo, texts::kProgramAddedInfo);
    browse.AddedInfoClick();
    EXPECT_EQ(form.addedInfo, "");

    // A click raised while the rules refill the list does nothing.
    struct ClickingForm : RecordingForm {
        BrowseBox* box = nullptr;
        void ShowFiles(const std::vector<std::string>& names) override {
            RecordingForm::ShowFiles(names);
            if (box != nullptr) box->FileClick(0);
        }
    } clicking;
    BrowseBox other{ctx.location, ctx.files, ctx.home, ctx.settingsFile, services, rules, actions, sink, {}};
    clicking.box = &other;
    other.Load(clicking);
    other.Opened(Box::AddToList);
    EXPECT_EQ(clicking.path, "");
    EXPECT_FALSE(clicking.nameEnabled);
}

}  // namespace
}  // namespace orbilo::test
