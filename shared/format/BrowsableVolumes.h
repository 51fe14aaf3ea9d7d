// Which of the system's mounts a drive list offers, and what it calls them. Both programs' drive
// lists (the launcher's Add To List box and the help's imitation of it) follow these rules; the
// platform only reads the mount table and classifies each volume.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbilo {

// One line of the mount table, as far as the choice needs it.
struct MountPlace {
    std::string_view point;   // the mount point, its escapes decoded
    std::string_view fsType;  // "ext4", "vfat", "proc" …
};

// What the kernel and the system mount for themselves; nobody browses them for documents.
bool IsPseudoFileSystem(std::string_view fsType);

// A mount a user browses: "/", the mount that holds the home folder, and real file systems
// mounted at /mnt or under /media, /run/media and /mnt.
bool IsOfferedMount(const MountPlace& mount, std::string_view homeMount);

// The positions in `mounts` (the table's order) of the mounts to offer. A later mount at a place
// covers the earlier ones, so each place is offered once, as its last mount, where that stands.
std::vector<std::size_t> OfferedMounts(const std::vector<MountPlace>& mounts, std::string_view homeMount);

// The name a drive list shows for a volume: the root itself ("/", "E:"), else the last component
// of its mount point ("/media/ann/STICK" → "STICK").
std::string VolumeName(std::string_view root, char separator);

}  // namespace orbilo
