// The entry routine's checks in their order, the run mode and the data paths, on fakes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "core/MessageId.h"
#include "messages/MessageCatalogue.h"
#include "messages/Messages.h"
#include "startup/Startup.h"

namespace orbilo::test {
namespace {

// Each test starts from this fixture: a fixed disk at "/" with drive type code 2, the executable
// in /home/ann/apps/Orbilo, and a stored nickname that marks a returning user. Tests change the
// fakes before calling Start to get another drive, start folder or first start.
class StartupTest : public testing::Test, public FakeServices {
  protected:
    StartupTest() {
        fileSystem.AddDrive("/", 2, "/");
        fileSystem.AddFolder("/home/ann/apps/Orbilo");
        fileSystem.AddFile("/home/ann/apps/Orbilo/Orbilo.bin");
        // A user who has run Orbilo before: no name prompt, no first-start notice.
        settings.values[{"RavuVod", "NidraBhanga", "NickName"}] = "Ann";
    }

    StartupOutcome Start() { return startup.Main(); }

    // The one message shown, as the catalogue builds it for a start-up message.
    std::string OnlyMessageText() const {
        // Returns a marker string when zero or several messages were shown, so comparing it with
        // one catalogue text fails in both cases instead of reading past the end of views.
        return ui.views.size() == 1 ? ui.views[0].text : "<none or several>";
    }

