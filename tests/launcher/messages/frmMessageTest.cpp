// The message dialog's wiring: what it shows for a view, the name box's keys, and which answer
// each way of closing it gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>

#include "messages/frmMessage.h"

namespace orbilo {
namespace {

// Drives the real Qt dialog frmMessage. Fill copies a MessageView into the title, the labels, the
// two buttons and the name box; open() shows it modally; Reply() gives the answer and any typed
// name after it closes. Tests press buttons and keys through QTest and check visibility, result()
// and Reply(). The name box takes letters only, typed or pasted, and OK is enabled only while the
// box holds text. A separate test checks that very long titles, heads and texts keep the dialog
// and both buttons inside the screen's free area.
MessageView NamePrompt() {
    MessageView view;
    view.title = "myMessage";
    view.head = "Your Name Please";
    // CR-LF breaks as the catalogue uses them. okEnabled stays at its default so that the dialog
    // starts with OK disabled.
    view.text = "Thank you.\r\n\r\nUse only alphabets please.";
    view.okCaption = "OK";
    view.cancelCaption = "Cancel";
    view.cancelEnabled = true;
    view.nameInput = true;
    return view;
}

// A Yes/No bug-report question. Its indented line and CR-LF breaks test how the text is turned
// into label lines.
MessageView Question() {
    MessageView view;
    view.title = "Message For - Ann";
    view.head = "Ann";
    view.text = "There was some error.\r\n    Bug-Orbilo-X\r\n\r\nDo you want to report this bug now?";
    view.okCaption = "Yes";
    view.cancelCaption = "No";
    view.okEnabled = true;
    view.cancelEnabled = true;
    return view;
}

// One dialog is reused across Open calls within a test, so refilling must reset whatever an
// earlier view or answer left behind.
class FrmMessageTest : public ::testing::Test {
  protected:
    // Fill must come before open(). An ASSERT failure here only returns from this helper, and
    // gtest then still runs the rest of the calling test.
    void Open(const MessageView& view) {
        dialog.Fill(view);
        dialog.open();
        ASSERT_TRUE(dialog.isVisible());
    }

    frmMessage dialog;
};

// findChild looks children up by objectName. Pointer equality proves that each public member is
// the child carrying that name, and the dialog is modal.
TEST_F(FrmMessageTest, ControlsCarryTheirNames) {
    EXPECT_EQ(dialog.findChild<QLabel*>("LabelHead"), dialog.LabelHead);
    EXPECT_EQ(dialog.findChild<QLabel*>("LabelMessage"), dialog.LabelMessage);
    EXPECT_EQ(dialog.findChild<QPushButton*>("CommandOK"), dialog.CommandOK);
    EXPECT_EQ(dialog.findChild<QLabel*>("LabelOK"), dialog.LabelOK);
    EXPECT_EQ(dialog.findChild<QPushButton*>("CommandCancel"), dialog.CommandCancel);
    EXPECT_EQ(dialog.findChild<QLabel*>("LabelCancel"), dialog.LabelCancel);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("TextInput0"), dialog.TextInput0);
    EXPECT_TRUE(dialog.isModal());
}

// Each CR-LF in the view becomes "\n" in the label, and the four-space indent is kept. The name
// box is hidden for a view without nameInput.
TEST_F(FrmMessageTest, ShowsTitleHeadTextAndCaptionsOfTheView) {
    Open(Question());
    EXPECT_EQ(dialog.windowTitle(), "Message For - Ann");
    EXPECT_EQ(dialog.LabelHead->text(), "Ann");
    EXPECT_EQ(dialog.LabelMessage->text(),
              "There was some error.\n    Bug-Orbilo-X\n\nDo you want to report this bug now?");
    EXPECT_EQ(dialog.LabelOK->text(), "Yes");
    EXPECT_EQ(dialog.LabelCancel->text(), "No");
    EXPECT_TRUE(dialog.CommandOK->isEnabled());
    EXPECT_TRUE(dialog.CommandCancel->isEnabled());
    EXPECT_TRUE(dialog.TextInput0->isHidden());
}

// PlainText keeps "<b>" from being rendered, so the head shows the tags as typed.
TEST_F(FrmMessageTest, MarkupInAMessageIsShownAsTyped) {
    MessageView view = Question();
    view.head = "<b>Ann</b>";
    Open(view);
    EXPECT_EQ(dialog.LabelHead->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog.LabelMessage->textFormat(), Qt::PlainText);
}

// cancelEnabled false disables the Cancel button, but its label still shows the view's caption.
TEST_F(FrmMessageTest, InformingMessageEnablesOkAlone) {
    MessageView view = Question();
    view.okCaption = "OK";
    view.cancelCaption = "Cancel";
    view.cancelEnabled = false;
    Open(view);
    EXPECT_TRUE(dialog.CommandOK->isEnabled());
    EXPECT_FALSE(dialog.CommandCancel->isEnabled());
    EXPECT_EQ(dialog.LabelOK->text(), "OK");
    EXPECT_EQ(dialog.LabelCancel->text(), "Cancel");
}

// OK accepts (Ok, Accepted) and Cancel rejects (Cancel, Rejected), and either one hides the
// dialog. Reopening the same dialog works.
TEST_F(FrmMessageTest, ButtonsAnswerOkAndCancel) {
    Open(Question());
    QTest::mouseClick(dialog.CommandOK, Qt::LeftButton);
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());

