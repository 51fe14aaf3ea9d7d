// The exit save killed at every step: for each mutating call of the save (every write, flush,
// rename and removal), the program is killed just before it, killed in its middle (a torn
// temporary file), or the call fails; killed runs are also followed by power cuts that undo the
// folder changes not yet flushed, and by a start that is itself killed at each step of its
// recovery. Whatever happened, the next start loads exactly the Launch List of before the
// session or exactly the one the session saved, and leaves no temporary file behind. A table
// over both run modes (fixed disk, removable media on the home machine) and several list shapes.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "core/Texts.h"
#include "format/FileCommit.h"
#include "format/LineFormat.h"
#include "messages/Messages.h"
#include "startup/Startup.h"

namespace orbilo::test {
namespace {

// A whole computer, copied at will.
using World = FakeServices;

// One run of the program in a world.
struct ProgramRun {
    explicit ProgramRun(World& world)
        : messages(ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, world.settings, world.shell, ui),
          startup(ctx, world.Bind(), messages) {}

    Context ctx;
    RecordingMessageUi ui;
    Messages messages;
    Startup startup;
};

struct Mode {
    const char* name;
    bool removable;
    std::string programFolder;  // where Orbilo.bin lies
    std::string media;          // the medium's mount point (removable only)
};

void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

const Mode kFixed{"fixed disk", false, "/home/ann/apps/Orbilo", ""};
const Mode kRemovable{"removable, home machine", true, "/media/stick", "/media/stick"};

std::string DataFolder(const Mode& mode) {
    return mode.programFolder + "/Orbilo";
}

World MakeWorld(const Mode& mode) {
    World world;
    FakeFileSystem& files = world.fileSystem;
    files.AddDrive("/", 2, "/");
    files.AddFolder(mode.programFolder);
    files.AddFile(mode.programFolder + "/Orbilo.bin");
    world.system.currentDirectory = mode.programFolder;
    world.settings.values[{"RavuVod", "NidraBhanga", "NickName"}] = "Ann";
    if (mode.removable) {
        files.AddDrive(mode.media, 1, mode.media);
        const std::string data = DataFolder(mode);
        files.AddFolder(data);
        files.AddFile(data + "/MediaSet.Korrin", FormatLine({std::string("Important - Do Not Edit.")}) +
                                                     FormatLine({std::string("Nick Name - Ann")}));
        // This computer is the medium's home machine.
        const DiskIdentity& disk = world.management.disk;
        files.AddFile(data + "/Machine.Korrin", FormatLine({static_cast<std::int64_t>(disk.driveType)}) +
                                                    FormatLine({disk.volumeSerialNumber}) +
                                                    FormatLine({static_cast<std::int64_t>(disk.size)}));
    }
    return world;
}

// A path for an item: on the medium for even numbers in removable mode, on this computer's disk
// otherwise; the target is made so that the item loads.
std::string Target(World& world, const Mode& mode, Group group, int number) {
    const bool onMedia = mode.removable && number % 2 == 0;
    const std::string base = onMedia ? mode.media + "/Items" : "/home/ann/items";
    const char* kinds[] = {"prog", "file", "folder"};
    const std::string path = base + "/" + kinds[static_cast<int>(group)] + std::to_string(number);
    if (group == Group::Folder) {
        world.fileSystem.AddFolder(path);
    } else {
        world.fileSystem.AddFile(path, "x");
    }
    return path;
}

void AddItems(World& world, const Mode& mode, LaunchList& list, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        for (const Group group : {Group::Program, Group::File, Group::Folder}) {
            list[group].Append("Item \"" + std::to_string(i) + "\"", Target(world, mode, group, i));
        }
        list[Group::Web].Append("Site " + std::to_string(i),
                                "https://example.org/?page=" + std::to_string(i));
    }
}

// What a session changes: an item added to every group, one removed, one renamed, and the
// folders emptied.
void ChangeList(World& world, const Mode& mode, LaunchList& list) {
    AddItems(world, mode, list, 5000, 1);
    if (!list[Group::Web].Empty()) list[Group::Web].Remove(0);
    if (!list[Group::File].Empty()) list[Group::File].Rename(0, "Renamed");
    while (!list[Group::Folder].Empty()) list[Group::Folder].Remove(0);
}

// A session that renames one item and leaves the strip where it was: its save writes that one
// list file alone, with no journal, its rename deciding the save.
void RenameOne(World&, const Mode&, LaunchList& list) {
    list[Group::File].Rename(0, "Renamed alone");
}

struct Session {
    const char* name;
    void (*change)(World&, const Mode&, LaunchList&);
    int top;
    int left;
};

// The seed saves at (150, 300).
const Session kSessions[] = {
    {"every group changed, the strip moved", ChangeList, 600, 900},
    {"one item renamed", RenameOne, 150, 300},
};

struct Shape {
    const char* name;
    int items;  // a group's items when the test begins
    // Spoils the files after they were saved, leaving parts a start does not load.
    std::function<void(World&, const Mode&)> spoil;
};

const Shape kShapes[] = {
    {"no list files yet", 0, nullptr},
    {"a few items", 3, nullptr},
    {"400 items a group", 400, nullptr},
    {"damage and lines beyond the count", 6,
     [](World& world, const Mode& mode) {
         FakeFileSystem& files = world.fileSystem;
         const std::string web = DataFolder(mode) + "/ListWeb.Korrin";
         files.AddFile(web, files.Content(web) + "\"a\",\"b\",\"c\"\r\n\"after the damage\",\"kept\"\r\n");
         const std::string folders = DataFolder(mode) + "/ListFold.Korrin";
         files.AddFile(folders, files.Content(folders) + "\"beyond the count\",\"/nowhere\"\r\n");
     }},
};

// The world a case starts from: Orbilo started once and the shape's items saved.
World Prepared(const Mode& mode, const Shape& shape) {
    World world = MakeWorld(mode);
    {
        ProgramRun seed(world);
        if (seed.startup.Main() != StartupOutcome::ShowWindows)
            throw std::runtime_error("the seed run did not start");
        AddItems(world, mode, seed.ctx.launchList, 0, shape.items);
        if (!seed.startup.SaveAtExit(150, 300).saved) throw std::runtime_error("the seed run did not save");
    }
    if (shape.spoil) shape.spoil(world, mode);
    return world;
}

// Starts the program; the Launch List it loaded, or nothing when the start did not get that far.
std::optional<LaunchList> LoadedBy(World& world, std::vector<std::string>* texts = nullptr) {
    ProgramRun run(world);
    if (run.startup.Main() != StartupOutcome::ShowWindows) return std::nullopt;
    if (texts != nullptr) {
        for (const MessageView& view : run.ui.views) texts->push_back(view.text);
    }
    return run.ctx.launchList;
}

bool SameList(const LaunchList& a, const LaunchList& b) {
    for (std::size_t i = 0; i < kGroupCount; ++i) {
        if (!(a.groups[i] == b.groups[i])) return false;
    }
    return true;
}

std::vector<std::string> Leftovers(World& world, const Mode& mode) {
    std::vector<std::string> found;
    for (const std::string& name : world.fileSystem.FolderNames(DataFolder(mode))) {
        if (IsTemporaryName(name) || name == kCommitJournalName) found.push_back(name);
    }
    return found;
}

struct Figures {
    int killPoints = 0;
    int tornWrites = 0;
    int failures = 0;
    int powerCuts = 0;
    int recoveryKills = 0;
};

class ExitSaveCrashTest : public testing::TestWithParam<Mode> {
  protected:
    // The start after whatever happened: exactly the old list or the new one, nothing left over.
    // Returns which one it was (true: the new one).
    bool ExpectWhole(World& world, const std::string& what) {
        std::vector<std::string> texts;
        const auto loaded = LoadedBy(world, &texts);
        EXPECT_TRUE(loaded.has_value()) << what;
        if (!loaded) return false;
        const bool isOld = SameList(*loaded, m_old);
        const bool isNew = SameList(*loaded, m_new);
        EXPECT_TRUE(isOld || isNew) << what << ": the start loaded neither the old nor the new list";
        EXPECT_TRUE(Leftovers(world, GetParam()).empty()) << what;
        return isNew;
    }

