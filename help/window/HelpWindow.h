// The rules of the help window and its three working imitations. The form forwards each event
// to one call here and draws Model() afterwards; nothing here touches a widget.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/HelpState.h"
#include "services/FileSystem.h"
#include "startup/HelpMessages.h"
#include "startup/HelpStartup.h"
#include "topics/TopicPages.h"
#include "window/FolderListing.h"

namespace orbilo {
class FileSystem;
}

namespace orbilo::help {

// Picture faces of the imitation's buttons (ImageBut) and of Go Back / Continue.
inline constexpr int kFaceNormal = 4;
inline constexpr int kFacePressed = 1;
inline constexpr int kFaceDisabled = 2;
inline constexpr int kFaceLatched = 3;
inline constexpr int kFaceWebNormal = 6;
inline constexpr int kNavFaceNormal = 0;
inline constexpr int kNavFacePressed = 1;
inline constexpr int kNavFaceDisabled = 2;
// Go Back's left edge within FrameGo, at rest and while pressed.
inline constexpr int kGoBackLeftTwips = 120;
inline constexpr int kGoBackPressedLeftTwips = 60;

// Where the window is placed at load, in twips from the screen's top left corner: nearer the
// corner on a small screen.
struct WindowPlacement {
    int topTwips = 0;
    int leftTwips = 0;
    bool operator==(const WindowPlacement&) const = default;
};
WindowPlacement PlacementFor(int screenWidthTwips, int screenHeightTwips);

enum class FocusRequest { None, PictureMain, TextAddName, ProgRename, FileRename };

struct MainDemoModel {
    bool dressed = false;
    std::string versionText;
    std::array<std::string, 7> menuCaptions;
    int webFace = kFaceWebNormal;
    std::string textMain;
    std::string textWebUrl;
    std::string textWebName;
    bool webNameEnabled = false;
    bool addWebEnabled = false;
    bool frameWebVisible = false;
    bool frameUrlAddedVisible = false;
    bool frameRunVisible = false;
    bool frameLaunchHelpVisible = false;
    bool frameIntro10Visible = true;
    std::string labelIntro10;
    int helpPicture = 0;
};

struct BrowseModel {
    bool facesGiven = false;
    bool loaded = false;
    int option = 0;
    std::vector<BrowseVolume> drives;
    int drive = -1;
    std::string folder;
    std::vector<FolderRow> folders;
    int folderRow = -1;
    std::vector<std::string> files;
    int file = -1;
    bool fileListEnabled = true;
    bool programPathEnabled = true;
    std::string labelAddSelect;
    std::string addPathCaption;
    std::string textAddPath;
    std::string textAddName;
    bool nameEnabled = false;
    bool addOkEnabled = false;
    bool addedInfoVisible = false;
    bool noDropPointer = false;
};

struct ListGroupModel {
    bool buttonsEnabled = true;
    std::string renameText;
    bool renameOkEnabled = false;
    int renameFace = kFaceNormal;
};

struct OpenListModel {
    bool facesGiven = false;
    bool openInfoVisible = true;
    std::array<ListGroupModel, 2> groups;
};

struct WindowModel {
    std::string labelTopic;
    bool topicListShown = false;
    int selectedTopic = 0;
    std::string infoCaption;
    std::string infoText;
    int introFrame = 10;
    std::string introCaption;
    std::string introMeUpper;
    std::string introMeLower;
    NavigationView navigation;
    int backFace = kNavFaceDisabled;
    int continueFace = kNavFaceDisabled;
    int backLeftTwips = kGoBackLeftTwips;
    bool activateVisible = false;
    MainDemoModel main;
    BrowseModel browse;
    OpenListModel openList;
};

class HelpWindow : private DemoPages {
  public:
    HelpWindow(HelpContext& ctx, FileSystem& files, HelpMessages& messages,
               HelpStartup& startup);

    // Loading the window: topic 0 shown, the list hidden; called once during start-up.
    void Load();
    // After the window is shown: start-up is over.
    void Shown();

    const WindowModel& Model() const { return m_model; }
    const HelpContext& Context() const { return m_ctx; }
    FocusRequest TakeFocusRequest();

    // The window's own buttons.
    void CommandTopicClick();
    void OptionTopicClick(int topic);
    void CommandHideClick();
    void CommandRestartClick();
    void GoBackMouseDown();
    void GoBackMouseUp();
    void GoBackClick();
    void ContinueMouseDown();
    void ContinueMouseUp();
    void ContinueClick();
    void CommandActivateClick();

    // The imitated main window.
    void CommandMenuClick(int index);
    void CommandWebClick();
    void CommandXClick();
    void CommandMinClick();
    void TextMainClick();
    void TextMainDoubleClick();
    void TextMainChange(const std::string& text);
    void TextWebUrlChange(const std::string& text);
    void TextWebNameChange(const std::string& text);
    void TextWebNameEnter();
    void CommandAddWebClick();
    void FrameUrlAddedClick();
    void CommandRunClick();
    void CommandHelpHelpClick();
    void CommandHelpWebClick();

    // The imitated Add To List box.
    void OptionBrowseClick(int option);
    void DriveWorkChange(int index);
    void DirWorkChange(int row);
    void FileWorkClick(int index);
    void TextAddPathChange(const std::string& text);
    void TextAddNameChange(const std::string& text);
    void TextAddNameEnter();
    void CommandAddOKClick();
    void FrameAddedInfoClick();
    void CommandAddCancelClick();
    void CommandProgramPathMouse(bool down);

    // The imitated Open From List box; group 0 programs, 1 files.
    void ListSelect(int group, int index);
    void ListOpenClick(int group);
    void ListRemoveClick(int group);
    void ListRenameClick(int group);
    void ListRenameTextChange(int group, const std::string& text);
    void ListRenameOKClick(int group);
    void ListRenameEnter(int group);
    void ListRenameCancelClick(int group);

  private:
    // DemoPages
    void RefreshMainDemo() override;
    void DressMainDemo() override;
    void SetTextMain(const std::string& text) override;
    void HideRunAndHelpBoxes() override;
    void SetAddUrlShown(bool shown) override;
    void ResetAddToList() override;
    void FillOpenFromList() override;

    void FocusPicture() { m_focus = FocusRequest::PictureMain; }
    void AfterNavigation();
    void UpdateNavFaces();
    void ShowMainPage();
    void ShowExplanation(Explanation which);
    void ApplyWebRules();
    // Re-reads the file list of the current folder for the option's pattern.
    bool LoadFolder(const std::string& folder);
    void ApplyBrowseRules(bool focusName);
    void ApplyNameRules(bool focusName);
    int DriveOf(const std::string& folder) const;
    OpenListGroup& Group(int group);
    void ApplyGroupRules(int group);

    HelpContext& m_ctx;
    FileSystem& m_files;
    HelpMessages& m_messages;
    HelpStartup& m_startup;
    TopicPages m_pages;
    WindowModel m_model;
    FocusRequest m_focus = FocusRequest::None;
    bool m_backPressed = false;
    bool m_continuePressed = false;
};

}  // namespace orbilo::help
