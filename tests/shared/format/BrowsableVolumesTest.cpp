// Which mounts a drive list offers and what it calls them; the Linux reading of the mount table
// is checked in the platform tests.
#include "format/BrowsableVolumes.h"

#include <gtest/gtest.h>

namespace orbilo {
namespace {

TEST(BrowsableVolumes, OfferedMountsByPlaceAndFileSystem) {
    struct Case {
        MountPlace mount;
        const char* home;
        bool offered;
    };
    const Case cases[] = {
        {{"/", "ext4"}, "", true},
        {{"/home", "ext4"}, "/home", true},
        {{"/home", "ext4"}, "", false},  // only as the home folder's volume
        {{"/srv", "ext4"}, "", false},
        {{"/boot/efi", "vfat"}, "/", false},
        {{"/mnt", "ext4"}, "/", true},
        {{"/mnt/share", "nfs4"}, "/", true},
        {{"/media/ann/MY STICK", "vfat"}, "/", true},
        {{"/run/media/ann/DISC", "iso9660"}, "/", true},
        {{"/media", "ext4"}, "/", false},        // the folder that holds the media, not one of them
        {{"/mediafiles/x", "ext4"}, "/", false}, // a name that merely begins the same
        {{"/run/user/1000/gvfs", "fuse.gvfsd-fuse"}, "/", false},
        {{"/media/ann/fuse", "fusectl"}, "/", false},
        {{"/", "proc"}, "", false},
        {{"/home", "autofs"}, "/home", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOfferedMount(c.mount, c.home), c.offered) << c.mount.point << " " << c.mount.fsType;
    }
}

TEST(BrowsableVolumes, EachPlaceOnceAsItsCoveringMountInTableOrder) {
    const std::vector<MountPlace> mounts = {
        {"/", "ext4"},            // 0
        {"/proc", "proc"},        // 1
        {"/mnt/share", "nfs4"},   // 2: covered by 5
        {"/home", "ext4"},        // 3
        {"/media/ann/S", "vfat"}, // 4: covered by 6, a pseudo mount, so the place is not offered
        {"/mnt/share", "ext4"},   // 5
        {"/media/ann/S", "autofs"},
        {"/media/ann/T", "vfat"}, // 7
    };
    EXPECT_EQ(OfferedMounts(mounts, "/home"), (std::vector<std::size_t>{0, 3, 5, 7}));
    EXPECT_EQ(OfferedMounts(mounts, ""), (std::vector<std::size_t>{0, 5, 7}));
    EXPECT_TRUE(OfferedMounts({}, "/").empty());
}

TEST(BrowsableVolumes, NameIsTheRootOrTheLastComponent) {
    EXPECT_EQ(VolumeName("/", '/'), "/");
    EXPECT_EQ(VolumeName("/media/ann/MY STICK", '/'), "MY STICK");
    EXPECT_EQ(VolumeName("/mnt", '/'), "mnt");
    EXPECT_EQ(VolumeName("E:", '\\'), "E:");
}

}  // namespace
}  // namespace orbilo