    Open(Question());
    QTest::mouseClick(dialog.CommandCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Cancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Escape and close() both answer Cancel, like the Cancel button.
TEST_F(FrmMessageTest, EscapeAndClosingTheWindowAnswerCancel) {
    Open(Question());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Cancel);

    Open(Question());
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Cancel);
}

// The box opens empty, so OK starts disabled while Cancel is available.
TEST_F(FrmMessageTest, NamePromptShowsTheNameBoxWithOkDisabled) {
    Open(NamePrompt());
    EXPECT_FALSE(dialog.TextInput0->isHidden());
    EXPECT_EQ(dialog.TextInput0->text(), "");
    EXPECT_FALSE(dialog.CommandOK->isEnabled());
    EXPECT_TRUE(dialog.CommandCancel->isEnabled());
    EXPECT_EQ(dialog.LabelHead->text(), "Your Name Please");
}

// In "Ann 2" the space and the digit are refused, leaving "Ann". Three Backspaces empty the box,
// and OK goes back to disabled.
TEST_F(FrmMessageTest, NameBoxTakesLettersOnlyAndEnablesOkWhileItHoldsAName) {
    Open(NamePrompt());
    QTest::keyClicks(dialog.TextInput0, "Ann 2");
    EXPECT_EQ(dialog.TextInput0->text(), "Ann");
    EXPECT_TRUE(dialog.CommandOK->isEnabled());

    for (int i = 0; i < 3; ++i) QTest::keyClick(dialog.TextInput0, Qt::Key_Backspace);
    EXPECT_EQ(dialog.TextInput0->text(), "");
    EXPECT_FALSE(dialog.CommandOK->isEnabled());
}

// "Bo b" is refused as a whole, by paste() and by Ctrl+V alike. The text stays "Ann" rather than
// becoming "AnnBob".
TEST_F(FrmMessageTest, NameBoxRefusesPastedNonLetters) {
    Open(NamePrompt());
    QTest::keyClicks(dialog.TextInput0, "Ann");
    QApplication::clipboard()->setText("Bo b");
    dialog.TextInput0->paste();
    EXPECT_EQ(dialog.TextInput0->text(), "Ann");
    QTest::keyClick(dialog.TextInput0, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.TextInput0->text(), "Ann");
}

// Return with a name gives Ok and the name. The keypad Enter in an empty box gives Cancel even
// though OK is disabled, and reopening leaves the box empty.
TEST_F(FrmMessageTest, EnterInTheNameBoxIsOkWithANameAndCancelWithout) {
    Open(NamePrompt());
    QTest::keyClicks(dialog.TextInput0, "Ann");
    QTest::keyClick(dialog.TextInput0, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Ok);
    EXPECT_EQ(dialog.Reply().input, "Ann");

    Open(NamePrompt());
    EXPECT_EQ(dialog.TextInput0->text(), "");
    QTest::keyClick(dialog.TextInput0, Qt::Key_Enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Cancel);
}

// Refilling with a Yes/No view enables OK as that view says and hides the box. Reply goes back to
// Cancel until the new dialog is answered.
TEST_F(FrmMessageTest, RefillingAfterTheNamePromptLeavesOkToTheView) {
    Open(NamePrompt());
    QTest::keyClicks(dialog.TextInput0, "Ann");
    QTest::keyClick(dialog.TextInput0, Qt::Key_Return);

    Open(Question());
    EXPECT_TRUE(dialog.CommandOK->isEnabled());
    EXPECT_TRUE(dialog.TextInput0->isHidden());
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Cancel);
}

