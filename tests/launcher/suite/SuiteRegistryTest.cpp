// The suite registry at start: on a stick from the record files in the maker's folder (compared
// byte for byte), on a fixed disk from the per-user slots; the own folder, the siblings, the
// help program, and what is registered or repaired.
#include <string>
#include <vector>

#include "SuiteFixture.h"
#include "core/MessageId.h"
#include "format/SuiteRecords.h"
#include "suite/SuiteRegistry.h"

namespace orbilo::test {
namespace {

// The slot keys as every program of the suite spells them, by slot index.
const char* const kSlot[] = {"EkaaGuru", "DokaGuru", "TekaGuru", "CokaGuru", "PokaGuru",
                             "SokaGuru", "SataGuru", "AataGuru", "NayaGuru", "DasaGuru"};

// One record line: name and folder, each in double quotes, comma separated and ended by CR LF. For
// example, Record("Tazro", "/x/") gives "Tazro","/x/" followed by CR LF.
std::string Record(const std::string& name, const std::string& folder) {
    return "\"" + name + "\",\"" + folder + "\"\r\n";
}

class SuiteRegistryTest : public SuiteFixture {
  protected:
    // The registry works on the fixture's context parts and fakes, so each test sets up the file
    // system or store before calling OnMove or OnRest.
    SuiteRegistry registry{ctx.app,    ctx.location, ctx.siblings, ctx.suite,
                           fileSystem, store,        clock,        messages};
};

// ---- Removable media ----------------------------------------------------------------------

TEST_F(SuiteRegistryTest, AFreshStickGetsTheMakersFolderAndTheLaunchersRecord) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    // Even a help program beside the launcher is only looked for from the next start on.
    Install(std::string(kStickStart) + "Help/", "OrbiloHelp");

    // OnMove returns true when the start may go on.
    ASSERT_TRUE(registry.OnMove());
    EXPECT_TRUE(fileSystem.HasFolder(kMaker));
    // The counts file holds the last index of the program records and then of the help records, -1
    // when there are none. One launcher record gives "0", and no help records give "-1".
    EXPECT_EQ(fileSystem.Content(kCountsFile), "0\r\n-1\r\n");
    EXPECT_EQ(fileSystem.Content(kProgramsFile), Record("Orbilo", kStickStart));
    EXPECT_EQ(ctx.location.MakerFolder, kMaker);
    EXPECT_EQ(ctx.location.ProgramFolder, kStickStart);
    // ProgramFolderUpper is the start folder with every letter upper-cased.
    EXPECT_EQ(ctx.location.ProgramFolderUpper, "/MEDIA/ANN/STICK/APPS/ORBILO/");
    EXPECT_EQ(ctx.siblings.SiblingLast, -1);
    EXPECT_FALSE(ctx.suite.HelpFound);
    EXPECT_TRUE(ui.views.empty());
}

TEST_F(SuiteRegistryTest, WithoutItsExecutableTheLauncherStopsAndWritesNothing) {
    // A fresh stick, and a stick whose record and start folder both lack the executable.
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "recorded" : "fresh");
        // Each round gets a new file system and a new Messages, since an ended Messages stays
        // ended and would hide the second round's ending.
        fileSystem = FakeFileSystem();
        fileSystem.AddDrive(kStick, 1, "/media/ann/STICK");
        ui.views.clear();
        Messages fresh = FreshMessages();
        SuiteRegistry freshRegistry{ctx.app,    ctx.location, ctx.siblings, ctx.suite,
                                    fileSystem, store,        clock,        fresh};
        StartOnStick();
        if (recorded) MediaFiles("0\r\n-1\r\n", Record("Orbilo", "/media/ann/STICK/Old/"));

