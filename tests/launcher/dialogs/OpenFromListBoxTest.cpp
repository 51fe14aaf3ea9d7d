// The Open From List box's rules on an in-memory Launch List: the two lists at one position,
// Open by group with the box closed first, removal without confirmation, and the rename panel.
#include "dialogs/OpenFromListBox.h"

#include <gtest/gtest.h>

#include "ChooseFakes.h"
#include "FakeFileSystem.h"
#include "core/Context.h"
#include "interpreter/InstructionBox.h"
#include "interpreter/LaunchActions.h"
#include "launchlist/ListRules.h"

namespace orbilo::test {
namespace {

// The text starts at "p=typed". The failed-open test checks it is still there, which shows that
// opening from the list leaves the instruction box alone even when the start fails.
class SilentBox : public InstructionBox {
  public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    void Focus() override {}
    std::string text = "p=typed";
};

// Member order matters here: log comes before the shell and messages that refer to it, and ctx
// comes before the rules, actions and box built on its lists. The box's close callback only
// appends "close", so each test can see that closing comes before the start.
class OpenFromListBoxTest : public ::testing::Test {
  protected:
    OpenFromListBoxTest() {
        ctx.app.programName = "Orbilo";
        // The tests rely on these counts: Program has one item, Folder two, Web three, and File
        // starts empty.
        Fill(Group::Program, {{"gimp", "/usr/bin/gimp --new-instance"}});
        Fill(Group::Folder, {{"music", "/home/ann/Music"}, {"photos", "/home/ann/Photos"}});
        Fill(Group::Web, {{"mail", "https://mail.example/"},
                          {"news", "https://news.example/"},
                          {"wiki", "https://wiki.example/"}});
    }

    void Fill(Group group, const std::vector<std::pair<std::string, std::string>>& items) {
        for (const auto& [name, path] : items) ctx.launchList[group].Append(name, path);
    }
    // Names and Paths read the launch list itself by position, so the tests check the stored data
    // and not what the view was told.
    std::vector<std::string> Names(Group group) const {
        std::vector<std::string> names;
        for (int i = 0; i < ctx.launchList.Count(group); ++i)
            names.emplace_back(ctx.launchList.NameAt(group, i));
        return names;
    }
    std::vector<std::string> Paths(Group group) const {
        std::vector<std::string> paths;
        for (int i = 0; i < ctx.launchList.Count(group); ++i)
            paths.emplace_back(ctx.launchList.PathAt(group, i));
        return paths;
    }
    GroupLook& Look(Group group) { return view.Of(group); }

