// Every Code of the instruction box: the exact target handed to the system and what the box
// holds afterwards, on success and on failure; and the keys Backspace, Esc and the digit filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeSettingsStore.h"
#include "FakeShell.h"
#include "RecordingMessageUi.h"
#include "core/Context.h"
#include "format/MakerInfo.h"
#include "interpreter/Interpreter.h"
#include "interpreter/LaunchActions.h"
#include "messages/Messages.h"

namespace orbilo::test {
namespace {

// Instruction box whose text sits in a public field, so each test sets it before a key press and
// reads back what the interpreter left there; focused counts calls to Focus, which the dialing
// test uses to see focus come back once per Enter.
class StateBox : public InstructionBox {
  public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    void Focus() override { ++focused; }
    std::string text;
    int focused = 0;
};

// Records the menu boxes clicked and the number of minimise requests; only the Esc test reads
// them.
class RecordingStrip : public StripCommands {
  public:
    void ClickMenu(Box box) override { clicks.push_back(box); }
    void ClickMinimize() override { ++minimised; }
    std::vector<Box> clicks;
    int minimised = 0;
};

// Records each sibling index the interpreter runs; Calls reports these as "sibling:N" next to the
// shell's calls.
class RecordingSiblings : public SiblingRunner {
  public:
    void RunSibling(int index) override { ran.push_back(index); }
    std::vector<int> ran;
};

class InterpreterTest : public testing::Test {
  protected:
    // Each launch group gets exactly one item, at index 0, and there is one sibling at index 0;
    // the table below sets PickedItem or PickedSibling to 0 and relies on these being the only
    // entries.
    InterpreterTest() {
        ctx.app.programName = "Orbilo";
        ctx.launchList[Group::Program].Append("editor", "/usr/bin/editor --new");
        ctx.launchList[Group::File].Append("notes", "/home/ann/notes.txt");
        ctx.launchList[Group::Folder].Append("music", "/home/ann/My Music");
        ctx.launchList[Group::Web].Append("news", "https://news.example/today");
        ctx.siblings.SiblingNames = {"Sibling"};
        ctx.siblings.SiblingPaths = {"/opt/korrin/Sibling.bin"};
        ctx.siblings.SiblingLast = 0;
        // Two special folders: "d.SENDTO" must find SendTo without regard to case, and
        // "d.NoSuchFolder" is expected to end up at the MyDocuments path instead.
        shell.specialFolders["SendTo"] = "/home/ann/SendTo";
        shell.specialFolders["MyDocuments"] = "/home/ann/Documents";
    }

    // Enter, Backspace and Escape carry no text, so the text argument defaults to empty; only
    // Character keys need it.
    void Press(InstructionKey::Kind kind, const std::string& text = {}) {
        interpreter.OnKeyPress(InstructionKey{kind, text});
    }

    // Everything the fake shell was asked to do, as "what:target" lines.
    std::vector<std::string> Calls() const {
        // Calls are grouped by kind, not kept in the order they happened; every test here expects
        // at most one call, so the grouping never changes a result.
        std::vector<std::string> calls;
        for (const auto& c : shell.started) calls.push_back("start:" + c);
        for (const auto& c : shell.folders) calls.push_back("folder:" + c);
        for (const auto& c : shell.ran) calls.push_back("run:" + c);
        for (const auto& c : shell.openedLinks) calls.push_back("link:" + c);
        for (const auto& c : shell.dialed) calls.push_back("dial:" + c);
        for (const auto& c : shell.applets) calls.push_back("applet:" + c);
        for (const int i : siblings.ran) calls.push_back("sibling:" + std::to_string(i));
        return calls;
    }