    // Members are built in declaration order, so ctx and ui exist before messages takes them, and
    // messages exists before startup takes it.
    Context ctx;
    RecordingMessageUi ui;
    Messages messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, settings, shell, ui};
    Startup startup{ctx, Bind(), messages};
};

// Expected texts come from the catalogue with the same program name and suffix the start uses, so
// the tests follow the catalogue's wording rather than copied literals.
std::string StartupText(MessageId id) {
    AppIdentity app;
    app.programName = "Orbilo";
    app.executableSuffix = ".bin";
    return CatalogueEntryOf(id, app, -1).text;
}

TEST_F(StartupTest, FixedDiskStartSetsFoldersAndEveryDataFilePath) {
    // The default fixture passes every check, so Main returns ShowWindows without showing a
    // message.
    ASSERT_EQ(Start(), StartupOutcome::ShowWindows);
    EXPECT_TRUE(ui.views.empty());
    const Location& where = ctx.location;
    EXPECT_EQ(where.StartFolder, "/home/ann/apps/Orbilo/");
    EXPECT_EQ(where.DriveRoot, "/");
    EXPECT_EQ(where.MediaDriveLetter, "/");
    // The system folder ends with a trailing separator, and DriveRoot and MediaDriveLetter are
    // both "/" on the fixed disk.
    EXPECT_EQ(where.WindowsFolder, "/usr/");
    EXPECT_FALSE(where.RemovableMode);
    EXPECT_EQ(where.ProgramFolder, "/home/ann/apps/Orbilo/");
    // ProgramFolderUpper is ProgramFolder with every letter upper-cased.
    EXPECT_EQ(where.ProgramFolderUpper, "/HOME/ANN/APPS/ORBILO/");
    EXPECT_EQ(where.DataFolder, "/home/ann/apps/Orbilo/Orbilo");
    EXPECT_EQ(where.MakerFolder, "");
    EXPECT_EQ(ctx.files.settings, "/home/ann/apps/Orbilo/Orbilo/Set.Korrin");
    EXPECT_EQ(ctx.files.listFile, "/home/ann/apps/Orbilo/Orbilo/ListFile.Korrin");
    EXPECT_EQ(ctx.files.listFold, "/home/ann/apps/Orbilo/Orbilo/ListFold.Korrin");
    EXPECT_EQ(ctx.files.listProg, "/home/ann/apps/Orbilo/Orbilo/ListProg.Korrin");
    EXPECT_EQ(ctx.files.listWeb, "/home/ann/apps/Orbilo/Orbilo/ListWeb.Korrin");
    // Fixed mode has no media settings and no home-machine files.
    EXPECT_EQ(ctx.files.mediaSettings, "");
    EXPECT_EQ(ctx.files.machine, "");
    EXPECT_EQ(ctx.files.machineProg, "");
    EXPECT_EQ(ctx.app.applicationTitle, "Orbilo Korrin");
    EXPECT_EQ(ctx.app.versionText, "Version 2.0");
    EXPECT_EQ(ctx.app.helpProgramName, "OrbiloHelp");
    EXPECT_EQ(ctx.app.IdleText, "Orbilo");
    // After the checks pass, the start claims the instance title "Orbilo Korrin" once.
    EXPECT_EQ(beacon.claimed, std::vector<std::string>{"Orbilo Korrin"});
}

// A drive with type code 1 mounted at the start folder gives removable mode: data stays beside the
// program in <root>/Orbilo, and the maker's folder goes at the drive root.
TEST_F(StartupTest, StartedFromTheRootOfRemovableMediaKeepsDataBesideTheProgram) {
    fileSystem.AddDrive("/media/ann/STICK", 1, "/media/ann/STICK");
    fileSystem.AddFile("/media/ann/STICK/Orbilo.bin");
    system.currentDirectory = "/media/ann/STICK";
    ASSERT_EQ(Start(), StartupOutcome::ShowWindows);
    EXPECT_TRUE(ctx.location.RemovableMode);
    EXPECT_EQ(ctx.location.StartFolder, "/media/ann/STICK/");
    EXPECT_EQ(ctx.location.DriveRoot, "/media/ann/STICK/");
    // MediaDriveLetterUpper has no trailing separator, while DriveRoot does.
    EXPECT_EQ(ctx.location.MediaDriveLetterUpper, "/MEDIA/ANN/STICK");
    EXPECT_EQ(ctx.location.DataFolder, "/media/ann/STICK/Orbilo");
    EXPECT_EQ(ctx.location.MakerFolder, "/media/ann/STICK/Korrin/");
    // Only removable mode fills mediaSettings and the five machine files, all inside the data
    // folder.
    EXPECT_EQ(ctx.files.mediaSettings, "/media/ann/STICK/Orbilo/MediaSet.Korrin");
    EXPECT_EQ(ctx.files.machine, "/media/ann/STICK/Orbilo/Machine.Korrin");
    EXPECT_EQ(ctx.files.machineFile, "/media/ann/STICK/Orbilo/MachineFile.Korrin");
    EXPECT_EQ(ctx.files.machineFold, "/media/ann/STICK/Orbilo/MachineFold.Korrin");
    EXPECT_EQ(ctx.files.machineProg, "/media/ann/STICK/Orbilo/MachineProg.Korrin");
}

// A drive type code, the message the start must stop with when it stops, and the run mode expected
// when it goes on.
struct DriveCase {
    int typeCode;
    std::optional<MessageId> messageId;  // none: the start goes on
    bool removable;
};

class DriveClassificationTest : public StartupTest, public testing::WithParamInterface<DriveCase> {};

TEST_P(DriveClassificationTest, DriveTypeDecidesTheRunModeOrStopsTheStart) {
    const DriveCase& c = GetParam();
    fileSystem.AddDrive("/mnt/drive", c.typeCode, "/mnt/drive");
    fileSystem.AddFile("/mnt/drive/apps/Orbilo.bin");
    system.currentDirectory = "/mnt/drive/apps";
    const StartupOutcome outcome = Start();
    if (!c.messageId) {
        EXPECT_EQ(outcome, StartupOutcome::ShowWindows);
        EXPECT_TRUE(ui.views.empty());
        EXPECT_EQ(ctx.location.RemovableMode, c.removable);
    } else {
        EXPECT_EQ(outcome, StartupOutcome::EndProgram);
        EXPECT_EQ(OnlyMessageText(), StartupText(*c.messageId));
        // An empty DataFolder shows that the start stopped before any data path was set.
        EXPECT_EQ(ctx.location.DataFolder, "");
    }
}

// Traced from the table: codes 1, 5 and 9 run in removable mode and 2 in fixed mode; 0 and 3 stop
// with the unknown-media message, and 4 stops with the CD-ROM message.
INSTANTIATE_TEST_SUITE_P(Drives, DriveClassificationTest,
                         testing::Values(DriveCase{0, MessageId::MessageMediaUnknown, false},
                                         DriveCase{1, std::nullopt, true}, DriveCase{2, std::nullopt, false},
                                         DriveCase{3, MessageId::MessageMediaUnknown, false},
                                         DriveCase{4, MessageId::MessageMediaCDRom, false},
                                         DriveCase{5, std::nullopt, true}, DriveCase{9, std::nullopt, true}));

TEST_F(StartupTest, DriveThatCannotBeExaminedAsksForTheScriptingRuntime) {
    // A drive that cannot be looked up at all is reported with the scripting-runtime message, not
    // as unknown media.
    fileSystem.FailOn("GetDrive");
    EXPECT_EQ(Start(), StartupOutcome::EndProgram);
    EXPECT_EQ(OnlyMessageText(), StartupText(MessageId::MessageNeedSriptRuntime));
}

// Screen width and height as the fake system reports them, and whether the start passes the screen
// check.
struct ScreenCase {
    int width;
    int height;
    bool passes;
};

class ScreenCheckTest : public StartupTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenCheckTest, ScreenBelowTheMinimumStopsBeforeTheInstanceCheck) {
    system.screen = ScreenMetrics{GetParam().width, GetParam().height, 15.0, 15.0};
    beacon.otherInstanceRunning = true;  // would end silently if the check came first
    Start();
    if (GetParam().passes) {
        EXPECT_TRUE(ui.views.empty());
        // One activation of the holder shows the start went past the screen check and reached the
        // instance check.
        EXPECT_EQ(beacon.activated.size(), 1u);
    } else {
        EXPECT_EQ(OnlyMessageText(), StartupText(MessageId::MessageSmallScreen));
        EXPECT_TRUE(messages.EndRequested());
        EXPECT_TRUE(beacon.activated.empty());
    }
}

