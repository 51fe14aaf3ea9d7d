// The list files across sessions: what each mode writes byte for byte, what the next start
// loads back, and that damaged or unreadable input never costs the user an item.
#include "core/Context.h"
#include "launchlist/LaunchListStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "FakeFileSystem.h"
#include "GroupItems.h"
#include "format/FileCommit.h"
#include "format/LineFormat.h"

namespace orbilo::test {
namespace {

// Every list file lives in this one folder; the commit in Session::Exit targets the same folder
// and refers to files by their bare names.
const std::string kDataFolder = "/data/Orbilo/";

// The path of a list file under the data folder, with the extension every list file uses; the
// failure name checked in the symbolic-link test is this file name without the folder.
std::string DataFile(const std::string& name) {
    return kDataFolder + name + ".Korrin";
}

struct Item {
    std::string name;
    std::string path;
};

// The expected bytes of a list file, spelled out by hand.
std::string Lines(std::initializer_list<Item> items) {
    std::string content;
    // Each item is quoted, separated by a comma and ended with CR LF; quotes inside a value are
    // not doubled, so the double-quote test spells out its bytes by hand.
    for (const Item& item : items) content += "\"" + item.name + "\",\"" + item.path + "\"\r\n";
    return content;
}

// Removable mode, the medium's root (a mount point or a drive letter) and whether this computer is
// the home machine.
struct Mode {
    bool removable = false;
    std::string media = "/";
    bool home = false;
};

// Fixed disk: not removable, media root "/", not the home machine.
const Mode kFixed{};

Context MakeContext(const Mode& mode, const SettingsFileState& settings) {
    Context ctx;
    ctx.location.RemovableMode = mode.removable;
    ctx.location.MediaDriveLetter = mode.media;
    ctx.home.HomeMachine = mode.home;
    ctx.settingsFile = settings;
    ctx.files.listProg = DataFile("ListProg");
    ctx.files.listFile = DataFile("ListFile");
    ctx.files.listFold = DataFile("ListFold");
    ctx.files.listWeb = DataFile("ListWeb");
    // The machine files are named only in removable mode, so on a fixed disk every item stays in
    // the List files.
    if (mode.removable) {
        ctx.files.machineProg = DataFile("MachineProg");
        ctx.files.machineFile = DataFile("MachineFile");
        ctx.files.machineFold = DataFile("MachineFold");
    }
    return ctx;
}

// One run of the launcher: loads at construction, saves on Exit the way the exit save does,
// the list files committed as one (the settings file is the state Exit returns).
struct Session {
    // Loading happens in the constructor, so each Session sees the files exactly as the previous
    // Session's Exit left them; headBytes limits how much of each list file a start reads into
    // memory.
    Session(FakeFileSystem& fileSystem, const Mode& mode, const SettingsFileState& settings,
            std::size_t headBytes = kListFileHeadBytes)
        : files(fileSystem),
          ctx(MakeContext(mode, settings)),
          store(ctx.location, ctx.files, ctx.home, ctx.settingsFile, ctx.launchList, fileSystem, headBytes) {
        store.Load();
    }
    LaunchGroup& operator[](Group group) { return ctx.launchList[group]; }
    SettingsFileState Exit() {
        // The two numbers become the saved Top and Left, which the first test checks.
        store.SaveCounts(1440, 2880);
        // Copied before the commit, so the returned counts are the planned ones even when the
        // commit fails.
        const SettingsFileState written = ctx.settingsFile;
        std::vector<CommitFile> planned;
        // The planned files are moved out of the store and passed by bare name, their new content
        // and the tail to keep behind it, so that all list files go through one commit.
        for (PlannedListFile& file : store.TakePlannedFiles()) {
            planned.push_back({files.GetFileName(file.path), std::move(file.content), std::move(file.tail)});
        }
        result = FileCommit(files, "/data/Orbilo").Commit(planned);
        // The store learns of success only when the commit went through; after a failed commit it
        // is not told.
        if (result.committed) store.Committed();
        return written;
    }

    FakeFileSystem& files;
    Context ctx;
    LaunchListStore store;
    CommitResult result;
};

SettingsFileState GoodSettings() {
    SettingsFileState settings;
    // readWhole marks a settings file read to its end, so the stored counts are trusted; the
    // counts themselves keep their default of -1 unless a test sets them.
    settings.readWhole = true;
    return settings;
}

class LaunchListStoreTest : public testing::Test {
  protected:
    // Any content will do: the file only has to exist so the existence test at load keeps the
    // item.
    void AddProgram(const std::string& path) { fileSystem.AddFile(path, "binary"); }

