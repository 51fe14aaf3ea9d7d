// The help window "Help - Orbilo": the topic list or Help On Help, the picture area with its
// eleven frames (three of them working imitations of Orbilo's windows), the details frame with
// the page navigation, the user frame and the button row. It draws HelpWindow's model and
// forwards every event to it.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "window/HelpWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orbilo::help {

class frmHelp : public QWidget {
  public:
    // onExit ends the program; it is also what closing the window does.
    frmHelp(HelpWindow& logic, std::function<void()> onExit);

    // Loads the user picture and its caption; both keep their designed content when it fails.
    void LoadUserPicture(const std::string& file, const std::string& caption);
    void Render();
    // Brings the window to the front with the keyboard (another start asked for it).
    void BringForward();

    QWidget* PictureMain = nullptr;
    QGroupBox* FrameTopic = nullptr;
    std::array<QRadioButton*, 13> OptionTopic{};
    QGroupBox* FrameHelp = nullptr;
    std::array<QLabel*, 10> LabelHelp{};
    std::array<QLabel*, 2> LabelParent{};
    std::array<QGroupBox*, 11> FrameIntro{};
    QGroupBox* FrameInfo = nullptr;
    QLabel* LabelInfo = nullptr;
    QWidget* FrameHide = nullptr;
    QPushButton* CommandHide = nullptr;
    QWidget* FrameRestart = nullptr;
    QPushButton* CommandRestart = nullptr;
    QWidget* FrameGo = nullptr;
    QPushButton* ImageGoBack = nullptr;
    QPushButton* ImageGoContinue = nullptr;
    QLabel* LabelGoBack = nullptr;
    QLabel* LabelContinue = nullptr;
    QGroupBox* FrameUser = nullptr;
    QLabel* ImageUser = nullptr;
    QPushButton* CommandTopic = nullptr;
    QPushButton* CommandActivate = nullptr;
    QPushButton* CommandExit = nullptr;

    // The imitated main window.
    QPushButton* CommandX = nullptr;
    QPushButton* CommandMin = nullptr;
    QLineEdit* TextMain = nullptr;
    QPushButton* CommandWeb = nullptr;
    std::array<QPushButton*, 7> CommandMenu{};
    QGroupBox* FrameWeb = nullptr;
    QLineEdit* TextWebUrl = nullptr;
    QLineEdit* TextWebName = nullptr;
    QPushButton* CommandAddWeb = nullptr;
    QGroupBox* FrameUrlAdded = nullptr;
    QGroupBox* FrameRun = nullptr;
    QPushButton* CommandRun1 = nullptr;
    QPushButton* CommandRun2 = nullptr;
    QGroupBox* FrameLaunchHelp = nullptr;
    QPushButton* CommandHelpHelp = nullptr;
    QPushButton* CommandHelpWeb = nullptr;
    QLabel* LabelHelpVersion = nullptr;
    QLabel* ImageHelp = nullptr;
    QGroupBox* FrameIntro10 = nullptr;

    // The topics' picture frames: frame 4's picture, frame 8's two sub-frames, frame 9's picture and labels.
    QLabel* ImageInFrame = nullptr;
    std::array<QGroupBox*, 2> FrameIntro8Sub{};
    QLabel* ImageDefault = nullptr;
    std::array<QLabel*, 2> LabelIntroMe{};
    QLabel* LabelIntro10 = nullptr;

    // The imitated Add To List box.
    std::array<QRadioButton*, 3> OptionBrowse{};
    QComboBox* DriveWork = nullptr;
    QListWidget* DirWork = nullptr;
    QListWidget* FileWork = nullptr;
    QLabel* LabelAddSelect = nullptr;
    QGroupBox* FrameAddPath = nullptr;
    QLineEdit* TextAddPath = nullptr;
    QGroupBox* FrameAddToList = nullptr;
    QLineEdit* TextAddName = nullptr;
    QPushButton* CommandAddOK = nullptr;
    QGroupBox* FrameAddCancel = nullptr;
    QPushButton* CommandAddCancel = nullptr;
    QGroupBox* FrameAddedInfo = nullptr;
    QGroupBox* FrameFindPath = nullptr;
    QPushButton* CommandProgramPath = nullptr;

    // The imitated Open From List box: index 0 programs, 1 files.
    std::array<QGroupBox*, 2> FrameList{};
    std::array<QListWidget*, 2> ComboListName{};
    std::array<QListWidget*, 2> ComboListPath{};
    std::array<QPushButton*, 2> CommandListOpen{};
    std::array<QPushButton*, 2> CommandListRemove{};
    std::array<QPushButton*, 2> CommandListRename{};
    std::array<QGroupBox*, 2> FrameListRename{};
    std::array<QLineEdit*, 2> TextListRename{};
    std::array<QPushButton*, 2> CommandListRenameOK{};
    std::array<QPushButton*, 2> CommandListRenameCancel{};
    QGroupBox* FrameOpenInfo = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLeftColumn();
    void BuildDetails();
    void BuildMainDemo(QGroupBox* frame);
    void BuildAddToList(QGroupBox* frame);
    void BuildOpenFromList(QGroupBox* frame);
    void BuildTopicFrames();
    // Runs a logic call, then redraws and applies the focus it asked for.
    void Act(const std::function<void()>& call);
    void ApplyFocus();
    void RenderMainDemo();
    void RenderAddToList();
    void RenderOpenFromList();

    HelpWindow& m_logic;
    std::function<void()> m_onExit;
    bool m_rendering = false;
    bool m_userPictureSet = false;
};

}  // namespace orbilo::help
