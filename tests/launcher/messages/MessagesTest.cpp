// What the dialog's answers do: the name prompt, ending the program, the answer handed back, the
// keep-on-top timer, the help question, Remember My Computer and the bug report's mail.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MessagesFixture.h"
#include "format/MakerInfo.h"

namespace orbilo::test {
namespace {

using MessagesTest = MessagesFixture;

// Checks what Messages does around each dialog: the user's name in title and head, the name
// prompt's saving, the end flag, the answer handed back, suspending and resuming the floating
// timer, the Remember My Computer callback and the bug report's mail link. Each test queues
// replies with AnswerOk, AnswerCancel or replies.push_back, in the order the dialogs will appear,
// then calls Show, ShowPlain or ReportBug. It then inspects ui.views, ctx, the store, the shell
// and the floating recorder. Several tests make a second call to prove that nothing from one
// message, such as plain text, a pending callback or a mail, carries over to the next.
TEST_F(MessagesTest, TitleAndHeadAddressTheUserByName) {
    const struct {
        const char* nickName;
        const char* title;
        const char* head;
    } cases[] = {
        {"", "myMessage", "myFriend"},
        {"myFriend", "myMessage", "myFriend"},
        {"Ann", "Message For - Ann", "Ann"},
    };
    // An empty name and "myFriend" both give the default title "myMessage" and head "myFriend".
    // Any other name gives the title "Message For - " plus the name, and the name as the head,
    // e.g. "Ann" gives "Message For - Ann".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickName);
        ui.views.clear();
        // The name is set straight in the context; the store is not involved in choosing the title
        // or head.
        ctx.user.NickName = c.nickName;
        messages.Show(MessageId::MessageEmptyList);
        ASSERT_EQ(ui.views.size(), 1u);
        EXPECT_EQ(ui.views[0].title, c.title);
        EXPECT_EQ(ui.views[0].head, c.head);
    }
}

TEST_F(MessagesTest, ButtonKindDecidesCaptionsAndEnabledButtons) {
    // One message of each button kind the program shows: a plain text (OK), the name prompt
    // (Cancel), the help question and the bug report (Yes and No).
    const struct {
        const char* kind;
        // Each kind is reached through a different entry point (ShowPlain, Show or ReportBug), so
        // each case carries its own call.
        std::function<void()> show;
        const char* ok;
        const char* cancel;
        bool okEnabled;
        bool cancelEnabled;
        bool nameInput;
    } cases[] = {
        {"OK", [this] { messages.ShowPlain("Line one\r\nLine two"); }, "OK", "Cancel", true, false, false},
        {"Cancel", [this] { messages.Show(MessageId::MessageGetUserName); }, "OK", "Cancel", false, true,
         true},
        {"YesNo, help", [this] { messages.Show(MessageId::MessageHelpShow); }, "Yes", "No", true, true,
         false},
        {"YesNo, bug report", [this] { messages.ReportBug("ProgFolderCreatePub"); }, "Yes", "No", true, true,
         false},
    };
    // An OK-only dialog still has the caption "Cancel" on its disabled button; only the name
    // prompt shows the name box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ui.views.clear();
        // Cancel is queued for every case. For the name prompt this saves "myFriend", and for the
        // bug report it avoids opening a mail link.
        ui.AnswerCancel();
        c.show();
        ASSERT_EQ(ui.views.size(), 1u);
        const MessageView& view = ui.views[0];
        EXPECT_EQ(view.okCaption, c.ok);
        EXPECT_EQ(view.cancelCaption, c.cancel);
        EXPECT_EQ(view.okEnabled, c.okEnabled);
        EXPECT_EQ(view.cancelEnabled, c.cancelEnabled);
        EXPECT_EQ(view.nameInput, c.nameInput);
    }
}