        // Without the executable in the recorded folder or the start folder, OnMove returns false
        // and sets PathNotFound. It writes no file and creates no folder, so the stick stays as it
        // was.
        EXPECT_FALSE(freshRegistry.OnMove());
        EXPECT_TRUE(ctx.suite.PathNotFound);
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{CatalogueText(MessageId::MessageMyPathNotFound)});
        EXPECT_TRUE(fresh.EndRequested());
        EXPECT_TRUE(fileSystem.WrittenFiles().empty());
        EXPECT_TRUE(fileSystem.CreatedFolders().empty());
    }
}

TEST_F(SuiteRegistryTest, AMovedLauncherRewritesOnlyItsOwnRecord) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install("/media/ann/STICK/Tazro/", "Tazro", "2.1.0.0");
    const std::string tazro = Record("Tazro", "/media/ann/STICK/Tazro/");
    // Orbilo's old record points at /Old/, where there is no executable; only that line is
    // replaced, Tazro's line is kept, and the counter stays 1 because the count is the same.
    MediaFiles("1\r\n-1\r\n", tazro + Record("Orbilo", "/media/ann/STICK/Old/"));

    ASSERT_TRUE(registry.OnMove());
    EXPECT_EQ(fileSystem.Content(kProgramsFile), tazro + Record("Orbilo", kStickStart));
    EXPECT_EQ(fileSystem.Content(kCountsFile), "1\r\n-1\r\n");
    EXPECT_EQ(ctx.location.ProgramFolder, kStickStart);
    EXPECT_EQ(ctx.siblings.SiblingNames, std::vector<std::string>{"Tazro"});
    EXPECT_EQ(ctx.siblings.SiblingPaths, std::vector<std::string>{"/media/ann/STICK/Tazro/Tazro.bin"});
    // SiblingLast is the last index into the sibling lists, 0 for one sibling.
    EXPECT_EQ(ctx.siblings.SiblingLast, 0);
    EXPECT_TRUE(ui.views.empty());
}

// The recorded folder holds the executable, so it becomes ProgramFolder although the start was
// elsewhere, and nothing is written.
TEST_F(SuiteRegistryTest, ARecordedFolderWinsOverTheStartFolder) {
    // Started through a shortcut whose working folder is elsewhere on the stick.
    StartOnStick("/media/ann/STICK/Documents/");
    Install(kStickStart, "Orbilo");
    MediaFiles("0\r\n-1\r\n", Record("Orbilo", kStickStart));

    ASSERT_TRUE(registry.OnMove());
    EXPECT_EQ(ctx.location.ProgramFolder, kStickStart);
    EXPECT_TRUE(fileSystem.WrittenFiles().empty());
}

// The Tazro record at Gone has no executable, so it is skipped, and the later Tazro record at Old
// is listed instead. The record file and counter match already, so nothing is written.
TEST_F(SuiteRegistryTest, ADeletedSiblingIsNotListedButKeepsItsRecord) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install("/media/ann/STICK/Pelwin/", "Pelwin");
    // Registered already, so an old Tazro no longer stops the start.
    Install("/media/ann/STICK/Old/", "Tazro", "1.1.0.0");
    const std::string records = Record("Tazro", "/media/ann/STICK/Gone/") +
                                Record("Pelwin", "/media/ann/STICK/Pelwin/") + Record("Orbilo", kStickStart) +
                                Record("Tazro", "/media/ann/STICK/Old/");
    MediaFiles("3\r\n-1\r\n", records);

    ASSERT_TRUE(registry.OnMove());
    EXPECT_EQ(ctx.siblings.SiblingNames, (std::vector<std::string>{"Pelwin", "Tazro"}));
    EXPECT_EQ(ctx.siblings.SiblingLast, 1);
    EXPECT_EQ(fileSystem.Content(kProgramsFile), records);
    EXPECT_TRUE(fileSystem.WrittenFiles().empty());
    EXPECT_TRUE(ui.views.empty());
}

