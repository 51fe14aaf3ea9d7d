/*
 * Implements HelpMessageUi as a modal Qt dialog. The constructor builds the layout once: a bold
 * head line, a word-wrapped plain-text body, and a row of two picture buttons, each above its
 * caption label. ShowModal then overwrites every text, caption and enabled state from the
 * HelpMessageView it is given, and blocks in exec until OK accepts or Cancel or closing rejects.
 * ShowModal returns nothing, so a caller cannot tell from it which button ended the dialog.
 */
#include "startup/frmHelpMessage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "startup/HelpPictures.h"

namespace orbilo::help {

frmHelpMessage::frmHelpMessage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMessage"));
    setModal(true);
    QFont font = this->font();
    font.setPointSize(9);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    LabelHead = new QLabel(this);
    LabelHead->setObjectName(QStringLiteral("LabelHead"));
    QFont headFont = font;
    headFont.setBold(true);
    headFont.setPointSize(11);
    LabelHead->setFont(headFont);
    LabelText = new QLabel(this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setWordWrap(true);
    // Plain text keeps catalogue messages from being read as rich-text markup; the selectable flag
    // only lets the user copy them.
    LabelText->setTextFormat(Qt::PlainText);
    LabelText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LabelHead);
    layout->addWidget(LabelText, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The pointers are taken by reference so each call fills the dialog's own members; setBuddy
    // ties the caption to its button, so a mnemonic in the caption moves focus to the button.
    const auto pictureButton = [this, buttons](QPushButton*& button, QLabel*& label, const char* name,
                                               const char* labelName) {
        auto* column = new QVBoxLayout;
        button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(72, 28);
        button->setStyleSheet(NavButtonStyle(kPictureOkUp, kPictureOkDown, kPictureOkDisabled));
        label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setAlignment(Qt::AlignCenter);
        label->setBuddy(button);
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addWidget(label);
        buttons->addLayout(column);
    };
    pictureButton(ImageOK, LabelOK, "ImageOK", "LabelOK");
    pictureButton(ImageCancel, LabelCancel, "ImageCancel", "LabelCancel");
    layout->addLayout(buttons);
    connect(ImageOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ImageCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmHelpMessage::ShowModal(const HelpMessageView& view) {
    setWindowTitle(QString::fromStdString(view.title));
    LabelHead->setText(QString::fromStdString(view.head));
    LabelText->setText(QString::fromStdString(view.text));
    LabelOK->setText(QString::fromStdString(view.okCaption));
    LabelCancel->setText(QString::fromStdString(view.cancelCaption));
    ImageOK->setAccessibleName(QString::fromStdString(view.okCaption));
    ImageCancel->setAccessibleName(QString::fromStdString(view.cancelCaption));
    ImageOK->setEnabled(view.okEnabled);
    ImageCancel->setEnabled(view.cancelEnabled);
    // Wide enough for the longest line on a small screen, no wider than it.
    int width = 460;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() - 40);
    // The body keeps 40 pixels less than the dialog width: a 1280-pixel screen gives 460 and 420,
    // a 400-pixel screen gives 360 and 320. adjustSize then refits the dialog to the new texts.
    LabelText->setMinimumWidth(width - 40);
    adjustSize();
    ImageOK->setFocus();
    exec();
}

}  // namespace orbilo::help