    EventLog log;
    Context ctx;
    FakeFileSystem fileSystem;
    LoggingShell shell{log};
    LoggingMessages messages{log};
    SilentBox box;
    RecordingListView view;
    ListRules rules{ctx.siblings, ctx.launchList, fileSystem};
    LaunchActions actions{ctx.app, shell, box};
    OpenFromListBox list{ctx.launchList, rules, actions, messages, view, [this] { log.push_back("close"); }};
};

// Prepare selects position 0 in every group that has items, enables its buttons, hides its panel
// and refreshes it once. The empty File group gets -1 and stays disabled.
TEST_F(OpenFromListBoxTest, OpensWithTheFirstItemOfEveryFilledGroupAndEveryPanelHidden) {
    list.Prepare();
    for (Group group : {Group::Program, Group::Folder, Group::Web}) {
        EXPECT_EQ(Look(group).selected, 0);
        EXPECT_TRUE(Look(group).buttonsEnabled);
        EXPECT_FALSE(Look(group).panelShown);
        EXPECT_EQ(Look(group).refreshes, 1);
    }
    EXPECT_EQ(Look(Group::File).selected, -1);
    EXPECT_FALSE(Look(Group::File).buttonsEnabled);

    // A panel left open and a selection left elsewhere are reset at the next opening.
    list.NameListClick(Group::Web, 2);
    // The rename panel is left open on Web at position 2, so the second Prepare has to reset both
    // the panel and the selection.
    list.RenameClick(Group::Web);
    list.Prepare();
    EXPECT_EQ(list.Selected(Group::Web), 0);
    EXPECT_FALSE(Look(Group::Web).panelShown);
}

// Both columns share one selection: a name click at 2 and then a path click at 1 each move the
// single selected position.
TEST_F(OpenFromListBoxTest, EitherListMovesBothToTheSamePosition) {
    list.Prepare();
    list.NameListClick(Group::Web, 2);
    EXPECT_EQ(Look(Group::Web).selected, 2);
    list.PathListClick(Group::Web, 1);
    EXPECT_EQ(Look(Group::Web).selected, 1);
    // A stale position from the form selects nothing rather than a wrong item.
    list.PathListClick(Group::Web, 7);
    EXPECT_EQ(list.Selected(Group::Web), -1);
}

// File is filled here so that all four groups are covered. Program goes through StartCommandLine,
// and the other three go through Run.
TEST_F(OpenFromListBoxTest, OpenClosesTheBoxAndThenStartsTheItemByItsGroup) {
    Fill(Group::File, {{"notes", "/home/ann/notes.txt"}});
    struct Case {
        Group group;
        int position;
        std::string started;
    };
    const Case cases[] = {
        {Group::Program, 0, "start /usr/bin/gimp --new-instance"},
        {Group::File, 0, "run /home/ann/notes.txt"},
        // Through the shell's association, not the folder command line Instructions use.
        {Group::Folder, 1, "run /home/ann/Photos"},
        {Group::Web, 2, "run https://wiki.example/"},
    };
    for (const Case& c : cases) {
        // The log is cleared for each case, so exactly two entries are expected: "close" from the
        // box, then the start.
        log.clear();
        list.Prepare();
        list.NameListClick(c.group, c.position);
        list.OpenClick(c.group);
        EXPECT_EQ(log, (EventLog{"close", c.started})) << c.started;
    }
    // The folder is opened through Run, so OpenFolder is never called.
    EXPECT_TRUE(shell.folders.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// With both shell calls failing, each open still closes first, then tries the start, then shows a
// message. No item is clicked, so Web opens mail, the position 0 that Prepare selected. The
// Program failure reports MessageProgramRunError and the Web failure reports
// MessageProgramStartError.
TEST_F(OpenFromListBoxTest, AFailedOpenIsToldAfterTheBoxHasClosed) {
    shell.FailOn("StartCommandLine");
    shell.FailOn("Run");
    list.Prepare();
    list.OpenClick(Group::Program);
    list.OpenClick(Group::Web);
    EXPECT_EQ(log, (EventLog{"close", "start /usr/bin/gimp --new-instance", "message", "close",
                             "run https://mail.example/", "message"}));
    EXPECT_EQ(messages.shown,
              (std::vector{MessageId::MessageProgramRunError, MessageId::MessageProgramStartError}));
    EXPECT_EQ(box.text, "p=typed");
}

// The path click at 1 picks news, and removing it shows no message, since no confirmation is
// asked.
TEST_F(OpenFromListBoxTest, RemoveTakesTheSelectedItemAndSelectsTheFirstRemaining) {
    list.Prepare();
    list.PathListClick(Group::Web, 1);
    list.RemoveClick(Group::Web);
    EXPECT_EQ(Names(Group::Web), (std::vector<std::string>{"mail", "wiki"}));
    EXPECT_EQ(Paths(Group::Web),
              (std::vector<std::string>{"https://mail.example/", "https://wiki.example/"}));
    // Position 0, not the removed item's neighbour at position 1.
    EXPECT_EQ(Look(Group::Web).selected, 0);
    EXPECT_TRUE(Look(Group::Web).buttonsEnabled);
    // Prepare accounts for one refresh and the removal for at least one more.
    EXPECT_GE(Look(Group::Web).refreshes, 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OpenFromListBoxTest, RemovingTheLastItemLeavesTheGroupWithItsButtonsDisabled) {
    list.Prepare();
    // The rename panel is opened first, so removing the last item also has to hide it.
    list.RenameClick(Group::Program);
    list.RemoveClick(Group::Program);
    EXPECT_TRUE(ctx.launchList[Group::Program].Empty());
    EXPECT_EQ(Look(Group::Program).selected, -1);
    EXPECT_FALSE(Look(Group::Program).buttonsEnabled);
    EXPECT_FALSE(Look(Group::Program).panelShown);
    // Buttons that slip through change nothing and start nothing.
    list.RemoveClick(Group::Program);
    list.OpenClick(Group::Program);
    list.RenameClick(Group::Program);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(list.RenamePanelShown(Group::Program));
}

// "shop" is added at position 3. ListChanged refreshes once and keeps the selection on position 2,
// wiki.
TEST_F(OpenFromListBoxTest, AGroupChangedElsewhereIsReadAgainKeepingItsItem) {
    list.Prepare();
    list.NameListClick(Group::Web, 2);
    const int refreshes = Look(Group::Web).refreshes;
    Fill(Group::Web, {{"shop", "https://shop.example/"}});
    list.ListChanged(Group::Web);
    EXPECT_EQ(Look(Group::Web).refreshes, refreshes + 1);
    EXPECT_EQ(Look(Group::Web).selected, 2);

    // A group that was empty at the opening gets its first item and its buttons.
    Fill(Group::File, {{"notes", "/home/ann/notes.txt"}});
    // File had -1 from Prepare. When an item arrives, it gets position 0 and its buttons are
    // enabled.
    list.ListChanged(Group::File);
    EXPECT_EQ(Look(Group::File).selected, 0);
    EXPECT_TRUE(Look(Group::File).buttonsEnabled);
}

// The clear count is taken after Prepare. Each of the three RenameClick calls clears the box,
// whether it opens or closes the panel, so "tunes" is dropped and cancelling renames nothing.
TEST_F(OpenFromListBoxTest, RenameTogglesThePanelAndEmptiesItsBox) {
    list.Prepare();
    const int clears = Look(Group::Folder).textClears;
    list.RenameClick(Group::Folder);
    EXPECT_TRUE(Look(Group::Folder).panelShown);
    list.RenameTextChange(Group::Folder, "tunes");
    list.RenameClick(Group::Folder);
    EXPECT_FALSE(Look(Group::Folder).panelShown);
    list.RenameClick(Group::Folder);
    EXPECT_FALSE(Look(Group::Folder).renameOkEnabled);
    EXPECT_EQ(Look(Group::Folder).textClears, clears + 3);
    list.RenameCancelClick(Group::Folder);
    EXPECT_FALSE(Look(Group::Folder).panelShown);
    EXPECT_EQ(Names(Group::Folder), (std::vector<std::string>{"music", "photos"}));
}

// "Mail" and "NEWS" enable OK but are refused with MessageNameAlreadyListed, because the check
// ignores case and covers the item's own name too. The exact same name "mail" leaves OK disabled,
// yet Enter still gives the same refusal. "Post" and "Webmail" replace only the name at position
// 0.
TEST_F(OpenFromListBoxTest, ANewNameIsCheckedAgainstTheWholeGroupIgnoringCase) {
    enum class Press { Ok, Enter };
    struct Case {
        const char* what;
        std::string typed;
        bool okEnabled;
        Press press;
        std::vector<std::string> namesAfter;
    };
    const Case cases[] = {
        {"the item's own name in other capitals", "Mail", true, Press::Ok, {"mail", "news", "wiki"}},
        {"the item's own name exactly, by Enter", "mail", false, Press::Enter, {"mail", "news", "wiki"}},
        {"another item's name", "NEWS", true, Press::Enter, {"mail", "news", "wiki"}},
        {"a free name", "Post", true, Press::Ok, {"Post", "news", "wiki"}},
        {"a free name by Enter", "Webmail", true, Press::Enter, {"Webmail", "news", "wiki"}},
    };
    for (const Case& c : cases) {
        // An accepted case renamed position 0, so it is set back to "mail" before each case.
        ctx.launchList[Group::Web].Rename(0, "mail");
        messages.shown.clear();
        list.Prepare();
        list.RenameClick(Group::Web);
        list.RenameTextChange(Group::Web, c.typed);
        EXPECT_EQ(Look(Group::Web).renameOkEnabled, c.okEnabled) << c.what;
        const int clears = Look(Group::Web).textClears;
        if (c.press == Press::Ok) {
            list.RenameOkClick(Group::Web);
        } else {
            list.RenameEnter(Group::Web);
        }
        EXPECT_EQ(Names(Group::Web), c.namesAfter) << c.what;
        EXPECT_EQ(Paths(Group::Web)[0], "https://mail.example/") << c.what;
        // A case counts as refused when position 0 is still called "mail". All five cases start
        // from that name.
        const bool refused = c.namesAfter[0] == "mail";
        EXPECT_EQ(messages.shown,
                  refused ? std::vector{MessageId::MessageNameAlreadyListed} : std::vector<MessageId>{})
            << c.what;
        // Refused: the box is emptied and the panel stays; accepted: the panel closes on the item.
        EXPECT_EQ(Look(Group::Web).panelShown, refused) << c.what;
        EXPECT_GT(Look(Group::Web).textClears, clears) << c.what;
        EXPECT_FALSE(Look(Group::Web).renameOkEnabled) << c.what;
        EXPECT_EQ(list.Selected(Group::Web), 0) << c.what;
    }
}

// Typing "x" and then clearing it leaves the box empty. After that, both Enter and OK do nothing:
// no message, no rename, and the panel stays open.
TEST_F(OpenFromListBoxTest, EnterInAnEmptyNewNameBoxDoesNothing) {
    list.Prepare();
    list.RenameClick(Group::Web);
    list.RenameTextChange(Group::Web, "x");
    list.RenameTextChange(Group::Web, "");
    list.RenameEnter(Group::Web);
    list.RenameOkClick(Group::Web);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Names(Group::Web), (std::vector<std::string>{"mail", "news", "wiki"}));
    EXPECT_TRUE(Look(Group::Web).panelShown);
}

}  // namespace
}  // namespace orbilo::test