// A program counter of -1 means no program records: the launcher's record is written as index 0,
// and the help count 0 is kept.
TEST_F(SuiteRegistryTest, ACounterBelowZeroRegistersTheLauncherAndKeepsTheHelpCount) {
    // The help program ran first on this stick: it wrote -1 and 0 and its own record.
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install("/media/ann/STICK/Help/", "OrbiloHelp");
    MediaFiles("-1\r\n0\r\n", "");
    fileSystem.AddFile(kHelpsFile, Record("OrbiloHelp", "/media/ann/STICK/Help/"));

    ASSERT_TRUE(registry.OnMove());
    EXPECT_EQ(fileSystem.Content(kCountsFile), "0\r\n0\r\n");
    EXPECT_EQ(fileSystem.Content(kProgramsFile), Record("Orbilo", kStickStart));
    EXPECT_EQ(ctx.location.ProgramFolder, kStickStart);
    // Found through the media's help records.
    EXPECT_TRUE(ctx.suite.HelpFound);
    EXPECT_EQ(ctx.suite.HelpExePath, "/media/ann/STICK/Help/OrbiloHelp.bin");
}

TEST_F(SuiteRegistryTest, TheFirstStartBesideASiblingAppendsTheLaunchersRecord) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install("/media/ann/STICK/Tazro/", "Tazro", "2.0.0.0");
    Install("/media/ann/STICK/Pelwin/", "Pelwin", "3.1.0.0");
    const std::string siblings =
        Record("Tazro", "/media/ann/STICK/Tazro/") + Record("Pelwin", "/media/ann/STICK/Pelwin/");
    // Two sibling records give a program count of 1; appending the launcher makes it 2, and the
    // help count 2 is kept although no help records file exists.
    MediaFiles("1\r\n2\r\n", siblings);

    ASSERT_TRUE(registry.OnMove());
    EXPECT_EQ(fileSystem.Content(kProgramsFile), siblings + Record("Orbilo", kStickStart));
    EXPECT_EQ(fileSystem.Content(kCountsFile), "2\r\n2\r\n");
    EXPECT_EQ(ctx.siblings.SiblingNames, (std::vector<std::string>{"Tazro", "Pelwin"}));
    EXPECT_TRUE(ui.views.empty());
}

// Tazro 1.1 is outdated, so the first start stops with an OK notice and ends the program before
// anything is registered.
TEST_F(SuiteRegistryTest, AnOutdatedTazroStopsTheFirstStartWithTheNotice) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install("/media/ann/STICK/Tazro/", "Tazro", "1.1.0.0");
    const std::string records = Record("Tazro", "/media/ann/STICK/Tazro/");
    MediaFiles("0\r\n-1\r\n", records);

    EXPECT_FALSE(registry.OnMove());
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{
                                "On this Media, Korrin's following program need to be updated before setting "
                                "up Orbilo. Unless this is done this program will not work properly on this "
                                "Media.\r\n\r\n      Minimum required version for Tazro : 1.2"});
    EXPECT_EQ(ui.views[0].okCaption, "OK");
    EXPECT_TRUE(messages.EndRequested());
    // Nothing is registered, so the notice comes again until Tazro is updated.
    EXPECT_TRUE(fileSystem.WrittenFiles().empty());
    EXPECT_EQ(fileSystem.Content(kProgramsFile), records);
}

// Both siblings are outdated. The notice uses the plural wording and names Tazro first, although
// Pelwin's record comes first.
TEST_F(SuiteRegistryTest, TwoOutdatedSiblingsAreNamedTazroFirst) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install("/media/ann/STICK/Pelwin/", "Pelwin", "1.3.0.0");
    Install("/media/ann/STICK/Tazro/", "Tazro", "1.9.9.9");
    MediaFiles("1\r\n-1\r\n",
               Record("Pelwin", "/media/ann/STICK/Pelwin/") + Record("Tazro", "/media/ann/STICK/Tazro/"));

    EXPECT_FALSE(registry.OnMove());
    EXPECT_EQ(ShownTexts(),
              std::vector<std::string>{
                  "On this Media, Korrin's following programs need to be updated before setting "
                  "up Orbilo. Unless this is done these programs will not work properly on this "
                  "Media.\r\n\r\n      Minimum required version for Tazro : 1.2\r\n      Minimum "
                  "required version for Pelwin : 1.3"});
    EXPECT_TRUE(messages.EndRequested());
}

