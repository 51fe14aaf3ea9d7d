// Browsing on Linux against real temporary folders and fixture mount tables: the folder
// listing and its time bound, the volumes offered, and a running process's executable.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <future>

#include "TestFiles.h"
#include "platform/linux/FolderReading.h"
#include "platform/linux/LinuxFileSystem.h"
#include "platform/linux/LinuxManagement.h"
#include "platform/linux/WindowPicking.h"
#include "support/TestEnvironment.h"

namespace orbilo::platform {
namespace {

namespace fs = std::filesystem;
using test::WriteText;

// Each test gets its own temporary folder to fill with entries.
class FolderBrowsingTest : public ::testing::Test {
  protected:
    void SetUp() override { m_folder = orbilo::test::MakeTempFolder("browse"); }
    // Mode 0755 gives the script the execute bits that make it count as a program.
    void Program(const std::string& name) {
        WriteText(m_folder + "/" + name, "#!/bin/sh\n");
        ::chmod((m_folder + "/" + name).c_str(), 0755);
    }
    std::string m_folder;
};

TEST_F(FolderBrowsingTest, ListsSubfoldersAndFilesInAFileManagersOrderWithoutHiddenOnes) {
    // ".config" is hidden by its dot, "kept-away" by being named in the .hidden file below.
    for (const char* folder : {"Zeta", "alpha", "dir10", "dir9", ".config", "kept-away"}) {
        fs::create_directory(m_folder + "/" + folder);
    }
    Program("tool");
    Program("Run2");
    Program("run10");
    Program(".hidden-tool");
    WriteText(m_folder + "/plain.bin", "no execute bit, but the suite's suffix");
    WriteText(m_folder + "/notes.txt", "text");
    WriteText(m_folder + "/Notes 2.txt", "text");
    WriteText(m_folder + "/unwanted.txt", "listed in .hidden");
    // The .hidden file lists one name per line; those entries are left out like dot entries.
    WriteText(m_folder + "/.hidden", "kept-away\nunwanted.txt\n");
    // The link to a folder lists as a folder, the link to a program as a file, and the dangling
    // link appears in neither list.
    fs::create_symlink(m_folder + "/alpha", m_folder + "/link-to-folder");
    fs::create_symlink(m_folder + "/tool", m_folder + "/link-to-tool");
    fs::create_symlink(m_folder + "/nowhere", m_folder + "/dangling");
    ::mkfifo((m_folder + "/pipe").c_str(), 0644);

    const FolderListing programs = ReadFolder(m_folder, FileFilter::Programs);
    EXPECT_EQ(programs.status, ListingStatus::Read);
    // Order ignores case and compares digit runs by value: dir9 before dir10 and Run2 before
    // run10, with Zeta last.
    EXPECT_EQ(programs.folders,
              (std::vector<std::string>{"alpha", "dir9", "dir10", "link-to-folder", "Zeta"}));
    // The Programs filter keeps executables and the .bin name; text files, the pipe and the
    // dangling link are dropped.
    EXPECT_EQ(programs.files,
              (std::vector<std::string>{"link-to-tool", "plain.bin", "Run2", "run10", "tool"}));

    const FolderListing all = ReadFolder(m_folder, FileFilter::All);
    // All adds the text files, and the pipe and the dangling link are still absent; "Notes 2.txt"
    // sorts before "notes.txt" because a space sorts before a dot.
    EXPECT_EQ(all.files, (std::vector<std::string>{"link-to-tool", "Notes 2.txt", "notes.txt", "plain.bin",
                                                   "Run2", "run10", "tool"}));
    // Through the service, with its time bound, the answer is the same.
    LinuxFileSystem fileSystem;
    // ListFolder runs the same reading under its time bound.
    EXPECT_EQ(fileSystem.ListFolder(m_folder, FileFilter::All).files, all.files);
}

TEST_F(FolderBrowsingTest, AFolderThatCannotBeReadSaysSo) {
    WriteText(m_folder + "/file", "x");
    // A missing path and a regular file both report Unreadable.
    EXPECT_EQ(ReadFolder(m_folder + "/missing", FileFilter::All).status, ListingStatus::Unreadable);
    EXPECT_EQ(ReadFolder(m_folder + "/file", FileFilter::All).status, ListingStatus::Unreadable);
}

TEST_F(FolderBrowsingTest, AVolumeThatDoesNotAnswerInTimeIsNotWaitedFor) {
    std::promise<void> release;
    // A shared future can be copied into the lambda, and it keeps the reader blocked until the
    // test releases it.
    std::shared_future<void> released = release.get_future().share();
    // After 50 ms ListingWithin stops waiting and answers NotAnswering, discarding whatever the
    // reader returns later.
    const FolderListing late = ListingWithin(
        [released] {
            released.wait();
            FolderListing listing;
            listing.files = {"late"};
            return listing;
        },
        std::chrono::milliseconds(50));
    EXPECT_EQ(late.status, ListingStatus::NotAnswering);
    EXPECT_TRUE(late.files.empty());
    // Releases the blocked reader so it can return after the test has stopped waiting for it.
    release.set_value();

    const FolderListing quick = ListingWithin(
        [] {
            FolderListing listing;
            listing.files = {"quick"};
            return listing;
        },
        std::chrono::seconds(10));
    // A reader that returns well inside its 10 s bound is reported as Read, with its files kept.
    EXPECT_EQ(quick.status, ListingStatus::Read);
    EXPECT_EQ(quick.files, std::vector<std::string>{"quick"});
}

TEST_F(FolderBrowsingTest, VolumesAreTheRootHomeAndMountedMediaWithoutPseudoFileSystems) {
    // The fixture lists pseudo file systems (proc, sysfs, tmpfs, devtmpfs, devpts, cgroup2) and
    // /boot/efi, none of which are offered; \040 in a mount point stands for a space.
    WriteText(m_folder + "/mountinfo",
              "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
              "21 20 0:5 / /proc rw - proc proc rw\n"
              "22 20 0:6 / /sys rw - sysfs sysfs rw\n"
              "23 20 0:7 / /run rw - tmpfs tmpfs rw\n"
              "24 20 0:8 / /dev rw - devtmpfs udev rw\n"
              "25 20 0:9 / /dev/pts rw - devpts devpts rw\n"
              "26 22 0:10 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
              "27 20 8:2 / /home rw - ext4 /dev/sda2 rw\n"
              "28 20 8:3 / /boot/efi rw - vfat /dev/sda3 rw\n"
              "29 20 0:40 / /mnt/share rw - nfs4 server:/share rw\n"
              "30 23 11:0 / /run/media/ann/DISC rw - iso9660 /dev/sr0 ro\n"
              "31 20 0:41 / /media/ann/My\\040Stick rw - tmpfs tmpfs rw\n"
              "32 20 0:42 / /media/ann/My\\040Stick rw - vfat /dev/sdb1 rw\n");
    const char* home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("HOME", "/home/ann", 1);
    // The mount table is read from the fixture file and a sys folder that does not exist.
    LinuxFileSystem fileSystem(MountTable(m_folder + "/mountinfo", m_folder + "/sys"));
    const std::vector<BrowseVolume> volumes = fileSystem.BrowseVolumes();
    ::setenv("HOME", savedHome.c_str(), 1);

    std::vector<std::string> seen;
    for (const BrowseVolume& volume : volumes) seen.push_back(volume.name + "=" + volume.root);
    // Volumes come in mount-table order, each named after the last part of its mount point, with
    // the root named "/".
    EXPECT_EQ(seen, (std::vector<std::string>{"/=/", "home=/home", "share=/mnt/share",
                                              "DISC=/run/media/ann/DISC", "My Stick=/media/ann/My Stick"}));
    ASSERT_EQ(volumes.size(), 5u);
    // nfs4 is reported as a remote drive and iso9660 as a CD drive.
    EXPECT_EQ(volumes[2].typeCode, static_cast<int>(DriveType::Remote));
    EXPECT_EQ(volumes[3].typeCode, static_cast<int>(DriveType::CDRom));
    // The later mount on a mount point covers the earlier one.
    EXPECT_NE(volumes[4].typeCode, static_cast<int>(DriveType::RAMDisk));
}

TEST_F(FolderBrowsingTest, AnUnreadableMountTableIsAFailureNotAnEmptyVolumeList) {
    // No such mount table file, so BrowseVolumes throws instead of returning an empty list.
    LinuxFileSystem fileSystem(MountTable(m_folder + "/no-mountinfo", m_folder + "/sys"));
    EXPECT_ANY_THROW(fileSystem.BrowseVolumes());
}

TEST(ProcessExecutableTest, IsTheProgramFileOfARunningProcessAndEmptyOtherwise) {
    LinuxManagement management;
    // The answer for this process equals the target of its /proc exe link.
    EXPECT_EQ(management.ProcessExecutable(::getpid()), fs::read_symlink("/proc/self/exe").string());
    // Process ids 0 and -1 name no process and give an empty path.
    EXPECT_EQ(management.ProcessExecutable(0), "");
    EXPECT_EQ(management.ProcessExecutable(-1), "");
    // Above the kernel's largest process id.
    EXPECT_EQ(management.ProcessExecutable(1LL << 23), "");
}

TEST(WindowPickingTest, WithoutAnX11ConnectionNoWindowAndNoProcessAreFound) {
    // A null display connection finds no window, and no process for any window id.
    EXPECT_EQ(X11WindowUnderPointer(nullptr), 0u);
    EXPECT_EQ(X11WindowProcess(nullptr, 0x400001), 0);
}

}  // namespace
}  // namespace orbilo::platform
