/*
 * Identifies the machine by the volume mounted at the root path, and maps process ids to their
 * program files. SystemDisk stats the root for its device number, measures the volume with
 * statvfs, then looks for the UUID link whose block device carries that number; only when none
 * matches does it fall back to the statfs id. ProcessExecutable reads the /proc exe link and
 * answers empty text when that link cannot be read or names a removed file.
 */
#include "platform/linux/LinuxManagement.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/linux/SystemError.h"

namespace orbilo::platform {
namespace {

// The UUID whose link in the folder leads to the block device with this device number.
std::string UuidOfDevice(const std::string& uuidFolder, dev_t device) {
    // The error_code form means a missing or unopenable folder gives no entries, so the caller
    // gets empty text and takes the statfs fallback.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(uuidFolder, error)) {
        // stat follows each link to the device node it names, whose st_rdev is compared with the
        // root's st_dev.
        struct stat target {};
        if (::stat(entry.path().c_str(), &target) == 0 && S_ISBLK(target.st_mode) &&
            target.st_rdev == device) {
            return entry.path().filename().string();
        }
    }
    return {};
}

}  // namespace

DiskIdentity LinuxManagement::SystemDisk() {
    struct stat root {};
    if (::stat(m_rootPath.c_str(), &root) != 0) throw SystemError("cannot examine " + m_rootPath, errno);
    struct statvfs volume {};
    if (::statvfs(m_rootPath.c_str(), &volume) != 0) throw SystemError("cannot measure " + m_rootPath, errno);

    DiskIdentity identity;
    identity.driveType = 3;
    // Computed in double: 1,000,000 fragments of 4096 bytes give 4,096,000,000.
    identity.size = static_cast<double>(volume.f_blocks) * static_cast<double>(volume.f_frsize);
    identity.volumeSerialNumber = UuidOfDevice(m_uuidFolder, root.st_dev);
    if (identity.volumeSerialNumber.empty()) {
        // Without udev's links (containers, minimal systems) the kernel's file-system id is the
        // most stable name the volume has.
        struct statfs info {};
        if (::statfs(m_rootPath.c_str(), &info) != 0)
            throw SystemError("cannot identify " + m_rootPath, errno);
        // The two 32-bit words of f_fsid print as 16 uppercase hex digits; 20 chars hold them plus
        // the terminator.
        unsigned int words[2] = {};
        static_assert(sizeof(info.f_fsid) == sizeof(words));
        std::memcpy(words, &info.f_fsid, sizeof(words));
        char text[20];
        std::snprintf(text, sizeof(text), "%08X%08X", words[0], words[1]);
        identity.volumeSerialNumber = text;
    }
    return identity;
}

std::string LinuxManagement::ProcessExecutable(std::int64_t processId) {
    // Ids of zero or below answer empty without touching /proc.
    if (processId <= 0) return {};
    const std::string link = "/proc/" + std::to_string(processId) + "/exe";
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(link, error);
    if (error) {
        // Only a missing /proc means the system cannot be asked at all.
        std::error_code procError;
        // Failing on our own exe link as well means /proc itself is absent, not just the one
        // process.
        if (!std::filesystem::exists("/proc/self/exe", procError)) {
            throw SystemError("cannot read the running processes", error.value());
        }
        return {};
    }
    const std::string path = target.string();
    // Linux appends this marker to the exe link's target once the program file is removed.
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.size() >= kDeleted.size() && path.compare(path.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0) {
        return {};
    }
    return path;
}

}  // namespace orbilo::platform
