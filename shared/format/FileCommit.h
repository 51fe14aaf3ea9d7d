// Several files of one folder replaced as one: whatever instant the program is killed at and
// whatever step fails, the folder afterwards holds every old file or every new one, once the
// next start has run Recover. The protocol (docs/SAVING.md):
//
//   1. every new file is written under a temporary name beside its target and flushed;
//   2. the journal, naming each target and its temporary file, is written the same way and
//      renamed into place once the folder's entries are flushed: from then on the save is decided;
//   3. each temporary file is renamed over its target, the folder flushed, the journal removed.
//
// At start, before any file of the folder is read, Recover finishes a decided save (renames what
// is still to be renamed) and removes whatever temporary files are left, the ones of a save that
// was not decided and those of the single-file writes (".NAME.tmp-…", platform/linux/AtomicFile).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/FileSystem.h"

namespace orbilo {

// The journal's name in the folder: hidden, and no data file of its own.
inline constexpr const char* kCommitJournalName = ".Journal.Korrin";

// A temporary file of this folder's saves: "." + a data file's name (ending ".Korrin") +
// ".tmp-" + 16 lower-case hexadecimal digits.
bool IsTemporaryName(std::string_view name);

// One file of a commit.
struct CommitFile {
    std::string name;     // a plain file name in the folder, such as "ListWeb.Korrin"
    std::string content;  // the new bytes
    // The part of the file it replaces that was not read, kept after the new bytes.
    std::optional<FileTail> tail;
};

// A step that failed: the file it was for (empty for the folder's own steps) and the system's words.
struct CommitFailure {
    std::string name;
    std::string reason;
};

struct CommitResult {
    // Every file is the new one, or will be once the next start has finished the journal.
    bool committed = false;
    // Nothing of the save is left to the next start.
    bool finished = false;
    // Why the save was not committed, or (committed) what is left to the next start.
    std::optional<CommitFailure> failure;
};

struct RecoveryResult {
    bool rolledForward = false;        // a decided save was finished
    std::vector<std::string> removed;  // temporary files removed (names)
    // A decided save that could not be finished: the folder holds a mixture of old and new files
    // and must not be read until it is.
    std::optional<CommitFailure> failure;
};

// One line of the journal: a target's name and the name of its temporary file.
using JournalEntry = std::pair<std::string, std::string>;

class FileCommit {
  public:
    // folder: the folder's path without a final separator.
    FileCommit(FileSystem& fileSystem, std::string folder);

    // At start, before any file of the folder is read.
    RecoveryResult Recover();

    // Replaces every file at once. The names must be distinct plain names; a name that holds
    // anything but a regular file (a symbolic link, a folder) is refused before anything is
    // written. A journal left by an earlier save is finished first. A single file is written and
    // renamed into place on its own, without a journal.
    CommitResult Commit(const std::vector<CommitFile>& files);

  private:
    CommitResult CommitOne(const CommitFile& file);
    std::string PathOf(std::string_view name) const;
    // Finishes the journal's save if there is one; a failure when it cannot.
    std::optional<CommitFailure> FinishJournal(bool& rolledForward);
    // Puts a decided save in place: each temporary file over its target, the folder flushed, the
    // journal removed, the folder flushed. step names the file of the step under way.
    void PutInPlace(const std::vector<JournalEntry>& entries, const std::string& journal, bool recovering,
                    std::string& step);
    void RemoveQuietly(const std::string& path);

    FileSystem& m_fileSystem;
    std::string m_folder;
};

// How long a start or a save waits for another process that holds the folder.
inline constexpr std::chrono::milliseconds kFolderHoldWait{10000};

// The folder held by this process for as long as the object lives (or until Release): a save
// and another process's start (recovery and reading) never overlap. Not held when another
// process kept the folder through the wait.
class FolderHold {
  public:
    FolderHold(FileSystem& fileSystem, std::string folder, std::chrono::milliseconds wait = kFolderHoldWait);
    ~FolderHold() { Release(); }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    bool Held() const { return m_held; }
    void Release();

  private:
    FileSystem& m_fileSystem;
    std::string m_folder;
    bool m_held = false;
};

// A data file's name as a commit takes it: a plain name ending ".Korrin", not hidden.
bool IsDataFileName(std::string_view name);

// The journal's bytes for these entries, and the entries of a journal's bytes (nullopt when the
// bytes are no complete journal, or name anything but this folder's data files and their own
// temporary files).
std::string FormatJournal(const std::vector<JournalEntry>& entries);
std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view bytes);

}  // namespace orbilo
