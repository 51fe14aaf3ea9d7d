// The steps of the data folder's save on real files: temporary files with the unread tail of the
// file they replace, renames, removals, folder flushes, heads of long files, and no symbolic
// link followed at a data file's name; then a whole commit and a recovery on real folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "TestFiles.h"
#include "format/FileCommit.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/LinuxFileSystem.h"
#include "services/ServiceError.h"
#include "support/TestEnvironment.h"

namespace orbilo::platform {
namespace {

namespace fs = std::filesystem;
using test::FolderNames;
using test::PermissionBits;
using test::ReadText;
using test::WriteText;

// Each test starts with a fresh folder holding one list file of 22 bytes: a first record of
// exactly 9 bytes (quoted a, comma, quoted 1, CR LF) and then "unread rest" with CR LF, which is
// why every tail below starts at offset 9.
class DataFolderStepsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = orbilo::test::MakeTempFolder("steps");
        m_list = m_folder + "/ListWeb.Korrin";
        WriteText(m_list, "\"a\",\"1\"\r\nunread rest\r\n");
    }
    std::string m_folder;
    std::string m_list;
    LinuxFileSystem m_files;
};

TEST_F(DataFolderStepsTest, ATemporaryFileHoldsTheBytesThenTheTailAndTheTargetsPermissions) {
    ::chmod(m_list.c_str(), 0640);
    // The stamp describes the file as it was when the head was read; the tail carries it so that
    // writing the tail can tell whether the file changed since.
    const FileHead head = m_files.ReadFileHead(m_list, 1 << 20);
    // From offset 9 the tail is the 13 bytes after the first record, and they are copied after the
    // new bytes.
    const FileTail tail{m_list, 9, head.stamp};
    const std::string temporary = m_files.WriteTemporary(m_list, "\"b\",\"2\"\r\n", &tail);
    const std::string name = fs::path(temporary).filename();
    EXPECT_TRUE(IsTemporaryName(name)) << name;
    // rfind with a start of 0 is a starts-with test: a leading dot, the target's name, then
    // ".tmp-".
    EXPECT_EQ(name.rfind(".ListWeb.Korrin.tmp-", 0), 0u);
    // Beside the target, so the later rename stays inside one file system, where rename replaces a
    // name in one step.
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(m_folder));
    EXPECT_EQ(ReadText(temporary), "\"b\",\"2\"\r\nunread rest\r\n");
    EXPECT_EQ(PermissionBits(temporary), 0640u);
    // Until the rename the target keeps its old bytes.
    EXPECT_EQ(ReadText(m_list), "\"a\",\"1\"\r\nunread rest\r\n");

    // Rename puts the new bytes in place under the old name; the folder flush after it makes that
    // name change durable.
    m_files.Rename(temporary, m_list);
    m_files.SyncFolder(m_folder);
    EXPECT_EQ(ReadText(m_list), "\"b\",\"2\"\r\nunread rest\r\n");
    // After the rename no temporary name is left in the folder.
    EXPECT_EQ(FolderNames(m_folder), std::vector<std::string>{"ListWeb.Korrin"});
}

TEST_F(DataFolderStepsTest, ATailFromAFileWrittenSinceOrThroughALinkIsRefusedAndLeavesNothing) {
    // The stamp is taken before the rewrite below, so by the time it is used it no longer matches.
    const FileHead head = m_files.ReadFileHead(m_list, 1 << 20);
    // 20 bytes now instead of 22, so at least the stamp's size no longer agrees.
    WriteText(m_list, "\"someone else\",\"x\"\r\n");
    const FileTail changed{m_list, 9, head.stamp};
    EXPECT_THROW(m_files.WriteTemporary(m_list, "new", &changed), ServiceError);

    WriteText(m_folder + "/secret", "token");
    fs::create_symlink(m_folder + "/secret", m_folder + "/ListProg.Korrin");
    // No stamp and offset 0, yet still refused: the name is a symbolic link.
    const FileTail linked{m_folder + "/ListProg.Korrin", 0, std::nullopt};
    EXPECT_THROW(m_files.WriteTemporary(m_folder + "/ListProg.Korrin", "new", &linked), ServiceError);
    // Neither refused write left a temporary behind, and the link and its target are still there.
    EXPECT_EQ(FolderNames(m_folder),
              (std::vector<std::string>{"ListProg.Korrin", "ListWeb.Korrin", "secret"}));
}

