// The Add To List form: boxes 0 "Add To List" and 1 "Open" beside the strip. Created once at
// start-up and only shown and hidden afterwards; the main window's rules decide its frames,
// size and place, and BrowseBox's rules decide everything in it.
#pragma once

#include <array>

#include "dialogs/BoxForm.h"
#include "dialogs/BrowseBox.h"
#include "dialogs/BrowseFormView.h"
#include "dialogs/BrowseView.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orbilo {

class RowIcons;

class frmBrowse : public BoxForm, public BrowseView, public BrowseFormView {
  public:
    // The rules are only called once the user acts, so they may be made after the form.
    explicit frmBrowse(BrowseBox& logic, QWidget* parent = nullptr);

    // How the box asks for the keyboard when the user presses the mouse in it: shown, it leaves
    // the keyboard with the strip, and without a window manager nothing else would hand it over.
    void SetKeyboardTaker(std::function<void(QWindow*)> take) { m_takeKeyboard = std::move(take); }

    // BrowseView
    void OpenBrowse(const BrowseLayout& layout) override;
    void ClearBrowseFields() override;
    void HideBrowse() override;
    BoxDecorations Decorations() const override;
    void MoveBrowse(int left, int top) override;

    // BrowseFormView
    void ShowDrives(const std::vector<std::string>& captions, int selected) override;
    void ShowFolders(const std::vector<FolderRow>& rows, int current) override;
    void ShowFiles(const std::vector<std::string>& names) override;
    void SetOption(int index) override;
    void SetFileListEnabled(bool enabled) override;
    void SetFindPathEnabled(bool enabled) override;
    void SetPathText(const std::string& text) override;
    void SetNameText(const std::string& text) override;
    void SetNameEnabled(bool enabled) override;
    void FocusName() override;
    void FocusPictureNo() override;
    void SetAddEnabled(bool enabled) override;
    void SetOpenEnabled(bool enabled) override;
    void ShowAddedInfo(const std::string& text) override;
    void HideAddedInfo() override;
    void StartPicking() override;
    void EndPicking() override;

    QGroupBox* FrameBrowseBack = nullptr;
    QComboBox* DriveWork = nullptr;
    QLabel* LabelDirWork = nullptr;
    QListWidget* DirWork = nullptr;
    QLabel* LabelAddSelect = nullptr;
    QListWidget* FileWork = nullptr;
    QGroupBox* FrameBrowseOption = nullptr;
    std::array<QRadioButton*, 3> OptionBrowse{};
    QGroupBox* FrameFindPath = nullptr;
    QPushButton* CommandFindPath = nullptr;
    QLabel* LabelFindPath = nullptr;
    QGroupBox* FrameAddPath = nullptr;
    QLineEdit* TextAddPath = nullptr;
    QGroupBox* FrameAddToList = nullptr;
    QLineEdit* TextAddName = nullptr;
    QPushButton* CommandAddOK = nullptr;
    QLabel* LabelAddOK = nullptr;
    QFrame* FrameSelect = nullptr;
    QPushButton* CommandSelectOK = nullptr;
    QLabel* LabelSelectOK = nullptr;
    QFrame* FrameAddCancel = nullptr;
    QPushButton* CommandAddCancel = nullptr;
    QLabel* LabelAddCancel = nullptr;
    QLabel* FrameAddedInfo = nullptr;
    QWidget* PictureNo = nullptr;
    QTimer* TimerFindPath = nullptr;

  protected:
    void BuildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    BrowseBox& m_logic;
    RowIcons* m_folderIcons = nullptr;
    std::function<void(QWindow*)> m_takeKeyboard;
};

}  // namespace orbilo
