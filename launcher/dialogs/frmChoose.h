// The list form: boxes 2 Open From List, 3 Run, 4 Preferences, 5 Help and 6 Code List beside
// the strip. Created once at start-up and only shown and hidden afterwards; the main window's
// rules decide which frames show, the form's size and its place, and the boxes' own rules
// (OpenFromListBox, PreferencesBox, SuiteButtons) decide what their controls do.
#pragma once

#include <QAbstractListModel>
#include <QComboBox>
#include <array>
#include <cstdint>
#include <functional>

#include "core/AppIdentity.h"
#include "core/LaunchList.h"
#include "core/Location.h"
#include "core/SiblingState.h"
#include "core/UserSettings.h"
#include "dialogs/BoxForm.h"
#include "dialogs/ChooseView.h"
#include "dialogs/OpenFromListBox.h"
#include "dialogs/PreferencesBox.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orbilo {

// One column of a Launch List group, names or paths, as a list model read straight from the
// group: the two lists of a group are the group itself, never a copy of it.
class LaunchGroupModel : public QAbstractListModel {
  public:
    enum class Column { Names, Paths };
    LaunchGroupModel(const LaunchGroup& group, Column column, QObject* parent)
        : QAbstractListModel(parent), m_group(group), m_column(column) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The group changed: views read it again. Until the first call the model shows no rows and
    // reads nothing, since the list may still be loading on another thread when the form is built.
    void Reload();
    // The group changed since the views last read it.
    bool Stale() const { return m_group.Revision() != m_revision; }

  private:
    const LaunchGroup& m_group;
    Column m_column;
    std::uint64_t m_revision = 0;
    int m_rows = 0;
};

// A group's list, which reads the group again before it drops down when the group changed
// while the box was open.
class GroupList : public QComboBox {
  public:
    GroupList(std::function<void()> beforePopup, QWidget* parent)
        : QComboBox(parent), m_beforePopup(std::move(beforePopup)) {}
    void showPopup() override {
        m_beforePopup();
        QComboBox::showPopup();
    }

  private:
    std::function<void()> m_beforePopup;
};

// The rules behind the form's controls, built after the form.
struct ChooseLogic {
    OpenFromListBox& list;
    PreferencesBox& preferences;
    SuiteButtons& suite;
};

class frmChoose : public BoxForm, public ChooseView, public OpenFromListView, public PreferencesView {
  public:
    frmChoose(const AppIdentity& app, const Location& location, const SiblingState& siblings,
              const UserSettings& user, const LaunchList& launchList, ChooseLogic logic,
              std::function<void()> onCancel, QWidget* parent = nullptr);

    // ChooseView
    void OpenChoose(const ChooseLayout& layout) override;
    void HideChoose() override;
    BoxDecorations Decorations() const override;
    void MoveChoose(int left, int top) override;
    void PrepareListBox() override;
    void PrepareOptionsBox(bool startWithWindows, bool alwaysOnTop, bool showAddUrlBoxAtStart,
                           bool shortcutEnabled) override;
    void ShowHelpPicture(int index) override;

    // OpenFromListView
    void RefreshGroup(Group group) override;
    void SelectItem(Group group, int position) override;
    void EnableItemButtons(Group group, bool enabled) override;
    void ShowRenamePanel(Group group, bool shown) override;
    void ClearRenameText(Group group) override;
    void EnableRenameOk(Group group, bool enabled) override;

    // PreferencesView
    void SetOptionChecks(const OptionChecks& checks) override;
    void EnableOptionOk(bool enabled) override;
    void EnableShortcut(bool enabled) override;
    void EnableRemember(bool enabled) override;

    QFrame* FrameChooseBack = nullptr;
    // FrameProgList, FrameFileList, FrameFoldList, FrameWebList and their controls, by group.
    std::array<QGroupBox*, 4> GroupFrames{};
    struct GroupControls {
        GroupList* nameList = nullptr;  // ComboListGName
        GroupList* pathList = nullptr;  // ComboListGPath
        QPushButton* open = nullptr;    // CommandListGOpen
        QPushButton* remove = nullptr;  // CommandListGRemove
        QPushButton* rename = nullptr;  // CommandListGRename
        QFrame* renamePanel = nullptr;  // FrameListGRename
        QLineEdit* renameText = nullptr;
        QPushButton* renameOk = nullptr;
        QPushButton* renameCancel = nullptr;
        LaunchGroupModel* names = nullptr;
        LaunchGroupModel* paths = nullptr;
    };
    std::array<GroupControls, 4> Groups{};

    QGroupBox* FrameRun = nullptr;
    std::array<QPushButton*, 4> CommandRun{};
    std::array<QLabel*, 4> LabelRun{};

    QGroupBox* FrameOptions = nullptr;
    std::array<QCheckBox*, 3> CheckOptionMain{};
    QPushButton* CommandOptionRemember = nullptr;
    QPushButton* CommandOptionShortcut = nullptr;
    QPushButton* CommandOptionOK = nullptr;
    QPushButton* CommandOptionCancel = nullptr;

    QGroupBox* FrameHelp = nullptr;
    QLabel* ImageHelp = nullptr;
    QLabel* LabelHelpVersion = nullptr;
    QFrame* FrameHelpBut = nullptr;
    QPushButton* CommandHelpHelp = nullptr;
    QPushButton* CommandHelpWeb = nullptr;

    QGroupBox* FrameCommand = nullptr;
    QFrame* FrameCancel = nullptr;
    QPushButton* CommandListCancel = nullptr;
    QLabel* LabelCancel = nullptr;
    QGroupBox* FrameUser = nullptr;
    QLabel* ImageUser = nullptr;

  protected:
    void BuildControls() override;

  private:
    void BuildGroup(std::size_t g, const LaunchList& launchList);
    void BuildRun(const SiblingState& siblings);
    void BuildOptions(const Location& location);
    void BuildHelp(const AppIdentity& app);
    void BuildCodeList();
    void BuildUser(const UserSettings& user);
    QPushButton* PictureButton(QWidget* parent, const QString& objectName, const char* caption,
                               const FrameRect& place);
    OptionChecks Checks() const;
    GroupControls& Of(Group group) { return Groups[static_cast<std::size_t>(group)]; }

    // What the controls are made from; they outlive the form.
    const AppIdentity& m_app;
    const Location& m_location;
    const SiblingState& m_siblings;
    const UserSettings& m_user;
    const LaunchList& m_launchList;
    ChooseLogic m_logic;
};

}  // namespace orbilo
