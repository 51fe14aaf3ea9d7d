/*
 * An in-memory file system for tests, kept as a set of folders plus maps of files, links and
 * inodes by full path. Read-only calls only check MaybeFail, while every mutating call first
 * passes through Mutation, which counts and logs it and applies any fault set with
 * FaultAtMutation. Calls that add, rename or remove a name push snapshots onto m_pending, which
 * PowerCut rolls back newest first. SyncFolder drops the snapshots for its folder, so those
 * changes survive a later cut. Folder locks are counts per trimmed folder, and folders marked
 * HeldElsewhere always refuse.
 */
#include "FakeFileSystem.h"

#include <algorithm>
#include <cstdio>

#include "format/BrowsableVolumes.h"
#include "format/NaturalOrder.h"
#include "services/ServiceError.h"

namespace orbilo::test {

void FakeFileSystem::AddDrive(const std::string& root, int typeCode, const std::string& letter) {
    m_drives.push_back({root, DriveInfo{typeCode, letter}});
}

// Strips one trailing slash but keeps the root as "/": "/a/b/" gives "/a/b", and "/a//" gives
// "/a/".
std::string FakeFileSystem::Trimmed(const std::string& folder) {
    if (folder.size() > 1 && folder.back() == '/') return folder.substr(0, folder.size() - 1);
    return folder;
}

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".". SyncFolder compares these results
// with its trimmed folder.
std::string FakeFileSystem::FolderOf(const std::string& path) {
    const auto cut = path.find_last_of('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

void FakeFileSystem::AddFolder(const std::string& path) {
    m_folders.insert(Trimmed(path));
}

// A path holds either a file or a link, never both, so the link is dropped first.
void FakeFileSystem::AddFile(const std::string& path, const std::string& content) {
    m_links.erase(path);
    Store(path, content);
}

void FakeFileSystem::AddLink(const std::string& path, const std::string& target) {
    m_files.erase(path);
    m_links[path] = target;
}

// Every store, even a rewrite of the same path with the same size, takes a fresh inode. This is
// what makes StampOf differ after any rewrite.
void FakeFileSystem::Store(const std::string& path, std::string content) {
    m_files[path] = std::move(content);
    m_inodes[path] = m_nextInode++;
}

bool FakeFileSystem::HasFolder(const std::string& path) const {
    return m_folders.count(Trimmed(path)) != 0;
}

std::string FakeFileSystem::Content(const std::string& path) const {
    const auto it = m_files.find(path);
    return it == m_files.end() ? std::string() : it->second;
}

// The trailing slash keeps "/a" from matching "/ab/x". Files at any depth below the folder are
// included.
std::map<std::string, std::string> FakeFileSystem::FilesIn(const std::string& folder) const {
    const std::string prefix = Trimmed(folder) + "/";
    std::map<std::string, std::string> files;
    for (const auto& [path, content] : m_files) {
        if (path.rfind(prefix, 0) == 0) files[path] = content;
    }
    return files;
}

std::size_t FakeFileSystem::UsedBytes() const {
    std::size_t used = 0;
    for (const auto& [path, content] : m_files) used += content.size();
    return used;
}

void FakeFileSystem::MaybeFail(const std::string& operation) const {
    if (m_failing.count(operation) != 0) throw ServiceError(operation + " failed (injected)");
}

// The target is relative to the count so far: after 3 mutations, n = 2 faults the 5th.
void FakeFileSystem::FaultAtMutation(int n, FaultKind kind, bool sticky) {
    m_fault = Fault{m_mutations + n, kind, sticky};
}

// MaybeFail runs before counting, so a call failed by FailOn is neither counted nor logged. With
// the fault at 5, calls 1 to 4 pass and call 5 meets it. Call 6 passes again unless the fault is
// sticky. Faults fire before the call changes anything.
bool FakeFileSystem::Mutation(const std::string& operation, const std::string& path) {
    MaybeFail(operation);
    ++m_mutations;
    m_mutationLog.push_back(operation + " " + path);
    if (!m_fault || m_mutations < m_fault->at || (m_mutations > m_fault->at && !m_fault->sticky))
        return false;
    switch (m_fault->kind) {
        case FaultKind::Fail:
            throw ServiceError(operation + " " + path + " failed (injected)");
        case FaultKind::Kill:
            throw SimulatedKill{operation + " " + path};
        case FaultKind::KillTorn:
            // Only a write can be torn; any other call is killed as it begins.
            if (operation != "WriteTemporary") throw SimulatedKill{operation + " " + path};
            return true;
    }
    return false;
}

// For an absent name both optionals stay empty, so Restore deletes whatever was created there
// later.
FakeFileSystem::Before FakeFileSystem::Remember(const std::string& path) const {
    Before before;
    before.path = path;
    if (const auto file = m_files.find(path); file != m_files.end()) {
        before.file = file->second;
        before.inode = m_inodes.at(path);
    }
    if (const auto link = m_links.find(path); link != m_links.end()) before.link = link->second;
    return before;
}

// All three entries are erased before any is put back, so a name that did not exist in the
// snapshot disappears.
void FakeFileSystem::Restore(const Before& before) {
    m_files.erase(before.path);
    m_links.erase(before.path);
    m_inodes.erase(before.path);
    if (before.file) {
        m_files[before.path] = *before.file;
        m_inodes[before.path] = before.inode;
    }
    if (before.link) m_links[before.path] = *before.link;
}

// A count larger than the pending list stops once the list is empty. The entries of one change are
// restored in reverse, so a Rename puts back its destination before its source.
void FakeFileSystem::PowerCut(std::size_t count) {
    for (; count > 0 && !m_pending.empty(); --count) {
        const std::vector<Before> change = std::move(m_pending.back());
        m_pending.pop_back();
        for (auto it = change.rbegin(); it != change.rend(); ++it) Restore(*it);
    }
}

// The bytes of the file being replaced are subtracted because they are freed. With capacity 10 and
// 8 bytes used, replacing a 3-byte file with 5 bytes gives 8 - 3 + 5 = 10, which fits, while 6
// bytes would fail. Without a capacity there is no limit.
void FakeFileSystem::CheckRoom(std::size_t adding, std::size_t replacing, const std::string& path) const {
    if (!m_capacity) return;
    const std::size_t used = UsedBytes() - replacing;
    if (used + adding > *m_capacity) throw ServiceError("cannot write " + path + ": No space left on device");
}

// The device is always 1, so the inode and the size alone tell stamps apart. at() throws
// std::out_of_range for a missing path, so callers check that the file exists first.
FileStamp FakeFileSystem::StampOf(const std::string& path) const {
    FileStamp stamp;
    stamp.device = 1;
    stamp.inode = m_inodes.at(path);
    stamp.size = m_files.at(path).size();
    return stamp;
}

// The longest root that prefixes the path wins: with roots "/" and "/media/usb", "/media/usb/x"
// gives "/media/usb".
std::string FakeFileSystem::GetDriveName(const std::string& path) {
    MaybeFail("GetDriveName");
    const Drive* best = nullptr;
    for (const auto& drive : m_drives) {
        if (path.rfind(drive.root, 0) == 0 && (best == nullptr || drive.root.size() > best->root.size())) {
            best = &drive;
        }
    }
    if (best == nullptr) throw ServiceError("no drive holds " + path);
    return best->root;
}

DriveInfo FakeFileSystem::GetDrive(const std::string& driveName) {
    MaybeFail("GetDrive");
    for (const auto& drive : m_drives) {
        if (drive.root == driveName) return drive.info;
    }
    throw ServiceError("no drive " + driveName);
}

bool FakeFileSystem::FileExists(const std::string& path) {
    MaybeFail("FileExists");
    return HasFile(path);
}

// A link is not a file here, so a link never counts as a program whatever its name.
bool FakeFileSystem::IsProgramFile(const std::string& path) {
    MaybeFail("IsProgramFile");
    if (!HasFile(path)) return false;
    const bool suffix = path.size() >= 4 && path.compare(path.size() - 4, 4, ".bin") == 0;
    return suffix || m_programs.count(path) != 0;
}

bool FakeFileSystem::FolderExists(const std::string& path) {
    MaybeFail("FolderExists");
    return HasFolder(path);
}

void FakeFileSystem::CreateFolder(const std::string& path) {
    Mutation("CreateFolder", path);
    m_folders.insert(Trimmed(path));
    m_createdFolders.push_back(path);
}

void FakeFileSystem::SetFolderHidden(const std::string& path) {
    Mutation("SetFolderHidden", path);
    hiddenFolders.insert(Trimmed(path));
}

std::string FakeFileSystem::GetFileVersion(const std::string& path) {
    MaybeFail("GetFileVersion");
    const auto it = versions.find(path);
    return it == versions.end() ? std::string() : it->second;
}

// The mutation is counted before the checks, so a copy that throws still takes its place in the
// fault count. Copies are not added to m_pending, so a power cut does not undo them.
void FakeFileSystem::CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
    Mutation("CopyFile", destination);
    if (!HasFile(source)) throw ServiceError("no file " + source);
    if (HasLink(destination)) throw ServiceError(destination + " is a symbolic link");
    if (!overwrite && HasFile(destination)) throw ServiceError("exists " + destination);
    CheckRoom(m_files[source].size(), Content(destination).size(), destination);
    Store(destination, m_files[source]);
}

std::string FakeFileSystem::ReadFile(const std::string& path) {
    MaybeFail("ReadFile");
    if (HasLink(path)) throw ServiceError(path + " is a symbolic link, not a regular file");
    const auto it = m_files.find(path);
    if (it == m_files.end()) throw ServiceError("no file " + path);
    return it->second;
}

// Like CopyFile, WriteFile is not undone by PowerCut. Only WriteTemporary, Rename and Remove
// record snapshots.
void FakeFileSystem::WriteFile(const std::string& path, const std::string& content) {
    Mutation("WriteFile", path);
    if (HasLink(path)) throw ServiceError(path + " is a symbolic link, not a regular file");
    CheckRoom(content.size(), Content(path).size(), path);
    Store(path, content);
    m_writtenFiles.push_back(path);
}

EntryKind FakeFileSystem::Examine(const std::string& path) {
    MaybeFail("Examine");
    if (HasLink(path)) return EntryKind::Link;
    if (HasFile(path)) return EntryKind::File;
    if (HasFolder(path)) return EntryKind::Folder;
    return EntryKind::Missing;
}

// whole is true when the file fits: a 10-byte file read with maxBytes 10 is whole. The stamp is
// what a later FileTail can check against.
FileHead FakeFileSystem::ReadFileHead(const std::string& path, std::size_t maxBytes) {
    MaybeFail("ReadFileHead");
    if (HasLink(path)) throw ServiceError(path + " is a symbolic link, not a regular file");
    const auto it = m_files.find(path);
    if (it == m_files.end()) throw ServiceError("no file " + path);
    FileHead head;
    head.whole = it->second.size() <= maxBytes;
    head.bytes = it->second.substr(0, maxBytes);
    head.stamp = StampOf(path);
    return head;
}

std::vector<BrowseVolume> FakeFileSystem::BrowseVolumes() {
    MaybeFail("BrowseVolumes");
    std::vector<BrowseVolume> volumes;
    for (const auto& drive : m_drives) {
        volumes.push_back({VolumeName(Trimmed(drive.info.letter), '/'), drive.root, drive.info.typeCode});
    }
    return volumes;
}

// A failure injected as "ListFolder" comes back as status Unreadable instead of throwing.
// NotAnswering is checked first and wins over it. Links are never listed.
FolderListing FakeFileSystem::ListFolder(const std::string& folder, FileFilter filter) {
    FolderListing listing;
    const std::string trimmed = Trimmed(folder);
    if (m_notAnswering.count(trimmed) != 0) {
        listing.status = ListingStatus::NotAnswering;
        return listing;
    }
    if (m_failing.count("ListFolder") != 0 || !HasFolder(trimmed)) {
        listing.status = ListingStatus::Unreadable;
        return listing;
    }
    // At the root the prefix stays "/" so that children are not looked for under "//".
    const std::string prefix = trimmed == "/" ? trimmed : trimmed + "/";
    // Only direct children qualify, and names starting with '.' are skipped, which hides the
    // temporaries made by WriteTemporary.
    const auto child = [&prefix](const std::string& path) -> std::string {
        if (path.rfind(prefix, 0) != 0 || path.size() == prefix.size()) return {};
        const std::string rest = path.substr(prefix.size());
        if (rest.find('/') != std::string::npos || rest.front() == '.') return {};
        return rest;
    };
    for (const std::string& path : m_folders) {
        if (const std::string name = child(path); !name.empty()) listing.folders.push_back(name);
    }
    for (const auto& [path, content] : m_files) {
        const std::string name = child(path);
        if (name.empty()) continue;
        // In program mode this goes through IsProgramFile, so a failure injected there throws out
        // of the listing.
        if (filter == FileFilter::All || IsProgramFile(path)) listing.files.push_back(name);
    }
    const auto natural = [](const std::string& a, const std::string& b) { return NaturalLess(a, b); };
    std::sort(listing.folders.begin(), listing.folders.end(), natural);
    std::sort(listing.files.begin(), listing.files.end(), natural);
    return listing;
}

// Unlike ListFolder, names starting with a dot are included, along with links and the first
// component of deeper paths. A file "/c/a/x" alone yields "a" for "/c". The set removes duplicates
// and sorts by plain string order.
std::vector<std::string> FakeFileSystem::FolderNames(const std::string& folder) {
    MaybeFail("FolderNames");
    const std::string prefix = Trimmed(folder) + "/";
    std::set<std::string> names;
    const auto take = [&](const std::string& path) {
        if (path.rfind(prefix, 0) != 0 || path.size() == prefix.size()) return;
        const std::string rest = path.substr(prefix.size());
        names.insert(rest.substr(0, rest.find('/')));
    };
    for (const auto& [path, content] : m_files) take(path);
    for (const auto& [path, target] : m_links) take(path);
    for (const std::string& path : m_folders) take(path);
    return {names.begin(), names.end()};
}

// The first temporary for "/d/s.ini" is "/d/.s.ini.tmp-0000000000000001". The counter never
// repeats within one instance, so names never collide. Whether the write is torn is decided by
// Mutation before any bytes are gathered.
std::string FakeFileSystem::WriteTemporary(const std::string& target, std::string_view content,
                                           const FileTail* tail) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(m_nextTemporary++));
    const std::string name = target.substr(target.find_last_of('/') + 1);
    const std::string path = FolderOf(target) + "/." + name + ".tmp-" + digits;
    const bool torn = Mutation("WriteTemporary", path);