// Both minimums are inclusive: 12000 by 9000 passes, and one unit less in either dimension fails
// even when the other is larger, as in 11999 by 20000.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenCheckTest,
                         testing::Values(ScreenCase{12000, 9000, true}, ScreenCase{11999, 20000, false},
                                         ScreenCase{20000, 8999, false}, ScreenCase{9600, 7200, false}));

// A second instance ends without a message: it brings the holder's title forward and claims
// nothing.
TEST_F(StartupTest, SecondInstanceBringsTheFirstForwardAndEndsSilently) {
    beacon.otherInstanceRunning = true;
    EXPECT_EQ(Start(), StartupOutcome::EndProgram);
    EXPECT_TRUE(ui.views.empty());
    EXPECT_EQ(beacon.activated, std::vector<std::string>{"Orbilo Korrin"});
    EXPECT_TRUE(beacon.claimed.empty());
    EXPECT_EQ(ctx.location.StartFolder, "");  // nothing after the instance check ran
}

// Case fields: a label, whether the lock cannot be used, whether the holder ends while being
// asked, and the outcome expected.
struct UnansweredCase {
    const char* what;
    bool lockUnusable;
    bool holderEnds;
    StartupOutcome outcome;
};

TEST_F(StartupTest, AnUnansweredInstanceCheckStartsOnlyWhenNoHolderIsLeft) {
    const UnansweredCase cases[] = {
        {"the lock cannot be used", true, false, StartupOutcome::ShowWindows},
        {"the holder ended while asked", false, true, StartupOutcome::ShowWindows},
        // A live holder that is not ready keeps the title: a second strip would overwrite its saves.
        {"the holder lives but does not answer", false, false, StartupOutcome::EndProgram},
    };
    // Each case starts from a fresh Context and an empty claim list on the same fakes. ui.views is
    // never cleared, so the empty-views check also covers every earlier case.
    for (const UnansweredCase& c : cases) {
        Context fresh;
        ctx = fresh;
        beacon.claimed.clear();
        // With an unusable lock no running holder is reported, so that case goes on without the
        // holder-ended path.
        beacon.otherInstanceRunning = !c.lockUnusable;
        beacon.otherInstanceAnswers = false;
        beacon.otherInstanceEndsUnanswered = c.holderEnds;
        beacon.lockUnusable = c.lockUnusable;
        EXPECT_EQ(Start(), c.outcome) << c.what;
        EXPECT_TRUE(ui.views.empty()) << c.what;
        if (c.outcome == StartupOutcome::ShowWindows) {
            EXPECT_EQ(ctx.app.applicationTitle, "Orbilo Korrin") << c.what;
            if (c.holderEnds) {
                // Only when the holder ended while being asked does the start go on to claim the
                // title itself.
                EXPECT_EQ(beacon.claimed, std::vector<std::string>{"Orbilo Korrin"});
            }
        } else {
            EXPECT_TRUE(beacon.claimed.empty()) << c.what;
            EXPECT_EQ(ctx.location.StartFolder, "") << c.what;  // nothing after the check ran
        }
    }
}

