/*
 * Lists the mounts a user would browse, reading the mount table afresh on each call. The
 * constructor falls back to $HOME when no home folder is given. BrowsableVolumes finds the mount
 * that holds the home folder, then walks the mounts from last to first so that only the latest
 * mount at each place is kept. It filters them through Browsable and names each volume by its last
 * path component, with the drive type taken from the mount table's classification.
 */
#include "platform/linux/LinuxVolumeList.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string_view>

namespace orbilo::platform {

namespace {

bool Under(const std::string& path, std::string_view folder) {
    // Needs a slash right after the folder and something after it: "/media/usb0" is under
    // "/media", but "/media" and "/mediax" are not.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

bool PseudoFileSystem(const std::string& type) {
    static const std::set<std::string> kPseudo = {
        "proc",       "sysfs",  "devtmpfs",    "devpts",   "cgroup", "cgroup2",    "securityfs",
        "pstore",     "bpf",    "debugfs",     "tracefs",  "mqueue", "hugetlbfs",  "configfs",
        "fusectl",    "autofs", "binfmt_misc", "efivarfs", "nsfs",   "rpc_pipefs", "fuse.gvfsd-fuse",
        "fuse.portal"};
    // An exact match only, so "fuse.gvfsd-fuse" counts but other fuse types do not.
    return kPseudo.count(type) != 0;
}

}  // namespace

LinuxVolumeList::LinuxVolumeList(MountTable mounts, std::string home)
    : m_mounts(std::move(mounts)), m_home(std::move(home)) {
    if (m_home.empty()) {
        const char* value = std::getenv("HOME");
        // With HOME unset too, the home folder stays empty and no home mount is added.
        if (value != nullptr) m_home = value;
    }
}

bool LinuxVolumeList::Browsable(const MountEntry& mount, const std::string& homeMount) {
    if (PseudoFileSystem(mount.fsType)) return false;
    const std::string& point = mount.mountPoint;
    if (point == "/" || point == homeMount) return true;
    return Under(point, "/media") || Under(point, "/run/media") || Under(point, "/mnt");
}

std::vector<Volume> LinuxVolumeList::BrowsableVolumes() {
    const std::vector<MountEntry> mounts = m_mounts.Read();
    std::string homeMount;
    // A relative home path is skipped, since FindMount accepts only absolute paths.
    if (!m_home.empty() && m_home.front() == '/') {
        if (const auto home = MountTable::FindMount(mounts, MountTable::NormalisePath(m_home)))
            homeMount = home->mountPoint;
    }
    // A later mount at the same place covers the earlier one: the last line of a place counts.
    std::vector<Volume> volumes;
    std::set<std::string> seen;
    for (auto mount = mounts.rbegin(); mount != mounts.rend(); ++mount) {
        // The insert fails for a mount point already taken by a later line, so the earlier,
        // covered mount is skipped.
        if (!Browsable(*mount, homeMount) || !seen.insert(mount->mountPoint).second) continue;
        Volume volume;
        volume.root = mount->mountPoint;
        const auto slash = volume.root.rfind('/');
        // "/media/usb0" gives "usb0"; the root keeps "/" because its last component would be
        // empty.
        volume.name = volume.root == "/" ? "/" : volume.root.substr(slash + 1);
        volume.typeCode = static_cast<int>(m_mounts.Classify(*mount));
        volumes.push_back(std::move(volume));
    }
    // Reversing puts the volumes back in mount-table order.
    std::reverse(volumes.begin(), volumes.end());
    return volumes;
}

}  // namespace orbilo::platform