// ShowPlain shows text that the caller supplies, under the user's name as the head. It does not
// end the program unless it is given a PlainEnding, as the later tests do.
TEST_F(MessagesTest, PlainMessageShowsTheCallersTextWithOkAlone) {
    ctx.user.NickName = "Ann";
    EXPECT_EQ(messages.ShowPlain("A shortcut for Orbilo has been placed on your Desktop."),
              MessageAnswer::Ok);
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_EQ(ui.views[0].head, "Ann");
    EXPECT_EQ(ui.views[0].text, "A shortcut for Orbilo has been placed on your Desktop.");
    EXPECT_TRUE(ui.views[0].okEnabled);
    EXPECT_FALSE(ui.views[0].cancelEnabled);
    EXPECT_FALSE(messages.EndRequested());

    // The text is used up: the next message shows its own.
    messages.Show(MessageId::MessageDriveNotReady);
    // The second dialog shows the catalogue text of DriveNotReady, so the plain text was cleared
    // once it had been shown.
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[1].text, "The Drive you are trying to select is not ready.");
}

// AnswerOk("Ann") carries the typed name in the reply. Show then sets ctx.user.NickName and saves
// it under the key that StoredNickName reads.
TEST_F(MessagesTest, NamePromptOkKeepsAndSavesTheTypedName) {
    ui.AnswerOk("Ann");
    EXPECT_EQ(messages.Show(MessageId::MessageGetUserName), MessageAnswer::Ok);
    EXPECT_EQ(ctx.user.NickName, "Ann");
    EXPECT_EQ(StoredNickName(), "Ann");
    EXPECT_FALSE(messages.EndRequested());

    // The next message addresses Ann, with nothing left of the prompt.
    messages.Show(MessageId::MessageEmptyList);
    // The second dialog has no name box, has OK enabled and is addressed to the new name. The
    // prompt's settings did not linger, and the stored name was not overwritten.
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[1].head, "Ann");
    EXPECT_EQ(ui.views[1].title, "Message For - Ann");
    EXPECT_FALSE(ui.views[1].nameInput);
    EXPECT_TRUE(ui.views[1].okEnabled);
    EXPECT_EQ(StoredNickName(), "Ann");
}

TEST_F(MessagesTest, NamePromptWithoutANameSavesMyFriend) {
    // Cancel, closing the dialog and Enter in the empty box all answer Cancel; an OK that somehow
    // carries no name counts the same.
    const std::vector<MessageReply> answers = {{MessageAnswer::Cancel, ""}, {MessageAnswer::Ok, ""}};
    // Name and store are reset before each answer, so each answer is checked alone. Show still
    // returns the dialog's own answer even though the saved name falls back to "myFriend".
    for (const MessageReply& answer : answers) {
        ctx.user.NickName.clear();
        // Clearing the store makes StoredNickName prove that this answer wrote the value.
        store.values.clear();
        ui.replies.push_back(answer);
        EXPECT_EQ(messages.Show(MessageId::MessageGetUserName), answer.answer);
        EXPECT_EQ(ctx.user.NickName, "myFriend");
        EXPECT_EQ(StoredNickName(), "myFriend");
    }
    EXPECT_FALSE(messages.EndRequested());
}

// FailOn("SaveSetting") makes the store's save fail. The name still holds in the context for this
// run and nothing is stored, but the failure neither ends the program nor stops the prompt.
TEST_F(MessagesTest, NameThatCannotBeSavedStillHoldsForThisRun) {
    store.FailOn("SaveSetting");
    ui.AnswerOk("Ann");
    messages.Show(MessageId::MessageGetUserName);
    EXPECT_EQ(ctx.user.NickName, "Ann");
    EXPECT_EQ(StoredNickName(), std::nullopt);
    EXPECT_FALSE(messages.EndRequested());
}

// Ok with the input "Bob" answers the empty-list message and Cancel answers the help question.
// Input that arrives with any message other than the prompt is ignored, and nothing is written to
// the store.
TEST_F(MessagesTest, OtherMessagesNeverWriteTheName) {
    ctx.user.NickName = "Ann";
    ui.AnswerOk("Bob");
    ui.AnswerCancel();
    messages.Show(MessageId::MessageEmptyList);
    messages.Show(MessageId::MessageHelpShow);
    EXPECT_EQ(ctx.user.NickName, "Ann");
    EXPECT_EQ(StoredNickName(), std::nullopt);
}

// A fresh Messages for each answer, because an ended one would already report true. The check then
// shows that both Ok and Cancel end the program.
TEST_F(MessagesTest, StartupMessageEndsTheProgramHoweverItIsClosed) {
    for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        Messages fresh = FreshMessages();
        ui.replies.push_back({answer, ""});
        EXPECT_EQ(fresh.Show(MessageId::MessageMediaCDRom), answer);
        EXPECT_TRUE(fresh.EndRequested());
    }
}