// A version counts as outdated when it is above 0 and below 2. Traced: 0 gives no line, 1.9 and
// 1.0 give Tazro's line, and 1.2, 1.9 and 1.3 give Pelwin's. With neither line, the notice is an
// empty string.
TEST(SiblingVersionNotice, OnlyAVersionAboveZeroAndBelowTwoIsOutdated) {
    struct Case {
        float tazro;
        float pelwin;
        bool tazroLine;
        bool pelwinLine;
    };
    const Case cases[] = {
        {0.0f, 0.0f, false, false}, {2.0f, 2.5f, false, false}, {1.9f, 0.0f, true, false},
        {0.0f, 1.2f, false, true},  {1.0f, 1.9f, true, true},   {2.0f, 1.3f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tazro << " " << c.pelwin);
        const std::string notice = SiblingVersionNotice("Orbilo", c.tazro, c.pelwin);
        EXPECT_EQ(notice.find("for Tazro : 1.2") != std::string::npos, c.tazroLine);
        EXPECT_EQ(notice.find("for Pelwin : 1.3") != std::string::npos, c.pelwinLine);
        EXPECT_EQ(notice.empty(), !c.tazroLine && !c.pelwinLine);
    }
}

// A help program in the launcher's Help subfolder is taken before the one named in the media's
// help records.
TEST_F(SuiteRegistryTest, TheHelpBesideTheLauncherComesBeforeTheMediaRecords) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install(std::string(kStickStart) + "Help/", "OrbiloHelp");
    Install("/media/ann/STICK/Help/", "OrbiloHelp");
    MediaFiles("0\r\n0\r\n", Record("Orbilo", kStickStart));
    fileSystem.AddFile(kHelpsFile, Record("OrbiloHelp", "/media/ann/STICK/Help/"));

    ASSERT_TRUE(registry.OnMove());
    EXPECT_TRUE(ctx.suite.HelpFound);
    EXPECT_EQ(ctx.suite.HelpExePath, "/media/ann/STICK/Apps/Orbilo/Help/OrbiloHelp.bin");
}

// With a help count of -1, no help record is read. With 2, all three are read: the Gone record has
// no executable, TazroHelp is another name, and the second OrbiloHelp record is taken. Each
// round's MediaFiles rewrites the counts file.
TEST_F(SuiteRegistryTest, HelpRecordsAreReadOnlyWhenCountedAndOnlyForExistingExecutables) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    Install("/media/ann/STICK/Help/", "OrbiloHelp");
    fileSystem.AddFile(kHelpsFile, Record("OrbiloHelp", "/media/ann/STICK/Gone/") +
                                       Record("OrbiloHelp", "/media/ann/STICK/Help/") +
                                       Record("TazroHelp", "/media/ann/STICK/Help/"));
    struct Case {
        const char* counts;
        bool found;
    };
    for (const Case c : {Case{"0\r\n-1\r\n", false}, Case{"0\r\n2\r\n", true}}) {
        SCOPED_TRACE(c.counts);
        MediaFiles(c.counts, Record("Orbilo", kStickStart));
        ASSERT_TRUE(registry.OnMove());
        EXPECT_EQ(ctx.suite.HelpFound, c.found);
        EXPECT_EQ(ctx.suite.HelpExePath, c.found ? "/media/ann/STICK/Help/OrbiloHelp.bin" : "");
    }
}