TEST_F(DataFolderStepsTest, AHeadSaysWhetherItIsTheWholeFile) {
    // A 1 MiB cap is far above the 22-byte file.
    const FileHead whole = m_files.ReadFileHead(m_list, 1 << 20);
    EXPECT_TRUE(whole.whole);
    EXPECT_EQ(whole.bytes, "\"a\",\"1\"\r\nunread rest\r\n");
    const std::size_t size = whole.bytes.size();
    // A cap equal to the size, 22, still reads as whole: nothing is left after it.
    EXPECT_TRUE(m_files.ReadFileHead(m_list, size).whole);
    // At 21 bytes the head is cut, but its stamp still describes the whole file, so it equals the
    // whole head's stamp.
    const FileHead cut = m_files.ReadFileHead(m_list, size - 1);
    EXPECT_FALSE(cut.whole);
    EXPECT_EQ(cut.bytes, whole.bytes.substr(0, size - 1));
    EXPECT_EQ(cut.stamp, whole.stamp);
    EXPECT_EQ(whole.stamp.size, size);

    // Larger than the whole-file cap of the other data files, and read all the same.
    const std::string big = m_folder + "/big";
    WriteText(big, std::string(FileSystem::kMaxDataFileBytes + 10, 'x'));
    // ReadFile refuses a file 10 bytes over the cap, while a head with a 64 MiB cap returns every
    // byte of it.
    EXPECT_THROW(m_files.ReadFile(big), ServiceError);
    EXPECT_EQ(m_files.ReadFileHead(big, 64u << 20).bytes.size(), FileSystem::kMaxDataFileBytes + 10);
}

TEST_F(DataFolderStepsTest, NoDataFileCallFollowsASymbolicLink) {
    const std::string secret = m_folder + "/elsewhere";
    WriteText(secret, "the user's own file\n");
    const std::string link = m_folder + "/Set.Korrin";
    fs::create_symlink(secret, link);

    // Examine reports the link itself, not the regular file it points to.
    EXPECT_EQ(m_files.Examine(link), EntryKind::Link);
    EXPECT_THROW(m_files.ReadFileHead(link, 100), ServiceError);
    EXPECT_THROW(m_files.ReadFile(link), ServiceError);
    EXPECT_THROW(m_files.WriteFile(link, "3\r\n"), ServiceError);
    WriteText(m_folder + "/picture.png", "picture");
    EXPECT_THROW(m_files.CopyFile(m_folder + "/picture.png", link, true), ServiceError);
    // None of the refused calls reached the link's target.
    EXPECT_EQ(ReadText(secret), "the user's own file\n");
    EXPECT_TRUE(fs::is_symlink(link));

    // Removing or renaming over the name touches the link itself, never its target.
    const std::string temporary = m_files.WriteTemporary(link, "3\r\n");
    m_files.Rename(temporary, link);
    // The rename swapped the link entry for the regular file; the target it pointed to is left as
    // it was.
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadText(link), "3\r\n");
    fs::create_symlink(secret, m_folder + "/ListFold.Korrin");
    // Remove unlinks the link entry only, as the unchanged target below shows.
    m_files.Remove(m_folder + "/ListFold.Korrin");
    EXPECT_EQ(ReadText(secret), "the user's own file\n");
}

TEST_F(DataFolderStepsTest, ExamineListRemoveAndSync) {
    fs::create_directory(m_folder + "/sub");
    const std::string fifo = m_folder + "/fifo";
    // A FIFO is neither a file nor a folder, so it shows what Examine calls Other and what
    // ReadFileHead refuses.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(m_files.Examine(m_list), EntryKind::File);
    EXPECT_EQ(m_files.Examine(m_folder + "/sub"), EntryKind::Folder);
    EXPECT_EQ(m_files.Examine(fifo), EntryKind::Other);
    EXPECT_EQ(m_files.Examine(m_folder + "/missing"), EntryKind::Missing);
    // A path that runs through a regular file is reported as Missing, not as a failure.
    EXPECT_EQ(m_files.Examine(m_list + "/below-a-file"), EntryKind::Missing);
    EXPECT_THROW(m_files.ReadFileHead(fifo, 10), ServiceError);

    auto names = m_files.FolderNames(m_folder);
    // Sorted first, so the check does not depend on the order the listing returns.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ListWeb.Korrin", "fifo", "sub"}));
    // A folder that does not exist lists as empty rather than throwing.
    EXPECT_TRUE(m_files.FolderNames(m_folder + "/missing").empty());

    m_files.Remove(fifo);
    EXPECT_NO_THROW(m_files.Remove(fifo));  // a missing name is no error
    // Remove refuses a folder, even an empty one.
    EXPECT_THROW(m_files.Remove(m_folder + "/sub"), ServiceError);
    EXPECT_NO_THROW(m_files.SyncFolder(m_folder));
    EXPECT_THROW(m_files.SyncFolder(m_folder + "/missing"), ServiceError);
    EXPECT_THROW(m_files.Rename(m_folder + "/missing", m_list), ServiceError);
}