    Context ctx;
    FakeShell shell;
    FakeSettingsStore store;
    RecordingMessageUi ui;
    StateBox box;
    RecordingStrip strip;
    RecordingSiblings siblings;
    // Members are built in declaration order and these three take references to the ones above, so
    // ctx, shell, store, ui, box, strip and siblings must stay declared first.
    Messages messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, store, shell, ui};
    LaunchActions actions{ctx.app, shell, box};
    Interpreter interpreter{ctx.app, ctx.launchList, ctx.window, ctx.interpreter, shell, messages,
                            box,     actions,        strip,      siblings};
};

// Whether Enter leaves the box empty or holding the instruction exactly as typed.
enum class After { Cleared, Kept };

struct CodeCase {
    const char* instruction;
    const char* pick;  // "item", "mail", "sibling" or "" — what autocompletion chose
    const char* call;  // the one call expected, "what:target"
    After onSuccess;
    // An empty failOn makes the test skip the failing run for that row.
    const char* failOn;   // the fake shell operation made to fail; "" when it cannot fail
    const char* message;  // the text shown on failure ("" when none)
    After onFailure;
};

// Expected link for PickedMail 1: the mailto prefix, the address and the subject are joined with
// no escaping, so the spaces and the dash in the subject stay as they are.
const std::string kMail = std::string("link:mailto:") + kSuggestionsAddress + "?subject=Orbilo - Suggestions";

const CodeCase kCodes[] = {
    {"p=/usr/bin/gimp --new-instance \"a b\"", "", "start:/usr/bin/gimp --new-instance \"a b\"",
     After::Cleared, "StartCommandLine", "There was some error. Could not run the program.", After::Kept},
    {"P=Gimp", "", "start:Gimp", After::Cleared, "StartCommandLine",
     "There was some error. Could not run the program.", After::Kept},
    {"f=/home/ann/My File.odt", "", "run:/home/ann/My File.odt", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"d=/home/ann/My Music", "", "folder:/home/ann/My Music", After::Cleared, "OpenFolder",
     "There was some error. Could not open the Folder.", After::Kept},
    {"w=https://example.org/?a=1&b= 2", "", "run:https://example.org/?a=1&b= 2", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"w:example.org/x y", "", "run:http://example.org/x y", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"w;example.org", "", "run:http://www.example.org", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"c/python", "", "run:http://www.python.com", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"g/usa", "", "run:http://www.usa.gov", After::Cleared, "", "", After::Kept},
    {"i/about", "", "run:http://www.about.info", After::Cleared, "", "", After::Kept},
    {"N/Kernel", "", "run:http://www.Kernel.net", After::Cleared, "", "", After::Kept},
    {"o/debian", "", "run:http://www.debian.org", After::Cleared, "", "", After::Kept},
    {"t/arte", "", "run:http://www.arte.tv", After::Cleared, "", "", After::Kept},
    {"e=ann@example.org", "", "run:mailto:ann@example.org", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"d.SENDTO", "", "folder:/home/ann/SendTo", After::Cleared, "OpenFolder",
     "There was some error. Could not open the Folder.", After::Kept},
    {"d.NoSuchFolder", "", "folder:/home/ann/Documents", After::Cleared, "", "", After::Kept},
    {"c.DateTime", "", "applet:datetime", After::Kept, "OpenPanelApplet",
     "There was some error. Could not open the settings panel.", After::Kept},
    {"p-editor", "item", "start:/usr/bin/editor --new", After::Cleared, "StartCommandLine",
     "There was some error. Could not run the program.", After::Kept},
    {"f-notes", "item", "run:/home/ann/notes.txt", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"d-music", "item", "folder:/home/ann/My Music", After::Cleared, "OpenFolder",
     "There was some error. Could not open the Folder.", After::Kept},
    {"w-news", "item", "run:https://news.example/today", After::Cleared, "Run",
     "There was some error. Could not start the required program.", After::Kept},
    {"e.ideas@korrin.example", "mail", kMail.c_str(), After::Cleared, "OpenLink",
     "There was some error. Could not start the required program.", After::Cleared},
    {"r.Sibling", "sibling", "sibling:0", After::Cleared, "", "", After::Cleared},
};

TEST_F(InterpreterTest, EveryCodeHandsItsExactTargetOnAndLeavesTheBoxAsDefined) {
    for (const CodeCase& c : kCodes) {
        for (const bool failing : {false, true}) {
            if (failing && std::string(c.failOn).empty()) continue;
            SCOPED_TRACE(std::string(c.instruction) + (failing ? " (failing)" : ""));
            // A fresh shell for each pass, so calls and failures from the previous pass cannot
            // leak into this one; it is assigned over the existing object so that the references
            // Messages, LaunchActions and Interpreter hold stay valid, and the special folders are
            // copied over because the fixture set them.
            FakeShell fresh;
            fresh.specialFolders = shell.specialFolders;
            shell = fresh;
            siblings.ran.clear();
            ui.views.clear();
            if (failing) shell.FailOn(c.failOn);
            // Picks are reset and then set only as the row says, so a stale pick from the previous
            // row cannot make an item Code fire.
            ctx.interpreter = InterpreterState{};
            const std::string pick = c.pick;
            if (pick == "item") ctx.interpreter.PickedItem = 0;
            if (pick == "mail") ctx.interpreter.PickedMail = 1;
            if (pick == "sibling") ctx.interpreter.PickedSibling = 0;
            // Setting the text directly runs no completion, so the picks set just above are the
            // only ones the interpreter sees.
            box.text = c.instruction;

            Press(InstructionKey::Kind::Enter);

            // Exactly one call in both runs: a failure is reported after the shell was asked,
            // never instead of asking.
            EXPECT_EQ(Calls(), std::vector<std::string>{c.call});
            const After after = failing ? c.onFailure : c.onSuccess;
            EXPECT_EQ(box.text, after == After::Cleared ? std::string() : std::string(c.instruction));
            if (failing) {
                // A failure shows exactly one message, with the text the row gives.
                ASSERT_EQ(ui.views.size(), 1u);
                EXPECT_EQ(ui.views[0].text, c.message);
            } else {
                EXPECT_TRUE(ui.views.empty());
            }
        }
    }
}

// The dial result picks the message: 0 shows none, -2, -3 and -4 each have their own text, and any
// other value, -1 or 7 here, falls back to the unknown-reason text; the number is dialed, the box
// emptied and focused again in every case.
TEST_F(InterpreterTest, DialingShowsItsFailureAsAPlainMessageAndAlwaysEmptiesTheBox) {
    struct DialCase {
        int result;
        const char* text;
    };
    const DialCase cases[] = {
        {0, ""},
        {-2, "No Windows Telephony dialing application is running and none could be started."},
        {-3, "The queue of pending Windows Telephony dialing requests is full."},
        {-4, "The phone number is not valid."},
        {-1, "Could not dial the number. Reason unknown."},
        {7, "Could not dial the number. Reason unknown."},
    };
    for (const DialCase& c : cases) {
        SCOPED_TRACE(c.result);
        ui.views.clear();
        shell.dialed.clear();
        shell.dialResult = c.result;
        box.text = "t=5550100";
        // The box outlives the loop, so the focus count is compared against its value before this
        // pass rather than against zero.
        const int focusedBefore = box.focused;
        Press(InstructionKey::Kind::Enter);
        EXPECT_EQ(shell.dialed, std::vector<std::string>{"5550100"});
        EXPECT_EQ(box.text, "");
        EXPECT_EQ(box.focused, focusedBefore + 1);
        if (std::string(c.text).empty()) {
            EXPECT_TRUE(ui.views.empty());
        } else {
            ASSERT_EQ(ui.views.size(), 1u);
            EXPECT_EQ(ui.views[0].text, c.text);
        }
    }
}

// With no pick recorded, "p-editor" does nothing even though the group holds an item named editor:
// item, mail and sibling Codes act only on what completion chose. "c.Fonts" is no applet, and two
// characters with no known Code mean nothing either.
TEST_F(InterpreterTest, InstructionsThatMeanNothingDoNothingAndKeepTheText) {
    for (const char* instruction :
         {"p-", "p-editor", "e.bugs", "r.Sib", "x=abc", "c.Fonts", "c.nothing", "zz", "ab"}) {
        SCOPED_TRACE(instruction);
        ctx.interpreter = InterpreterState{};  // nothing was completed
        box.text = instruction;
        Press(InstructionKey::Kind::Enter);
        EXPECT_TRUE(Calls().empty());
        EXPECT_EQ(box.text, instruction);
        EXPECT_TRUE(ui.views.empty());
    }
}

// Fonts is refused as a "c." applet above but still opens as a "d." special folder.
TEST_F(InterpreterTest, FontsIsAFolderButNoApplet) {
    shell.specialFolders["Fonts"] = "/home/ann/.local/share/fonts";
    box.text = "d.Fonts";
    Press(InstructionKey::Kind::Enter);
    EXPECT_EQ(shell.folders, std::vector<std::string>{"/home/ann/.local/share/fonts"});
}

// OnKeyPress returns true when the key is refused; after a "t=" Code, in either case, only digit
// characters pass.
TEST_F(InterpreterTest, TelephoneCodeTakesDigitsOnly) {
    box.text = "t=";
    EXPECT_FALSE(interpreter.OnKeyPress({InstructionKey::Kind::Character, "5"}));
    for (const char* refused : {"-", " ", "(", "a", "+"}) {
        EXPECT_TRUE(interpreter.OnKeyPress({InstructionKey::Kind::Character, refused})) << refused;
    }
    box.text = "T=55";
    EXPECT_TRUE(interpreter.OnKeyPress({InstructionKey::Kind::Character, "x"}));
    // Backspace still works, and other Codes filter nothing.
    EXPECT_FALSE(interpreter.OnKeyPress({InstructionKey::Kind::Backspace, ""}));
    box.text = "p=";
    EXPECT_FALSE(interpreter.OnKeyPress({InstructionKey::Kind::Character, "-"}));
    // With only "t" typed there is no Code yet: "=" itself is accepted.
    box.text = "t";
    EXPECT_FALSE(interpreter.OnKeyPress({InstructionKey::Kind::Character, "="}));
}

// The flag makes the next change skip completion, as the autocompletion tests show; that change
// then clears it.
TEST_F(InterpreterTest, BackspaceMarksTheNextChange) {
    Press(InstructionKey::Kind::Backspace);
    EXPECT_TRUE(ctx.interpreter.BackspaceHit);
}

// With no menu open, Esc minimises and leaves the text alone; once OpenMenuIndex names a box, Esc
// clicks that box to close it and empties the text, and the minimise count stays at 1.
TEST_F(InterpreterTest, EscClosesTheOpenBoxAndEmptiesTheTextOrElseMinimises) {
    box.text = "p-ed";
    Press(InstructionKey::Kind::Escape);
    EXPECT_EQ(strip.minimised, 1);
    EXPECT_EQ(box.text, "p-ed");

    ctx.window.OpenMenuIndex = Box::OpenFromList;
    Press(InstructionKey::Kind::Escape);
    EXPECT_EQ(strip.clicks, std::vector<Box>{Box::OpenFromList});
    EXPECT_EQ(box.text, "");
    EXPECT_EQ(strip.minimised, 1);
}

TEST_F(InterpreterTest, DoubleClickEmptiesTheBox) {
    box.text = "w;example.org";
    interpreter.OnDoubleClick();
    EXPECT_EQ(box.text, "");
}

// CodeOf lower-cases the first two characters, counted as characters so that the two-byte "É"
// becomes "é"; a single character gives no Code. CommandOf returns everything after the Code
// unchanged, keeping leading and trailing spaces.
TEST(InstructionSplitTest, CodeIsCaseBlindAndCommandKeepsEverything) {
    EXPECT_EQ(CodeOf("P=Gimp"), "p=");
    EXPECT_EQ(CommandOf("P=Gimp"), "Gimp");
    EXPECT_EQ(CodeOf("p"), "");
    EXPECT_EQ(CommandOf("w;  spaced  "), "  spaced  ");
    EXPECT_EQ(CodeOf("É=x"), "é=");
    EXPECT_EQ(CommandOf("É=x"), "x");
}

}  // namespace
}  // namespace orbilo::test