// PlainEnding::EndProgram gives a plain message the same ending as a startup message. Its dialog
// still shows OK alone.
TEST_F(MessagesTest, PlainMessageMarkedToEndTheProgramEndsIt) {
    // The sibling-version notice is a plain message after which the program ends.
    for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        Messages fresh = FreshMessages();
        ui.replies.push_back({answer, ""});
        fresh.ShowPlain("notice", PlainEnding::EndProgram);
        EXPECT_TRUE(fresh.EndRequested());
    }
    // Views were not cleared between the two runs, so both dialogs are recorded; the first one
    // stands for both.
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[0].text, "notice");
    EXPECT_TRUE(ui.views[0].okEnabled);
    EXPECT_FALSE(ui.views[0].cancelEnabled);
}

// A startup message still addresses the user by name and still sets the end flag, even though no
// reply was queued.
TEST_F(MessagesTest, StartupMessageEndsTheProgramEvenAfterTheNameWasRead) {
    ctx.user.NickName = "Ann";
    messages.Show(MessageId::MessageMediaCreateError);
    ASSERT_EQ(ui.views.size(), 1u);
    EXPECT_EQ(ui.views[0].head, "Ann");
    EXPECT_TRUE(messages.EndRequested());
}

// Replies are used in order: Ok answers the first-start notice and Cancel answers RunGuruError.
// Show returns each, and neither message ends the program.
TEST_F(MessagesTest, InformingMessagesLetTheProgramGoOn) {
    ui.AnswerOk();
    ui.AnswerCancel();
    EXPECT_EQ(messages.Show(MessageId::MessageFisrtStart), MessageAnswer::Ok);
    EXPECT_EQ(messages.Show(MessageId::MessageRunGuruError), MessageAnswer::Cancel);
    EXPECT_EQ(ui.views.size(), 2u);
    EXPECT_FALSE(messages.EndRequested());
}

// Yes returns Ok and No returns Cancel. Neither makes the shell run or open anything; acting on
// the answer is left to the caller.
TEST_F(MessagesTest, HelpQuestionYesAsksForTheWebSiteAndNoDoesNot) {
    // The caller opens the web site on Ok; the messages open nothing themselves.
    ui.AnswerOk();
    EXPECT_EQ(messages.Show(MessageId::MessageHelpShow), MessageAnswer::Ok);

    ui.AnswerCancel();
    EXPECT_EQ(messages.Show(MessageId::MessageHelpShow), MessageAnswer::Cancel);
    EXPECT_TRUE(shell.ran.empty());
    EXPECT_TRUE(shell.openedLinks.empty());
    EXPECT_FALSE(messages.EndRequested());
}

// onShow copies the floating recorder's calls at the moment the dialog appears. The exact vector
// {"Suspend"} therefore proves the timer was suspended before showing and nothing else was called
// first. timerOnTop being true after the dialog closes proves it was resumed, for Ok and for
// Cancel alike.
TEST_F(MessagesTest, DialogSuspendsFloatingWhileShownAndResumesItWhenAlwaysOnTop) {
    messages.AttachFloating(&floating);
    floating.timerOnTop = true;
    ctx.options.AlwaysOnTop = true;
    std::vector<std::string> callsWhileShown;
    ui.onShow = [&](const MessageView&) { callsWhileShown = floating.calls; };
    for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        // Calls are cleared each round so that the second answer is checked on its own.
        floating.calls.clear();
        ui.replies.push_back({answer, ""});
        messages.Show(MessageId::MessageEmptyList);
        EXPECT_EQ(callsWhileShown, std::vector<std::string>{"Suspend"});
        EXPECT_TRUE(floating.timerOnTop);
    }
}

// Without AlwaysOnTop the dialog never suspends the timer and leaves it off after closing.
TEST_F(MessagesTest, FloatingStaysOffWithoutAlwaysOnTop) {
    messages.AttachFloating(&floating);
    ctx.options.AlwaysOnTop = false;
    messages.Show(MessageId::MessageEmptyList);
    EXPECT_EQ(std::count(floating.calls.begin(), floating.calls.end(), "Suspend"), 0);
    EXPECT_FALSE(floating.timerOnTop);
}