// The folder the system reports, the start folder, and whether the start must stop.
struct SystemFolderCase {
    const char* windowsFolder;
    const char* currentDirectory;
    bool stops;
};

class SystemFolderTest : public StartupTest, public testing::WithParamInterface<SystemFolderCase> {};

TEST_P(SystemFolderTest, StartInsideTheSystemFolderStops) {
    const SystemFolderCase& c = GetParam();
    system.windowsFolder = c.windowsFolder;
    system.currentDirectory = c.currentDirectory;
    fileSystem.AddFile(std::string(c.currentDirectory) + "/Orbilo.bin");
    const StartupOutcome outcome = Start();
    if (c.stops) {
        EXPECT_EQ(outcome, StartupOutcome::EndProgram);
        EXPECT_EQ(OnlyMessageText(), StartupText(MessageId::MessageProgInSystem));
        // A start that stops here has created no folder, so the check comes before any data folder
        // is made.
        EXPECT_TRUE(fileSystem.CreatedFolders().empty());
    } else {
        EXPECT_EQ(outcome, StartupOutcome::ShowWindows) << c.currentDirectory;
    }
}

// "/usr" is a prefix of "/usr/lib/orbilo" and, ignoring case, of "/USR/Share", but
// "/usrlocal/apps" fails on the separator, and "/home/usr" holds "/usr" only further in.
INSTANTIATE_TEST_SUITE_P(
    Folders, SystemFolderTest,
    testing::Values(SystemFolderCase{"/usr", "/usr", true}, SystemFolderCase{"/usr", "/usr/lib/orbilo", true},
                    SystemFolderCase{"/usr/", "/usr/bin", true},
                    // the comparison ignores letter case, and includes the trailing separator
                    SystemFolderCase{"/usr", "/USR/Share", true},
                    SystemFolderCase{"/usr", "/usrlocal/apps", false},
                    SystemFolderCase{"/usr", "/home/usr", false},
                    // no answer from the system: the check is skipped instead of matching everything
                    SystemFolderCase{"", "/home/ann/apps/Orbilo", false}));

// A reported folder of 255 characters ('/' plus 254) is not taken: WindowsFolder stays empty, so a
// start inside it goes on.
TEST_F(StartupTest, OverlongSystemFolderAnswerIsNotTaken) {
    system.windowsFolder = "/" + std::string(254, 'u');
    system.currentDirectory = system.windowsFolder + "/apps";
    fileSystem.AddFile(system.currentDirectory + "/Orbilo.bin");
    EXPECT_EQ(Start(), StartupOutcome::ShowWindows);
    EXPECT_EQ(ctx.location.WindowsFolder, "");
}

// When the start folder lacks Orbilo.bin, the start stops with the path-not-found message before
// any folder or file is written.
TEST_F(StartupTest, MissingExecutableInTheStartFolderStopsWithoutTouchingData) {
    system.currentDirectory = "/home/ann/Desktop";
    EXPECT_EQ(Start(), StartupOutcome::EndProgram);
    EXPECT_EQ(OnlyMessageText(), StartupText(MessageId::MessageMyPathNotFound));
    EXPECT_TRUE(fileSystem.CreatedFolders().empty());
    EXPECT_TRUE(fileSystem.WrittenFiles().empty());
}

// With no stored settings, the start asks for the name; the "Ann" answer is saved under the
// NickName key, and FirstStart is set.
TEST_F(StartupTest, FirstStartOnAFixedDiskAsksTheNameThenShowsTheFirstStartNotice) {
    settings.values.clear();
    ui.AnswerOk("Ann");
    ASSERT_EQ(Start(), StartupOutcome::ShowWindows);
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_EQ(ui.views[0].head, "Your Name Please");
    EXPECT_TRUE(ui.views[0].nameInput);
    EXPECT_EQ((settings.values[{"RavuVod", "NidraBhanga", "NickName"}]), "Ann");
    EXPECT_TRUE(ctx.user.FirstStart);
    // The defaults of a missing settings file register the start with the desktop session.
    EXPECT_EQ(autostart.program, "/home/ann/apps/Orbilo/Orbilo.bin");
    EXPECT_TRUE(fileSystem.HasFolder("/home/ann/apps/Orbilo/Orbilo"));

    // AfterShow runs after Main and shows the first-start notice, titled with the saved name, as
    // the second view.
    startup.AfterShow();
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[1].title, "Message For - Ann");
    EXPECT_NE(ui.views[1].text.find("You will type Code and Command in the Text Box (blue part)."),
              std::string::npos);
}