    FakeFileSystem fileSystem;
};

TEST_F(LaunchListStoreTest, FixedDiskProgramsComeBackInOrderAsExactlyThreeLines) {
    for (const char* path : {"/opt/tools/edit", "/usr/bin/gimp", "/opt/calc/calc"}) AddProgram(path);
    fileSystem.AddFolder("/home/ann/Documents");
    SettingsFileState settings = GoodSettings();
    {
        Session first(fileSystem, kFixed, settings);
        EXPECT_TRUE(first.ctx.launchList.AllEmpty());
        first[Group::Program].Append("Editor", "/opt/tools/edit");
        first[Group::Program].Append("Gimp", "/usr/bin/gimp");
        first[Group::Program].Append("Calc", "/opt/calc/calc");
        first[Group::Folder].Append("Docs", "/home/ann/Documents");
        first[Group::Web].Append("News", "https://news.example.org/");
        settings = first.Exit();
    }
    EXPECT_EQ(fileSystem.Content(DataFile("ListProg")),
              Lines({{"Editor", "/opt/tools/edit"}, {"Gimp", "/usr/bin/gimp"}, {"Calc", "/opt/calc/calc"}}));
    EXPECT_EQ(fileSystem.Content(DataFile("ListFold")), Lines({{"Docs", "/home/ann/Documents"}}));
    EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), Lines({{"News", "https://news.example.org/"}}));
    EXPECT_FALSE(fileSystem.HasFile(DataFile("ListFile")));  // an empty group writes nothing
    // Stored counts are the last index: three programs give 2, one item gives 0, and an empty
    // group gives -1.
    EXPECT_EQ(settings.ListProgLast, 2);
    EXPECT_EQ(settings.ListFoldLast, 0);
    EXPECT_EQ(settings.ListFileLast, -1);
    EXPECT_EQ(settings.ListWebLast, 0);
    EXPECT_EQ(settings.Top, 1440);
    EXPECT_EQ(settings.Left, 2880);

    Session second(fileSystem, kFixed, settings);
    EXPECT_EQ(Names(second[Group::Program]), (std::vector<std::string>{"Editor", "Gimp", "Calc"}));
    EXPECT_EQ(Paths(second[Group::Program]),
              (std::vector<std::string>{"/opt/tools/edit", "/usr/bin/gimp", "/opt/calc/calc"}));
    EXPECT_EQ(Names(second[Group::Folder]), std::vector<std::string>{"Docs"});
    EXPECT_EQ(Paths(second[Group::Web]), std::vector<std::string>{"https://news.example.org/"});
}

// Neither path exists in the file system, yet both load: web items skip the existence test that
// drops missing files from the other groups.
TEST_F(LaunchListStoreTest, WebItemsLoadWithoutAnyExistenceTest) {
    fileSystem.AddFile(DataFile("ListWeb"),
                       Lines({{"Site", "https://nowhere.invalid/"}, {"Odd", "not a url"}}));
    SettingsFileState settings = GoodSettings();
    settings.ListWebLast = 1;
    Session session(fileSystem, kFixed, settings);
    EXPECT_EQ(Paths(session[Group::Web]),
              (std::vector<std::string>{"https://nowhere.invalid/", "not a url"}));
}

struct MediaCase {
    const char* what;
    std::string media;
    std::string laterMedia;
    std::string path;         // on the medium while it has `media`
    std::string stored;       // as ListProg keeps it
    std::string laterPath;    // the same file once the medium has `laterMedia`
    std::string machinePath;  // a path of the home machine's own disks
};

// The stored path swaps the medium's root for "#": "/media/.../STICK/Apps/tool" is kept as
// "#/Apps/tool", and drive E's "E:\Apps\tool.exe" as "#:\Apps\tool.exe"; at load "#" becomes the
// current root.
const MediaCase kMediaCases[] = {
    {"Linux mount point", "/media/ann/STICK", "/run/media/bob/KEY", "/media/ann/STICK/Apps/tool",
     "#/Apps/tool", "/run/media/bob/KEY/Apps/tool", "/opt/tools/edit"},
    {"Windows drive letter", "E", "F", "E:\\Apps\\tool.exe", "#:\\Apps\\tool.exe", "F:\\Apps\\tool.exe",
     "C:\\Tools\\edit.exe"},
};

TEST_F(LaunchListStoreTest, OnMediaItemIsStoredWithHashAndFoundUnderAnotherDrive) {
    for (const MediaCase& c : kMediaCases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem media;
        SettingsFileState settings = GoodSettings();
        {
            media.AddFile(c.path);
            // Removable, on the medium at `media`, and not the home machine.
            Session first(media, {true, c.media, false}, settings);
            first[Group::Program].Append("Tool", c.path);
            settings = first.Exit();
        }
        EXPECT_EQ(media.Content(DataFile("ListProg")), Lines({{"Tool", c.stored}}));
        EXPECT_EQ(settings.ListProgLast, 0);

        // The file is added under its new root so that the existence test at load passes there.
        media.AddFile(c.laterPath);
        Session later(media, {true, c.laterMedia, false}, settings);
        EXPECT_EQ(Paths(later[Group::Program]), std::vector<std::string>{c.laterPath});
    }
}

