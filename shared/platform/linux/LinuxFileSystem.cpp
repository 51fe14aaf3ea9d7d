// Drives, existence tests, folders and whole-file access on Linux.
#include "platform/linux/LinuxFileSystem.h"

#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

#include "format/BrowsableVolumes.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/BoundedRead.h"
#include "platform/linux/FolderReading.h"
#include "platform/linux/SystemError.h"

namespace orbilo::platform {
namespace {

namespace fs = std::filesystem;

// File managers (Nautilus, Dolphin, Thunar, PCManFM) hide the names listed in this file.
constexpr const char* kHiddenListName = ".hidden";
// Bound handed to ReadFileIfPresent when SetFolderHidden reads a folder's list.
constexpr std::size_t kMaxHiddenListBytes = 1024u * 1024u;

// Keeps a lone "/" so the root stays a path: "/a/b//" becomes "/a/b", "/" stays "/", "" stays "".
std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// True only when stat succeeds on a non-empty path and finds a folder (folder true) or a regular
// file; stat follows links, so a link to a file counts as a file, and devices or sockets answer
// false either way.
bool StatIs(const std::string& path, bool folder) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    return folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

}  // namespace

LinuxFileSystem::LinuxFileSystem(MountTable mounts) : m_mounts(std::move(mounts)) {}

// Releases every flock still held by a LockFolder that was never matched by enough UnlockFolder
// calls.
LinuxFileSystem::~LinuxFileSystem() {
    for (const auto& [folder, held] : m_heldFolders) ::close(held.fd);
}

std::string LinuxFileSystem::GetDriveName(const std::string& path) {
    if (path.empty()) throw ServiceError("an empty path lies on no drive");
    std::error_code error;
    // A relative path is made absolute against the current folder before any lookup.
    fs::path absolute = fs::absolute(path, error);
    if (error) throw SystemError("cannot make " + path + " absolute", error.value());
    // A link into a stick's folder lies on the stick: follow links as far as the path exists.
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    // When resolving fails the unresolved absolute path is kept, so the lookup still runs.
    if (!error) absolute = resolved;
    const auto mount = m_mounts.MountOf(absolute.string());
    if (!mount) throw ServiceError("no mounted volume holds " + path);
    return mount->mountPoint;
}

DriveInfo LinuxFileSystem::GetDrive(const std::string& driveName) {
    const auto mount = m_mounts.MountAt(driveName);
    if (!mount) throw ServiceError("no volume is mounted at " + driveName);
    return DriveInfo{static_cast<int>(m_mounts.Classify(*mount)), mount->mountPoint};
}

std::vector<BrowseVolume> LinuxFileSystem::BrowseVolumes() {
    const std::vector<MountEntry> mounts = m_mounts.Read();
    std::string homeMount;
    // HOME counts only when set and absolute; otherwise homeMount stays empty.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        if (const auto mount = MountTable::FindMount(mounts, MountTable::NormalisePath(home))) {
            homeMount = mount->mountPoint;
        }
    }
    std::vector<MountPlace> places;
    places.reserve(mounts.size());
    // places is built in the same order as mounts, so each index OfferedMounts returns picks the
    // matching MountEntry.
    for (const MountEntry& mount : mounts) places.push_back({mount.mountPoint, mount.fsType});
    std::vector<BrowseVolume> volumes;
    for (const std::size_t index : OfferedMounts(places, homeMount)) {
        const MountEntry& mount = mounts[index];
        volumes.push_back({VolumeName(mount.mountPoint, '/'), mount.mountPoint,
                           static_cast<int>(m_mounts.Classify(mount))});
    }
    return volumes;
}

FolderListing LinuxFileSystem::ListFolder(const std::string& folder, FileFilter filter) {
    return ReadFolderWithin(folder, filter, kListingWait);
}

bool LinuxFileSystem::FileExists(const std::string& path) {
    return StatIs(path, false);
}

