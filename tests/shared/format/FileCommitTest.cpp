// Several files replaced as one, on the in-memory file system: the commit, the journal and the
// recovery at start, leftovers, refusals, and a planted journal that names other files.
#include "format/FileCommit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeFileSystem.h"
#include "format/LineFormat.h"

namespace orbilo::test {
namespace {

// Every test works in this one folder, and the expected maps below are keyed by full paths in it.
const std::string kFolder = "/data/Orbilo";

// Builds the full path the way the fake file system reports it, so At("Set.Korrin") gives
// "/data/Orbilo/Set.Korrin" and matches the keys of FilesIn.
std::string At(const std::string& name) {
    return kFolder + "/" + name;
}

// Each test starts with two old files and no ListProg.Korrin, so one commit both replaces files
// and creates one.
class FileCommitTest : public testing::Test {
  protected:
    FileCommitTest() {
        files.AddFolder(kFolder);
        files.AddFile(At("Set.Korrin"), "old settings");
        files.AddFile(At("ListWeb.Korrin"), "old sites");
    }

    // No file carries a tail, so each is written whole from its text.
    std::vector<CommitFile> NewFiles() const {
        return {{"Set.Korrin", "new settings", std::nullopt},
                {"ListWeb.Korrin", "new sites", std::nullopt},
                {"ListProg.Korrin", "new programs", std::nullopt}};
    }

    // Old holds only the two starting files, so comparing against it also proves that no new file
    // and no temporary file was left behind.
    std::map<std::string, std::string> Old() const {
        return {{At("Set.Korrin"), "old settings"}, {At("ListWeb.Korrin"), "old sites"}};
    }
    std::map<std::string, std::string> New() const {
        return {{At("Set.Korrin"), "new settings"},
                {At("ListWeb.Korrin"), "new sites"},
                {At("ListProg.Korrin"), "new programs"}};
    }

    // files is declared before commit, so it is already built when commit is constructed from it.
    FakeFileSystem files;
    FileCommit commit{files, kFolder};
};

TEST_F(FileCommitTest, ReplacesEveryFileAndLeavesNothingElse) {
    const CommitResult result = commit.Commit(NewFiles());
    EXPECT_TRUE(result.committed);
    EXPECT_TRUE(result.finished);
    EXPECT_FALSE(result.failure.has_value());
    EXPECT_EQ(files.FilesIn(kFolder), New());
    EXPECT_EQ(files.PendingFolderChanges(), 0u);
}

TEST_F(FileCommitTest, TheStepsInTheirOrder) {
    commit.Commit(NewFiles());
    std::vector<std::string> kinds;
    // Keeps only the word before the first space of each logged mutation, so the order is checked
    // without the random temporary names.
    for (const std::string& step : files.Mutations()) kinds.push_back(step.substr(0, step.find(' ')));
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"WriteTemporary", "WriteTemporary", "WriteTemporary",
                                        "WriteTemporary", "SyncFolder", "Rename", "SyncFolder", "Rename",
                                        "Rename", "Rename", "SyncFolder", "Remove", "SyncFolder"}));
    // The fourth write is the journal; its rename into place decides the save.
    EXPECT_NE(files.Mutations()[3].find("/..Journal.Korrin.tmp-"), std::string::npos);
    // Index 5 is the first Rename, the journal's move to its final name; the three data renames
    // come only after the sync that follows it.
    EXPECT_NE(files.Mutations()[5].find("-> /data/Orbilo/.Journal.Korrin"), std::string::npos);
}

TEST_F(FileCommitTest, AFailedWriteChangesNothingAndRemovesItsTemporaryFiles) {
    // Mutations 1 to 6 are the four temporary writes, the first sync and the journal rename
    // itself, so even a failed journal rename must leave the old files. Each step runs on a fresh
    // copy.
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        FakeFileSystem copy = files;
        copy.FaultAtMutation(step, FaultKind::Fail);
        const CommitResult result = FileCommit(copy, kFolder).Commit(NewFiles());
        EXPECT_FALSE(result.committed);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(copy.FilesIn(kFolder), Old());
    }
}

TEST_F(FileCommitTest, AFullDiskNamesTheFileThatDidNotFit) {
    // The temporary files are written while the old ones still exist: 12 bytes of "new settings"
    // fit in 20, but adding the 9 of "new sites" makes 21.
    files.SetCapacity(files.UsedBytes() + 20);  // "new settings" fits, "new sites" no more
    const CommitResult result = commit.Commit(NewFiles());
    EXPECT_FALSE(result.committed);
    ASSERT_TRUE(result.failure.has_value());
    EXPECT_EQ(result.failure->name, "ListWeb.Korrin");
    EXPECT_NE(result.failure->reason.find("No space left on device"), std::string::npos);
    EXPECT_EQ(files.FilesIn(kFolder), Old());
}