// On the home machine, paths off the medium go to MachineProg and the rest to ListProg; at load
// the ListProg items come first, so "Mine", appended second, comes back last.
TEST_F(LaunchListStoreTest, HomeMachineKeepsItsItemsApartAndAfterTheMediaItems) {
    for (const MediaCase& c : kMediaCases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem media;
        const std::string second = c.path + "2";
        for (const std::string& path : {c.path, second, c.machinePath}) media.AddFile(path);
        const Mode home{true, c.media, true};
        SettingsFileState settings = GoodSettings();
        {
            Session first(media, home, settings);
            first[Group::Program].Append("One", c.path);
            first[Group::Program].Append("Mine", c.machinePath);
            first[Group::Program].Append("Two", second);
            settings = first.Exit();
        }
        EXPECT_EQ(media.Content(DataFile("ListProg")), Lines({{"One", c.stored}, {"Two", c.stored + "2"}}));
        EXPECT_EQ(media.Content(DataFile("MachineProg")), Lines({{"Mine", c.machinePath}}));
        // Each file gets its own count: two medium items give 1, one machine item gives 0.
        EXPECT_EQ(settings.ListProgLast, 1);
        EXPECT_EQ(settings.MachineProgLast, 0);

        Session again(media, home, settings);
        EXPECT_EQ(Names(again[Group::Program]), (std::vector<std::string>{"One", "Two", "Mine"}));
        EXPECT_EQ(Paths(again[Group::Program]), (std::vector<std::string>{c.path, second, c.machinePath}));
    }
}

// Away from the home machine, MachineProg is neither loaded nor rewritten and its count stays 0,
// while ListProg takes the new item; back home all three load, the machine's item last.
TEST_F(LaunchListStoreTest, AnotherComputerLeavesTheHomeMachinesItemsForItsReturn) {
    for (const MediaCase& c : kMediaCases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem media;
        const std::string added = c.path + "2";
        for (const std::string& path : {c.path, added, c.machinePath}) media.AddFile(path);
        const std::string machineLines = Lines({{"Mine", c.machinePath}});
        media.AddFile(DataFile("ListProg"), Lines({{"Tool", c.stored}}));
        media.AddFile(DataFile("MachineProg"), machineLines);
        SettingsFileState settings = GoodSettings();
        settings.ListProgLast = 0;
        settings.MachineProgLast = 0;
        {
            Session elsewhere(media, {true, c.media, false}, settings);
            EXPECT_EQ(Names(elsewhere[Group::Program]), std::vector<std::string>{"Tool"});
            elsewhere[Group::Program].Append("Added", added);
            settings = elsewhere.Exit();
        }
        EXPECT_EQ(media.Content(DataFile("MachineProg")), machineLines);
        EXPECT_EQ(settings.MachineProgLast, 0);
        EXPECT_EQ(settings.ListProgLast, 1);

        Session home(media, {true, c.media, true}, settings);
        EXPECT_EQ(Names(home[Group::Program]), (std::vector<std::string>{"Tool", "Added", "Mine"}));
    }
}