    LaunchList m_old;
    LaunchList m_new;
};

TEST_P(ExitSaveCrashTest, EveryStepOfTheSaveLeavesTheWholeOldOrTheWholeNewList) {
    const Mode& mode = GetParam();
    Figures figures;
    for (const Shape& shape : kShapes) {
        for (const Session& change : kSessions) {
            if (shape.items == 0 && change.change == RenameOne) continue;  // nothing to rename
            SCOPED_TRACE(std::string(mode.name) + ", " + shape.name + ", " + change.name);
            const World prepared = Prepared(mode, shape);

            // The session without faults: how many steps the save takes, and the two lists.
            World dry = prepared;
            const auto old = LoadedBy(dry);
            ASSERT_TRUE(old.has_value());
            m_old = *old;
            std::size_t steps = 0;
            std::size_t decided = 0;  // the step whose rename decides the save (1-based)
            std::vector<std::string> stepNames;
            {
                ProgramRun session(dry);
                ASSERT_EQ(session.startup.Main(), StartupOutcome::ShowWindows);
                change.change(dry, mode, session.ctx.launchList);
                const std::size_t before = dry.fileSystem.Mutations().size();
                ASSERT_TRUE(session.startup.SaveAtExit(change.top, change.left).saved);
                const auto& log = dry.fileSystem.Mutations();
                steps = log.size() - before;
                stepNames.assign(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
                std::size_t renames = 0;
                std::size_t firstRename = 0;
                for (std::size_t i = before; i < log.size(); ++i) {
                    const std::string journalRename =
                        std::string("-> ") + DataFolder(mode) + "/" + kCommitJournalName;
                    if (log[i].rfind("Rename ", 0) != 0) continue;
                    if (++renames == 1) firstRename = i - before + 1;
                    if (log[i].find(journalRename) != std::string::npos) decided = i - before + 1;
                }
                // A save of one file has no journal: its one rename decides.
                if (decided == 0 && renames == 1) decided = firstRename;
            }
            ASSERT_GT(decided, 0u);
            const auto saved = LoadedBy(dry);
            ASSERT_TRUE(saved.has_value());
            m_new = *saved;
            ASSERT_FALSE(SameList(m_old, m_new));
            EXPECT_TRUE(Leftovers(dry, mode).empty());

            for (std::size_t step = 1; step <= steps; ++step) {
                for (const FaultKind kind : {FaultKind::Kill, FaultKind::KillTorn, FaultKind::Fail}) {
                    // Only a write has a middle to be killed in.
                    if (kind == FaultKind::KillTorn && stepNames[step - 1].rfind("WriteTemporary", 0) != 0)
                        continue;
                    const std::string what = std::string(kind == FaultKind::Fail ? "failed" : "killed") +
                                             (kind == FaultKind::KillTorn ? " halfway" : "") + " at step " +
                                             std::to_string(step) + " of " + std::to_string(steps) + " (" +
                                             stepNames[step - 1] + ")";
                    SCOPED_TRACE(what);
                    World world = prepared;
                    std::optional<SaveOutcome> outcome;
                    {
                        ProgramRun session(world);
                        ASSERT_EQ(session.startup.Main(), StartupOutcome::ShowWindows);
                        change.change(world, mode, session.ctx.launchList);
                        world.fileSystem.FaultAtMutation(static_cast<int>(step), kind);
                        try {
                            outcome = session.startup.SaveAtExit(change.top, change.left);
                        } catch (const SimulatedKill&) {
                            outcome.reset();
                        }
                        world.fileSystem.ClearFaults();
                    }
                    const bool beforeDecision = step <= decided;
                    if (kind == FaultKind::Fail) {
                        ++figures.failures;
                        ASSERT_TRUE(outcome.has_value());
                        EXPECT_EQ(outcome->saved, !beforeDecision);
                        std::vector<std::string> texts;
                        World told = world;
                        const auto loaded = LoadedBy(told, &texts);
                        ASSERT_TRUE(loaded.has_value());
                        EXPECT_TRUE(SameList(*loaded, beforeDecision ? m_old : m_new));
                        EXPECT_TRUE(Leftovers(told, mode).empty());
                        if (beforeDecision) {
                            // Told at the next start, once.
                            ASSERT_EQ(texts.size(), 1u);
                            EXPECT_EQ(texts[0].rfind(
                                          "When Orbilo last ended, your Launch List could not be saved", 0),
                                      0u)
                                << texts[0];
                            std::vector<std::string> later;
                            LoadedBy(told, &later);
                            EXPECT_TRUE(later.empty());
                        }
                        continue;
                    }
                    if (kind == FaultKind::KillTorn) {
                        ++figures.tornWrites;
                    } else {
                        ++figures.killPoints;
                    }
                    ASSERT_FALSE(outcome.has_value()) << "the kill did not happen";
                    // A kill keeps everything done before it: exactly one of the two lists, by the step.
                    {
                        World after = world;
                        EXPECT_EQ(ExpectWhole(after, what), !beforeDecision) << what;
                    }
                    // A power cut loses any folder change not yet flushed, newest first.
                    for (std::size_t undo = 1; undo <= world.fileSystem.PendingFolderChanges(); ++undo) {
                        World cut = world;
                        cut.fileSystem.PowerCut(undo);
                        ExpectWhole(cut, what + ", then a power cut undoing " + std::to_string(undo) +
                                             " folder changes");
                        ++figures.powerCuts;
                    }
                    if (kind != FaultKind::Kill) continue;
                    // The start that finishes or undoes the save is killed too, at each of its steps.
                    for (int recoveryStep = 1;; ++recoveryStep) {
                        World again = world;
                        again.fileSystem.FaultAtMutation(recoveryStep, FaultKind::Kill);
                        bool killed = false;
                        try {
                            LoadedBy(again);
                        } catch (const SimulatedKill&) {
                            killed = true;
                        }
                        again.fileSystem.ClearFaults();
                        if (!killed) break;
                        ++figures.recoveryKills;
                        ExpectWhole(again, what + ", then the next start killed at its step " +
                                               std::to_string(recoveryStep));
                    }
                }
            }
        }
    }
    std::cout << "[ figures  ] " << mode.name << ": " << figures.killPoints << " kill points, "
              << figures.tornWrites << " torn writes, " << figures.failures << " failed steps, "
              << figures.powerCuts << " power cuts, " << figures.recoveryKills
              << " kills during the recovery\n";
}

INSTANTIATE_TEST_SUITE_P(BothModes, ExitSaveCrashTest, testing::Values(kFixed, kRemovable),
                         [](const testing::TestParamInfo<Mode>& info) {
                             return std::string(info.param.removable ? "Removable" : "Fixed");
                         });

}  // namespace
}  // namespace orbilo::test
