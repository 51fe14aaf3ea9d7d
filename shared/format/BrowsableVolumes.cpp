/*
 * Chooses the mounts a drive list offers and names them: pseudo file systems are dropped, the
 * root, /mnt, the home mount and places under /media, /run/media or /mnt stay, and each place
 * counts once, as its last mount.
 */
#include "format/BrowsableVolumes.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace orbilo {
namespace {

// Needs a '/' right after the prefix, so "/mediafiles" and "/media" itself are not under "/media".
bool IsUnder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

}  // namespace

bool IsPseudoFileSystem(std::string_view fsType) {
    static constexpr std::string_view kPseudo[] = {
        "proc",     "sysfs",      "cgroup",     "cgroup2",    "devpts",          "devtmpfs",
        "securityfs", "debugfs",  "tracefs",    "pstore",     "bpf",             "mqueue",
        "hugetlbfs", "configfs",  "fusectl",    "autofs",     "binfmt_misc",     "efivarfs",
        "rpc_pipefs", "nsfs",     "ramfs",      "selinuxfs",  "fuse.gvfsd-fuse", "fuse.portal"};
    return std::find(std::begin(kPseudo), std::end(kPseudo), fsType) != std::end(kPseudo);
}

bool IsOfferedMount(const MountPlace& mount, std::string_view homeMount) {
    if (IsPseudoFileSystem(mount.fsType)) return false;
    const std::string_view point = mount.point;
    if (point == "/" || point == "/mnt" || (!homeMount.empty() && point == homeMount)) return true;
    return IsUnder(point, "/media") || IsUnder(point, "/run/media") || IsUnder(point, "/mnt");
}

std::vector<std::size_t> OfferedMounts(const std::vector<MountPlace>& mounts, std::string_view homeMount) {
    std::vector<std::size_t> offered;
    std::set<std::string_view> places;
    // From the end, so the first one met at a place is the one that covers the others.
    for (std::size_t i = mounts.size(); i-- > 0;) {
        // A place already met keeps its later mount; if that mount was refused, the place is still
        // taken and no earlier mount there is offered.
        if (!places.insert(mounts[i].point).second) continue;
        if (IsOfferedMount(mounts[i], homeMount)) offered.push_back(i);
    }
    // Puts the table's order back after the backward walk.
    std::reverse(offered.begin(), offered.end());
    return offered;
}

std::string VolumeName(std::string_view root, char separator) {
    const std::size_t cut = root.find_last_of(separator);
    // "/" keeps itself instead of an empty name, and a root with no separator, such as "E:", comes
    // back whole.
    if (cut == std::string_view::npos || root.size() == 1) return std::string(root);
    return std::string(root.substr(cut + 1));
}

}  // namespace orbilo