// After the scribble line, the launcher's record is appended and Tazro's is kept. The counter is
// rebuilt from the record lines: three lines give a last index of 2, and the one help record gives
// 0.
TEST_F(SuiteRegistryTest, ADamagedCounterNeverCostsAnotherProgramItsRecord) {
    const std::string records = Record("Tazro", "/media/ann/STICK/Tazro/") + "scribble\r\n";
    // A counter that is garbage, one that is missing, one that says there are no records.
    for (const char* counts : {"garbage", static_cast<const char*>(nullptr), "-1\r\n0\r\n"}) {
        SCOPED_TRACE(counts != nullptr ? counts : "missing");
        fileSystem = FakeFileSystem();
        fileSystem.AddDrive(kStick, 1, "/media/ann/STICK");
        StartOnStick();
        Install(kStickStart, "Orbilo");
        Install("/media/ann/STICK/Tazro/", "Tazro", "2.2.0.0");
        fileSystem.AddFolder(kMaker);
        fileSystem.AddFile(kProgramsFile, records);
        fileSystem.AddFile(kHelpsFile, Record("OrbiloHelp", "/media/ann/STICK/Help/"));
        if (counts != nullptr) fileSystem.AddFile(kCountsFile, counts);

        ASSERT_TRUE(registry.OnMove());
        EXPECT_EQ(ctx.siblings.SiblingNames, std::vector<std::string>{"Tazro"});
        EXPECT_EQ(fileSystem.Content(kProgramsFile), records + Record("Orbilo", kStickStart));
        // The counter follows the records, and the help record stays counted.
        EXPECT_EQ(fileSystem.Content(kCountsFile), "2\r\n0\r\n");
    }
}

// Both damaged counters disagree with the single record, so only the counts file is rewritten to
// "0" and "-1", once per round, for two writes in all.
TEST_F(SuiteRegistryTest, ACounterThatDisagreesWithTheRecordsIsRepairedAlone) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    const std::string records = Record("Orbilo", kStickStart);
    for (const char* counts : {"garbage\r\n", "4\r\n-1\r\n"}) {
        SCOPED_TRACE(counts);
        MediaFiles(counts, records);
        ASSERT_TRUE(registry.OnMove());
        EXPECT_EQ(fileSystem.Content(kCountsFile), "0\r\n-1\r\n");
        EXPECT_EQ(fileSystem.WrittenFiles().back(), kCountsFile);
        EXPECT_EQ(fileSystem.Content(kProgramsFile), records);
    }
    EXPECT_EQ(fileSystem.WrittenFiles().size(), 2u);
    EXPECT_TRUE(ui.views.empty());
}

// When the record files cannot be read, a bug report naming OnMove is shown; the start still goes
// on with the start folder and writes nothing.
TEST_F(SuiteRegistryTest, UnreadableRecordsAreReportedAndNeverOverwritten) {
    StartOnStick();
    Install(kStickStart, "Orbilo");
    MediaFiles("0\r\n-1\r\n", Record("Tazro", "/media/ann/STICK/Tazro/"));
    fileSystem.FailOn("ReadFile");

    ASSERT_TRUE(registry.OnMove());
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_TRUE(IsBugReport(ui.views[0].text, "OnMove"));
    EXPECT_EQ(ctx.location.ProgramFolder, kStickStart);
    EXPECT_TRUE(fileSystem.WrittenFiles().empty());
}

// ---- Fixed disk ---------------------------------------------------------------------------

class OnRestTest : public SuiteRegistryTest {
  protected:
    // Writes a slot's name under GuruNaam and its folder under GuruGhar, with the slot's key from
    // kSlot.
    void Slot(int slot, const std::string& name, const std::string& folder) {
        Stored("GuruNaam", kSlot[slot]) = name;
        Stored("GuruGhar", kSlot[slot]) = folder;
    }
    std::string SlotName(int slot) const { return Value("GuruNaam", slot); }
    std::string SlotFolder(int slot) const { return Value("GuruGhar", slot); }
    // Returns "<absent>" for a missing key, so a removed slot differs from one holding an empty
    // string.
    std::string Value(const char* section, int slot) const {
        const auto it = store.values.find({"RavuVod", section, kSlot[slot]});
        return it == store.values.end() ? "<absent>" : it->second;
    }
    // Reads the last-used-slot value raw, as it is stored under NidraGavir and AnekGuru.
    std::string LastSlotValue() const {
        const auto it = store.values.find({"RavuVod", "NidraGavir", "AnekGuru"});
        return it == store.values.end() ? "<absent>" : it->second;
    }
    // Starts and, as the entry routine does after the settings, updates the registry.
    bool StartAndUpdate() {
        // OnRestUpdate runs only when OnRest lets the start go on, as the entry routine does.
        const bool goOn = registry.OnRest();
        if (goOn) registry.OnRestUpdate();
        return goOn;
    }
};