// The medium's root must match exactly, followed by a separator: a drive letter in other case, a
// mount point that only begins the same way, a path outside the mount and a root in other capitals
// all count as the machine's own disks.
TEST_F(LaunchListStoreTest, PathsOffTheMediumExactlyAreMachineItems) {
    const struct {
        const char* what;
        std::string media;
        std::string path;
    } rows[] = {
        {"lower-case media letter", "E", "e:\\Apps\\tool.exe"},
        {"neighbouring mount point", "/media/ann/STICK", "/media/ann/STICKY/tool"},
        {"outside the mount", "/media/ann/STICK", "/home/ann/bin/tool"},
        {"mount point in other capitals", "/media/ann/STICK", "/media/ann/stick/tool"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FakeFileSystem media;
        media.AddFile(row.path);
        Session session(media, {true, row.media, true}, GoodSettings());
        session[Group::Program].Append("Tool", row.path);
        const SettingsFileState settings = session.Exit();
        // Only the machine file holds the item, and ListProg, which did not exist and would be
        // empty, is not created.
        EXPECT_EQ(settings.ListProgLast, -1);
        EXPECT_EQ(settings.MachineProgLast, 0);
        EXPECT_FALSE(media.HasFile(DataFile("ListProg")));
        EXPECT_EQ(media.Content(DataFile("MachineProg")), Lines({{"Tool", row.path}}));
    }
}

// Missing files are dropped at load, and the save rewrites the file without them; the group left
// with no items stores -1.
TEST_F(LaunchListStoreTest, DeletedFileDisappearsAtLoadAndFromTheFileAtSave) {
    AddProgram("/home/ann/a.txt");
    AddProgram("/home/ann/c.txt");
    fileSystem.AddFile(
        DataFile("ListFile"),
        Lines({{"A", "/home/ann/a.txt"}, {"Gone", "/home/ann/b.txt"}, {"C", "/home/ann/c.txt"}}));
    fileSystem.AddFile(DataFile("ListFold"), Lines({{"Old", "/home/ann/Removed"}}));
    SettingsFileState settings = GoodSettings();
    settings.ListFileLast = 2;
    settings.ListFoldLast = 0;

    Session session(fileSystem, kFixed, settings);
    EXPECT_EQ(Names(session[Group::File]), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(session[Group::Folder].Empty());
    settings = session.Exit();
    EXPECT_EQ(fileSystem.Content(DataFile("ListFile")),
              Lines({{"A", "/home/ann/a.txt"}, {"C", "/home/ann/c.txt"}}));
    EXPECT_EQ(settings.ListFileLast, 1);
    EXPECT_EQ(settings.ListFoldLast, -1);
}

// The old file used to stay behind a count of -1, so that a lost settings file (read to the end)
// brought the removed item back; now it is emptied.
TEST_F(LaunchListStoreTest, RemovingTheLastItemEmptiesTheFileAndStoresMinusOne) {
    AddProgram("/opt/tools/edit");
    const std::string old = Lines({{"Editor", "/opt/tools/edit"}});
    fileSystem.AddFile(DataFile("ListProg"), old);
    SettingsFileState settings = GoodSettings();
    settings.ListProgLast = 0;
    {
        Session session(fileSystem, kFixed, settings);
        ASSERT_TRUE(session[Group::Program].Remove(0));
        settings = session.Exit();
    }
    EXPECT_TRUE(fileSystem.HasFile(DataFile("ListProg")));
    // The file still exists but holds nothing, so no reading of it can bring the removed item
    // back.
    EXPECT_EQ(fileSystem.Content(DataFile("ListProg")), "");
    EXPECT_EQ(settings.ListProgLast, -1);
    Session next(fileSystem, kFixed, settings);
    EXPECT_TRUE(next[Group::Program].Empty());
    // Without a trusted count the file is read to its end, and an empty file still yields no
    // items.
    settings.readWhole = false;
    Session lost(fileSystem, kFixed, settings);
    EXPECT_TRUE(lost[Group::Program].Empty());
}

// A file behind a count of -1 (left so by an earlier version) is not read; it is kept whole,
// after the items a session adds.
TEST_F(LaunchListStoreTest, AFileBehindACountOfMinusOneIsKeptBehindNewItems) {
    AddProgram("/opt/tools/edit");
    AddProgram("/opt/tools/new");
    const std::string old = Lines({{"Editor", "/opt/tools/edit"}});
    fileSystem.AddFile(DataFile("ListProg"), old);
    SettingsFileState settings = GoodSettings();
    {
        // The count is -1 and trusted, so the file is not read at all and the group starts empty.
        Session session(fileSystem, kFixed, settings);
        EXPECT_TRUE(session[Group::Program].Empty());
        settings = session.Exit();
        // An unchanged group leaves the unread file exactly as it was.
        EXPECT_EQ(fileSystem.Content(DataFile("ListProg")), old);
    }
    Session session(fileSystem, kFixed, settings);
    session[Group::Program].Append("New", "/opt/tools/new");
    settings = session.Exit();
    // New items are written first and the unread bytes follow them unchanged.
    EXPECT_EQ(fileSystem.Content(DataFile("ListProg")), Lines({{"New", "/opt/tools/new"}}) + old);
    // The count covers only the item written, so the next trusted start reads just the first line.
    EXPECT_EQ(settings.ListProgLast, 0);
}

TEST_F(LaunchListStoreTest, DoubleQuotesInNamesAndAddressesRoundTrip) {
    SettingsFileState settings = GoodSettings();
    {
        Session session(fileSystem, kFixed, settings);
        session[Group::Web].Append("Say \"Hi\"", "https://example.org/?q=\"a,b\"");
        settings = session.Exit();
    }
    // Inner quotes are doubled, including those inside the address, and the comma inside quotes
    // stays part of the value.
    const std::string bytes = "\"Say \"\"Hi\"\"\",\"https://example.org/?q=\"\"a,b\"\"\"\r\n";
    EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), bytes);
    // The same bytes as every other data file's writer gives.
    EXPECT_EQ(FormatLine({"Say \"Hi\"", "https://example.org/?q=\"a,b\""}), bytes);
    Session next(fileSystem, kFixed, settings);
    EXPECT_EQ(Names(next[Group::Web]), std::vector<std::string>{"Say \"Hi\""});
    EXPECT_EQ(Paths(next[Group::Web]), std::vector<std::string>{"https://example.org/?q=\"a,b\""});
}

// A trusted count of 0 reads exactly one line, even though the file holds two.
TEST_F(LaunchListStoreTest, OnlyAsManyLinesAsTheCountAreRead) {
    AddProgram("/p/a");
    AddProgram("/p/b");
    fileSystem.AddFile(DataFile("ListProg"), Lines({{"A", "/p/a"}, {"B", "/p/b"}}));
    SettingsFileState settings = GoodSettings();
    settings.ListProgLast = 0;
    Session session(fileSystem, kFixed, settings);
    EXPECT_EQ(Names(session[Group::Program]), std::vector<std::string>{"A"});
}

