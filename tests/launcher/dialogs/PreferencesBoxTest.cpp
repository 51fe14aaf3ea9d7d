// The Preferences box's rules (PendingOptions, OK and the start-up registration, Remember My
// Computer, Create Desktop Shortcut) and the Run and Help boxes' buttons, on fakes.
#include "dialogs/PreferencesBox.h"

#include <gtest/gtest.h>

#include "ChooseFakes.h"
#include "FakeAutostart.h"
#include "FakeFileSystem.h"
#include "FakeInstanceBeacon.h"
#include "FakeManagement.h"
#include "core/Context.h"
#include "format/MakerInfo.h"
#include "settings/HomeMachine.h"
#include "settings/SettingsFile.h"
#include "settings/StartupRegistration.h"
#include "suite/SuiteActions.h"

namespace orbilo::test {
namespace {

// The Desktop special folder gets a non-English name, so the shortcut test shows that its path
// comes from the shell lookup and not from a fixed folder name.
class PreferencesBoxTest : public ::testing::Test {
  protected:
    PreferencesBoxTest() {
        ctx.app.programName = "Orbilo";
        ctx.app.executableSuffix = ".bin";
        ctx.location.ProgramFolder = "/opt/Orbilo/";
        shell.specialFolders["Desktop"] = "/home/ann/Schreibtisch";
    }

    // The options as a settings file holding this number leaves them.
    void StoredOptions(int options) {
        ctx.options.Options = options;
        // SplitOptions turns the packed number into the three flags. From the tests: 1 is
        // StartWithWindows, 2 is AlwaysOnTop, 4 is ShowAddUrlBoxAtStart.
        SplitOptions(ctx.options);
    }
    // Opens the box as the main window does.
    void Open() {
        const OptionState& o = ctx.options;
        // The checks are passed in box order. The second argument allows the shortcut button only
        // when the program is not in removable mode.
        box.Prepare({o.StartWithWindows, o.AlwaysOnTop, o.ShowAddUrlBoxAtStart}, !ctx.location.RemovableMode);
    }

