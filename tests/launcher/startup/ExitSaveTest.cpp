// The exit save through the entry routine, on fakes: a failed save is told (now, or at the next
// start when the session's end could not wait) and changes no file; leftovers of an interrupted
// save go at start; a symbolic link at a data file is refused and told; a decided save that
// cannot be finished ends the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "format/FileCommit.h"
#include "messages/Messages.h"
#include "startup/Startup.h"

namespace orbilo::test {
namespace {

const std::string kData = "/home/ann/apps/Orbilo/Orbilo";

std::string At(const std::string& name) {
    return kData + "/" + name;
}

const std::string kSettings = "3\r\n-1\r\n-1\r\n0\r\n1\r\n150\r\n300\r\n\"\"\r\n-1\r\n-1\r\n-1\r\n";
const std::string kPrograms = "\"env\",\"/usr/bin/env\"\r\n";
const std::string kSites = "\"one\",\"https://one.example/\"\r\n\"two\",\"https://two.example/\"\r\n";

class ExitSaveTest : public testing::Test, public FakeServices {
  protected:
    ExitSaveTest() {
        fileSystem.AddDrive("/", 2, "/");
        fileSystem.AddFolder("/home/ann/apps/Orbilo");
        fileSystem.AddFile("/home/ann/apps/Orbilo/Orbilo.bin");
        fileSystem.AddFolder(kData);
        fileSystem.AddFile("/usr/bin/env");
        fileSystem.AddFile(At("Set.Korrin"), kSettings);
        fileSystem.AddFile(At("ListProg.Korrin"), kPrograms);
        fileSystem.AddFile(At("ListWeb.Korrin"), kSites);
        settings.values[{"RavuVod", "NidraBhanga", "NickName"}] = "Ann";
    }

    // One run of the program: its own context, messages and entry routine over the same fakes.
    struct Run {
        Run(ExitSaveTest& t)
            : messages(ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, t.settings, t.shell, ui),
              startup(ctx, t.Bind(), messages) {}
        Context ctx;
        RecordingMessageUi ui;
        Messages messages;
        Startup startup;
    };