// Damaged list files: the items before the damage load; saving the list unchanged loses
// nothing, neither those items nor the lines after the damage.
TEST_F(LaunchListStoreTest, DamagedInputKeepsItemsBeforeTheDamageAndLosesNothingOnSave) {
    const std::string good = Lines({{"A", "/p/a"}, {"B", "/p/b"}});
    // A single line of ten million bytes with no line ending inside it.
    const std::string tenMegabytes(10u * 1024u * 1024u, 'x');
    // sizeof minus one drops only the terminating null of the literal, so the embedded null bytes
    // stay part of the content.
    const char pictureBytes[] = "\x89PNG\r\n\x1a\n\0\0\"IHDR\0\xff";
    const struct {
        const char* what;
        std::string content;
        int count;
        std::vector<std::string> loaded;
        // Rows whose damage stops loading keep the file untouched and the stored count as given,
        // even where the count is larger than the items loaded; an unterminated last line, LF
        // endings and too high a count are accepted and rewritten with CR LF; an empty file loads
        // nothing.
        bool damaged;  // left on disk as it is; otherwise rewritten as `good` shows
    } rows[] = {
        {"missing quote",
         Lines({{"A", "/p/a"}}) + "\"B,\"/p/b\"\r\n" + Lines({{"C", "/p/c"}}),
         2,
         {"A"},
         true},
        {"unterminated last line", Lines({{"A", "/p/a"}}) + "\"B\",\"/p/b\"", 1, {"A", "B"}, false},
        {"LF instead of CR LF", "\"A\",\"/p/a\"\n\"B\",\"/p/b\"\n", 1, {"A", "B"}, false},
        {"binary garbage",
         Lines({{"A", "/p/a"}}) + std::string(pictureBytes, sizeof pictureBytes - 1),
         5,
         {"A"},
         true},
        {"a single 10 MB line",
         Lines({{"A", "/p/a"}}) + tenMegabytes + "\r\n" + Lines({{"B", "/p/b"}}),
         2,
         {"A"},
         true},
        {"fewer lines than the count", good, 9, {"A", "B"}, false},
        {"empty file", "", 3, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        FakeFileSystem files;
        for (const char* path : {"/p/a", "/p/b", "/p/c"}) files.AddFile(path);
        files.AddFile(DataFile("ListProg"), row.content);
        SettingsFileState settings = GoodSettings();
        settings.ListProgLast = row.count;
        {
            Session first(files, kFixed, settings);
            EXPECT_EQ(Names(first[Group::Program]), row.loaded);
            settings = first.Exit();
        }
        // The empty-file row checks neither content nor count here, only that the reload below
        // yields no items.
        if (row.damaged) {
            EXPECT_EQ(files.Content(DataFile("ListProg")), row.content);
            EXPECT_EQ(settings.ListProgLast, row.count);
        } else if (!row.loaded.empty()) {
            EXPECT_EQ(files.Content(DataFile("ListProg")), good);
            EXPECT_EQ(settings.ListProgLast, 1);
        }
        Session second(files, kFixed, settings);
        EXPECT_EQ(Names(second[Group::Program]), row.loaded);
    }
}

// A change to the list forces a rewrite even of a damaged file: loaded items plus the new one are
// written, and the unparsed line follows them.
TEST_F(LaunchListStoreTest, DamagedFileIsRewrittenOnceTheListChanges) {
    for (const char* path : {"/p/a", "/p/c", "/p/new"}) AddProgram(path);
    fileSystem.AddFile(DataFile("ListProg"), Lines({{"A", "/p/a"}}) + "\"B,\"/p/b\"\r\n");
    SettingsFileState settings = GoodSettings();
    settings.ListProgLast = 1;
    Session session(fileSystem, kFixed, settings);
    session[Group::Program].Append("New", "/p/new");
    settings = session.Exit();
    // The line that does not parse, and whatever follows it, stays after the items written.
    EXPECT_EQ(fileSystem.Content(DataFile("ListProg")),
              Lines({{"A", "/p/a"}, {"New", "/p/new"}}) + "\"B,\"/p/b\"\r\n");
    // Two items written, A and New, give last index 1; the unparsed line behind them is not
    // counted.
    EXPECT_EQ(settings.ListProgLast, 1);
}

TEST_F(LaunchListStoreTest, ListFileThatCannotBeReadKeepsItsContentAndCount) {
    AddProgram("/p/a");
    const std::string content = Lines({{"A", "/p/a"}});
    fileSystem.AddFile(DataFile("ListProg"), content);
    // Reading the list file fails, so the group starts empty and the save must neither replace the
    // file nor change its count.
    fileSystem.FailOn("ReadFileHead");
    SettingsFileState settings = GoodSettings();
    settings.ListProgLast = 0;
    Session session(fileSystem, kFixed, settings);
    EXPECT_TRUE(session[Group::Program].Empty());
    settings = session.Exit();
    EXPECT_EQ(fileSystem.Content(DataFile("ListProg")), content);
    EXPECT_EQ(settings.ListProgLast, 0);
}

TEST_F(LaunchListStoreTest, ExistenceTestThatFailsKeepsTheItem) {
    fileSystem.AddFile(DataFile("ListProg"), Lines({{"A", "/p/a"}}));
    // An existence test that fails counts as the file being there; /p/a was never added, yet the
    // item stays.
    fileSystem.FailOn("FileExists");
    SettingsFileState settings = GoodSettings();
    settings.ListProgLast = 0;
    Session session(fileSystem, kFixed, settings);
    EXPECT_EQ(Names(session[Group::Program]), std::vector<std::string>{"A"});
}

// Without a readable settings file the counts are unknown (-1). Starting every group empty
// would have the next exit replace the list files with whatever was added since.
TEST_F(LaunchListStoreTest, UnreadableSettingsFileStillLoadsEveryLine) {
    // Unknown counts make the start read every line to the end, and the save then records the real
    // counts, so the following trusted start loads all three.
    for (const char* path : {"/p/a", "/p/b", "/p/c"}) AddProgram(path);
    const std::string programs = Lines({{"A", "/p/a"}, {"B", "/p/b"}, {"C", "/p/c"}});
    const std::string sites = Lines({{"S1", "https://one.example/"}, {"S2", "https://two.example/"}});
    fileSystem.AddFile(DataFile("ListProg"), programs);
    fileSystem.AddFile(DataFile("ListWeb"), sites);
    SettingsFileState settings;  // the defaults: readWhole false, every count -1
    {
        Session session(fileSystem, kFixed, settings);
        EXPECT_EQ(Names(session[Group::Program]), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(Names(session[Group::Web]), (std::vector<std::string>{"S1", "S2"}));
        settings = session.Exit();
    }
    EXPECT_EQ(fileSystem.Content(DataFile("ListProg")), programs);
    EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), sites);
    EXPECT_EQ(settings.ListProgLast, 2);
    EXPECT_EQ(settings.ListWebLast, 1);
    settings.readWhole = true;
    Session next(fileSystem, kFixed, settings);
    EXPECT_EQ(next[Group::Program].Count(), 3);
}