// With no slots stored, OnRest only marks the launcher's slot as missing; OnRestUpdate writes slot
// 0 and the last-slot value.
TEST_F(OnRestTest, TheFirstProgramOfTheSuiteTakesSlotZero) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    clock.day = 4;

    ASSERT_TRUE(registry.OnRest());
    EXPECT_TRUE(ctx.suite.ownSlotMissing);
    EXPECT_FALSE(ctx.suite.slotsNeedRewrite);
    EXPECT_TRUE(store.values.empty());  // nothing is written before the settings step
    registry.OnRestUpdate();
    EXPECT_EQ(LastSlotValue(), "448107");  // code 4817, day 04
    EXPECT_EQ(SlotName(0), "Orbilo");
    EXPECT_EQ(SlotFolder(0), kDiskStart);
    EXPECT_EQ(ctx.location.ProgramFolder, kDiskStart);
    EXPECT_EQ(ctx.siblings.SiblingLast, -1);
}

// The launcher takes slot 2, after the last used slot 1. Each sibling's path is its slot folder
// plus its name and ".bin".
TEST_F(OnRestTest, ANewLauncherTakesTheSlotAfterTwoSiblings) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    Install("/opt/tazro/", "Tazro");
    Install("/opt/pelwin/", "Pelwin");
    Slot(0, "Tazro", "/opt/tazro/");
    Slot(1, "Pelwin", "/opt/pelwin/");
    Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(1, 15);
    clock.day = 23;

    ASSERT_TRUE(StartAndUpdate());
    EXPECT_EQ(ctx.siblings.SiblingNames, (std::vector<std::string>{"Tazro", "Pelwin"}));
    EXPECT_EQ(ctx.siblings.SiblingPaths,
              (std::vector<std::string>{"/opt/tazro/Tazro.bin", "/opt/pelwin/Pelwin.bin"}));
    EXPECT_EQ(LastSlotValue(), "733624");  // code 7364 of slot 2, day 23
    EXPECT_EQ(SlotName(2), "Orbilo");
    EXPECT_EQ(SlotFolder(2), kDiskStart);
    EXPECT_EQ(SlotName(0), "Tazro");
    EXPECT_EQ(SlotName(1), "Pelwin");
}

// Started from /home/ann/, the launcher finds its executable in slot 1's folder, so it is already
// registered and the store is left unchanged.
TEST_F(OnRestTest, ARegisteredLauncherWritesNothing) {
    // Started with another working folder: the recorded folder holds the executable.
    StartOnDisk("/home/ann/");
    Install(kDiskStart, "Orbilo");
    Install("/opt/tazro/", "Tazro");
    Slot(0, "Tazro", "/opt/tazro/");
    Slot(1, "Orbilo", kDiskStart);
    Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(1, 2);
    const auto before = store.values;

    ASSERT_TRUE(StartAndUpdate());
    EXPECT_EQ(ctx.location.ProgramFolder, kDiskStart);
    EXPECT_FALSE(ctx.suite.ownSlotMissing);
    EXPECT_FALSE(ctx.suite.slotsNeedRewrite);
    EXPECT_EQ(store.values, before);
}

