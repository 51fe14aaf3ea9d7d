// The help program's start-up: each check and its message, the launcher link on a fixed disk
// and on a medium, the record files and "GuruBachan" byte for byte, and the Activate button.
#include <gtest/gtest.h>

#include <map>

#include "FakeServices.h"
#include "RecordingHelpUi.h"
#include "format/SuiteRecords.h"
#include "startup/HelpStartup.h"

namespace orbilo::help::test {
namespace {

using orbilo::test::FakeServices;

// Paths the cases combine: kLauncherFolder is where Orbilo is recorded and kHelpBeside its Help
// subfolder. kElsewhere is an unrelated folder on the root drive, kStick the removable drive's
// mount point and kMaker the record folder on it.
const std::string kLauncherFolder = "/home/ann/apps/Orbilo/";
const std::string kHelpBeside = kLauncherFolder + "Help/";
const std::string kElsewhere = "/home/ann/tools/";
const std::string kStick = "/media/ann/STICK";
const std::string kMaker = kStick + "/Korrin/";

// Builds one record line as start-up writes it, with both fields quoted and the line ended by CR
// LF. Record("Pelwin", "/media/ann/STICK/Pelwin/") gives "Pelwin","/media/ann/STICK/Pelwin/"
// followed by \r\n; expected file contents are concatenations of these.
std::string Record(const std::string& name, const std::string& folder) {
    return "\"" + name + "\",\"" + folder + "\"\r\n";
}

struct Fixture {
    // Every fixture has the root drive with type 2, which the fixed-disk tests run on, and the
    // stick with type 1, the removable type. Both mount folders exist, so both drives can be read.
    Fixture() {
        services.fileSystem.AddDrive("/", 2, "/");
        services.fileSystem.AddDrive(kStick, 1, kStick);
        services.fileSystem.AddFolder("/home/ann");
        services.fileSystem.AddFolder(kStick);
    }
    HelpStartOutcome Start() { return startup.Main(); }
    // Returns a reference into the fake store under RavuVod. operator[] inserts an empty value
    // when the key is missing, so checks that a key was never written go through Stored instead.
    std::string& Setting(const char* section, const char* key) {
        return services.settings.values[{"RavuVod", section, key}];
    }
    // Orbilo recorded in slot `slot` of `last + 1` used slots.
    void RecordLauncher(const std::string& folder, int slot = 0, int last = 0) {
        // The slot count is stored through EncodeAnekGuru as `last`, so the program reads last + 1
        // used slots. One case below overwrites it with 0 to hide slot 1.
        Setting("NidraGavir", "AnekGuru") = EncodeAnekGuru(last, 12);
        static const char* keys[] = {"EkaaGuru", "DokaGuru", "TekaGuru"};
        // Every used slot gets a name, so the lookup has to pick the right one: only `slot` is
        // Orbilo and the rest are Tazro.
        for (int i = 0; i <= last; ++i) Setting("GuruNaam", keys[i]) = i == slot ? "Orbilo" : "Tazro";
        // Only Orbilo's slot gets a folder. An empty folder here is what
        // ASlotWithoutFolderShowsActivateWhichThenFails uses.
        Setting("GuruGhar", keys[slot]) = folder;
    }
    void StartIn(const std::string& folder, bool withExecutable = true) {
        std::string trimmed = folder;
        // The current directory loses its trailing slash while the executable path keeps it.
        // "/home/ann/tools/" becomes "/home/ann/tools", but the file is
        // "/home/ann/tools/OrbiloHelp.bin"; a lone "/" is left as it is.
        if (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
        services.system.currentDirectory = trimmed;
        services.fileSystem.AddFolder(trimmed);
        // Passing false starts the program from a folder that holds no OrbiloHelp.bin, which the
        // path-lost cases rely on.
        if (withExecutable) services.fileSystem.AddFile(folder + "OrbiloHelp.bin");
    }
    std::vector<std::string> Shown() const { return ui.Texts(); }
    // The expected text is built from the same start state the program filled, so any names read
    // at start-up appear in it too.
    std::string Text(HelpMessageId id) const { return HelpMessageText(id, ctx.start); }
    bool Stored(const char* section, const char* key) const {
        return services.settings.values.count({"RavuVod", section, key}) != 0;
    }

    FakeServices services;
    HelpContext ctx;
    RecordingHelpUi ui;
    // messages and startup take references to ctx, ui and services, so they are declared after
    // them; members are initialised in declaration order.
    HelpMessages messages{ctx.start, ctx.message, ui};
    HelpStartup startup{ctx, services.Bind(), messages};
};

TEST(HelpStartupChecks, EachCheckEndsWithItsMessage) {
    struct Case {
        const char* name;
        void (*arrange)(Fixture&);
        std::optional<HelpMessageId> message;
    };
    const Case cases[] = {
        {"640x480",
         [](Fixture& f) {
             // Screen sizes are given in twips at 15 per pixel, matching the case name 640x480.
             f.services.system.screen = {640 * 15, 480 * 15, 15, 15};
         },
         HelpMessageId::MessageSmallScreen},
        {"800x600 passes",
         [](Fixture& f) {
             // With a screen this large every check passes. Since nothing is recorded, the
             // fixed-disk search ends with the launcher-not-present message, the only case here
             // that keeps the window.
             f.services.system.screen = {800 * 15, 600 * 15, 15, 15};
         },
         HelpMessageId::MessageParentNotPresent},
        {"inside the system folder, other case",
         [](Fixture& f) {
             // The start folder differs from the system folder only in letter case, so the check
             // must compare without regard to case.
             f.services.system.windowsFolder = "/usr";
             f.StartIn("/USR/share/tools/");
         },
         HelpMessageId::MessageProgInSystem},
        {"drive cannot be examined", [](Fixture& f) { f.services.fileSystem.FailOn("GetDrive"); },
         HelpMessageId::MessageNeedSriptRuntime},
        {"CD", [](Fixture& f) { f.services.fileSystem.AddDrive("/home/ann/tools", 4, "/home/ann/tools"); },
         HelpMessageId::MessageMediaCDRom},
        {"remote",
         [](Fixture& f) { f.services.fileSystem.AddDrive("/home/ann/tools", 3, "/home/ann/tools"); },
         HelpMessageId::MessageWrongMedia},
        {"unknown",
         [](Fixture& f) { f.services.fileSystem.AddDrive("/home/ann/tools", 0, "/home/ann/tools"); },
         HelpMessageId::MessageWrongMedia},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Every case starts in kElsewhere on the root drive, and then its own arrangement changes
        // one thing.
        f.StartIn(kElsewhere);
        c.arrange(f);
        const HelpStartOutcome outcome = f.Start();
        // Each failing check shows exactly one message and stops there.
        ASSERT_EQ(f.Shown().size(), 1u);
        EXPECT_EQ(f.Shown()[0], f.Text(*c.message));
        EXPECT_EQ(outcome, *c.message == HelpMessageId::MessageParentNotPresent
                               ? HelpStartOutcome::ShowWindow
                               : HelpStartOutcome::EndProgram);
    }
}

TEST(HelpStartupChecks, SecondStartBringsTheFirstForwardAndEndsSilently) {
    Fixture f;
    f.StartIn(kElsewhere);
    // With another instance running, the start activates that instance by the name "OrbiloHelp
    // Korrin", shows nothing and sets the title to "BypassThisInstance".
    f.services.beacon.otherInstanceRunning = true;
    EXPECT_EQ(f.Start(), HelpStartOutcome::EndProgram);
    EXPECT_EQ(f.services.beacon.activated, std::vector<std::string>{"OrbiloHelp Korrin"});
    EXPECT_TRUE(f.Shown().empty());
    EXPECT_EQ(f.ctx.start.applicationTitle, "BypassThisInstance");
}

TEST(HelpStartupChecks, ARemovableOrRamDriveGoesOnInRemovableMode) {
    // Types 1 and 5 both go on in removable mode without any message. The stick drive is added
    // again with the loop's type.
    for (int type : {1, 5}) {
        Fixture f;
        f.services.fileSystem.AddDrive(kStick, type, kStick);
        f.StartIn(kStick + "/Help/");
        EXPECT_EQ(f.Start(), HelpStartOutcome::ShowWindow);
        EXPECT_TRUE(f.ctx.start.RemovableMode);
        EXPECT_TRUE(f.Shown().empty()) << "no message in removable mode";
    }
}

// The fixed disk: where Orbilo is recorded, and whether this program's path is recorded.
TEST(HelpStartupFixedDisk, LauncherLinkOutcomes) {
    struct Case {
        const char* name;
        void (*arrange)(Fixture&);
        HelpStartOutcome outcome;
        std::optional<HelpMessageId> message;
        bool launcherPresent;
        std::optional<std::string> recordedPath;  // GuruBachan afterwards; nullopt: never written
    };
    // Each case arranges the settings store and the files, then checks the outcome, the message,
    // LauncherPresent and GuruBachan.
    const Case cases[] = {
        {"nothing recorded", [](Fixture& f) { f.StartIn(kElsewhere); }, HelpStartOutcome::ShowWindow,
         HelpMessageId::MessageParentNotPresent, false, std::nullopt},
        {"recorded but not in the used slots",
         [](Fixture& f) {
             // Orbilo goes into slot 1 of two, then the count is reset to one used slot. Only
             // Tazro's slot 0 is searched, so Orbilo stays unfound even though its executable
             // exists.
             f.RecordLauncher(kLauncherFolder, 1, 1);
             f.Setting("NidraGavir", "AnekGuru") = EncodeAnekGuru(0, 12);
             f.services.fileSystem.AddFile(kLauncherFolder + "Orbilo.bin");
             f.StartIn(kElsewhere);
         },
         HelpStartOutcome::ShowWindow, HelpMessageId::MessageParentNotPresent, false, std::nullopt},
        {"executable missing",
         [](Fixture& f) {
             // Orbilo is recorded but its folder has no Orbilo.bin, which gives
             // MessageParentNotFound rather than MessageParentNotPresent.
             f.RecordLauncher(kLauncherFolder);
             f.StartIn(kElsewhere);
         },
         HelpStartOutcome::ShowWindow, HelpMessageId::MessageParentNotFound, false, std::nullopt},
        {"beside the launcher: nothing recorded",
         [](Fixture& f) {
             // Orbilo is in the last of three slots. Starting in kHelpBeside, the Help folder
             // under the launcher folder, finds it and records nothing.
             f.RecordLauncher(kLauncherFolder, 2, 2);
             f.services.fileSystem.AddFile(kLauncherFolder + "Orbilo.bin");
             f.StartIn(kHelpBeside);
         },
         HelpStartOutcome::ShowWindow, std::nullopt, true, std::nullopt},
        {"elsewhere: its path is recorded",
         [](Fixture& f) {
             // Started outside the launcher folder, the program writes its own executable path
             // into GuruBachan.
             f.RecordLauncher(kLauncherFolder);
             f.services.fileSystem.AddFile(kLauncherFolder + "Orbilo.bin");
             f.StartIn(kElsewhere);
         },
         HelpStartOutcome::ShowWindow, std::nullopt, true, kElsewhere + "OrbiloHelp.bin"},
        {"started from another folder with a valid recorded path",
         [](Fixture& f) {
             f.RecordLauncher(kLauncherFolder);
             f.services.fileSystem.AddFile(kLauncherFolder + "Orbilo.bin");
             // The recorded path points to an existing file, so starting from /home/ann/ without
             // an executable there still shows the window and keeps the value.
             f.services.fileSystem.AddFile(kElsewhere + "OrbiloHelp.bin");
             f.Setting("GuruBachan", "OrbiloHelp") = kElsewhere + "OrbiloHelp.bin";
             f.StartIn("/home/ann/", false);
         },
         HelpStartOutcome::ShowWindow, std::nullopt, true, kElsewhere + "OrbiloHelp.bin"},
        {"started from another folder, the recorded path stale",
         [](Fixture& f) {
             f.RecordLauncher(kLauncherFolder);
             f.services.fileSystem.AddFile(kLauncherFolder + "Orbilo.bin");
             // The recorded path names a missing file and the start folder has no executable
             // either. Start-up ends with MessageMyPathLost and leaves the stale value unchanged.
             f.Setting("GuruBachan", "OrbiloHelp") = "/gone/OrbiloHelp.bin";
             f.StartIn("/home/ann/", false);
         },
         HelpStartOutcome::EndProgram, HelpMessageId::MessageMyPathLost, true, "/gone/OrbiloHelp.bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.arrange(f);
        EXPECT_EQ(f.Start(), c.outcome);
        if (c.message) {
            EXPECT_EQ(f.Shown(), std::vector<std::string>{f.Text(*c.message)});
        } else {
            EXPECT_TRUE(f.Shown().empty());
        }
        EXPECT_EQ(f.ctx.start.LauncherPresent, c.launcherPresent);
        // Stored is used when no value is expected, because Setting would insert the key itself.
        if (c.recordedPath) {
            EXPECT_EQ(f.Setting("GuruBachan", "OrbiloHelp"), *c.recordedPath);
        } else {
            EXPECT_FALSE(f.Stored("GuruBachan", "OrbiloHelp"));
        }
    }
}

TEST(HelpStartupFixedDisk, TheUsersNameIsReadOnlyWhenOrbiloIsFound) {
    for (bool found : {true, false}) {
        Fixture f;
        f.RecordLauncher(kLauncherFolder);
        // Without Orbilo.bin the launcher counts as not found, and the user's name and picture
        // stay empty even though they are stored.
        if (found) f.services.fileSystem.AddFile(kLauncherFolder + "Orbilo.bin");
        f.Setting("NidraBhanga", "NickName") = "Ann";
        f.Setting("NidraBhanga", "UserPic") = "/home/ann/me.png";
        f.StartIn(kHelpBeside);
        f.Start();
        EXPECT_EQ(f.ctx.start.NickName, found ? "Ann" : "");
        EXPECT_EQ(f.ctx.start.UserPic, found ? "/home/ann/me.png" : "");
        // Starting beside a found launcher shows no message, so the shown list is empty exactly
        // when found. Otherwise the not-found message carries the default head "myFriend", since
        // the name is empty.
        ASSERT_EQ(f.ui.shown.empty(), found);
        if (!found) {
            EXPECT_EQ(f.ui.shown[0].head, "myFriend");
        }
    }
}

TEST(HelpStartupFixedDisk, AnUnreadableStoreLeavesTheLauncherOutWithoutAMessage) {
    Fixture f;
    f.RecordLauncher(kLauncherFolder);
    f.services.fileSystem.AddFile(kLauncherFolder + "Orbilo.bin");
    // Every settings read fails, and the start carries on with no launcher and no message instead
    // of ending.
    f.services.settings.FailOn("GetSetting");
    f.StartIn(kElsewhere);
    EXPECT_EQ(f.Start(), HelpStartOutcome::ShowWindow);
    EXPECT_FALSE(f.ctx.start.LauncherPresent);
    EXPECT_TRUE(f.Shown().empty());
}

TEST(HelpStartupFixedDisk, ASlotWithoutFolderShowsActivateWhichThenFails) {
    Fixture f;
    // Orbilo is recorded with an empty folder and no Orbilo.bin is added, yet LauncherPresent is
    // set. Activating it then starts nothing and reports MessageRunParentError.
    f.RecordLauncher("");
    f.StartIn(kElsewhere);
    EXPECT_EQ(f.Start(), HelpStartOutcome::ShowWindow);
    EXPECT_TRUE(f.ctx.start.LauncherPresent);
    f.startup.ActivateLauncher();
    EXPECT_TRUE(f.services.shell.started.empty());
    EXPECT_EQ(f.Shown().back(), f.Text(HelpMessageId::MessageRunParentError));
}

struct MediaFixture : Fixture {
    // Every media test starts in the Help folder on the removable drive.
    MediaFixture() { StartIn(kStick + "/Help/"); }
    // Writes the record files into kMaker. The counts file is always written, and an empty
    // programs or helps string leaves that file out.
    void Files(const std::string& counts, const std::string& programs, const std::string& helps) {
        services.fileSystem.AddFolder(kMaker);
        services.fileSystem.AddFile(kMaker + "SankhyaGuru.Korrin", counts);
        if (!programs.empty()) services.fileSystem.AddFile(kMaker + "VajanGuru.Korrin", programs);
        if (!helps.empty()) services.fileSystem.AddFile(kMaker + "BachanGuru.Korrin", helps);
    }
    std::string Content(const char* file) const { return services.fileSystem.Content(kMaker + file); }
};

TEST(HelpStartupMedia, AFreshMediumGetsTheHiddenFolderAndOneRecord) {
    MediaFixture f;
    EXPECT_EQ(f.Start(), HelpStartOutcome::ShowWindow);
    EXPECT_TRUE(f.services.fileSystem.HasFolder(kStick + "/Korrin"));
    EXPECT_EQ(f.services.fileSystem.hiddenFolders.count(kStick + "/Korrin"), 1u);
    // The counts file has one line per record file, giving the index of its last record, with -1
    // for none. A fresh medium has no program records and one help record, so it holds "-1" then
    // "0".
    EXPECT_EQ(f.Content("SankhyaGuru.Korrin"), "-1\r\n0\r\n");
    EXPECT_EQ(f.Content("BachanGuru.Korrin"), Record("OrbiloHelp", kStick + "/Help/"));
    // No programs file is created when there is nothing to put in it.
    EXPECT_FALSE(f.services.fileSystem.HasFile(kMaker + "VajanGuru.Korrin"));
    EXPECT_FALSE(f.ctx.start.LauncherPresent);
    EXPECT_TRUE(f.Shown().empty());
}

// Each case lists the record files before the start, whether Orbilo.bin exists, and the counts and
// help records expected afterwards; no case shows a message.
TEST(HelpStartupMedia, RecordOutcomes) {
    const std::string own = kStick + "/Help/";
    const std::string orbilo = kStick + "/Orbilo/";
    struct Case {
        const char* name;
        std::string counts, programs, helps;
        bool launcherExe;
        HelpStartOutcome outcome;
        bool launcherPresent;
        std::string countsAfter, helpsAfter;
        bool pathLost;
    };
    // The counts follow the last-index rule. In "own record missing", one Pelwin help (0) becomes
    // two records (1). "Own record moved" rewrites its line in place, so 1 stays 1. "No help
    // records yet" goes from -1 to 0.
    const Case cases[] = {
        {"Orbilo recorded, own record valid", "0\r\n0\r\n", Record("Orbilo", orbilo),
         Record("OrbiloHelp", own), true, HelpStartOutcome::ShowWindow, true, "0\r\n0\r\n",
         Record("OrbiloHelp", own), false},
        {"Orbilo recorded, its executable gone", "0\r\n0\r\n", Record("Orbilo", orbilo),
         Record("OrbiloHelp", own), false, HelpStartOutcome::ShowWindow, false, "0\r\n0\r\n",
         Record("OrbiloHelp", own), false},
        {"own record moved: its folder follows, the count stays", "0\r\n1\r\n", Record("Orbilo", orbilo),
         Record("Pelwin", kStick + "/Pelwin/") + Record("OrbiloHelp", kStick + "/Old/"), true,
         HelpStartOutcome::ShowWindow, true, "0\r\n1\r\n",
         Record("Pelwin", kStick + "/Pelwin/") + Record("OrbiloHelp", own), false},
        {"own record missing: added after the others", "-1\r\n0\r\n", "",
         Record("Pelwin", kStick + "/Pelwin/"), false, HelpStartOutcome::ShowWindow, false, "-1\r\n1\r\n",
         Record("Pelwin", kStick + "/Pelwin/") + Record("OrbiloHelp", own), false},
        {"no help records yet", "0\r\n-1\r\n", Record("Orbilo", orbilo), "", true,
         HelpStartOutcome::ShowWindow, true, "0\r\n0\r\n", Record("OrbiloHelp", own), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaFixture f;
        f.Files(c.counts, c.programs, c.helps);
        // LauncherPresent and LauncherExePath are set only when Orbilo.bin exists in the recorded
        // folder.
        if (c.launcherExe) f.services.fileSystem.AddFile(orbilo + "Orbilo.bin");
        EXPECT_EQ(f.Start(), c.outcome);
        EXPECT_EQ(f.ctx.start.LauncherPresent, c.launcherPresent);
        EXPECT_EQ(f.Content("SankhyaGuru.Korrin"), c.countsAfter);
        EXPECT_EQ(f.Content("BachanGuru.Korrin"), c.helpsAfter);
        if (c.launcherPresent) {
            EXPECT_EQ(f.ctx.start.LauncherExePath, orbilo + "Orbilo.bin");
        }
        EXPECT_TRUE(f.Shown().empty());
    }
}

TEST(HelpStartupMedia, OwnRecordMissingAndOwnExecutableGoneEndsWithPathLost) {
    // The own record is either absent or points elsewhere, and the start folder has no
    // OrbiloHelp.bin, so the program cannot confirm its own path.
    for (const std::string& helps :
         {Record("Pelwin", kStick + "/Pelwin/"), Record("OrbiloHelp", kStick + "/Old/")}) {
        Fixture f;
        // A plain Fixture is used so that the start folder can be created without the executable.
        f.StartIn(kStick + "/Elsewhere/", false);
        f.services.fileSystem.AddFolder(kMaker);
        f.services.fileSystem.AddFile(kMaker + "SankhyaGuru.Korrin", "-1\r\n0\r\n");
        f.services.fileSystem.AddFile(kMaker + "BachanGuru.Korrin", helps);
        EXPECT_EQ(f.Start(), HelpStartOutcome::EndProgram);
        EXPECT_EQ(f.Shown(), std::vector<std::string>{f.Text(HelpMessageId::MessageMyPathLost)});
        EXPECT_EQ(f.services.fileSystem.Content(kMaker + "BachanGuru.Korrin"), helps) << "nothing rewritten";
    }
}

TEST(HelpStartupMedia, FailuresAreReportedWithTheirTagsAndStartUpGoesOn) {
    struct Case {
        const char* failing;
        bool prepared;
        const char* tag;
    };
    // Each name makes the matching fake file-system call fail. ReadFile needs the files prepared
    // so that the start gets as far as reading them.
    const Case cases[] = {
        {"FolderExists", false, "MessageOnMoveCheckFamily"},
        {"CreateFolder", false, "MessageOnMoveCreateFamily"},
        {"ReadFile", true, "MessageOnMoveGetFamily"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        MediaFixture f;
        if (c.prepared) f.Files("0\r\n0\r\n", Record("Orbilo", kStick + "/Orbilo/"), "");
        f.services.fileSystem.FailOn(c.failing);
        EXPECT_EQ(f.Start(), HelpStartOutcome::ShowWindow);
        ASSERT_EQ(f.ui.shown.size(), 1u);
        const std::string& text = f.ui.shown[0].text;
        // The text starts with the 22 characters of "There was some error." and its newline, and
        // ends with the failing step's tag.
        EXPECT_EQ(text.substr(0, 22), "There was some error.\n");
        EXPECT_EQ(text.substr(text.size() - std::string(c.tag).size()), c.tag);
        EXPECT_FALSE(f.ctx.start.LauncherPresent);
    }
}

TEST(HelpActivate, BringsTheRunningLauncherForwardElseStartsIt) {
    Fixture f;
    // The path contains a space and must reach the shell as one whole string.
    f.ctx.start.LauncherExePath = "/home/ann/My Apps/Orbilo/Orbilo.bin";
    f.services.beacon.otherInstanceRunning = true;
    // A running launcher is brought forward by the name "Orbilo Korrin", and nothing is started.
    f.startup.ActivateLauncher();
    EXPECT_EQ(f.services.beacon.activated, std::vector<std::string>{"Orbilo Korrin"});
    EXPECT_TRUE(f.services.shell.started.empty());

    f.services.beacon.otherInstanceRunning = false;
    f.startup.ActivateLauncher();
    EXPECT_EQ(f.services.shell.started, std::vector<std::string>{"/home/ann/My Apps/Orbilo/Orbilo.bin"});
    EXPECT_TRUE(f.Shown().empty());

    // A failing start is reported with MessageRunParentError. It is the only message, since the
    // earlier calls showed none.
    f.services.shell.FailOn("StartCommandLine");
    f.startup.ActivateLauncher();
    EXPECT_EQ(f.Shown(), std::vector<std::string>{f.Text(HelpMessageId::MessageRunParentError)});
}

TEST(HelpMessagesDialog, HeadAndTitleFollowTheName) {
    const struct {
        const char* name;
        const char* head;
        const char* title;
    } cases[] = {{"", "myFriend", "myMessage"},
                 {"myFriend", "myFriend", "myMessage"},
                 {"Ann", "Ann", "Message For - Ann"}};
    for (const auto& c : cases) {
        // An empty name and "myFriend" both give the defaults; any other name appears in the head
        // and in the title.
        EXPECT_EQ(MessageHeadFor(c.name), c.head);
        EXPECT_EQ(MessageTitleFor(c.name), c.title);
    }
}

TEST(HelpMessagesDialog, OkOnlyAndTheStateIsEmptiedAfterwards) {
    Fixture f;
    f.ctx.start.programName = "OrbiloHelp";
    f.ctx.start.launcherName = "Orbilo";
    f.ctx.start.executableSuffix = ".bin";
    f.ctx.start.NickName = "Ann";
    // The message text uses programName, launcherName and executableSuffix, which the test sets
    // first. After showing, the message state is emptied.
    f.messages.Show(HelpMessageId::MessageMyPathLost);
    ASSERT_EQ(f.ui.shown.size(), 1u);
    const HelpMessageView& view = f.ui.shown[0];
    EXPECT_EQ(view.title, "Message For - Ann");
    EXPECT_TRUE(view.okEnabled);
    EXPECT_FALSE(view.cancelEnabled);
    EXPECT_EQ(view.okCaption, "OK");
    EXPECT_EQ(view.cancelCaption, "Cancel");
    // The two executable names are composed as name plus suffix.
    EXPECT_EQ(view.text.substr(0, 48), "Did you rename Orbilo.bin or OrbiloHelp.bin or r");
    EXPECT_TRUE(f.ctx.message.MessageID.empty());
    EXPECT_TRUE(f.ctx.message.MessageText.empty());
}

}  // namespace
}  // namespace orbilo::help::test

namespace orbilo::help::test {
namespace {

using orbilo::test::FaultKind;
using orbilo::test::SimulatedKill;

// The medium's files after a start that ran to its end, from the files before it.
std::map<std::string, std::string> AfterCleanStart(const std::map<std::string, std::string>& files) {
    // Runs one uninterrupted start on a medium holding `files` and returns what kMaker then
    // contains; this is the reference state for the kill test.
    MediaFixture f;
    for (const auto& [path, content] : files) f.services.fileSystem.AddFile(path, content);
    f.Start();
    return f.services.fileSystem.FilesIn(kMaker);
}

// Killed at any write of the records, a medium still reads as before or as after, and the next
// start finishes the registration as if nothing had happened.
TEST(HelpStartupMedia, KilledAtAnyWriteTheNextStartEndsAsAnUninterruptedOne) {
    // Two media are tried. On the empty one the folder and every file must be created. On the
    // other, Orbilo and another help program are already recorded and this program's record must
    // be added.
    const std::vector<std::map<std::string, std::string>> media = {
        {},  // a fresh medium
        {
            {kMaker + "SankhyaGuru.Korrin", "0\r\n0\r\n"},
            {kMaker + "VajanGuru.Korrin", Record("Orbilo", kStick + "/Orbilo/")},
            {kMaker + "BachanGuru.Korrin", Record("Pelwin", kStick + "/Pelwin/")},
        },
    };
    for (const auto& before : media) {
        const auto expected = AfterCleanStart(before);
        // If a clean start changed nothing, no kill could be observed and the loop would prove
        // nothing.
        ASSERT_NE(expected, before) << "the clean start must write something for the kill to matter";
        // step counts mutations of the fake file system, and each pass stops the start at the
        // step-th one. The loop ends at the first step that a start completes without being
        // killed, once every write has been tried.
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << before.size() << " files, killed at write " << step);
            MediaFixture f;
            for (const auto& [path, content] : before) f.services.fileSystem.AddFile(path, content);
            // The fake stops the start at that mutation by throwing SimulatedKill, which the try
            // block below catches.
            f.services.fileSystem.FaultAtMutation(step, FaultKind::KillTorn);
            bool killed = false;
            try {
                f.Start();
            } catch (const SimulatedKill&) {
                killed = true;
            }
            if (!killed) break;
            // Each file is whole: the old one or the new one.
            for (const auto& [path, content] : f.services.fileSystem.FilesIn(kMaker)) {
                // Files whose name contains ".tmp-" are left over from the interrupted write and
                // are not judged.
                if (path.find(".tmp-") != std::string::npos) continue;
                const auto old = before.find(path);
                // Each remaining file must equal either its content before the start or its
                // content after a clean run.
                EXPECT_TRUE((old != before.end() && old->second == content) || expected.at(path) == content)
                    << path;
            }
            // Faults are cleared and a new context, UI and start-up are built over the same fake
            // services, as a second program start on the same medium.
            f.services.fileSystem.ClearFaults();
            HelpContext again;
            RecordingHelpUi ui;
            HelpMessages messages{again.start, again.message, ui};
            HelpStartup restart{again, f.services.Bind(), messages};
            EXPECT_EQ(restart.Main(), HelpStartOutcome::ShowWindow);
            auto after = f.services.fileSystem.FilesIn(kMaker);
            // Leftover ".tmp-" files are dropped before comparing, so only the real record files
            // must equal the clean result.
            std::erase_if(after,
                          [](const auto& entry) { return entry.first.find(".tmp-") != std::string::npos; });
            EXPECT_EQ(after, expected);
            if (before.empty()) {
                // On a fresh medium the record folder must also end up hidden after the restart.
                EXPECT_EQ(f.services.fileSystem.hiddenFolders.count(kStick + "/Korrin"), 1u);
            }
        }
    }
}

TEST(HelpStartupMedia, AFullMediumIsReportedAndChangesNoFile) {
    MediaFixture f;
    f.Files("0\r\n0\r\n", Record("Orbilo", kStick + "/Orbilo/"), Record("Pelwin", kStick + "/Pelwin/"));
    const auto before = f.services.fileSystem.FilesIn(kMaker);
    // The capacity is set to the bytes already used, so any write that needs more space fails.
    f.services.fileSystem.SetCapacity(f.services.fileSystem.UsedBytes());
    EXPECT_EQ(f.Start(), HelpStartOutcome::ShowWindow);
    ASSERT_EQ(f.ui.shown.size(), 1u);
    // The failure is reported with the MessageOnMoveGetFamily tag, and the window is still shown.
    EXPECT_NE(f.ui.shown[0].text.find("MessageOnMoveGetFamily"), std::string::npos);
    EXPECT_EQ(f.services.fileSystem.FilesIn(kMaker), before);
}

}  // namespace
}  // namespace orbilo::help::test