// Away from the home machine with unknown counts, MachineProg is not loaded but its lines are
// still counted, giving a count of 1 for its two items, so the later home session loads X and Y
// after A.
TEST_F(LaunchListStoreTest, UnreadableSettingsFileOnRemovableMediaCountsTheHomeMachinesFile) {
    for (const char* path : {"/media/ann/STICK/a", "/opt/x", "/opt/y"}) AddProgram(path);
    fileSystem.AddFile(DataFile("ListProg"), Lines({{"A", "#/a"}}));
    fileSystem.AddFile(DataFile("MachineProg"), Lines({{"X", "/opt/x"}, {"Y", "/opt/y"}}));
    SettingsFileState settings;
    {
        Session elsewhere(fileSystem, {true, "/media/ann/STICK", false}, settings);
        EXPECT_EQ(Names(elsewhere[Group::Program]), std::vector<std::string>{"A"});
        settings = elsewhere.Exit();
    }
    EXPECT_EQ(settings.ListProgLast, 0);
    EXPECT_EQ(settings.MachineProgLast, 1);
    settings.readWhole = true;
    Session home(fileSystem, {true, "/media/ann/STICK", true}, settings);
    EXPECT_EQ(Names(home[Group::Program]), (std::vector<std::string>{"A", "X", "Y"}));
}

// On the home machine both files are read to the end, and "#" in ListProg is resolved to the
// medium's root.
TEST_F(LaunchListStoreTest, UnreadableSettingsFileOnTheHomeMachineReadsBothFilesToTheirEnd) {
    for (const char* path : {"/media/ann/STICK/a", "/opt/x", "/opt/y"}) AddProgram(path);
    fileSystem.AddFile(DataFile("ListProg"), Lines({{"A", "#/a"}}));
    fileSystem.AddFile(DataFile("MachineProg"), Lines({{"X", "/opt/x"}, {"Y", "/opt/y"}}));
    Session home(fileSystem, {true, "/media/ann/STICK", true}, SettingsFileState{});
    EXPECT_EQ(Paths(home[Group::Program]),
              (std::vector<std::string>{"/media/ann/STICK/a", "/opt/x", "/opt/y"}));
}

// The failing write of a temporary file stops the whole commit: ListProg keeps its previous bytes
// and ListWeb, which would have been new, is not created either; Exit does not throw.
TEST_F(LaunchListStoreTest, FailedWriteLeavesThePreviousFileWholeAndIsNotThrown) {
    AddProgram("/p/a");
    AddProgram("/p/b");
    const std::string previous = Lines({{"A", "/p/a"}});
    fileSystem.AddFile(DataFile("ListProg"), previous);
    SettingsFileState settings = GoodSettings();
    settings.ListProgLast = 0;
    Session session(fileSystem, kFixed, settings);
    session[Group::Program].Append("B", "/p/b");
    session[Group::Web].Append("S", "https://example.org/");
    fileSystem.FailOn("WriteTemporary");
    EXPECT_NO_THROW(session.Exit());
    EXPECT_FALSE(session.result.committed);
    EXPECT_EQ(fileSystem.Content(DataFile("ListProg")), previous);
    EXPECT_FALSE(fileSystem.HasFile(DataFile("ListWeb")));
}