// With a box open (OpenMenuIndex set), neither message touches the floating timer, even with
// AlwaysOnTop set. No call is recorded and timerOnTop stays false.
TEST_F(MessagesTest, MessageOverAnOpenBoxLeavesFloatingToTheBox) {
    messages.AttachFloating(&floating);
    ctx.options.AlwaysOnTop = true;
    ctx.window.OpenMenuIndex = Box::OpenFromList;
    ui.AnswerOk();
    ui.AnswerCancel();
    messages.Show(MessageId::MessagePathAlreadyListed);
    messages.Show(MessageId::MessageNameAlreadyListed);
    EXPECT_TRUE(floating.calls.empty());
    EXPECT_FALSE(floating.timerOnTop);
}

// With PlainEnding::EnableRemember, the enabler runs once each time its dialog closes, whatever
// the answer, so two dialogs give 2.
TEST_F(MessagesTest, RememberMyComputerBecomesUsableOnceTheRefusalIsClosed) {
    int enabled = 0;
    messages.SetRememberEnabler([&] { ++enabled; });
    for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        ui.replies.push_back({answer, ""});
        messages.ShowPlain("refused", PlainEnding::EnableRemember);
    }
    EXPECT_EQ(enabled, 2);

    // Nothing stays pending for later, unrelated messages.
    messages.Show(MessageId::MessageEmptyList);
    messages.ShowPlain("unrelated");
    EXPECT_EQ(enabled, 2);
    EXPECT_FALSE(messages.EndRequested());
}

// On Yes, one mailto link is opened through the shell. The subject is fixed and the body is the
// tag line, and the exact string shows the spaces are left as they are. No second dialog appears.
TEST_F(MessagesTest, BugReportYesMailsTheTagToTheMaker) {
    ui.AnswerOk();
    messages.ReportBug("ProgFolderCreatePub");
    ASSERT_EQ(shell.openedLinks.size(), 1u);
    EXPECT_EQ(shell.openedLinks[0], std::string("mailto:") + kBugReportAddress +
                                        "?subject=Orbilo - Found Bug&body=Bug-Orbilo-ProgFolderCreatePub");
    EXPECT_EQ(ui.views.size(), 1u);
    EXPECT_FALSE(messages.EndRequested());

    // The report is over once mailed: OK to the next message mails nothing more.
    messages.Show(MessageId::MessageEmptyList);
    // The next message adds a view but no link, so the report does not stay armed after it was
    // mailed.
    EXPECT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(shell.openedLinks.size(), 1u);
}

// After Yes the timer is suspended for the question but not resumed, even with AlwaysOnTop,
// leaving it to whatever comes next.
TEST_F(MessagesTest, BugReportYesLeavesFloatingForTheNextMessageOrBox) {
    messages.AttachFloating(&floating);
    floating.timerOnTop = true;
    ctx.options.AlwaysOnTop = true;
    ui.AnswerOk();
    messages.ReportBug("ProgFileExistPub");
    EXPECT_EQ(floating.calls, std::vector<std::string>{"Suspend"});
}

// FailOn("OpenLink") makes the mail fail. The second queued Ok answers the error dialog that
// follows, which shows the ProgramStartError text and does not end the program.
TEST_F(MessagesTest, BugReportMailFailureIsReported) {
    shell.FailOn("OpenLink");
    ui.AnswerOk();
    ui.AnswerOk();
    messages.ReportBug("MediaSettingGet");
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[1].text, "There was some error. Could not start the required program.");
    EXPECT_EQ(ui.views[1].okCaption, "OK");
    EXPECT_FALSE(messages.EndRequested());
}

// No (Cancel) opens no link and shows no further dialog, and a later OK does not send the report
// either.
TEST_F(MessagesTest, BugReportNoSendsNothing) {
    ui.AnswerCancel();
    messages.ReportBug("ProgFolderCreatePub");
    EXPECT_TRUE(shell.openedLinks.empty());
    EXPECT_EQ(ui.views.size(), 1u);
    EXPECT_FALSE(messages.EndRequested());

    // Neither does OK to the next message.
    messages.Show(MessageId::MessageEmptyList);
    EXPECT_TRUE(shell.openedLinks.empty());
}

}  // namespace
}  // namespace orbilo::test