    std::string bytes(content);
    if (tail != nullptr) {
        if (HasLink(tail->path)) throw ServiceError(tail->path + " is a symbolic link, not a regular file");
        const auto source = m_files.find(tail->path);
        if (source == m_files.end()) throw ServiceError("no file " + tail->path);
        // Because Store renews the inode on every write, a file rewritten since it was read fails
        // this check even at the same size.
        if (tail->stamp && StampOf(tail->path) != *tail->stamp) {
            throw ServiceError(tail->path + " was changed by another program after it was read");
        }
        // An offset equal to the file size is allowed and appends nothing.
        if (tail->offset > source->second.size())
            throw ServiceError("cannot find the unread part of " + tail->path);
        bytes.append(source->second, static_cast<std::size_t>(tail->offset));
    }
    // The torn copy keeps half the bytes rounded down (9 of them leave 4) and skips CheckRoom. It
    // is still recorded as pending, so a power cut removes the half file.
    if (torn) {
        // Killed halfway through the writing: half the bytes are there, never flushed.
        m_pending.push_back({Remember(path)});
        Store(path, bytes.substr(0, bytes.size() / 2));
        throw SimulatedKill{"WriteTemporary " + path + " (torn)"};
    }
    CheckRoom(bytes.size(), 0, target);
    m_pending.push_back({Remember(path)});
    Store(path, std::move(bytes));
    return path;
}

