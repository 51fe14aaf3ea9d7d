// The home machine on a stick: the identity file's bytes, the comparison, Remember My Computer,
// and every row of the rule for adding items from other drives.
#include <string>

#include "SettingsFixture.h"
#include "settings/HomeMachine.h"

namespace orbilo::test {
namespace {

// The identity file's path on the stick: the data folder that UseStick sets up, plus the name it
// puts in ctx.files.machine.
const char kMachineFile[] = "/media/ann/STICK/Orbilo/Machine.Korrin";
// Three CRLF-ended lines: the drive type, the volume serial in quotes, and the size as plain
// digits. It matches the default disk that management reports, since RememberMyComputer with no
// changes writes exactly these bytes.
const char kIdentity[] = "3\r\n\"1A2B-3C4D\"\r\n512110190592\r\n";

// The expected refusals are compared to the answer's text byte for byte. Each must keep the exact
// spelling and CRLF pairs that the rule returns.
const std::string kF1 =
    "You can add Program, File and Folder to Launch List only if those are in a fixed Hard Disk. This one, "
    "that you are trying to add, doesn't seems to be on a fixed Hard Disk.";
// Removable mode with no machine named yet, which means MachineFileMissing is set. In the table it
// is the only refusal whose enableRemember is true.
const std::string kR1 =
    "While Orbilo runs from a Removable Media - it can add Program, File and Folder to Launch List only from "
    "it's own Drive and from fixed Hard Drive of only one selected machine.\r\n\r\n"
    "The selected machine need to be identified first.\r\n\r\n"
    "If this is the machine from which you want to add items to Launch List then please close this window by "
    "clicking 'OK' button and then in the main window click on 'Preferences' button and then on 'Remember My "
    "Computer' button in the Preferences box.\r\n\r\n"
    "After doing so you should be able to add items to Launch List from this machine if those items are on a "
    "fixed Hard Disk.";
// Removable mode on the home machine, where the item's drive is not one the rule accepts.
const std::string kR2 =
    "From this machine you can add Program, File and Folder to Launch List but only if those are on a fixed "
    "Hard Disk. This one, that you are trying to add, doesn't seems to be on a fixed Hard Disk.";
// Removable mode where a stored identity exists but this computer does not match it.
const std::string kR3 =
    "While Orbilo runs from a Removable Media - Program File and Folder if not on the same Media with "
    "Orbilo, "
    "can be added to Launch List only From one machine.\r\n\r\n"
    "You have already indentifed a machine from which to add to Launch List. This is not that machine.";

// Runs every test in removable mode and adds the drives that the rule table below refers to.
class HomeMachineTest : public SettingsFixture {
  protected:
    HomeMachineTest() {
        // The base constructor left the fixed-disk layout in place. This switch gives ctx.files a
        // machine path, so the identity file has somewhere to go.
        UseStick();
        // Each drive is given as its path, a type number and its root. The table's case names show
        // how each one is used, for example the network share and the CD.
        fileSystem.AddDrive("/mnt/data", 2, "/mnt/data");
        fileSystem.AddDrive("/media/ann/OTHER", 1, "/media/ann/OTHER");
        fileSystem.AddDrive("/media/ann/cdrom", 4, "/media/ann/cdrom");
        fileSystem.AddDrive("/mnt/share", 3, "/mnt/share");
        // The stick's mount point as another path spells it: the drive is compared without case.
        fileSystem.AddDrive("/media/ann/stick", 1, "/media/ann/stick");
    }