bool LinuxFileSystem::IsProgramFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // The suite's own executables carry ".bin" so that they can sit on a case-blind FAT stick,
    // where execute bits do not survive.
    constexpr std::string_view kSuffix = ".bin";
    const bool suffix = path.size() >= kSuffix.size() &&
                        path.compare(path.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
    // "tool.bin" counts with no execute bits; the suffix test is case-sensitive, so "tool.BIN"
    // counts only with an x bit.
    return suffix || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

bool LinuxFileSystem::FolderExists(const std::string& path) {
    return StatIs(path, true);
}

void LinuxFileSystem::CreateFolder(const std::string& path) {
    if (path.empty()) throw ServiceError("cannot create a folder without a name");
    // errno is taken right after mkdir, before FolderExists can change it.
    const int error = ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
    // Success is judged by the folder existing afterwards, so an existing folder is no error; a
    // regular file already at the path fails with mkdir's EEXIST.
    if (!FolderExists(path)) {
        throw SystemError("cannot create the folder " + path, error != 0 ? error : EEXIST);
    }
}

void LinuxFileSystem::SetFolderHidden(const std::string& path) {
    const std::string folder = WithoutTrailingSeparators(path);
    if (!FolderExists(folder)) throw ServiceError("no such folder: " + path);
    const auto cut = folder.find_last_of('/');
    const std::string name = cut == std::string::npos ? folder : folder.substr(cut + 1);
    // The list holds one name per line, so a name with a newline could not be stored.
    if (name.empty() || name == "." || name == ".." || name.find('\n') != std::string::npos) {
        throw ServiceError("cannot hide the folder " + path);
    }
    if (name.front() == '.') return;  // hidden by its name already
    // "docs" gives ".", "/docs" gives "/", "/a/docs" gives "/a".
    const std::string parent = cut == std::string::npos ? "." : (cut == 0 ? "/" : folder.substr(0, cut));
    // Root gives "/.hidden" rather than "//.hidden"; a bare name gives "./.hidden".
    const std::string listPath = (parent == "/" ? std::string() : parent) + "/" + kHiddenListName;

    // A missing list is treated as empty, so the first hidden folder creates it.
    std::string list = ReadFileIfPresent(listPath, kMaxHiddenListBytes).value_or(std::string());
    std::size_t start = 0;
    while (start < list.size()) {
        const auto end = std::min(list.find('\n', start), list.size());
        // An exact line match means the folder is already listed, so nothing is written and no
        // duplicate arises.
        if (list.compare(start, end - start, name) == 0) return;
        start = end + 1;
    }
    // Without this the new name would be glued onto an unterminated last line.
    if (!list.empty() && list.back() != '\n') list += '\n';
    list += name;
    list += '\n';
    // On a stranger's medium the list may be a planted link: never write through it.
    AtomicWriteOptions options;
    options.followLinks = false;
    WriteFileAtomically(listPath, list, options);
}

std::string LinuxFileSystem::GetFileVersion(const std::string& /*path*/) {
    return {};
}

void LinuxFileSystem::CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
    CopyFileAtomically(source, destination, overwrite, false);
}

std::string LinuxFileSystem::ReadFile(const std::string& path) {
    return ReadWholeFile(path, kMaxDataFileBytes, true);
}

// As in SetFolderHidden, a link at the target name is not written through.
void LinuxFileSystem::WriteFile(const std::string& path, const std::string& content) {
    AtomicWriteOptions options;
    options.followLinks = false;
    WriteFileAtomically(path, content, options);
}

EntryKind LinuxFileSystem::Examine(const std::string& path) {
    return ExamineEntry(path);
}

FileHead LinuxFileSystem::ReadFileHead(const std::string& path, std::size_t maxBytes) {
    return ReadFileHeadNoFollow(path, maxBytes);
}

std::vector<std::string> LinuxFileSystem::FolderNames(const std::string& folder) {
    return ListFolderNames(folder);
}

std::string LinuxFileSystem::WriteTemporary(const std::string& target, std::string_view content,
                                            const FileTail* tail) {
    return WriteTemporaryFile(target, content, tail);
}

void LinuxFileSystem::Rename(const std::string& from, const std::string& to) {
    RenameEntry(from, to);
}

void LinuxFileSystem::Remove(const std::string& path) {
    RemoveEntry(path);
}

void LinuxFileSystem::SyncFolder(const std::string& folder) {
    SyncFolderEntries(folder);
}

// Re-entrant per folder: repeat calls with the same string only raise a count; the map is keyed by
// the exact string given.
bool LinuxFileSystem::LockFolder(const std::string& folder, std::chrono::milliseconds wait) {
    const auto held = m_heldFolders.find(folder);
    if (held != m_heldFolders.end()) {
        ++held->second.count;
        return true;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No lock is taken or recorded here, so a later UnlockFolder finds nothing and returns.
    if (fd < 0) return true;  // nothing there to share
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Non-blocking tries polled every 50 ms until the deadline; a zero wait makes a single
        // try.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        // An interrupted call is retried at once, without sleeping.
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            // A file system without locks: nobody can be waited for.
            ::close(fd);
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The descriptor stays open while held, since closing it drops the flock.
    m_heldFolders[folder] = HeldFolder{fd, 1};
    return true;
}

void LinuxFileSystem::UnlockFolder(const std::string& folder) {
    const auto held = m_heldFolders.find(folder);
    // Folders never recorded, including ones LockFolder answered true without locking, are
    // ignored.
    if (held == m_heldFolders.end()) return;
    // Each LockFolder that succeeded needs its own UnlockFolder before the lock is let go.
    if (--held->second.count > 0) return;
    ::close(held->second.fd);  // closing lets go of the flock
    m_heldFolders.erase(held);
}

}  // namespace orbilo::platform