// Both names are remembered before anything changes, so a power cut restores the source and any
// file or link the destination held. The inode moves with the content, so the stamp after a rename
// matches the stamp of the temporary it came from.
void FakeFileSystem::Rename(const std::string& from, const std::string& to) {
    Mutation("Rename", from + " -> " + to);
    if (!HasFile(from)) throw ServiceError("cannot rename " + from + ": No such file or directory");
    m_pending.push_back({Remember(from), Remember(to)});
    m_links.erase(to);
    m_files[to] = std::move(m_files[from]);
    m_inodes[to] = m_inodes[from];
    m_files.erase(from);
    m_inodes.erase(from);
    m_writtenFiles.push_back(to);
}

// Removing a missing name changes nothing, but it still counts as a mutation and can meet a fault.
void FakeFileSystem::Remove(const std::string& path) {
    Mutation("Remove", path);
    if (!HasFile(path) && !HasLink(path)) return;
    m_pending.push_back({Remember(path)});
    m_files.erase(path);
    m_inodes.erase(path);
    m_links.erase(path);
}

// A change is kept pending only if none of its names lies directly in this folder. A Rename across
// folders becomes durable when either folder is synced, and changes in subfolders are untouched.
void FakeFileSystem::SyncFolder(const std::string& folder) {
    Mutation("SyncFolder", folder);
    const std::string trimmed = Trimmed(folder);
    std::vector<std::vector<Before>> pending;
    for (auto& change : m_pending) {
        bool here = false;
        for (const Before& before : change) here = here || FolderOf(before.path) == trimmed;
        if (!here) pending.push_back(std::move(change));
    }
    m_pending = std::move(pending);
}

// The wait is ignored: a folder held elsewhere refuses at once. Locks taken here nest, and each
// one adds to the count.
bool FakeFileSystem::LockFolder(const std::string& folder, std::chrono::milliseconds /*wait*/) {
    MaybeFail("LockFolder");
    const std::string trimmed = Trimmed(folder);
    if (m_heldElsewhere.count(trimmed) != 0) return false;
    ++m_locks[trimmed];
    return true;
}

// An unlock without a matching lock is ignored, and the entry is erased once its count reaches
// zero.
void FakeFileSystem::UnlockFolder(const std::string& folder) {
    const auto held = m_locks.find(Trimmed(folder));
    if (held == m_locks.end()) return;
    if (--held->second == 0) m_locks.erase(held);
}

void FakeFileSystem::HeldElsewhere(const std::string& folder, bool held) {
    if (held) {
        m_heldElsewhere.insert(Trimmed(folder));
    } else {
        m_heldElsewhere.erase(Trimmed(folder));
    }
}

int FakeFileSystem::LocksHeld(const std::string& folder) const {
    const auto held = m_locks.find(Trimmed(folder));
    return held == m_locks.end() ? 0 : held->second;
}

}  // namespace orbilo::test