// Two processes (two file-system objects open the folder apart, as two processes would).
TEST_F(DataFolderStepsTest, AFolderIsHeldByOneAtATime) {
    LinuxFileSystem other;
    // A zero wait makes a single attempt.
    ASSERT_TRUE(m_files.LockFolder(m_folder, std::chrono::milliseconds(0)));
    // Taking the lock again on the same object succeeds; the next lines show it must then be
    // unlocked twice.
    EXPECT_TRUE(m_files.LockFolder(m_folder, std::chrono::milliseconds(0)));  // held again
    const auto start = std::chrono::steady_clock::now();
    // The other object keeps trying for the whole 200 ms before it gives up, as the elapsed-time
    // check confirms.
    EXPECT_FALSE(other.LockFolder(m_folder, std::chrono::milliseconds(200)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    m_files.UnlockFolder(m_folder);
    // One unlock after two locks still leaves the folder held.
    EXPECT_FALSE(other.LockFolder(m_folder, std::chrono::milliseconds(0)));
    m_files.UnlockFolder(m_folder);
    EXPECT_TRUE(other.LockFolder(m_folder, std::chrono::milliseconds(0)));
    other.UnlockFolder(m_folder);
    // Locking a folder that does not exist reports success.
    EXPECT_TRUE(other.LockFolder(m_folder + "/missing", std::chrono::milliseconds(0)));
    EXPECT_EQ(FolderNames(m_folder), std::vector<std::string>{"ListWeb.Korrin"});  // no lock file
}

// The whole protocol on real files: a commit, and the recovery of a save that was decided and
// of one that was not.
TEST_F(DataFolderStepsTest, ACommitAndTheRecoveryOnRealFiles) {
    // Set.Korrin is replaced and ListProg.Korrin is created, so one commit covers a replacement, a
    // replacement with a tail and a new file.
    WriteText(m_folder + "/Set.Korrin", "old\r\n");
    FileCommit commit(m_files, m_folder);
    const FileHead head = m_files.ReadFileHead(m_list, 1 << 20);
    const CommitResult result =
        commit.Commit({{"Set.Korrin", "new\r\n", std::nullopt},
                       {"ListWeb.Korrin", "\"b\",\"2\"\r\n", FileTail{m_list, 9, head.stamp}},
                       {"ListProg.Korrin", "\"p\",\"/bin/sh\"\r\n", std::nullopt}});
    EXPECT_TRUE(result.committed);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(FolderNames(m_folder),
              (std::vector<std::string>{"ListProg.Korrin", "ListWeb.Korrin", "Set.Korrin"}));
    // The tail from offset 9 of the old list follows the new first record.
    EXPECT_EQ(ReadText(m_list), "\"b\",\"2\"\r\nunread rest\r\n");
    EXPECT_EQ(ReadText(m_folder + "/Set.Korrin"), "new\r\n");

    // A decided save: the journal and one temporary file left by a kill.
    const std::string temporary = m_files.WriteTemporary(m_folder + "/Set.Korrin", "newer\r\n");
    WriteText(m_folder + "/" + kCommitJournalName,
              FormatJournal({{"Set.Korrin", fs::path(temporary).filename()},
                             {"ListWeb.Korrin", ".ListWeb.Korrin.tmp-00000000000000aa"}}));
    // And leftovers of an undecided one, and of a single-file write.
    WriteText(m_folder + "/.ListFold.Korrin.tmp-0123456789abcdef", "half");
    WriteText(m_folder + "/.MediaSet.Korrin.tmp-fedcba9876543210", "half");
    // With a journal present the save counts as decided, so recovery renames Set.Korrin's
    // temporary into place; the two unlisted leftovers are the two removed names.
    const RecoveryResult recovery = commit.Recover();
    EXPECT_TRUE(recovery.rolledForward);
    EXPECT_FALSE(recovery.failure.has_value());
    EXPECT_EQ(recovery.removed.size(), 2u);
    EXPECT_EQ(ReadText(m_folder + "/Set.Korrin"), "newer\r\n");
    // The journal is gone as well: only the three data files remain.
    EXPECT_EQ(FolderNames(m_folder),
              (std::vector<std::string>{"ListProg.Korrin", "ListWeb.Korrin", "Set.Korrin"}));

    // A link at a target refuses the commit before anything is written.
    fs::remove(m_folder + "/ListProg.Korrin");
    // ListProg.Korrin is now a link to Set.Korrin, so a write through it would change Set.Korrin.
    fs::create_symlink(m_folder + "/Set.Korrin", m_folder + "/ListProg.Korrin");
    const CommitResult refused = commit.Commit({{"ListProg.Korrin", "x", std::nullopt}});
    EXPECT_FALSE(refused.committed);
    EXPECT_EQ(ReadText(m_folder + "/Set.Korrin"), "newer\r\n");
    // The refused commit left no temporary and no journal behind.
    EXPECT_EQ(FolderNames(m_folder),
              (std::vector<std::string>{"ListProg.Korrin", "ListWeb.Korrin", "Set.Korrin"}));
}

}  // namespace
}  // namespace orbilo::platform