TEST_F(FileCommitTest, ADecidedSaveIsFinishedByTheNextStart) {
    FakeFileSystem killed = files;
    // The journal rename is mutation 6, so a kill at mutation 8 leaves the save decided, and
    // Recover must roll it forward.
    killed.FaultAtMutation(8, FaultKind::Kill);  // after the journal and one rename
    EXPECT_THROW(FileCommit(killed, kFolder).Commit(NewFiles()), SimulatedKill);
    killed.ClearFaults();
    EXPECT_TRUE(killed.HasFile(At(kCommitJournalName)));
    const RecoveryResult recovery = FileCommit(killed, kFolder).Recover();
    EXPECT_TRUE(recovery.rolledForward);
    EXPECT_FALSE(recovery.failure.has_value());
    EXPECT_EQ(killed.FilesIn(kFolder), New());
}

TEST_F(FileCommitTest, AnUndecidedSaveIsUndoneByTheNextStart) {
    FakeFileSystem killed = files;
    // Mutation 5 is the first sync, so the four temporary files exist beside the two old ones,
    // which makes six. All four are removed, the journal's included, because no journal decides
    // the save.
    killed.FaultAtMutation(5, FaultKind::Kill);  // every temporary file written, no journal yet
    EXPECT_THROW(FileCommit(killed, kFolder).Commit(NewFiles()), SimulatedKill);
    killed.ClearFaults();
    EXPECT_EQ(killed.FilesIn(kFolder).size(), 6u);
    const RecoveryResult recovery = FileCommit(killed, kFolder).Recover();
    EXPECT_FALSE(recovery.rolledForward);
    EXPECT_EQ(recovery.removed.size(), 4u);
    EXPECT_EQ(killed.FilesIn(kFolder), Old());
}

TEST_F(FileCommitTest, ADecidedSaveThatCannotBeFinishedIsReportedAndKept) {
    FakeFileSystem killed = files;
    killed.FaultAtMutation(8, FaultKind::Kill);
    EXPECT_THROW(FileCommit(killed, kFolder).Commit(NewFiles()), SimulatedKill);
    // The medium is read-only now: every change fails.
    killed.FaultAtMutation(1, FaultKind::Fail, true);
    // Snapshot taken with the journal and temporaries in place, to show that a failed roll-forward
    // deletes none of them.
    const auto before = killed.FilesIn(kFolder);
    const RecoveryResult recovery = FileCommit(killed, kFolder).Recover();
    ASSERT_TRUE(recovery.failure.has_value());
    EXPECT_EQ(killed.FilesIn(kFolder), before);  // the temporary files that hold the save stay
    killed.ClearFaults();
    // Once the medium is writable again, a second start can finish the save only because the first
    // one kept its files.
    EXPECT_FALSE(FileCommit(killed, kFolder).Recover().failure.has_value());
    EXPECT_EQ(killed.FilesIn(kFolder), New());
}

TEST_F(FileCommitTest, LeftoversOfEveryKindAreRemovedAndNothingElse) {
    // A leftover is a hidden name made of a data file's name, ".tmp-" and sixteen lowercase hex
    // digits. The journal's own name starts with a dot, so its temporary starts with two. Each
    // stranger breaks exactly one of these parts.
    const std::vector<std::string> leftovers = {
        ".ListFold.Korrin.tmp-0123456789abcdef",  // a single-file write (AtomicFile) killed midway
        ".Set.Korrin.tmp-fedcba9876543210",
        "..Journal.Korrin.tmp-00000000000000aa",
    };
    const std::vector<std::string> strangers = {
        "ListFold.Korrin.tmp-0123456789abcdef",   // not hidden
        ".ListFold.Korrin.tmp-0123456789ABCDEF",  // not our digits
        ".ListFold.Korrin.tmp-0123",              // too short
        ".notes.txt.tmp-0123456789abcdef",        // not a data file's
        "Picture.png",
    };
    for (const auto& name : leftovers) files.AddFile(At(name), "half");
    for (const auto& name : strangers) files.AddFile(At(name), "theirs");
    const RecoveryResult recovery = commit.Recover();
    EXPECT_EQ(recovery.removed.size(), leftovers.size());
    for (const auto& name : leftovers) EXPECT_FALSE(files.HasFile(At(name))) << name;
    for (const auto& name : strangers) EXPECT_TRUE(files.HasFile(At(name))) << name;
}

TEST_F(FileCommitTest, ASymbolicLinkAtATargetIsRefusedBeforeAnythingIsWritten) {
    // The link points outside the folder, so writing through it would change the user's file.
    files.AddLink(At("ListWeb.Korrin"), "/home/ann/.bashrc");
    files.AddFile("/home/ann/.bashrc", "the user's own");
    const CommitResult result = commit.Commit(NewFiles());
    EXPECT_FALSE(result.committed);
    ASSERT_TRUE(result.failure.has_value());
    EXPECT_EQ(result.failure->name, "ListWeb.Korrin");
    EXPECT_NE(result.failure->reason.find("symbolic link"), std::string::npos);
    // The link is found before the first mutation, so nothing at all is logged.
    EXPECT_TRUE(files.Mutations().empty());
    EXPECT_EQ(files.Content("/home/ann/.bashrc"), "the user's own");
    EXPECT_TRUE(files.HasLink(At("ListWeb.Korrin")));
}

