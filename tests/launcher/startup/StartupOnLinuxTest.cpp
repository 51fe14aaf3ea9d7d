// The entry routine on the real Linux file system: a private tmpfs mount is a RAM disk, so
// Orbilo started there runs in removable mode with its maker's folder at the mount's root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FakeAutostart.h"
#include "FakeClock.h"
#include "FakeInstanceBeacon.h"
#include "FakeManagement.h"
#include "FakeSettingsStore.h"
#include "FakeShell.h"
#include "FakeSystem.h"
#include "RecordingMessageUi.h"
#include "messages/Messages.h"
#include "platform/linux/LinuxFileSystem.h"
#include "startup/Startup.h"

namespace orbilo::test {
namespace {

TEST(StartupOnLinux, PrivateTmpfsMountRunsInRemovableMode) {
    // The test runs only when the environment names the tmpfs mount point; without it GTEST_SKIP
    // ends the test before any folder or file is made.
    const char* media = std::getenv("ORBILO_TMPFS");
    if (media == nullptr)
        GTEST_SKIP() << "needs root to make a private tmpfs mount (tools/e2e/with-private-tmpfs.sh)";
    const std::filesystem::path apps = std::filesystem::path(media) / "apps";
    std::filesystem::create_directories(apps);
    // An empty Orbilo.bin is enough to stand for the executable in the start folder; the
    // assertions below never read its contents.
    std::ofstream(apps / "Orbilo.bin") << "";

    Context ctx;
    // Only the file system is real here, so drive classification of the tmpfs mount comes from the
    // system, while every other service is a fake.
    platform::LinuxFileSystem fileSystem;
    FakeShell shell;
    FakeAutostart autostart;
    FakeSettingsStore settings;
    FakeSystem system;
    FakeInstanceBeacon beacon;
    FakeManagement management;
    FakeClock clock;
    RecordingMessageUi ui;
    // The start folder comes from the fake system's current directory, not from the test process's
    // own working directory.
    system.currentDirectory = apps.string();
    Messages messages(ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, settings, shell, ui);
    Startup startup(ctx, Services{fileSystem, shell, autostart, settings, system, beacon, management, clock},
                    messages);

    ASSERT_EQ(startup.Main(), StartupOutcome::ShowWindows);
    EXPECT_TRUE(ui.views.empty());
    EXPECT_TRUE(ctx.location.RemovableMode);
    // DriveRoot is the mount path with a trailing separator, while MediaDriveLetter keeps the bare
    // mount path.
    EXPECT_EQ(ctx.location.DriveRoot, std::string(media) + "/");
    EXPECT_EQ(ctx.location.MediaDriveLetter, media);
    EXPECT_EQ(ctx.location.DataFolder, apps.string() + "/Orbilo");
    // The maker's folder goes at the root of the mount, while the data folder sits beside the
    // program under apps.
    EXPECT_EQ(ctx.location.MakerFolder, std::string(media) + "/Korrin/");
    EXPECT_EQ(ctx.files.machine, apps.string() + "/Orbilo/Machine.Korrin");
}

}  // namespace
}  // namespace orbilo::test