    std::map<std::string, std::string> Before() const {
        return {{At("Set.Korrin"), kSettings},
                {At("ListProg.Korrin"), kPrograms},
                {At("ListWeb.Korrin"), kSites}};
    }
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(ExitSaveTest, ASavedSessionIsLoadedWholeByTheNextStart) {
    {
        Run run(*this);
        ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
        run.ctx.launchList[Group::Web].Append("three", "https://three.example/");
        const SaveOutcome outcome = run.startup.SaveAtExitAndTell(600, 900);
        EXPECT_TRUE(outcome.saved);
        // ListProg.Korrin would get the bytes it holds: it is left alone.
        EXPECT_EQ(outcome.files, (std::vector<std::string>{"Set.Korrin", "ListWeb.Korrin"}));
        EXPECT_TRUE(run.ui.views.empty());
    }
    EXPECT_EQ(fileSystem.Content(At("ListWeb.Korrin")), kSites + "\"three\",\"https://three.example/\"\r\n");
    EXPECT_EQ(fileSystem.FilesIn(kData).size(), 3u);
    Run next(*this);
    ASSERT_EQ(next.startup.Main(), StartupOutcome::ShowWindows);
    EXPECT_EQ(next.ctx.launchList.Count(Group::Web), 3);
    EXPECT_TRUE(next.ui.views.empty());
}

// Only files whose bytes change are written, and one file is put in place without a journal.
// A list file another program wrote since the start is written again even though the session
// left its group alone: the settings file's counts must describe the files beside it.
TEST_F(ExitSaveTest, WritesOnlyTheFilesWhoseBytesChange) {
    struct Case {
        const char* what;
        int top;
        int left;
        bool otherProgramWritesPrograms;
        std::vector<std::string> written;
        std::size_t steps;  // the save's writes, renames, removals and flushes
    };
    const Case cases[] = {
        {"nothing changed", 150, 300, false, {}, 0},
        {"the strip moved", 600, 900, false, {"Set.Korrin"}, 3},
        {"ListProg.Korrin written by another program", 150, 300, true, {"ListProg.Korrin"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem pristine = fileSystem;
        Run run(*this);
        ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
        if (c.otherProgramWritesPrograms) fileSystem.AddFile(At("ListProg.Korrin"), "\"sh\",\"/bin/sh\"\r\n");
        const std::size_t before = fileSystem.Mutations().size();
        const SaveOutcome outcome = run.startup.SaveAtExit(c.top, c.left);
        EXPECT_TRUE(outcome.saved);
        EXPECT_EQ(outcome.files, c.written);
        const std::vector<std::string> steps(
            fileSystem.Mutations().begin() + static_cast<std::ptrdiff_t>(before),
            fileSystem.Mutations().end());
        EXPECT_EQ(steps.size(), c.steps) << testing::PrintToString(steps);
        for (const std::string& step : steps)
            EXPECT_EQ(step.find(kCommitJournalName), std::string::npos) << step;
        EXPECT_EQ(fileSystem.Content(At("ListProg.Korrin")), kPrograms);
        EXPECT_EQ(fileSystem.Content(At("ListWeb.Korrin")), kSites);
        fileSystem = pristine;
    }
}

// The figure of the brief: a medium with a few kilobytes free, where Set.Korrin fits and no list
// file does. Today the new Set.Korrin went in and the lists were cut to its counts at the next
// start; now nothing changes, and the user is told which file could not be written.
TEST_F(ExitSaveTest, AFullDiskIsToldNamingTheFilesAndChangesNothing) {
    Run run(*this);
    ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
    for (int i = 0; i < 200; ++i) {
        run.ctx.launchList[Group::Web].Append("site " + std::to_string(i),
                                              "https://example.org/" + std::to_string(i));
    }
    fileSystem.SetCapacity(fileSystem.UsedBytes() + kSettings.size() + 64);
    const SaveOutcome outcome = run.startup.SaveAtExitAndTell(600, 900);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.failedFile, "ListWeb.Korrin");
    EXPECT_EQ(outcome.reason, "No space left on device");
    ASSERT_EQ(run.ui.views.size(), 1u);
    const std::string& text = run.ui.views[0].text;
    EXPECT_TRUE(Contains(text,
                         "Your Launch List could not be saved: ListWeb.Korrin could not be written (No space "
                         "left on device)."))
        << text;
    EXPECT_TRUE(Contains(text, "Set.Korrin, ListWeb.Korrin still hold what they held when Orbilo started"))
        << text;
    EXPECT_TRUE(Contains(text, kData)) << text;
    EXPECT_EQ(fileSystem.FilesIn(kData), Before());

    fileSystem.SetCapacity(std::nullopt);
    Run next(*this);
    ASSERT_EQ(next.startup.Main(), StartupOutcome::ShowWindows);
    EXPECT_EQ(next.ctx.launchList.Count(Group::Web), 2);
    EXPECT_EQ(next.ctx.launchList.Count(Group::Program), 1);
    EXPECT_TRUE(next.ui.views.empty());  // told already
}

TEST_F(ExitSaveTest, AFailureThatCouldNotBeToldIsToldOnceAtTheNextStart) {
    {
        Run run(*this);
        ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
        run.ctx.launchList[Group::Web].Append("three", "https://three.example/");
        fileSystem.FailOn("Rename");
        const SaveOutcome outcome = run.startup.SaveAtExit(600, 900);  // a session's end: no dialog
        fileSystem.StopFailing("Rename");
        EXPECT_FALSE(outcome.saved);
        EXPECT_TRUE(outcome.remembered);
        EXPECT_TRUE(run.ui.views.empty());
        EXPECT_TRUE(fileSystem.HasFile(At(kSaveFailedNoteName)));
    }
    {
        Run next(*this);
        ASSERT_EQ(next.startup.Main(), StartupOutcome::ShowWindows);
        ASSERT_EQ(next.ui.views.size(), 1u);
        const std::string& text = next.ui.views[0].text;
        EXPECT_TRUE(Contains(text,
                             "When Orbilo last ended, your Launch List could not be saved: "
                             "the data folder could not be written (Rename"))
            << text;
        EXPECT_EQ(next.ctx.launchList.Count(Group::Web), 2);
        EXPECT_FALSE(fileSystem.HasFile(At(kSaveFailedNoteName)));
    }
    Run third(*this);
    ASSERT_EQ(third.startup.Main(), StartupOutcome::ShowWindows);
    EXPECT_TRUE(third.ui.views.empty());
}

// A note on a stranger's medium says only what a note can: data file names and a short plain reason.
TEST_F(ExitSaveTest, ANotePlantedOnAMediumCannotSayAnything) {
    fileSystem.AddFile(At(kSaveFailedNoteName),
                       "\"Failed\",\"../../etc/passwd\"\r\n\"Reason\",\"call 555\r\n" +
                           std::string(500, 'x') +
                           "\"\r\n\"File\",\"Set.Korrin\"\r\n"
                           "\"File\",\"Visit http://evil.example/\"\r\n");
    Run run(*this);
    ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
    ASSERT_EQ(run.ui.views.size(), 1u);
    const std::string& text = run.ui.views[0].text;
    EXPECT_FALSE(Contains(text, "passwd")) << text;
    EXPECT_FALSE(Contains(text, "evil")) << text;
    EXPECT_FALSE(Contains(text, std::string(201, 'x'))) << text;
    EXPECT_TRUE(Contains(text, "the data folder could not be written (call 555xxx")) << text;
}

TEST_F(ExitSaveTest, AFailureToldAtTheEndLeavesNoNoteBehind) {
    Run run(*this);
    ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
    fileSystem.FailOn("WriteTemporary");
    std::vector<bool> noteWhileShown;
    run.ui.onShow = [&](const MessageView&) {
        noteWhileShown.push_back(fileSystem.HasFile(At(kSaveFailedNoteName)));
    };
    const SaveOutcome outcome = run.startup.SaveAtExitAndTell(600, 900);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.failedFile, "Set.Korrin");
    // Killed while the message is open, the next start would still tell it.
    EXPECT_EQ(noteWhileShown, std::vector<bool>{true});
    EXPECT_FALSE(fileSystem.HasFile(At(kSaveFailedNoteName)));
}

TEST_F(ExitSaveTest, LeftoversOfAnInterruptedSaveGoAtStart) {
    fileSystem.AddFile(At(".ListFold.Korrin.tmp-0123456789abcdef"), "\"half\",\"a fold");
    fileSystem.AddFile(At(".Set.Korrin.tmp-00000000000000ff"), "3\r\n");
    fileSystem.AddFile(At("..Journal.Korrin.tmp-0000000000000100"), "\"Orbilo journal\"");
    Run run(*this);
    ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
    EXPECT_EQ(fileSystem.FilesIn(kData), Before());
    EXPECT_EQ(run.ctx.launchList.Count(Group::Web), 2);
}

// A link planted at a list file (on a stranger's stick, say) is not read, and not written
// through: the save that would have to replace it is refused and told, and the file it points
// at stays as it is.
TEST_F(ExitSaveTest, ASymbolicLinkAtAListFileIsNeitherReadNorWrittenThrough) {
    fileSystem.AddFile("/home/ann/.bashrc", "\"secret\",\"token\"\r\n");
    fileSystem.AddLink(At("ListWeb.Korrin"), "/home/ann/.bashrc");
    {
        Run run(*this);
        ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
        EXPECT_EQ(run.ctx.launchList.Count(Group::Web), 0);
        // Left alone, the link stays and everything else is saved.
        EXPECT_TRUE(run.startup.SaveAtExitAndTell(600, 900).saved);
        EXPECT_TRUE(fileSystem.HasLink(At("ListWeb.Korrin")));
    }
    Run run(*this);
    ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
    run.ctx.launchList[Group::Web].Append("three", "https://three.example/");
    const SaveOutcome outcome = run.startup.SaveAtExitAndTell(600, 900);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.failedFile, "ListWeb.Korrin");
    ASSERT_EQ(run.ui.views.size(), 1u);
    EXPECT_TRUE(Contains(run.ui.views[0].text, "ListWeb.Korrin could not be written (it is a symbolic link"))
        << run.ui.views[0].text;
    EXPECT_EQ(fileSystem.Content("/home/ann/.bashrc"), "\"secret\",\"token\"\r\n");
    EXPECT_TRUE(fileSystem.HasLink(At("ListWeb.Korrin")));
}

TEST_F(ExitSaveTest, ADecidedSaveThatCannotBeFinishedEndsTheStartAndKeepsItsFiles) {
    {
        Run run(*this);
        ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
        run.ctx.launchList[Group::Web].Append("three", "https://three.example/");
        fileSystem.FaultAtMutation(8, FaultKind::Kill);  // the journal is in place, one file renamed
        EXPECT_THROW(run.startup.SaveAtExit(600, 900), SimulatedKill);
    }
    fileSystem.FaultAtMutation(1, FaultKind::Fail, true);  // and now nothing can be written there
    const auto before = fileSystem.FilesIn(kData);
    {
        Run run(*this);
        EXPECT_EQ(run.startup.Main(), StartupOutcome::EndProgram);
        EXPECT_TRUE(run.messages.EndRequested());
        ASSERT_EQ(run.ui.views.size(), 1u);
        EXPECT_TRUE(
            Contains(run.ui.views[0].text, "Orbilo could not finish putting your saved Launch List in place"))
            << run.ui.views[0].text;
        EXPECT_EQ(fileSystem.FilesIn(kData), before);
    }
    fileSystem.ClearFaults();
    Run run(*this);
    ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
    EXPECT_EQ(run.ctx.launchList.Count(Group::Web), 3);
}

// Another Orbilo still saving holds the folder: a start waits for it and, when it does not let
// go, ends with a message rather than read half a save; a save does not write meanwhile.
TEST_F(ExitSaveTest, AFolderHeldByAnotherOrbiloIsNeitherReadNorWritten) {
    {
        Run run(*this);
        ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
        EXPECT_EQ(fileSystem.LocksHeld(kData), 0);  // let go once the list is read
        run.ctx.launchList[Group::Web].Append("three", "https://three.example/");
        fileSystem.HeldElsewhere(kData);
        const SaveOutcome outcome = run.startup.SaveAtExitAndTell(600, 900);
        EXPECT_FALSE(outcome.saved);
        ASSERT_EQ(run.ui.views.size(), 1u);
        EXPECT_TRUE(Contains(run.ui.views[0].text, "(another Orbilo was using the data folder)"))
            << run.ui.views[0].text;
        EXPECT_EQ(fileSystem.FilesIn(kData), Before());
    }
    Run run(*this);
    EXPECT_EQ(run.startup.Main(), StartupOutcome::EndProgram);
    ASSERT_EQ(run.ui.views.size(), 1u);
    EXPECT_EQ(run.ui.views[0].text, "Another Orbilo is still saving your Launch List in the folder " + kData +
                                        ". Start Orbilo again once it has ended.");
    EXPECT_TRUE(run.ctx.launchList.AllEmpty());
}

// The session's end and the strip's closing may both save; the unread part of a file is kept
// once, not twice.
TEST_F(ExitSaveTest, SavingTwiceInASessionKeepsTheUnreadPartOnce) {
    const std::string damaged = "\"not\",\"an\",\"item\"\r\n\"after\",\"it\"\r\n";
    fileSystem.AddFile(At("ListWeb.Korrin"), kSites + damaged);
    Run run(*this);
    ASSERT_EQ(run.startup.Main(), StartupOutcome::ShowWindows);
    ASSERT_EQ(run.ctx.launchList.Count(Group::Web), 2);
    run.ctx.launchList[Group::Web].Append("three", "https://three.example/");
    ASSERT_TRUE(run.startup.SaveAtExit(600, 900).saved);
    const std::string once = kSites + "\"three\",\"https://three.example/\"\r\n" + damaged;
    EXPECT_EQ(fileSystem.Content(At("ListWeb.Korrin")), once);
    ASSERT_TRUE(run.startup.SaveAtExit(600, 900).saved);
    EXPECT_EQ(fileSystem.Content(At("ListWeb.Korrin")), once);
    run.ctx.launchList[Group::Web].Append("four", "https://four.example/");
    ASSERT_TRUE(run.startup.SaveAtExit(600, 900).saved);
    EXPECT_EQ(
        fileSystem.Content(At("ListWeb.Korrin")),
        kSites + "\"three\",\"https://three.example/\"\r\n\"four\",\"https://four.example/\"\r\n" + damaged);

    // A group whose file the first save made, emptied before the second, is emptied on disk too.
    run.ctx.launchList[Group::File].Append("notes", "/usr/bin/env");
    ASSERT_TRUE(run.startup.SaveAtExit(600, 900).saved);
    EXPECT_EQ(fileSystem.Content(At("ListFile.Korrin")), "\"notes\",\"/usr/bin/env\"\r\n");
    run.ctx.launchList[Group::File].Remove(0);
    ASSERT_TRUE(run.startup.SaveAtExit(600, 900).saved);
    EXPECT_EQ(fileSystem.Content(At("ListFile.Korrin")), "");
}

}  // namespace
}  // namespace orbilo::test