TEST_F(FileCommitTest, AFolderOrAStrangeNameIsRefused) {
    // A folder at a target is refused by its name, and the loop refuses a path outside the folder,
    // the journal's own name, a name that is no data file's, a subfolder and an empty name.
    files.AddFolder(At("ListProg.Korrin"));
    EXPECT_EQ(commit.Commit(NewFiles()).failure->name, "ListProg.Korrin");
    for (const char* name : {"../Set.Korrin", ".Journal.Korrin", "Set.txt", "sub/Set.Korrin", ""}) {
        SCOPED_TRACE(name);
        const CommitResult result = commit.Commit({{name, "x", std::nullopt}});
        EXPECT_FALSE(result.committed);
    }
    // The same target twice in one commit is refused too.
    EXPECT_FALSE(
        commit.Commit({{"Set.Korrin", "a", std::nullopt}, {"Set.Korrin", "b", std::nullopt}}).committed);
    EXPECT_EQ(files.FilesIn(kFolder), Old());
}

TEST_F(FileCommitTest, AJournalNamingOtherFilesIsNoJournal) {
    files.AddFile("/home/ann/.bashrc", "the user's own");
    files.AddFile(At(".evil.tmp-0123456789abcdef"), "planted");
    // Each journal either points outside the folder, swaps in another target's temporary, or names
    // a file that is no data file. Each one is deleted unused, so the next loop pass plants a
    // fresh one.
    const std::vector<std::vector<JournalEntry>> planted = {
        {{"../../home/ann/.bashrc", ".Set.Korrin.tmp-0123456789abcdef"}},
        {{"Set.Korrin", "../../home/ann/.bashrc"}},
        {{"Set.Korrin", ".ListWeb.Korrin.tmp-0123456789abcdef"}},  // another target's temporary
        {{".bashrc", "..bashrc.tmp-0123456789abcdef"}},
    };
    for (const auto& entries : planted) {
        files.AddFile(At(kCommitJournalName), FormatJournal(entries));
        const RecoveryResult recovery = commit.Recover();
        EXPECT_FALSE(recovery.rolledForward);
        EXPECT_FALSE(files.HasFile(At(kCommitJournalName)));
    }
    EXPECT_EQ(files.Content("/home/ann/.bashrc"), "the user's own");
    EXPECT_EQ(files.Content(At("Set.Korrin")), "old settings");
}

TEST_F(FileCommitTest, OnlyAWholeJournalDecides) {
    const std::string journal = FormatJournal({{"Set.Korrin", ".Set.Korrin.tmp-0000000000000001"},
                                               {"ListWeb.Korrin", ".ListWeb.Korrin.tmp-0000000000000002"}});
    ASSERT_TRUE(ParseJournal(journal).has_value());
    EXPECT_EQ(ParseJournal(journal)->size(), 2u);
    // Every prefix that stops before the journal's last two bytes is rejected, so a journal cut
    // short by a crash never decides a save.
    for (std::size_t cut = 0; cut < journal.size() - 2; ++cut) {
        EXPECT_FALSE(ParseJournal(std::string_view(journal).substr(0, cut)).has_value()) << cut;
    }
    // A whole journal with another line appended is rejected as well.
    EXPECT_FALSE(ParseJournal(journal + "\"Set.Korrin\",\"x\"\r\n").has_value());
}

TEST_F(FileCommitTest, TheUnreadTailIsCopiedOnlyFromTheFileAsItWasRead) {
    files.AddFile(At("ListWeb.Korrin"), "\"a\",\"1\"\r\nnot read\r\n");
    const FileHead head = files.ReadFileHead(At("ListWeb.Korrin"), 1000);
    // Byte 9 ends the read line "a","1" with its CR LF (7 + 2 bytes). The commit writes the new
    // head and copies the rest from offset 9 of the file, as long as its stamp still matches.
    const FileTail tail{At("ListWeb.Korrin"), 9, head.stamp};
    EXPECT_TRUE(commit.Commit({{"ListWeb.Korrin", "\"b\",\"2\"\r\n", tail}}).committed);
    EXPECT_EQ(files.Content(At("ListWeb.Korrin")), "\"b\",\"2\"\r\nnot read\r\n");

    // Written by another program since: the cut would fall anywhere, so nothing is written.
    const FileHead now = files.ReadFileHead(At("ListWeb.Korrin"), 1000);
    files.AddFile(At("ListWeb.Korrin"), "someone else's\r\n");
    const CommitResult result =
        commit.Commit({{"ListWeb.Korrin", "x", FileTail{At("ListWeb.Korrin"), 9, now.stamp}}});
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(files.Content(At("ListWeb.Korrin")), "someone else's\r\n");
}

}  // namespace
}  // namespace orbilo::test
