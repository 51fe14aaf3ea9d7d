// The help program's message dialog: the head line, the text, and the picture buttons OK and
// Cancel with their caption labels. Modal; returns when OK is pressed or the dialog is closed.
#pragma once

#include <QDialog>

#include "startup/HelpMessages.h"

class QLabel;
class QPushButton;

namespace orbilo::help {

class frmHelpMessage : public QDialog, public HelpMessageUi {
  public:
    explicit frmHelpMessage(QWidget* parent = nullptr);
    void ShowModal(const HelpMessageView& view) override;

    QLabel* LabelHead = nullptr;
    QLabel* LabelText = nullptr;
    QPushButton* ImageOK = nullptr;
    QPushButton* ImageCancel = nullptr;
    QLabel* LabelOK = nullptr;
    QLabel* LabelCancel = nullptr;
};

}  // namespace orbilo::help