// Lines of a list file, numbered, of about `width` bytes each.
std::string NumberedLines(int count, std::size_t width = 0, int first = 0) {
    // width pads the path with 'p' so that it is width minus 20 bytes long: with width 860 and i =
    // 12345 the line is 6 + 5 + 3 + 840 + 3 = 857 bytes; width 0 adds nothing. first starts the
    // numbering, so slices can be joined to match a whole file.
    std::string content;
    for (int i = first; i < first + count; ++i) {
        std::string path = "https://example.org/" + std::to_string(i) + "/";
        if (path.size() + 20 < width) path += std::string(width - path.size() - 20, 'p');
        content += "\"Site " + std::to_string(i) + "\",\"" + path + "\"\r\n";
    }
    return content;
}

int LineCount(const std::string& content) {
    // Counts LF bytes; every line built here ends with CR LF.
    int lines = 0;
    for (const char c : content) lines += c == '\n' ? 1 : 0;
    return lines;
}

// The figure of the brief: 20,000 sites with long addresses make a 17.2 MB file, over the old
// 16 MiB cap. It used to load nothing, and after one added site F10 left one line.
TEST_F(LaunchListStoreTest, SeventeenMegabytesOfTwentyThousandSitesLoadWholeAndKeepEverySite) {
    // 20,000 lines of roughly 856 bytes each come to more than 17,000,000 bytes, which the asserts
    // require, together with exceeding kMaxDataFileBytes.
    const std::string sites = NumberedLines(20000, 860);
    ASSERT_GT(sites.size(), 17000000u);
    ASSERT_GT(sites.size(), FileSystem::kMaxDataFileBytes);
    fileSystem.AddFile(DataFile("ListWeb"), sites);
    SettingsFileState settings = GoodSettings();
    settings.ListWebLast = 19999;
    {
        Session session(fileSystem, kFixed, settings);
        EXPECT_EQ(session[Group::Web].Count(), 20000);
        session[Group::Web].Append("Added", "https://added.example/");
        settings = session.Exit();
    }
    // The added site follows all 20,000 existing lines, and the count becomes 20000.
    EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), sites + "\"Added\",\"https://added.example/\"\r\n");
    EXPECT_EQ(settings.ListWebLast, 20000);
    Session next(fileSystem, kFixed, settings);
    EXPECT_EQ(next[Group::Web].Count(), 20001);
}

// Past the bytes a start reads into memory, the rest of the file is not loaded and not lost: it
// follows the written items byte for byte.
TEST_F(LaunchListStoreTest, WhatLiesPastTheHeadIsKeptAfterTheItems) {
    // With a 1000-byte head and lines of a few dozen bytes, only some of the 100 lines load; the
    // test bounds that number instead of fixing it.
    const std::string sites = NumberedLines(100);
    fileSystem.AddFile(DataFile("ListWeb"), sites);
    const std::size_t head = 1000;
    SettingsFileState settings;  // counts unknown: read as far as possible
    int loaded = 0;
    {
        Session session(fileSystem, kFixed, settings, head);
        loaded = session[Group::Web].Count();
        EXPECT_GT(loaded, 10);
        EXPECT_LT(loaded, 100);
        // Unchanged, the file stays as it is.
        settings = session.Exit();
        EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), sites);
        // The stored count matches the items loaded, not the lines in the file.
        EXPECT_EQ(settings.ListWebLast, loaded - 1);
    }
    {
        Session session(fileSystem, kFixed, settings, head);
        ASSERT_EQ(session[Group::Web].Count(), loaded);
        session[Group::Web].Remove(0);
        session[Group::Web].Append("Added", "https://added.example/");
        settings = session.Exit();
    }
    // Items written are sites 1 to loaded - 1 and then Added, followed by the unread lines from
    // site `loaded` to 99.
    const std::string expected = NumberedLines(loaded - 1, 0, 1) +
                                 "\"Added\",\"https://added.example/\"\r\n" +
                                 NumberedLines(100 - loaded, 0, loaded);
    EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), expected);
    // loaded - 1 sites remain and Added joins them, so the last index is loaded - 1.
    EXPECT_EQ(settings.ListWebLast, loaded - 1);
    // Read whole, nothing is missing but the one removed.
    settings.readWhole = false;
    Session whole(fileSystem, kFixed, settings);
    EXPECT_EQ(whole[Group::Web].Count(), 100);
}