    EventLog log;
    Context ctx;
    FakeFileSystem fileSystem;
    LoggingShell shell{log};
    FakeAutostart autostart;
    FakeManagement management;
    LoggingMessages messages{log};
    RecordingPreferencesView view;
    std::vector<bool> closes;
    StartupRegistration registration{ctx.app, ctx.location, ctx.options, autostart, messages};
    HomeMachine home{ctx.location, ctx.files, ctx.home, fileSystem, management, messages};
    PreferencesBox box{ctx.app,
                       ctx.location,
                       ctx.options,
                       registration,
                       home,
                       shell,
                       fileSystem,
                       messages,
                       view,
                       [this](bool resume) {
                           // The flag tells whether the main window should resume floating. Each
                           // close is also logged, for ordering checks.
                           closes.push_back(resume);
                           log.push_back("close");
                       }};
};

TEST_F(PreferencesBoxTest, OkIsEnabledExactlyWhileTheChecksDifferFromTheOptions) {
    struct Case {
        int stored;
        OptionChecks clicks;  // the check boxes after each click, in turn
        bool okEnabled;
    };
    // Stored 0 is all unchecked and the click gives 2, so OK is on. Stored 3 is {true,true,false},
    // and clicks giving 1 or 7 differ from it. Stored 5 clicked back to 5 leaves OK off. Stored 10
    // splits to {false,true,false}, its three checks equal the click, and so OK stays off even
    // though PendingOptions is 2, not 10.
    const Case cases[] = {
        {0, {false, true, false}, true},
        {3, {true, false, false}, true},
        {3, {true, true, true}, true},
        {5, {true, false, true}, false},
        // Bits a damaged settings file set beyond the three do not count as a change.
        {8 + 2, {false, true, false}, false},
    };
    for (const Case& c : cases) {
        StoredOptions(c.stored);
        Open();
        // Whatever was stored, OK is off right after Open, because the checks are shown exactly as
        // stored.
        EXPECT_FALSE(view.okEnabled) << c.stored;
        EXPECT_EQ(view.checks, (OptionChecks{ctx.options.StartWithWindows, ctx.options.AlwaysOnTop,
                                             ctx.options.ShowAddUrlBoxAtStart}));
        box.CheckClick(c.clicks);
        EXPECT_EQ(box.PendingOptions(), OptionBits(c.clicks));
        EXPECT_EQ(view.okEnabled, c.okEnabled) << c.stored;
    }
}

TEST_F(PreferencesBoxTest, TickingAndUntickingAgainDisablesOk) {
    // Stored 2 plus the third tick gives 6, which enables OK. Removing that tick brings it back to
    // 2 and disables OK.
    StoredOptions(2);
    Open();
    box.CheckClick({false, true, true});
    EXPECT_TRUE(view.okEnabled);
    box.CheckClick({false, true, false});
    EXPECT_FALSE(view.okEnabled);
}

// {true,false,true} packs to 5. Because StartWithWindows changed to true, the program path built
// from folder, name and suffix is registered. {false,true,false} packs to 2 and removes the
// registration. {false,true,true} leaves StartWithWindows false, so the register and remove counts
// stay at one each.
TEST_F(PreferencesBoxTest, OkStoresTheOptionsFollowsWithTheRegistrationAndClosesResumingFloating) {
    StoredOptions(2);
    Open();
    box.OkClick({true, false, true});
    EXPECT_EQ(ctx.options.Options, 5);
    EXPECT_TRUE(ctx.options.StartWithWindows);
    EXPECT_FALSE(ctx.options.AlwaysOnTop);
    EXPECT_TRUE(ctx.options.ShowAddUrlBoxAtStart);
    EXPECT_EQ(autostart.program, "/opt/Orbilo/Orbilo.bin");
    EXPECT_EQ(closes, std::vector<bool>{true});

    Open();
    box.OkClick({false, true, false});
    EXPECT_EQ(ctx.options.Options, 2);
    EXPECT_FALSE(autostart.program.has_value());
    EXPECT_EQ(autostart.removes, 1);

    // Unchanged, the registration is not touched.
    Open();
    box.OkClick({false, true, true});
    EXPECT_EQ(autostart.registers + autostart.removes, 2);
    EXPECT_TRUE(messages.bugs.empty());
}

// When registration fails, a bug is reported under that procedure name, but the options are still
// stored as 1.
TEST_F(PreferencesBoxTest, AFailedRegistrationIsReportedAndTheOptionChangesAllTheSame) {
    autostart.FailOn("Register");
    Open();
    box.OkClick({true, false, false});
    EXPECT_EQ(messages.bugs, std::vector<std::string>{"ProgRegKeyCreateString"});
    EXPECT_TRUE(ctx.options.StartWithWindows);
    EXPECT_EQ(ctx.options.Options, 1);
}

TEST_F(PreferencesBoxTest, CancelChangesNothing) {
    // 6 is AlwaysOnTop plus ShowAddUrlBoxAtStart. Cancel throws away the changed checks, registers
    // nothing, and still closes with resume set.
    StoredOptions(6);
    Open();
    box.CheckClick({true, false, false});
    box.CancelClick();
    EXPECT_EQ(ctx.options.Options, 6);
    EXPECT_FALSE(ctx.options.StartWithWindows);
    EXPECT_EQ(autostart.registers, 0);
    EXPECT_EQ(closes, std::vector<bool>{true});
}

// This is removable mode with no machine file, so ReEnableRemember enables the button. If
// management is unavailable, a plain message is shown and nothing changes. On success the button
// is disabled, both flags flip, the file is written, and no second message appears. The box never
// closes.
TEST_F(PreferencesBoxTest, RememberMyComputerRecordsThisComputerOrSaysWhyNot) {
    ctx.location.RemovableMode = true;
    ctx.files.machine = "/media/stick/Orbilo/Orbilo/Machine.Korrin";
    ctx.home.MachineFileMissing = true;
    box.ReEnableRemember();
    EXPECT_TRUE(view.rememberEnabled);

    management.unavailable = true;
    box.RememberClick();
    EXPECT_EQ(messages.plain, std::vector<std::string>{
                                  "Could not save data for identifying this machine. Reason undetermined"});
    EXPECT_TRUE(view.rememberEnabled);
    EXPECT_TRUE(ctx.home.MachineFileMissing);
    EXPECT_FALSE(ctx.home.HomeMachine);

    management.unavailable = false;
    box.RememberClick();
    EXPECT_FALSE(view.rememberEnabled);
    EXPECT_FALSE(ctx.home.MachineFileMissing);
    EXPECT_TRUE(ctx.home.HomeMachine);
    EXPECT_TRUE(fileSystem.HasFile(ctx.files.machine));
    EXPECT_EQ(messages.plain.size(), 1u);
    EXPECT_TRUE(closes.empty());
}

// Each press builds a new shortcut and reports it. The second shortcut is checked: its path is the
// Desktop folder plus the program name, its target is the program file, its icon is index 0 of
// that file, and its window style is 1.
TEST_F(PreferencesBoxTest, TheShortcutIsMadeAnewAtEveryPressAndEachTimeReported) {
    box.ShortcutClick();
    box.ShortcutClick();
    const std::string made = "A shortcut for Orbilo has been placed on your Desktop.";
    EXPECT_EQ(messages.plain, (std::vector<std::string>{made, made}));
    ASSERT_EQ(shell.shortcuts.size(), 2u);
    const ShortcutInfo& shortcut = shell.shortcuts[1];
    EXPECT_EQ(shortcut.shortcutPath, "/home/ann/Schreibtisch/Orbilo");
    EXPECT_EQ(shortcut.targetPath, "/opt/Orbilo/Orbilo.bin");
    EXPECT_EQ(shortcut.workingDirectory, "/opt/Orbilo/");
    EXPECT_EQ(shortcut.iconLocation, "/opt/Orbilo/Orbilo.bin, 0");
    EXPECT_EQ(shortcut.description, "Orbilo");
    EXPECT_EQ(shortcut.hotkey, "CTRL+SHIFT+L");
    EXPECT_EQ(shortcut.windowStyle, 1);
    EXPECT_TRUE(closes.empty());
}

// There are three ways to fail: no Desktop folder, CreateShortcut failing, and the folder lookup
// itself failing. Each one gives the same failure text and never the "placed" text.
TEST_F(PreferencesBoxTest, AShortcutThatCannotBeMadeIsNeverReportedAsMade) {
    const std::string failed = "There was error on creating Shortcut. Error type undetermined.";
    shell.specialFolders.clear();  // no desktop folder
    box.ShortcutClick();
    shell.specialFolders["Desktop"] = "/home/ann/Desktop";
    shell.FailOn("CreateShortcut");
    box.ShortcutClick();
    // A second box is built on a shell whose SpecialFolder fails. It shares messages with the
    // first, so all three texts are collected in one place.
    FakeShell broken;
    broken.FailOn("SpecialFolder");
    PreferencesBox other{ctx.app, ctx.location, ctx.options, registration, home,
                         broken,  fileSystem,   messages,    view,         [](bool) {}};
    other.ShortcutClick();
    EXPECT_EQ(messages.plain, (std::vector<std::string>{failed, failed, failed}));
}

// In removable mode Prepare disables the shortcut, and a press that slips through creates nothing
// and shows no message. Opening again outside removable mode enables it.
TEST_F(PreferencesBoxTest, RemovableModeOpensWithTheShortcutDisabled) {
    ctx.location.RemovableMode = true;
    Open();
    EXPECT_FALSE(view.shortcutEnabled);
    box.ShortcutClick();
    EXPECT_TRUE(shell.shortcuts.empty());
    EXPECT_TRUE(messages.plain.empty());
    ctx.location.RemovableMode = false;
    Open();
    EXPECT_TRUE(view.shortcutEnabled);
}

class SuiteButtonsTest : public PreferencesBoxTest {
  protected:
    SuiteButtonsTest() {
        ctx.siblings.SiblingNames = {"Tikka", "Puru"};
        ctx.siblings.SiblingPaths = {"/opt/Tikka/Tikka.bin", "/opt/Puru/Puru.bin"};
        // The two siblings are set up so that RunClick(1) resolves to the second path.
        ctx.siblings.SiblingLast = 1;
    }
    FakeInstanceBeacon beacon;
    SuiteActions suite{ctx.app, ctx.siblings, ctx.suite, shell, beacon, messages};
    SuiteButtons buttons{suite, [this](bool resume) {
                             closes.push_back(resume);
                             log.push_back("close");
                         }};
};

// Run closes with resume false, so the window does not float again, and then starts the chosen
// sibling.
TEST_F(SuiteButtonsTest, ARunButtonClosesTheBoxWithoutFloatingAndStartsItsProgram) {
    buttons.RunClick(1);
    EXPECT_EQ(log, (EventLog{"close", "start /opt/Puru/Puru.bin"}));
    EXPECT_EQ(closes, std::vector<bool>{false});
}

// When the help program is missing, the box closes first and then asks MessageHelpShow. The
// default Ok answer runs the web site. With Cancel, only the close and the question are logged.
// Both closes resume floating.
TEST_F(SuiteButtonsTest, HelpWithoutTheHelpProgramAsksAndYesOpensTheWebSite) {
    ctx.suite.HelpFound = false;
    buttons.HelpClick();
    EXPECT_EQ(messages.shown, std::vector{MessageId::MessageHelpShow});
    EXPECT_EQ(log, (EventLog{"close", "message", std::string("run ") + kWebSiteUrl}));

    log.clear();
    messages.answer = MessageAnswer::Cancel;
    buttons.HelpClick();
    EXPECT_EQ(log, (EventLog{"close", "message"}));
    EXPECT_EQ(closes, (std::vector<bool>{true, true}));
}

TEST_F(SuiteButtonsTest, WebSiteClosesTheBoxThenOpensTheSite) {
    // No question is asked here: the box closes and the site is run straight away.
    buttons.WebSiteClick();
    EXPECT_EQ(log, (EventLog{"close", std::string("run ") + kWebSiteUrl}));
}

}  // namespace
}  // namespace orbilo::test
