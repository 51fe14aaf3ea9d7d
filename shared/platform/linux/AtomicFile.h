// The one way every data file of the suite is replaced: a crash, a full disk or a power cut
// leaves either the whole old file or the whole new one, never a mixture.
#pragma once

#include <string>
#include <string_view>

#include "services/FileSystem.h"

namespace orbilo::platform {

struct AtomicWriteOptions {
    // Adds execute bits wherever the file has read bits (desktop launchers).
    bool executable = false;
    // A symbolic link at the path is followed, so a linked settings file keeps its link (the
    // per-user files). Off for the data files: a link at their name is refused, so a link planted
    // in a data folder (on a stranger's stick) cannot have a file replaced anywhere else.
    bool followLinks = true;
};

// Replaces the file at path by bytes: a temporary file in the same folder is written, flushed to
// the disk and renamed over the old one. An existing file keeps its permissions; a new one gets
// the usual 0666 less the umask. Throws ServiceError; on any failure the old file is whole and no
// temporary file stays.
void WriteFileAtomically(const std::string& path, std::string_view bytes, AtomicWriteOptions options = {});

// Copies source to destination the same way (a destination ending in '/' names a folder: the
// copy keeps the source's file name). Without overwrite an existing destination is an error,
// decided when the copy is put in place (no-replace rename), so a file that appears meanwhile
// is not overwritten. followLinks as for WriteFileAtomically.
void CopyFileAtomically(const std::string& source, const std::string& destination, bool overwrite,
                        bool followLinks = true);

// The steps of a save of several files as one (FileSystem::WriteTemporary and the others, see
// docs/SAVING.md). None follows a symbolic link at the final name.

// Writes bytes and then the tail to ".NAME.tmp-<16 hex digits>" beside target, flushes it and
// returns its path; the file is left there for the caller to rename. Target's permissions when it
// is a regular file. On failure no temporary file stays.
std::string WriteTemporaryFile(const std::string& target, std::string_view bytes, const FileTail* tail);
// rename(2); throws ServiceError.
void RenameEntry(const std::string& from, const std::string& to);
// unlink(2) of the name; a missing name is no error.
void RemoveEntry(const std::string& path);
// fsync(2) of the folder. A file system that cannot sync a folder at all (EINVAL) is no error.
void SyncFolderEntries(const std::string& folder);
// The name itself, examined with lstat(2).
EntryKind ExamineEntry(const std::string& path);
// readdir(3) of the folder; none for a missing folder.
std::vector<std::string> ListFolderNames(const std::string& folder);

}  // namespace orbilo::platform
