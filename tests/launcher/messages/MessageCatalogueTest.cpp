// Every message of the catalogue, byte for byte, as the dialog shows it, and which of them end
// the program.
#include <set>
#include <string>
#include <vector>

#include "MessagesFixture.h"
#include "format/MakerInfo.h"

namespace orbilo::test {
namespace {

struct CatalogueCase {
    MessageId id;
    std::string text;
};

// Expected texts of the messages that show with OK alone and no name box. The ".bin" in them comes
// from the fixture's executableSuffix, not from the message itself;
// TheExecutableSuffixIsThePlatformsOwn relies on that. The list stops short of the name prompt,
// the help question and the first-start notice, because their buttons or texts differ and each has
// its own test below.
std::vector<CatalogueCase> InformingMessages() {
    // Copied into a std::string so that a literal followed by "+ host +" concatenates; two bare
    // char pointers cannot be added, so the initialisers below would not compile without this
    // copy.
    const std::string host = kWebSiteHost;
    return {
        {MessageId::MessageSmallScreen,
         "Screen resolution must be at least 1024x768 for Orbilo to run correctly. Since your screen "
         "resolution is smaller than that, Orbilo will will exit now."},
        {MessageId::MessageNeedSriptRuntime,
         "Your machine need Microsoft Scripting Runtime update to run this Program.\r\n"
         "\r\n"
         "Please download the installation package of the Program which includes all necessary files need to "
         "run it.\r\n"
         "\r\n"
         "Installation package is available at " +
             host + "."},
        {MessageId::MessageProgInSystem,
         "The Program will not run from inside System Folder. Please do the followings :\r\n"
         "\r\n"
         "1. Press OK to exit the Program.\r\n"
         "2. Copy Orbilo.bin to a different Folder outside System Folder.\r\n"
         "3. Delete Orbilo.bin from within System Folder.\r\n"
         "4. Run Orbilo.bin that you copied on step 2."},
        {MessageId::MessageMediaUnknown, "The Program encountered a problem and will exit now."},
        {MessageId::MessageMediaCDRom,
         "This Program runs from Removable Media, such as, Floppy or Flash Drive but not from CD/DVD-ROM.\r\n"
         "\r\n"
         "Program will exit now."},
        {MessageId::MessageMediaCreateError,
         "Program can not run.\r\n"
         "There was problem writing Data on the Media from which you are trying to run the Program."},
        {MessageId::MessageMyPathNotFound,
         "Did you rename Orbilo.bin or renamed or moved the folder that contains the program or any folder "
         "on "
         "the path?\r\n"
         "\r\n"
         "Are you trying to run the program with a Program Launcher without even using the program at least "
         "once?\r\n"
         "\r\n"
         "Whatever the problem is, to solve it you need to do the followings:\r\n"
         "\r\n"
         "     1. Rename back the file name to Orbilo.bin in renamed\r\n"
         "     2. Run the program at least once without using any Program Launcher."},
        {MessageId::MessageRunBachanError,
         "There was some error. Could not run Help.\r\n"
         "\r\n"
         "You can download Help from " +
             host + " if you do not have it. If you have it please report bug at web site."},
        {MessageId::MessageRunGaganError, "There was some error. Could not run Web Browser."},
        {MessageId::MessageRunGuruError, "There was some error. Could not run the Program."},
        {MessageId::MessageNameAlreadyListed,
         "The name you typed is listed name for another item in it's group.\r\n"
         "\r\n"
         "Two different items in the same group (Groups : Program, File, Folder and Web Site) can't be "
         "listed "
         "with same name. Type a different name please."},
        {MessageId::MessagePathAlreadyListed,
         "Selected item has already been included in the List. There is no need to add it again."},
        {MessageId::MessageFamilyProgram,
         "This is Korrin's Program.\r\n"
         "\r\n"
         "There is no need to add Korrin's program in the List. To run this program click on 'Korrin's' "
         "button, select program and click 'OK'."},
        {MessageId::MessageEmptyList,
         "Launch List is empty.\r\n"
         "\r\n"
         "To add Program, File, Folder or Web Site in your Launch List please click on 'Add To List' "
         "button."},
        {MessageId::MessageProgramExplorerError, "There was some error. Could not open the Folder."},
        {MessageId::MessageProgramRunError, "There was some error. Could not run the program."},
        {MessageId::MessageProgramStartError, "There was some error. Could not start the required program."},
        {MessageId::MessageDriveNotReady, "The Drive you are trying to select is not ready."},
        {MessageId::MessageExecutableNotFound, "Could not find the Executable Path. Reason undetermined."},
        {MessageId::MessagePanelOpenError, "There was some error. Could not open the settings panel."},
        {MessageId::MessageListFull,
         "This group of the List is full: it holds 32767 items, as many as a group can hold. Remove an item "
         "you "
         "no longer need, then add this one again."},
    };
}

// Opening of the first-start notice, up to where the sibling notice line goes. It ends with CR-LF
// CR-LF: the first ends the button list and the second leaves one empty line before the notice.
const char* const kFirstStartHead =
    "If you missed it, main program window is at the top left corner of your screen.\r\n"
    "You can drag it by clicking left mouse button on small spaces between the buttons or buttons and Text "
    "box. Buttons from left :\r\n"
    "\r\n"
    "    1. Show/Hide Add URL Box.            2. Show | Hide Add To List Box.\r\n"
    "    3. Show | Hide Open Box.                 4. Show | Hide Open From List Box.\r\n"
    "    5. Show | Hide Run (Korrin's) Box.   6. Show | Hide Preferences Box.\r\n"
    "    7. Show | Hide Help Box.                   8. Show | Hide Code List Box.\r\n"
    "    9. Mimimize Button.                           10. Exit Button.\r\n"
    "\r\n";
// Starts with two CR-LFs. When the notice line is present, they end it and leave one empty line
// before the closing sentences. When the notice is empty, they add two more empty lines to the one
// the head already leaves.
const char* const kFirstStartTail =
    "\r\n"
    "\r\n"
    "You will type Code and Command in the Text Box (blue part).\r\n"
    "For Code and Command please check Help.";

using MessageCatalogueTest = MessagesFixture;

// The head is "myFriend" because the fixture leaves NickName empty, which
// TitleAndHeadAddressTheUserByName shows gives the default head. Captions are checked as well as
// enabled state, because an OK-only dialog still carries "OK".
TEST_F(MessageCatalogueTest, EveryInformingMessageShowsItsExactTextWithOkAlone) {
    for (const CatalogueCase& expected : InformingMessages()) {
        // Names the failing id in the gtest output, since every case runs inside one test.
        SCOPED_TRACE(MessageIdName(expected.id));
        // Views are cleared for each id so that the size check counts only this Show and front()
        // is its dialog.
        ui.views.clear();
        messages.Show(expected.id);
        ASSERT_EQ(ui.views.size(), 1u);
        const MessageView& view = ui.views.front();
        EXPECT_EQ(view.text, expected.text);
        EXPECT_EQ(view.head, "myFriend");
        EXPECT_EQ(view.okCaption, "OK");
        EXPECT_TRUE(view.okEnabled);
        EXPECT_FALSE(view.cancelEnabled);
        EXPECT_FALSE(view.nameInput);
    }
}

// Switching the fixture's ".bin" to ".exe" shows that the suffix in the system-folder text is read
// from ctx.app when the message is shown, not fixed in the catalogue.
TEST_F(MessageCatalogueTest, TheExecutableSuffixIsThePlatformsOwn) {
    ctx.app.executableSuffix = ".exe";
    messages.Show(MessageId::MessageProgInSystem);
    ASSERT_EQ(ui.views.size(), 1u);
    // The search includes the preceding CR-LF and the words after the name. That ties the check to
    // step 2 and to the exact program name plus suffix.
    EXPECT_NE(ui.views[0].text.find("\r\n2. Copy Orbilo.exe to a different Folder"), std::string::npos);
}

// The name prompt replaces the user's name in the head with its own. It shows the name box and
// starts with OK disabled and Cancel enabled; the dialog then enables OK as letters are typed, as
// frmMessageTest shows. The text ends with the contact address after a signature line.
TEST_F(MessageCatalogueTest, NamePromptAsksWithItsOwnHeadAndOnlyCancelUntilANameIsTyped) {
    messages.Show(MessageId::MessageGetUserName);
    ASSERT_EQ(ui.views.size(), 1u);
    const MessageView& view = ui.views[0];
    // The first literal is wrapped in std::string so that "+ kContactAddress" appends rather than
    // adding two pointers.
    EXPECT_EQ(view.text,
              std::string("Thank you for trying Orbilo.\r\n"
                          "\r\n"
                          "If you want to be addressed by your name of choice then please enter that "
                          "name in the above box. Use only alphabets please.\r\n"
                          "\r\n"
                          "Orbilo will address you as **myFriend** if you do not enter a name.\r\n"
                          "\r\n"
                          "korrin\r\n") +
                  kContactAddress);
    // The prompt's own head stands in place of "myFriend" even though no name is set yet.
    EXPECT_EQ(view.head, "Your Name Please");
    EXPECT_TRUE(view.nameInput);
    EXPECT_FALSE(view.okEnabled);
    EXPECT_TRUE(view.cancelEnabled);
    EXPECT_EQ(view.okCaption, "OK");
    EXPECT_EQ(view.cancelCaption, "Cancel");
}

// A Yes/No question. The captions change to Yes and No, but the answers stay Ok and Cancel; both
// buttons are enabled.
TEST_F(MessageCatalogueTest, HelpDownloadQuestionIsAskedYesOrNo) {
    messages.Show(MessageId::MessageHelpShow);
    ASSERT_EQ(ui.views.size(), 1u);
    const MessageView& view = ui.views[0];
    // "OrbiloHelp.bin" matches the fixture's helpProgramName followed by its executableSuffix. The
    // web site host is spliced between the two step lists.
    EXPECT_EQ(view.text,
              "Could not find OrbiloHelp.bin. If you have it please do the followings :\r\n"
              "    1. Rename it back to original name if you renamed it.\r\n"
              "    2. Run it once by double clicking on the file name in Windows Explorer.\r\n"
              "    3. Restart Orbilo to set it up to work with Help.\r\n"
              "Once done, same button will show Help which is showing this message.\r\n"
              "\r\n"
              "Download Help from " +
                  std::string(kWebSiteHost) +
                  " if you do not have it. Do as follows :\r\n"
                  "    1. Make sure you do not rename the file while saving.\r\n"
                  "    2. Run Help after downloading to set it up to work with main program.\r\n"
                  "    3. Restart Orbilo to set it up to work with Help.\r\n"
                  "To download, make sure you are connected to internet.\r\n"
                  "\r\n"
                  "Do you want to download Help now?");
    EXPECT_EQ(view.head, "myFriend");
    EXPECT_EQ(view.okCaption, "Yes");
    EXPECT_EQ(view.cancelCaption, "No");
    EXPECT_TRUE(view.okEnabled);
    EXPECT_TRUE(view.cancelEnabled);
}

// Both dialogs are shown before any check, so the recorded views hold them in order: [0] for
// SiblingLast -1 and [1] for SiblingLast 0.
TEST_F(MessageCatalogueTest, FirstStartNoticeNamesTheHiddenButtonOnlyWithoutSiblings) {
    // In this test, -1 is the case without siblings, and it adds the sentence saying button #5 is
    // hidden.
    ctx.siblings.SiblingLast = -1;
    messages.Show(MessageId::MessageFisrtStart);
    // At 0 the notice line is empty, so the text is just the head followed by the tail.
    ctx.siblings.SiblingLast = 0;
    messages.Show(MessageId::MessageFisrtStart);
    ASSERT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[0].text,
              std::string(kFirstStartHead) +
                  "Since you don't have any more Korrin's program #5 button is not visible." +
                  kFirstStartTail);
    // With a sibling the notice line is empty: three empty lines stand between the button list and
    // the next sentence.
    EXPECT_EQ(ui.views[1].text, std::string(kFirstStartHead) + kFirstStartTail);
}

// ReportBug takes a tag. The text shows it as "Bug-", the program name, "-" and the tag, on its
// own line indented by four spaces. The question then uses Yes and No captions.
TEST_F(MessageCatalogueTest, BugReportNamesTheTagIndentedAndAsksYesOrNo) {
    messages.ReportBug("ProgFolderCreatePub");
    ASSERT_EQ(ui.views.size(), 1u);
    const MessageView& view = ui.views[0];
    // kBugReportAddress is followed by a space before the full stop, and the check is byte for
    // byte, so that space must stay.
    EXPECT_EQ(view.text, std::string("There was some error.\r\n"
                                     "It will be helpful if you please report it to ") +
                             kBugReportAddress +
                             " .\r\n"
                             "Just include the following message in your email :\r\n"
                             "    Bug-Orbilo-ProgFolderCreatePub\r\n"
                             "\r\n"
                             "Do you want to report this bug now?");
    EXPECT_EQ(view.head, "myFriend");
    EXPECT_EQ(view.okCaption, "Yes");
    EXPECT_EQ(view.cancelCaption, "No");
}

// Seven startup messages end the program whatever the answer; every other id lets it go on. Each
// id is tried with both Ok and Cancel. The loop also covers the name prompt, the help question and
// the first-start notice, which InformingMessages leaves out.
TEST_F(MessageCatalogueTest, StartupMessagesEndTheProgramAndTheOthersLetItGoOn) {
    // The ids whose dialog sets the end flag. An id missing from this set is expected to leave
    // EndRequested false.
    const std::set<MessageId> ending = {
        MessageId::MessageSmallScreen,    MessageId::MessageNeedSriptRuntime,
        MessageId::MessageProgInSystem,   MessageId::MessageMediaUnknown,
        MessageId::MessageMediaCDRom,     MessageId::MessageMediaCreateError,
        MessageId::MessageMyPathNotFound,
    };
    // Assumes MessageId runs without gaps from 0 up to MessageListFull. An id placed after
    // MessageListFull would never be reached here.
    for (int index = 0; index <= static_cast<int>(MessageId::MessageListFull); ++index) {
        const auto id = static_cast<MessageId>(index);
        for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
            SCOPED_TRACE(testing::Message()
                         << MessageIdName(id) << (answer == MessageAnswer::Ok ? " OK" : " Cancel"));
            // Each id and answer pair gets a Messages that has not ended, so EndRequested reflects
            // only this one Show.
            Messages fresh = FreshMessages();
            ui.views.clear();
            // Exactly one reply is queued for the one dialog. Show must return that reply's answer
            // unchanged for every kind of message, the Yes/No questions and the name prompt
            // included.
            ui.replies.push_back({answer, ""});
            EXPECT_EQ(fresh.Show(id), answer);
            // Every id shows exactly one dialog of its own.
            ASSERT_EQ(ui.views.size(), 1u);
            // Guards against an id that exists in the enum but has no text in the catalogue.
            EXPECT_FALSE(ui.views[0].text.empty());
            // count() is 0 or 1 on a std::set, so comparing it with 1 turns membership into the
            // expected bool.
            EXPECT_EQ(fresh.EndRequested(), ending.count(id) == 1);
        }
    }
}

}  // namespace
}  // namespace orbilo::test