// A pasted run of 40020 letters plus one typed 'z' makes 40021 characters, so the box cuts nothing
// off. Return answers Ok with the whole name; Key_Z without Shift types a lowercase z.
TEST_F(FrmMessageTest, ANameOfAnyLengthIsPastedAndTypedWholeAndAnswered) {
    Open(NamePrompt());
    const QString name(40020, QLatin1Char('n'));
    QApplication::clipboard()->setText(name);
    QTest::keyClick(dialog.TextInput0, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(dialog.TextInput0, Qt::Key_Z);
    ASSERT_EQ(dialog.TextInput0->text().size(), 40021);
    QTest::keyClick(dialog.TextInput0, Qt::Key_Return);
    EXPECT_EQ(dialog.Reply().answer, MessageAnswer::Ok);
    EXPECT_EQ(dialog.Reply().input, name.toStdString() + "z");
}

// A long name has no space to wrap at, and a long text has more lines than a screen holds:
// the dialog still fits the screen's free area, and OK and Cancel can be seen and pressed.
TEST(FrmMessageFit, LongTitlesHeadsAndTextsKeepTheDialogAndItsButtonsOnTheScreen) {
    // availableGeometry is the primary screen minus the areas the system reserves, so the dialog
    // has to fit there.
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    const std::string name(150, 'W');
    std::string manyLines;
    for (int i = 0; i < 400; ++i) manyLines += "Line " + std::to_string(i) + " of a long message.\r\n";
    MessageView longName = Question();
    longName.title = "Message For - " + name;
    longName.head = name;
    longName.text = "Thank you " + name + ", for using Orbilo.";
    MessageView longText = NamePrompt();
    longText.head = name;
    longText.text = manyLines;
    MessageView oneLongWord = Question();
    oneLongWord.text = std::string(40021, 'x');

    // Each view gets its own dialog, so sizes left by one view cannot help the next.
    for (const MessageView& view : {longName, longText, oneLongWord}) {
        frmMessage dialog;
        dialog.Fill(view);
        dialog.open();
        ASSERT_TRUE(dialog.isVisible());
        // frameGeometry includes the window frame, so the whole window, title bar included, has to
        // lie inside the free area.
        const QRect shown = dialog.frameGeometry();
        EXPECT_TRUE(available.contains(shown))
            << view.title << ": " << shown.width() << "x" << shown.height();
        for (QPushButton* button : {dialog.CommandOK, dialog.CommandCancel}) {
            // The button's rectangle in screen coordinates. It must lie inside both the free area
            // and the dialog's client area, so it can be seen and clicked.
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(button->isVisible()) << view.title;
            EXPECT_TRUE(available.contains(place)) << view.title;
            EXPECT_TRUE(dialog.geometry().contains(place)) << view.title;
        }
        // Nothing of the texts is cut off: no line is wider than its label, and without the
        // invisible break marks the texts are the view's own.
        for (QLabel* label : {dialog.LabelHead, dialog.LabelMessage}) {
            // A label narrower than its minimum size hint would cut its longest line. This holds
            // even for the 40021-character word and the 150-W name.
            EXPECT_LE(label->minimumSizeHint().width(), label->width()) << view.title;
        }
        QString head = dialog.LabelHead->text();
        // The dialog inserts U+200B break marks so unbroken text can wrap. With them removed, the
        // head must be the view's own, and accessibleName must carry it without the marks.
        EXPECT_EQ(head.remove(QChar(0x200B)).toStdString(), view.head);
        EXPECT_EQ(dialog.LabelHead->accessibleName().toStdString(), view.head);
        QString text = dialog.LabelMessage->text();
        // Removing the marks and turning each "\n" back into CR-LF must give back the view's text
        // exactly.
        EXPECT_EQ(
            text.remove(QChar(0x200B)).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString(),
            view.text);
        EXPECT_EQ(dialog.windowTitle().toStdString(), view.title);
        // Clicking Cancel must close the dialog, which proves the button can really be pressed at
        // this size.
        QTest::mouseClick(dialog.CommandCancel, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << view.title;
    }
}

}  // namespace
}  // namespace orbilo