// Tazro in slot 0 has no executable, so the slots are packed: Pelwin moves to 0, Orbilo to 1, slot
// 2 is removed, and the last slot becomes 1.
TEST_F(OnRestTest, ADeletedSiblingInSlotZeroIsRewrittenAway) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    Install("/opt/pelwin/", "Pelwin");
    Slot(0, "Tazro", "/opt/tazro/");  // deleted from disk
    Slot(1, "Pelwin", "/opt/pelwin/");
    Slot(2, "Orbilo", kDiskStart);
    Slot(4, "Beyond", "/opt/beyond/");  // above the last used slot: not the launcher's to touch
    Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(2, 11);
    clock.day = 30;

    ASSERT_TRUE(registry.OnRest());
    EXPECT_FALSE(ctx.suite.ownSlotMissing);
    EXPECT_TRUE(ctx.suite.slotsNeedRewrite);
    registry.OnRestUpdate();
    EXPECT_EQ(DecodeAnekGuru(LastSlotValue()), 1);
    // For day 30, the value's character at index 4 is '3' and the one at index 1 is '0'.
    EXPECT_EQ(LastSlotValue().substr(4, 1) + LastSlotValue().substr(1, 1), "30");
    EXPECT_EQ(SlotName(0), "Pelwin");
    EXPECT_EQ(SlotFolder(0), "/opt/pelwin/");
    EXPECT_EQ(SlotName(1), "Orbilo");
    EXPECT_EQ(SlotFolder(1), kDiskStart);
    EXPECT_EQ(SlotName(2), "<absent>");
    EXPECT_EQ(SlotFolder(2), "<absent>");
    // Slot 4 lies above the last used slot, so the rewrite leaves it alone.
    EXPECT_EQ(SlotName(4), "Beyond");
}

TEST_F(OnRestTest, AMovedLauncherOrADuplicateSlotIsRewrittenWithoutLosingTheSibling) {
    struct Case {
        const char* what;
        std::vector<std::string> ownFolders;  // the launcher's slots, around Tazro's
    };
    const Case cases[] = {
        {"moved away", {"/home/ann/old/"}},
        {"recorded twice", {kDiskStart, "/home/ann/older/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.values.clear();
        StartOnDisk();
        Install(kDiskStart, "Orbilo");
        Install("/opt/tazro/", "Tazro");
        Slot(0, "Orbilo", c.ownFolders[0]);
        Slot(1, "Tazro", "/opt/tazro/");
        if (c.ownFolders.size() > 1) Slot(2, "Orbilo", c.ownFolders[1]);
        // The last slot is 1 for the moved case (slots 0 and 1) and 2 for the duplicate (slots 0
        // to 2).
        Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(static_cast<int>(c.ownFolders.size()), 1);

        // In both cases the rewrite keeps Tazro, puts it first, and leaves one launcher slot
        // pointing at the start folder.
        ASSERT_TRUE(StartAndUpdate());
        EXPECT_EQ(ctx.location.ProgramFolder, kDiskStart);
        EXPECT_EQ(DecodeAnekGuru(LastSlotValue()), 1);
        EXPECT_EQ(SlotName(0), "Tazro");
        EXPECT_EQ(SlotFolder(0), "/opt/tazro/");
        EXPECT_EQ(SlotName(1), "Orbilo");
        EXPECT_EQ(SlotFolder(1), kDiskStart);
        EXPECT_EQ(SlotName(2), "<absent>");
    }
}

TEST_F(OnRestTest, AnUnknownCodeReadsOnlySlotZero) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    Install("/opt/tazro/", "Tazro");
    Install("/opt/pelwin/", "Pelwin");
    Slot(0, "Tazro", "/opt/tazro/");
    Slot(1, "Pelwin", "/opt/pelwin/");
    // A value that does not decode gives a last slot of 0, so only slot 0 is read and Pelwin in
    // slot 1 is not listed.
    Stored("NidraGavir", "AnekGuru") = "999999";

    ASSERT_TRUE(registry.OnRest());
    EXPECT_EQ(ctx.siblings.SiblingNames, std::vector<std::string>{"Tazro"});
    EXPECT_EQ(ctx.suite.lastSlot, 0);
}

// There is no executable in the recorded folder or the start folder: OnRest stops the start, and
// even a direct OnRestUpdate leaves the store unchanged.
TEST_F(OnRestTest, WithoutItsExecutableTheLauncherStopsAndWritesNothing) {
    StartOnDisk();
    Slot(0, "Orbilo", "/home/ann/old/");
    Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(0, 1);
    const auto before = store.values;

    EXPECT_FALSE(StartAndUpdate());
    EXPECT_TRUE(ctx.suite.PathNotFound);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CatalogueText(MessageId::MessageMyPathNotFound)});
    EXPECT_TRUE(messages.EndRequested());
    registry.OnRestUpdate();
    EXPECT_EQ(store.values, before);
}

