// The drive list's volumes from a fixture mount table: the root, the home folder's volume and
// the media mounts, without pseudo file systems or system mounts, each named and typed.
#include "platform/linux/LinuxVolumeList.h"

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "support/TestEnvironment.h"

namespace orbilo::platform {
namespace {

TEST(LinuxVolumeList, TheVolumesAUserBrowses) {
    const std::string root = orbilo::test::MakeTempFolder("volumes");
    test::WriteText(root + "/mountinfo",
                    "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                    "23 22 0:5 / /proc rw - proc proc rw\n"
                    "24 22 0:20 / /dev/shm rw - tmpfs tmpfs rw\n"
                    "25 22 8:2 / /home rw - ext4 /dev/sda2 rw\n"
                    "26 22 0:30 / /boot/efi rw - vfat /dev/sda3 rw\n"
                    "90 22 8:17 / /media/ann/MY\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
                    "91 22 0:40 / /mnt/share rw - nfs4 server:/share rw\n"
                    "92 22 0:41 / /run/media/ann/cdrom rw - iso9660 /dev/sr0 ro\n"
                    "93 22 0:42 / /media/ann/fuse rw - fusectl fusectl rw\n"
                    "94 91 0:43 / /mnt/share rw - ext4 /dev/sdc1 rw\n");
    LinuxVolumeList volumes(MountTable(root + "/mountinfo", root + "/sys"), "/home/ann");
    const std::vector<Volume> found = volumes.BrowsableVolumes();
    std::vector<std::string> names;
    std::vector<std::string> roots;
    std::vector<int> types;
    for (const Volume& volume : found) {
        names.push_back(volume.name);
        roots.push_back(volume.root);
        types.push_back(volume.typeCode);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"/", "home", "MY STICK", "cdrom", "share"}));
    EXPECT_EQ(roots, (std::vector<std::string>{"/", "/home", "/media/ann/MY STICK", "/run/media/ann/cdrom",
                                               "/mnt/share"}));
    EXPECT_EQ(types[4], 2);  // the local disk mounted over the remote share
    EXPECT_EQ(types[3], 4);  // CD
}

TEST(LinuxVolumeList, AnUnreadableTableIsAFailureNotAnEmptyList) {
    LinuxVolumeList volumes(MountTable("/nonexistent/mountinfo", "/nonexistent/sys"), "/home/ann");
    EXPECT_ANY_THROW(volumes.BrowsableVolumes());
}

}  // namespace
}  // namespace orbilo::platform
