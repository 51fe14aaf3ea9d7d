// The file-system operations both programs rely on: drives and their types, existence tests,
// folder creation, copies and version texts, and the steps of the data folder's save (see
// docs/SAVING.md). Every operation may throw ServiceError.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbilo {

// Drive type codes as the data files and the drive checks count them (0 to 5).
enum class DriveType : int {
    Unknown = 0,
    Removable = 1,
    Fixed = 2,
    Remote = 3,
    CDRom = 4,
    RAMDisk = 5,
};

struct DriveInfo {
    int typeCode = 0;    // 0..5, or any other code a backend reports
    std::string letter;  // Windows: "E"; Linux: the mount point, e.g. "/media/ann/STICK"
};

// What lies at a name, the name itself examined: a symbolic link is a Link, wherever it points.
enum class EntryKind { Missing, File, Folder, Link, Other };

// Which file a name held and how it looked when it was read: another file put in its place, or
// the same file written since, gives another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The first bytes of a file: all of them when whole.
struct FileHead {
    std::string bytes;
    bool whole = true;
    FileStamp stamp;
};

// The part of a file that a temporary file takes over unread: from offset to the end. With a
// stamp the file must still be the one read then, or the offset would cut it anywhere.
struct FileTail {
    std::string path;
    std::uint64_t offset = 0;
    std::optional<FileStamp> stamp;
};

// A volume a user may browse, as the drive list of the Add To List box shows it.
struct BrowseVolume {
    std::string name;  // "/" for the root, else the mount point's last component ("STICK")
    std::string root;  // the drive name: the mount point on Linux, "E:" on Windows
    int typeCode = 0;  // 0..5 as DriveInfo
};

// Which files a folder listing keeps: program files ("*.exe"), or every file ("*.*").
enum class FileFilter { Programs, All };

enum class ListingStatus {
    Read,
    Unreadable,    // missing, not a folder, or not allowed
    NotAnswering,  // the volume did not answer in time (a dead network mount)
};

// A folder's subfolders and files by name, hidden ones left out, each in a file manager's
// order (format/NaturalOrder).
struct FolderListing {
    ListingStatus status = ListingStatus::Read;
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // The folder separator of this platform: '\\' on Windows, '/' on Linux.
    virtual char Separator() const = 0;

    // Drive part of a path ("E:" on Windows, the mount point on Linux, found after following
    // symbolic links, so a link onto a stick names the stick). Throws when the path lies on no
    // drive.
    virtual std::string GetDriveName(const std::string& path) = 0;
    // The drive named by GetDriveName. Throws when the drive cannot be examined.
    virtual DriveInfo GetDrive(const std::string& driveName) = 0;

    virtual bool FileExists(const std::string& path) = 0;
    // A file the system can start as a program: Windows: the extension "exe" in any case;
    // Linux: a regular file with an execute bit, or the suffix ".bin".
    virtual bool IsProgramFile(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;
    // Creates one folder whose parent exists; throws when it does not exist afterwards.
    virtual void CreateFolder(const std::string& path) = 0;
    virtual void SetFolderHidden(const std::string& path) = 0;
    // Version text of an executable such as "1.2.0.0"; empty when it carries none.
    virtual std::string GetFileVersion(const std::string& path) = 0;
    virtual void CopyFile(const std::string& source, const std::string& destination, bool overwrite) = 0;

    // Whole-file access for the data files. ReadFile throws when the file is missing,
    // unreadable, not a regular file (a symbolic link at the name is not followed) or larger
    // than kMaxDataFileBytes. WriteFile replaces the file atomically: a crash or a full disk
    // leaves the previous file whole; a symbolic link at the name is refused, never followed.
    static constexpr std::size_t kMaxDataFileBytes = 16u * 1024u * 1024u;
    virtual std::string ReadFile(const std::string& path) = 0;
    virtual void WriteFile(const std::string& path, const std::string& content) = 0;

    // The steps of a save of several files as one (format/FileCommit). None follows a symbolic
    // link at the final name. The mutating ones are WriteTemporary, Rename, Remove, SyncFolder.

    // Examines the name itself; throws only when it cannot be examined (not for a missing one).
    virtual EntryKind Examine(const std::string& path) = 0;
    // At most maxBytes from the start of a regular file, and whether that is all of it. Throws
    // when the file is missing, unreadable or not a regular file.
    virtual FileHead ReadFileHead(const std::string& path, std::size_t maxBytes) = 0;
    // The names in a folder (not "." and ".."), in no particular order; none for a missing folder.
    virtual std::vector<std::string> FolderNames(const std::string& folder) = 0;
    // Writes content, then the tail when one is given, to a new file beside target named
    // "." + target's name + ".tmp-" + 16 hexadecimal digits, flushes it to the disk and returns
    // its path. The file gets target's permissions when target is a regular file. On failure
    // nothing of it is left.
    virtual std::string WriteTemporary(const std::string& target, std::string_view content,
                                       const FileTail* tail = nullptr) = 0;
    // Renames within one folder, replacing whatever is at `to` (a symbolic link there is replaced
    // itself, its target untouched).
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Removes one name (a link itself, never its target); a missing name is no error.
    virtual void Remove(const std::string& path) = 0;
    // Makes the folder's entries (names made, renamed and removed) last through a power cut.
    virtual void SyncFolder(const std::string& folder) = 0;
    // Holds the folder for this process alone (another process that asks waits), waiting up to
    // `wait` while another process holds it; false when it still does. Held again by the same
    // process, it counts how often, and each UnlockFolder gives one back. A folder the system
    // cannot lock at all (missing, or a file system without locks) counts as held: there is
    // nobody to wait for. A process that ends lets go of its folders.
    virtual bool LockFolder(const std::string& folder, std::chrono::milliseconds wait) = 0;
    virtual void UnlockFolder(const std::string& folder) = 0;

    // The volumes a user browses: the root, the home folder's volume and removable or other
    // mounted volumes, without the system's pseudo file systems. Throws when the system's
    // table of volumes cannot be read.
    virtual std::vector<BrowseVolume> BrowseVolumes() = 0;
    // Lists a folder without ever waiting long: a volume that does not answer in time gives
    // NotAnswering instead of hanging the caller.
    virtual FolderListing ListFolder(const std::string& folder, FileFilter filter) = 0;

    // Pure path helpers, the same on every backend apart from the separator.
    std::string GetFileName(const std::string& path) const;
    std::string GetExtensionName(const std::string& path) const;
};

}  // namespace orbilo
