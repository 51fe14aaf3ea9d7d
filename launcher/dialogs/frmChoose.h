// The list form: boxes 2 Open From List, 3 Run, 4 Preferences, 5 Help and 6 Code List beside
// the strip. Created once at start-up and only shown and hidden afterwards; the main window's
// rules decide which frames show, the form's size and its place.
#pragma once

#include <array>

#include "core/AppIdentity.h"
#include "core/SiblingState.h"
#include "core/UserSettings.h"
#include "dialogs/BoxForm.h"
#include "dialogs/ChooseView.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orbilo {

class frmChoose : public BoxForm, public ChooseView {
  public:
    frmChoose(const AppIdentity& app, const SiblingState& siblings, const UserSettings& user,
              std::function<void()> onCancel, QWidget* parent = nullptr);

    void OpenChoose(const ChooseLayout& layout) override;
    void HideChoose() override;
    BoxDecorations Decorations() const override;
    void MoveChoose(int left, int top) override;
    void PrepareListBox() override;
    void PrepareOptionsBox(bool startWithWindows, bool alwaysOnTop, bool showAddUrlBoxAtStart,
                           bool shortcutEnabled) override;
    void ShowHelpPicture(int index) override;

    QFrame* FrameChooseBack = nullptr;
    // FrameProgList, FrameFileList, FrameFoldList, FrameWebList
    std::array<QGroupBox*, 4> GroupFrames{};
    QGroupBox* FrameRun = nullptr;
    QGroupBox* FrameOptions = nullptr;
    QGroupBox* FrameHelp = nullptr;
    QLabel* ImageHelp = nullptr;
    QGroupBox* FrameCommand = nullptr;
    QFrame* FrameCancel = nullptr;
    QPushButton* CommandListCancel = nullptr;
    QLabel* LabelCancel = nullptr;
    QGroupBox* FrameUser = nullptr;
    QLabel* ImageUser = nullptr;
};

}  // namespace orbilo
