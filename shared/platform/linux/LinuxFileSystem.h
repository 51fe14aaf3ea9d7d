// The file-system service on Linux: drives are mount points, hidden folders follow the file
// managers' ".hidden" convention, every whole-file write is atomic, and a symbolic link at a
// data file's name is neither read through nor written through.
#pragma once

#include <map>
#include <string>

#include "platform/linux/MountTable.h"
#include "services/FileSystem.h"

namespace orbilo::platform {

class LinuxFileSystem : public FileSystem {
  public:
    explicit LinuxFileSystem(MountTable mounts = MountTable());
    ~LinuxFileSystem() override;
    LinuxFileSystem(const LinuxFileSystem&) = delete;
    LinuxFileSystem& operator=(const LinuxFileSystem&) = delete;

    char Separator() const override { return '/'; }
    // The mount point of the volume that really holds the path (symbolic links followed).
    std::string GetDriveName(const std::string& path) override;
    DriveInfo GetDrive(const std::string& driveName) override;
    // "/", the home folder's volume and the volumes under /media, /run/media and /mnt.
    std::vector<BrowseVolume> BrowseVolumes() override;
    // Waits at most kListingWait for the volume: a dead network mount leaves a thread behind
    // rather than a frozen window.
    static constexpr std::chrono::milliseconds kListingWait{2000};
    FolderListing ListFolder(const std::string& folder, FileFilter filter) override;
    bool FileExists(const std::string& path) override;
    bool IsProgramFile(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    void SetFolderHidden(const std::string& path) override;
    // Linux executables carry no version resource.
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
    // flock(2) on the folder itself: no lock file is left in the data folder.
    bool LockFolder(const std::string& folder, std::chrono::milliseconds wait) override;
    void UnlockFolder(const std::string& folder) override;

  private:
    struct HeldFolder {
        int fd = -1;
        int count = 0;
    };
    MountTable m_mounts;
    std::map<std::string, HeldFolder> m_heldFolders;
};

}  // namespace orbilo::platform