// With a stored nickname, neither Main nor AfterShow shows anything, and FirstStart stays false.
TEST_F(StartupTest, LaterStartsNeitherAskTheNameNorShowTheNotice) {
    ASSERT_EQ(Start(), StartupOutcome::ShowWindows);
    startup.AfterShow();
    EXPECT_TRUE(ui.views.empty());
    EXPECT_FALSE(ctx.user.FirstStart);
}

// On removable media with no settings, no name is asked, Options becomes 2 and no autostart entry
// is made, yet FirstStart is still true.
TEST_F(StartupTest, RemovableMediaNeverAsksForTheName) {
    settings.values.clear();
    fileSystem.AddDrive("/media/stick", 1, "/media/stick");
    fileSystem.AddFile("/media/stick/Orbilo.bin");
    system.currentDirectory = "/media/stick";
    ASSERT_EQ(Start(), StartupOutcome::ShowWindows);
    for (const MessageView& view : ui.views) EXPECT_NE(view.head, "Your Name Please");
    EXPECT_EQ(ctx.options.Options, 2);
    EXPECT_EQ(autostart.program, std::nullopt);  // no start-up registration from a stick
    EXPECT_TRUE(ctx.user.FirstStart);            // first start on this medium
}

// Set.Korrin holds one value per CR LF line; at start the list files fill the launch list, and the
// file added at /usr/bin/env gives the listed entry an existing path.
TEST_F(StartupTest, TheLaunchListIsLoadedAtStartAndSavedAtExit) {
    const std::string data = "/home/ann/apps/Orbilo/Orbilo/";
    fileSystem.AddFolder(data);
    fileSystem.AddFile("/usr/bin/env");
    fileSystem.AddFile(data + "Set.Korrin",
                       "3\r\n-1\r\n-1\r\n0\r\n-1\r\n150\r\n300\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n");
    fileSystem.AddFile(data + "ListProg.Korrin", "\"env\",\"/usr/bin/env\"\r\n");
    ASSERT_EQ(Start(), StartupOutcome::ShowWindows);
    ASSERT_EQ(ctx.launchList[Group::Program].Count(), 1);
    EXPECT_EQ(ctx.launchList[Group::Program].PathAt(0), "/usr/bin/env");
    EXPECT_TRUE(ctx.options.AlwaysOnTop);

    ctx.launchList[Group::Web].Append("site", "http://example.org");
    // Saving with 600 and 900 replaces the sixth and seventh lines, 150 and 300, and turns the
    // fifth line from -1 to 0; every other line round-trips unchanged.
    startup.SaveAtExit(600, 900);
    EXPECT_EQ(fileSystem.Content(data + "Set.Korrin"),
              "3\r\n-1\r\n-1\r\n0\r\n0\r\n600\r\n900\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n");
    // The web entry appended after start is written to ListWeb, and ListProg is written back with
    // the same content.
    EXPECT_EQ(fileSystem.Content(data + "ListWeb.Korrin"), "\"site\",\"http://example.org\"\r\n");
    EXPECT_EQ(fileSystem.Content(data + "ListProg.Korrin"), "\"env\",\"/usr/bin/env\"\r\n");
}

TEST_F(StartupTest, StartupMessageEndsTheProgramAlsoWhenClosedOtherwise) {
    // /usr/local lies inside the default system folder, so the start shows a message; a Cancel
    // reply still ends the program, and the message is titled "myMessage".
    system.currentDirectory = "/usr/local";
    ui.replies.push_back(MessageReply{MessageAnswer::Cancel, ""});
    EXPECT_EQ(Start(), StartupOutcome::EndProgram);
    EXPECT_TRUE(messages.EndRequested());
    EXPECT_EQ(ui.views.at(0).title, "myMessage");
}

}  // namespace
}  // namespace orbilo::test
