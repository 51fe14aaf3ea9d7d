// Switching StartWithWindows in the Preferences box, and the registration operations behind it.
#include "SettingsFixture.h"
#include "settings/StartupRegistration.h"

namespace orbilo::test {
namespace {

// Switching is reported through messages and updates ctx.options.StartWithWindows. autostart
// counts every register and remove.
class StartupRegistrationTest : public SettingsFixture {
  protected:
    StartupRegistration registration{ctx.app, ctx.location, ctx.options, autostart, messages};
};

// When the registered path already equals this executable, turning the option on only changes the
// stored flag.
TEST_F(StartupRegistrationTest, TurningOnWhenTheExecutableIsRegisteredWritesNothing) {
    autostart.program = "/home/ann/apps/Orbilo.bin";
    ctx.options.StartWithWindows = 0;
    registration.ChangeStartWithWindows(1);
    EXPECT_EQ(autostart.registers, 0);
    EXPECT_EQ(autostart.program, "/home/ann/apps/Orbilo.bin");
    EXPECT_EQ(ctx.options.StartWithWindows, 1);
    EXPECT_TRUE(ui.views.empty());
}

TEST_F(StartupRegistrationTest, TurningOnRegistersTheExecutableWhenSomethingElseIsThere) {
    // Nothing registered, another folder, and the same path in other letter case all lead to
    // registering again, so the path is compared with case counting. That gives three registers in
    // all.
    for (const char* before : {"", "/old/place/Orbilo.bin", "/HOME/ANN/APPS/Orbilo.bin"}) {
        SCOPED_TRACE(before);
        autostart.program.reset();
        if (*before != '\0') autostart.program = before;
        ctx.options.StartWithWindows = 0;
        registration.ChangeStartWithWindows(1);
        EXPECT_EQ(autostart.program, "/home/ann/apps/Orbilo.bin");
    }
    EXPECT_EQ(autostart.registers, 3);
}

TEST_F(StartupRegistrationTest, TurningOffDeletesOnlyWhatIsThere) {
    autostart.program = "/home/ann/apps/Orbilo.bin";
    ctx.options.StartWithWindows = 1;
    registration.ChangeStartWithWindows(0);
    EXPECT_EQ(autostart.program, std::nullopt);
    EXPECT_EQ(ctx.options.StartWithWindows, 0);

    // Nothing registered: nothing to delete, and nothing to report.
    ctx.options.StartWithWindows = 1;
    // A second turn-off with nothing registered removes nothing, so removes stays at 1 and no
    // message appears.
    registration.ChangeStartWithWindows(0);
    EXPECT_EQ(autostart.removes, 1);
    EXPECT_TRUE(ui.views.empty());
}

// When the requested value equals the current one, nothing is touched, even if the registration
// points somewhere else.
TEST_F(StartupRegistrationTest, AnUnchangedStateTouchesNothing) {
    ctx.options.StartWithWindows = 1;
    registration.ChangeStartWithWindows(1);
    ctx.options.StartWithWindows = 0;
    autostart.program = "/elsewhere/Orbilo.bin";
    registration.ChangeStartWithWindows(0);
    EXPECT_EQ(autostart.registers, 0);
    EXPECT_EQ(autostart.removes, 0);
    EXPECT_EQ(autostart.program, "/elsewhere/Orbilo.bin");
}

// Each failing operation shows a bug report under its own procedure name, whether it is called
// directly or through ChangeStartWithWindows.
TEST_F(StartupRegistrationTest, FailuresAreReportedUnderTheirOwnNames) {
    autostart.FailOn("Register");
    EXPECT_FALSE(registration.ProgRegKeyCreateString("/x/Orbilo.bin"));
    EXPECT_TRUE(OnlyBugReport("ProgRegKeyCreateString"));

    ui.views.clear();
    autostart.program = "/x/Orbilo.bin";
    autostart.FailOn("Remove");
    ctx.options.StartWithWindows = 1;
    registration.ChangeStartWithWindows(0);
    EXPECT_TRUE(OnlyBugReport("ProgRegKeyDelete"));
}

// A missing registration and one that cannot be read both give an empty string with no message.
TEST_F(StartupRegistrationTest, ARegistrationThatIsAbsentOrCannotBeReadIsEmptyWithoutAMessage) {
    EXPECT_EQ(registration.ProgRegKeyRead(), "");
    autostart.program = "/x/Orbilo.bin";
    autostart.FailOn("RegisteredProgram");
    EXPECT_EQ(registration.ProgRegKeyRead(), "");
    EXPECT_TRUE(ui.views.empty());
}

}  // namespace
}  // namespace orbilo::test