// All ten slots are taken, so the launcher gets no slot and shows no message; the store is
// unchanged, and ProgramFolder is the start folder.
TEST_F(OnRestTest, TenSiblingsLeaveTheLauncherUnregistered) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    for (int slot = 0; slot < 10; ++slot) {
        const std::string name = std::string("P") + char('0' + slot);
        const std::string folder = "/opt/" + name + "/";
        Install(folder, name);
        Slot(slot, name, folder);
    }
    Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(9, 1);
    const auto before = store.values;

    ASSERT_TRUE(StartAndUpdate());
    EXPECT_EQ(ctx.siblings.SiblingLast, 9);
    EXPECT_EQ(ctx.location.ProgramFolder, kDiskStart);
    EXPECT_EQ(store.values, before);
    EXPECT_TRUE(ui.views.empty());
}

// The same registry runs four times: with no help program, with a recorded path that has no file,
// with that file present, and with a help program beside the launcher, which wins over the
// recorded path.
TEST_F(OnRestTest, TheHelpIsFoundBesideTheLauncherOrThroughItsRecordedPath) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    Slot(0, "Orbilo", kDiskStart);
    Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(0, 1);

    ASSERT_TRUE(registry.OnRest());
    EXPECT_FALSE(ctx.suite.HelpFound);

    Stored("GuruBachan", "OrbiloHelp") = "/opt/help/OrbiloHelp.bin";  // recorded, but not there
    ASSERT_TRUE(registry.OnRest());
    EXPECT_FALSE(ctx.suite.HelpFound);

    Install("/opt/help/", "OrbiloHelp");
    ASSERT_TRUE(registry.OnRest());
    EXPECT_TRUE(ctx.suite.HelpFound);
    EXPECT_EQ(ctx.suite.HelpExePath, "/opt/help/OrbiloHelp.bin");

    Install(std::string(kDiskStart) + "Help/", "OrbiloHelp");
    ASSERT_TRUE(registry.OnRest());
    EXPECT_EQ(ctx.suite.HelpExePath, "/home/ann/apps/Orbilo/Help/OrbiloHelp.bin");
    EXPECT_TRUE(ui.views.empty());
}

TEST_F(OnRestTest, AStoreThatCannotBeReadIsReportedAndNotWrittenOver) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    Slot(0, "Tazro", "/opt/tazro/");
    Stored("NidraGavir", "AnekGuru") = EncodeAnekGuru(0, 1);
    // Every read fails: each failing step shows its own bug report, OnRest and then
    // OnRestFindBachan, the start goes on, and the store is unchanged.
    store.FailOn("GetSetting");
    const auto before = store.values;

    ASSERT_TRUE(StartAndUpdate());
    EXPECT_EQ(ctx.location.ProgramFolder, kDiskStart);
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_TRUE(IsBugReport(ui.views[0].text, "OnRest"));
    EXPECT_TRUE(IsBugReport(ui.views[1].text, "OnRestFindBachan"));
    EXPECT_EQ(store.values, before);
}

TEST_F(OnRestTest, AFailedUpdateIsReported) {
    StartOnDisk();
    Install(kDiskStart, "Orbilo");
    // A failed write during the update shows one bug report naming OnRestResetGhar, after OnRest
    // has let the start go on.
    store.FailOn("SaveSetting");

    ASSERT_TRUE(StartAndUpdate());
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_TRUE(IsBugReport(ui.views[0].text, "OnRestResetGhar"));
}

}  // namespace
}  // namespace orbilo::test