    // Shares ctx.home with the tests. They set its flags before a call and read them back
    // afterwards, so home must see and change the same state.
    HomeMachine home{ctx.location, ctx.files, ctx.home, fileSystem, management, messages};
};

// Remembering starts from "no machine named" and must end as the home machine, with no message
// shown.
TEST_F(HomeMachineTest, RememberMyComputerWritesTheIdentityAndMakesThisTheHomeMachine) {
    ctx.home.MachineFileMissing = true;
    EXPECT_TRUE(home.RememberMyComputer());
    EXPECT_EQ(fileSystem.Content(kMachineFile), kIdentity);
    EXPECT_FALSE(ctx.home.MachineFileMissing);
    EXPECT_TRUE(ctx.home.HomeMachine);
    EXPECT_TRUE(ui.views.empty());
    // The written bytes must read back as a match. This ties the writer's format to the one
    // DeclareOwnerOnMedia parses.
    EXPECT_TRUE(home.DeclareOwnerOnMedia(kMachineFile));
}

TEST_F(HomeMachineTest, RememberMyComputerWritesLargeSizesAsPlainDigits) {
    // This size is larger than 32 bits can hold. It must still be written as whole digits, with no
    // exponent and no decimal point.
    management.disk.size = 18000207937536.0;  // 18 TB
    ASSERT_TRUE(home.RememberMyComputer());
    EXPECT_EQ(fileSystem.Content(kMachineFile), "3\r\n\"1A2B-3C4D\"\r\n18000207937536\r\n");
    // A size written as "512110190592.0" counts as damage in the test below, so any non-digit form
    // would lock the owner out.
    EXPECT_TRUE(home.DeclareOwnerOnMedia(kMachineFile));
}

TEST_F(HomeMachineTest, RememberMyComputerThatFailsSaysSoAndChangesNothing) {
    const std::string text = "Could not save data for identifying this machine. Reason undetermined";
    // Two separate failures: the file write fails while the disk can be examined, or the disk
    // cannot be examined while writing works.
    for (const char* failure : {"write", "management"}) {
        SCOPED_TRACE(failure);
        FakeFileSystem failingFiles;
        failingFiles.FailOn("WriteFile");
        FakeManagement missing;
        missing.unavailable = true;
        const bool writeFails = std::string(failure) == "write";
        // Only one collaborator is broken in each run, so each failure is tested on its own.
        HomeMachine failing(ctx.location, ctx.files, ctx.home, writeFails ? failingFiles : fileSystem,
                            writeFails ? management : missing, messages);
        ui.views.clear();
        // Both flags are reset on every run, so a flag left over from the first run cannot satisfy
        // the checks in the second.
        ctx.home.MachineFileMissing = true;
        ctx.home.HomeMachine = false;
        EXPECT_FALSE(failing.RememberMyComputer());
        ASSERT_EQ(ui.views.size(), 1u);
        EXPECT_EQ(ui.views[0].text, text);
        EXPECT_EQ(ui.views[0].okCaption, "OK");
        EXPECT_FALSE(ui.views[0].cancelEnabled);
        EXPECT_TRUE(ctx.home.MachineFileMissing);
        EXPECT_FALSE(ctx.home.HomeMachine);
    }
    // The management run used the shared fileSystem, yet no file appeared. A failed examination
    // must stop the save before anything is written.
    EXPECT_FALSE(fileSystem.HasFile(kMachineFile));
}

// A stored identity matches only when the type, serial and size are all equal. Any single
// difference makes this computer a stranger.
TEST_F(HomeMachineTest, AnyDifferenceInTheIdentityMakesAStranger) {
    const struct {
        const char* name;
        DiskIdentity disk;
        bool home;
    } cases[] = {
        {"same disk", {3, "1A2B-3C4D", 512110190592.0}, true},
        {"other serial", {3, "1A2B-3C4E", 512110190592.0}, false},
        {"serial in other letter case", {3, "1a2b-3c4d", 512110190592.0}, false},
        {"resized", {3, "1A2B-3C4D", 512110190593.0}, false},
        {"other drive type", {2, "1A2B-3C4D", 512110190592.0}, false},
    };
    // The file is stored once, and only the disk that management reports changes from case to
    // case.
    fileSystem.AddFile(kMachineFile, kIdentity);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        management.disk = c.disk;
        EXPECT_EQ(home.DeclareOwnerOnMedia(kMachineFile), c.home);
    }
    // A mismatch is a normal answer, so no case may show a message.
    EXPECT_TRUE(ui.views.empty());
}

// The type and size are compared as numbers, so 03 equals 3 and the leading zero on the size is
// ignored.
TEST_F(HomeMachineTest, ANumberWrittenDifferentlyStillComparesByValue) {
    fileSystem.AddFile(kMachineFile, "03\r\n\"1A2B-3C4D\"\r\n0512110190592\r\n");
    EXPECT_TRUE(home.DeclareOwnerOnMedia(kMachineFile));
}

// When the computer cannot be examined, the answer is "stranger", and the bug report shown is
// named after DeclareOwnerOnMedia.
TEST_F(HomeMachineTest, AComputerThatCannotBeExaminedIsReportedAndIsAStranger) {
    fileSystem.AddFile(kMachineFile, kIdentity);
    management.unavailable = true;
    EXPECT_FALSE(home.DeclareOwnerOnMedia(kMachineFile));
    EXPECT_TRUE(OnlyBugReport("DeclareOwnerOnMedia"));
}

// The cases are an empty file, a missing size line, a size with a decimal point, a type that is
// not a number, a serial missing its closing quote, and raw bytes. Each gives false with no
// report, unlike the examination failure above.
TEST_F(HomeMachineTest, ADamagedIdentityFileIsAStrangerWithoutAReport) {
    for (const std::string& content :
         {std::string(""), std::string("3\r\n\"1A2B-3C4D\"\r\n"),
          std::string("3\r\n\"1A2B-3C4D\"\r\n512110190592.0\r\n"),
          std::string("x\r\n\"1A2B-3C4D\"\r\n512110190592\r\n"),
          std::string("3\r\n\"1A2B-3C4D\r\n512110190592\r\n"), std::string("\x03\x00\xff\"\r\n", 6)}) {
        SCOPED_TRACE(content);
        fileSystem.AddFile(kMachineFile, content);
        EXPECT_FALSE(home.DeclareOwnerOnMedia(kMachineFile));
    }
    EXPECT_TRUE(ui.views.empty());
}

TEST_F(HomeMachineTest, TheStartSetsTheTwoFlags) {
    // With no identity file, the file counts as missing and this is not the home machine.
    home.ReadAtStart();
    EXPECT_TRUE(ctx.home.MachineFileMissing);
    EXPECT_FALSE(ctx.home.HomeMachine);

    fileSystem.AddFile(kMachineFile, kIdentity);
    home.ReadAtStart();
    EXPECT_FALSE(ctx.home.MachineFileMissing);
    EXPECT_TRUE(ctx.home.HomeMachine);

    // Changing only the serial turns a matching identity into a stranger. MachineFileMissing stays
    // false because the file is still there.
    management.disk.volumeSerialNumber = "FFFF-0000";
    home.ReadAtStart();
    EXPECT_FALSE(ctx.home.MachineFileMissing);
    EXPECT_FALSE(ctx.home.HomeMachine);
    EXPECT_TRUE(ui.views.empty());
}

// When checking whether the file exists fails, a bug report named ProgFileExistPub is shown. Both
// flags stay off, so the stored identity can be neither used nor overwritten.
TEST_F(HomeMachineTest, AnIdentityFileThatCannotBeLookedForIsNeverOverwritten) {
    fileSystem.AddFile(kMachineFile, kIdentity);
    fileSystem.FailOn("FileExists");
    home.ReadAtStart();
    EXPECT_TRUE(OnlyBugReport("ProgFileExistPub"));
    // Not "missing": Remember My Computer must not become reachable over a stored identity.
    EXPECT_FALSE(ctx.home.MachineFileMissing);
    EXPECT_FALSE(ctx.home.HomeMachine);
}

// On a fixed disk, ctx.files holds no machine path. An identity file in the data folder is
// therefore ignored.
TEST_F(HomeMachineTest, OnAFixedDiskTheFlagsStayOff) {
    UseFixedDisk();
    fileSystem.AddFile("/home/ann/apps/Orbilo/Machine.Korrin", kIdentity);
    home.ReadAtStart();
    EXPECT_FALSE(ctx.home.MachineFileMissing);
    EXPECT_FALSE(ctx.home.HomeMachine);
    // And there is nowhere to remember a computer.
    EXPECT_FALSE(home.RememberMyComputer());
    // The failed remember shows exactly one message.
    EXPECT_EQ(ui.views.size(), 1u);
}

// Fixed uses the fixed-disk layout with both flags off. NoneNamed sets MachineFileMissing, Home
// sets HomeMachine, and Stranger runs on the stick with both flags off.
enum class Machine { Fixed, NoneNamed, Home, Stranger };

// An empty refusal means the item is accepted. pickedType -1 means no drive was picked, and only
// browseType applies.
TEST_F(HomeMachineTest, TheAddRuleRefusesExactlyAsItsTableSays) {
    const struct {
        const char* name;
        Machine machine;
        const char* path;
        int browseType;
        int pickedType;
        std::string refusal;
        bool reEnableRemember;
    } cases[] = {
        {"fixed: same drive", Machine::Fixed, "/home/ann/notes.txt", 1, -1, "", false},
        {"fixed: other fixed disk", Machine::Fixed, "/mnt/data/report.odt", 2, -1, "", false},
        {"fixed: stick", Machine::Fixed, "/media/ann/OTHER/tool.bin", 1, -1, kF1, false},
        {"fixed: network share", Machine::Fixed, "/mnt/share/doc.txt", 3, -1, kF1, false},
        {"fixed: CD", Machine::Fixed, "/media/ann/cdrom/setup.bin", 4, -1, kF1, false},
        {"fixed: drive nobody can examine", Machine::Fixed, "nowhere/x", 2, -1, kF1, false},
        {"media: own drive before any home", Machine::NoneNamed, "/media/ann/STICK/Apps/tool.bin", 0, -1, "",
         false},
        {"media: own drive in other case", Machine::Stranger, "/media/ann/stick/Apps/tool.bin", 0, -1, "",
         false},
        {"media: no home machine yet", Machine::NoneNamed, "/home/ann/notes.txt", 2, -1, kR1, true},
        {"media: home, fixed disk", Machine::Home, "/home/ann/notes.txt", 2, -1, "", false},
        {"media: home, CD", Machine::Home, "/media/ann/cdrom/setup.bin", 4, -1, kR2, false},
        {"media: home, other stick", Machine::Home, "/media/ann/OTHER/tool.bin", 1, -1, kR2, false},
        {"media: stranger, fixed disk", Machine::Stranger, "/home/ann/notes.txt", 2, -1, kR3, false},
        {"media: home, picked fixed over browsed CD", Machine::Home, "/usr/bin/tool", 4, 2, "", false},
        {"media: home, picked CD over browsed fixed", Machine::Home, "/media/ann/cdrom/x.bin", 2, 4, kR2,
         false},
        {"fixed: picked stick over browsed fixed", Machine::Fixed, "/media/ann/OTHER/x.bin", 2, 1, kF1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout is set again on every case because the cases switch between the fixed disk
        // and the stick.
        if (c.machine == Machine::Fixed) {
            UseFixedDisk();
        } else {
            UseStick();
        }
        ctx.home.MachineFileMissing = c.machine == Machine::NoneNamed;
        ctx.home.HomeMachine = c.machine == Machine::Home;
        ctx.home.BrowseDriveType = static_cast<DriveType>(c.browseType);
        // The pick is cleared before each case, so a pick from an earlier case cannot carry over.
        ctx.home.PickedDriveType.reset();
        if (c.pickedType >= 0) ctx.home.PickedDriveType = static_cast<DriveType>(c.pickedType);
        const DriveRefusal answer = home.CheckDrivePermission(c.path);
        EXPECT_EQ(answer.text, c.refusal);
        EXPECT_EQ(answer.enableRemember, c.reEnableRemember);
        // Each call to CheckDrivePermission uses up the picked type, so the next check starts
        // again from the browsed type.
        EXPECT_FALSE(ctx.home.PickedDriveType.has_value());
    }
    // The rule only answers; showing the refusal is its caller's part.
    EXPECT_TRUE(ui.views.empty());
}

}  // namespace
}  // namespace orbilo::test
