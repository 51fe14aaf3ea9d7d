// An in-memory file system with a table of drives, for logic tests. It can fail or "kill the
// program" at the Nth mutating call, and cut the power: undo the folder changes that no
// SyncFolder has made durable yet.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/FileSystem.h"

namespace orbilo::test {

// Thrown by a mutating call the test chose as the instant the program is killed: nothing after
// it runs, and whatever was done before stays.
struct SimulatedKill {
    std::string operation;
};

enum class FaultKind {
    Fail,      // the call throws ServiceError and changes nothing
    Kill,      // the program is killed as the call begins: it changes nothing
    KillTorn,  // killed in the middle: a WriteTemporary leaves half its bytes, then the kill
};

class FakeFileSystem : public FileSystem {
  public:
    // A drive covers every path that begins with its root (longest root wins).
    void AddDrive(const std::string& root, int typeCode, const std::string& letter);
    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, const std::string& content = {});
    // A symbolic link at path (its target need not exist). Data-file calls never follow it.
    void AddLink(const std::string& path, const std::string& target);
    // Makes the named operation ("GetDrive", "CreateFolder", "FileExists", ...) throw.
    void FailOn(const std::string& operation) { m_failing.insert(operation); }
    void StopFailing(const std::string& operation) { m_failing.erase(operation); }

    // The Nth mutating call from now on (1 = the next; WriteTemporary, Rename, Remove,
    // SyncFolder, WriteFile, CreateFolder, CopyFile, SetFolderHidden) meets the fault; with
    // sticky, every later one too.
    void FaultAtMutation(int n, FaultKind kind, bool sticky = false);
    void ClearFaults() { m_fault.reset(); }
    // Mutating calls made so far, each as "Operation name".
    const std::vector<std::string>& Mutations() const { return m_mutationLog; }
    // A disk of this many bytes in all: a write that would pass it fails ("No space left").
    void SetCapacity(std::optional<std::size_t> bytes) { m_capacity = bytes; }
    std::size_t UsedBytes() const;
    // Folder changes (names made, renamed, removed) not yet made durable by SyncFolder; a power
    // cut undoes the last `count` of them, newest first.
    std::size_t PendingFolderChanges() const { return m_pending.size(); }
    void PowerCut(std::size_t count);

    bool HasFolder(const std::string& path) const;
    bool HasFile(const std::string& path) const { return m_files.count(path) != 0; }
    bool HasLink(const std::string& path) const { return m_links.count(path) != 0; }
    std::string Content(const std::string& path) const;
    // Every file below the folder, by path.
    std::map<std::string, std::string> FilesIn(const std::string& folder) const;
    const std::vector<std::string>& CreatedFolders() const { return m_createdFolders; }
    // Paths whose content a WriteFile or a Rename replaced, in order.
    const std::vector<std::string>& WrittenFiles() const { return m_writtenFiles; }

    char Separator() const override { return '/'; }
    std::string GetDriveName(const std::string& path) override;
    DriveInfo GetDrive(const std::string& driveName) override;
    // Every drive added, in order: root as the drive name, the letter's last component as name.
    std::vector<BrowseVolume> BrowseVolumes() override;
    // Folders and files added below the folder; a folder marked NotAnswering stands for a dead
    // network mount, one made to fail ("ListFolder") or missing is Unreadable.
    FolderListing ListFolder(const std::string& folder, FileFilter filter) override;
    void MarkNotAnswering(const std::string& folder) { m_notAnswering.insert(Trimmed(folder)); }
    bool FileExists(const std::string& path) override;
    // A program file here: an existing file with the suffix ".bin" or marked with MarkProgram.
    bool IsProgramFile(const std::string& path) override;
    void MarkProgram(const std::string& path) { m_programs.insert(path); }
    bool FolderExists(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    void SetFolderHidden(const std::string& path) override;
    std::string GetFileVersion(const std::string& path) override;
    void CopyFile(const std::string& source, const std::string& destination, bool overwrite) override;
    std::string ReadFile(const std::string& path) override;
    void WriteFile(const std::string& path, const std::string& content) override;
    EntryKind Examine(const std::string& path) override;
    FileHead ReadFileHead(const std::string& path, std::size_t maxBytes) override;
    std::vector<std::string> FolderNames(const std::string& folder) override;
    std::string WriteTemporary(const std::string& target, std::string_view content,
                               const FileTail* tail = nullptr) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void SyncFolder(const std::string& folder) override;
    bool LockFolder(const std::string& folder, std::chrono::milliseconds wait) override;
    void UnlockFolder(const std::string& folder) override;
    // Another process holds the folder (and keeps holding it however long one waits).
    void HeldElsewhere(const std::string& folder, bool held = true);
    // How often this process holds the folder now.
    int LocksHeld(const std::string& folder) const;

    std::map<std::string, std::string> versions;  // path -> version text
    std::set<std::string> hiddenFolders;

  private:
    struct Drive {
        std::string root;
        DriveInfo info;
    };
    struct Fault {
        int at = 0;
        FaultKind kind = FaultKind::Fail;
        bool sticky = false;
    };
    // One name as it was before a folder change, for the power cut.
    struct Before {
        std::string path;
        std::optional<std::string> file;
        std::optional<std::string> link;
        std::uint64_t inode = 0;
    };
    void MaybeFail(const std::string& operation) const;
    // Counts a mutating call and applies the fault; true when the call is to be torn.
    bool Mutation(const std::string& operation, const std::string& path);
    Before Remember(const std::string& path) const;
    void Restore(const Before& before);
    void CheckRoom(std::size_t adding, std::size_t replacing, const std::string& path) const;
    FileStamp StampOf(const std::string& path) const;
    void Store(const std::string& path, std::string content);
    static std::string Trimmed(const std::string& folder);
    static std::string FolderOf(const std::string& path);

    std::vector<Drive> m_drives;
    std::set<std::string> m_folders;
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::string> m_links;
    std::map<std::string, std::uint64_t> m_inodes;
    std::uint64_t m_nextInode = 1;
    std::uint64_t m_nextTemporary = 1;
    std::set<std::string> m_failing;
    std::set<std::string> m_programs;
    std::set<std::string> m_notAnswering;
    std::vector<std::string> m_createdFolders;
    std::vector<std::string> m_writtenFiles;
    std::optional<Fault> m_fault;
    int m_mutations = 0;
    std::vector<std::string> m_mutationLog;
    std::optional<std::size_t> m_capacity;
    std::vector<std::vector<Before>> m_pending;
    std::set<std::string> m_heldElsewhere;
    std::map<std::string, int> m_locks;
};

}  // namespace orbilo::test