// The figure of the brief: a file of 40,000 or 100,000 lines used to be rewritten with the 32,767
// a group holds. The lines past the limit now stay in the file.
TEST_F(LaunchListStoreTest, LinesPastWhatAGroupHoldsStayInTheFile) {
    // Both with unknown counts and with a trusted count of kMaxGroupItems - 1, a group loads only
    // kMaxGroupItems items, and an unchanged save leaves the file byte for byte.
    for (const int lines : {40000, 100000}) {
        SCOPED_TRACE(lines);
        FakeFileSystem files;
        const std::string sites = NumberedLines(lines);
        files.AddFile(DataFile("ListWeb"), sites);
        for (const bool countKnown : {false, true}) {
            SCOPED_TRACE(countKnown ? "count 32766" : "count unknown");
            SettingsFileState settings = countKnown ? GoodSettings() : SettingsFileState{};
            settings.ListWebLast = countKnown ? kMaxGroupItems - 1 : -1;
            Session session(files, kFixed, settings);
            EXPECT_EQ(session[Group::Web].Count(), kMaxGroupItems);
            settings = session.Exit();
            EXPECT_EQ(files.Content(DataFile("ListWeb")), sites);
            EXPECT_EQ(settings.ListWebLast, kMaxGroupItems - 1);
        }
        SettingsFileState settings = GoodSettings();
        settings.ListWebLast = kMaxGroupItems - 1;
        {
            Session session(files, kFixed, settings);
            ASSERT_EQ(session[Group::Web].NameAt(5), "Site 5");
            session[Group::Web].Remove(5);
            settings = session.Exit();
        }
        const std::string content = files.Content(DataFile("ListWeb"));
        // Removing one item takes out exactly one line; the lines past what the group holds are
        // kept after the written items, in their order.
        EXPECT_EQ(LineCount(content), lines - 1);
        EXPECT_EQ(content, NumberedLines(5) + NumberedLines(lines - 6, 0, 6));
        // One item fewer of the kMaxGroupItems loaded gives last index kMaxGroupItems - 2.
        EXPECT_EQ(settings.ListWebLast, kMaxGroupItems - 2);
    }
}

// The figure of the brief: a third value on a line used to run on into the next line, so that
// "extra" became a name and "beta" its path.
TEST_F(LaunchListStoreTest, AThirdValueEndsTheItemsAndTheRestIsKept) {
    // The first line is the only valid one; loading stops at the line with a third value.
    const std::string first = "\"alpha\",\"http://a.example/\"\r\n";
    const std::string rest =
        "\"gamma\",\"http://g.example/\",\"extra\"\r\n\"beta\",\"http://b.example/\"\r\n";
    fileSystem.AddFile(DataFile("ListWeb"), first + rest);
    SettingsFileState settings;
    {
        Session session(fileSystem, kFixed, settings);
        EXPECT_EQ(Names(session[Group::Web]), std::vector<std::string>{"alpha"});
        session[Group::Web].Append("delta", "http://d.example/");
        settings = session.Exit();
    }
    // The new item is written after alpha, and both the three-value line and the valid beta line
    // after it follow unchanged.
    EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), first + "\"delta\",\"http://d.example/\"\r\n" + rest);
    Session next(fileSystem, kFixed, settings);
    // The next start stops at the three-value line again, so beta stays in the file without
    // loading.
    EXPECT_EQ(Names(next[Group::Web]), (std::vector<std::string>{"alpha", "delta"}));
}

// A file that could not be read at start (no permission, say) is taken over whole when its group
// changes: everything it held follows the new items.
TEST_F(LaunchListStoreTest, AFileUnreadableAtStartIsKeptWholeAfterTheNewItems) {
    const std::string sites = NumberedLines(3);
    fileSystem.AddFile(DataFile("ListWeb"), sites);
    fileSystem.FailOn("ReadFileHead");
    SettingsFileState settings = GoodSettings();
    settings.ListWebLast = 2;
    Session session(fileSystem, kFixed, settings);
    EXPECT_TRUE(session[Group::Web].Empty());
    // Reading works again by exit, so the save can take the file's whole content and place it
    // after the new item.
    fileSystem.StopFailing("ReadFileHead");
    session[Group::Web].Append("Added", "https://added.example/");
    settings = session.Exit();
    EXPECT_EQ(fileSystem.Content(DataFile("ListWeb")), "\"Added\",\"https://added.example/\"\r\n" + sites);
}

TEST_F(LaunchListStoreTest, ASymbolicLinkAtAListFileIsNotReadAndNotReplaced) {
    fileSystem.AddFile("/home/ann/secrets", Lines({{"A", "B"}}));
    // The list file's path is a symbolic link to another file.
    fileSystem.AddLink(DataFile("ListWeb"), "/home/ann/secrets");
    SettingsFileState settings;
    Session session(fileSystem, kFixed, settings);
    // The link is not followed at load, so its target's line does not appear as an item.
    EXPECT_TRUE(session[Group::Web].Empty());
    session[Group::Web].Append("Added", "https://added.example/");
    session.Exit();
    // The commit refuses to replace the link and names ListWeb as the failing file; the link and
    // its target both stay as they were.
    EXPECT_FALSE(session.result.committed);
    ASSERT_TRUE(session.result.failure.has_value());
    EXPECT_EQ(session.result.failure->name, "ListWeb.Korrin");
    EXPECT_TRUE(fileSystem.HasLink(DataFile("ListWeb")));
    EXPECT_EQ(fileSystem.Content("/home/ann/secrets"), Lines({{"A", "B"}}));
}

TEST_F(LaunchListStoreTest, LoadingAgainReplacesRatherThanDuplicates) {
    AddProgram("/p/a");
    fileSystem.AddFile(DataFile("ListProg"), Lines({{"A", "/p/a"}}));
    SettingsFileState settings = GoodSettings();
    settings.ListProgLast = 0;
    Session session(fileSystem, kFixed, settings);
    // A second Load of the same file keeps one item instead of adding a copy of it.
    session.store.Load();
    EXPECT_EQ(session[Group::Program].Count(), 1);
}

}  // namespace
}  // namespace orbilo::test
