// What the Add To List box's rules (BrowseBox) draw through: the controls of frmBrowse. Setting
// a control here never calls back into the rules; the form forwards only the user's actions.
#pragma once

#include <string>
#include <vector>

namespace orbilo {

// A row of the folder list: the current folder's ancestors and the folder itself are open
// folders, its subfolders sit one level deeper.
struct FolderRow {
    std::string text;
    int depth = 0;
    bool open = false;
};

class BrowseFormView {
  public:
    virtual ~BrowseFormView() = default;

    // DriveWork: the volumes' captions, one of them selected.
    virtual void ShowDrives(const std::vector<std::string>& captions, int selected) = 0;
    // DirWork: the rows, the current folder's row selected.
    virtual void ShowFolders(const std::vector<FolderRow>& rows, int current) = 0;
    // FileWork: the names, none selected.
    virtual void ShowFiles(const std::vector<std::string>& names) = 0;
    // Checks an OptionBrowse button.
    virtual void SetOption(int index) = 0;
    // FileWork and its label; a disabled list is light grey.
    virtual void SetFileListEnabled(bool enabled) = 0;
    virtual void SetFindPathEnabled(bool enabled) = 0;
    virtual void SetPathText(const std::string& text) = 0;
    virtual void SetNameText(const std::string& text) = 0;
    // TextAddName: the window colour when enabled, light grey when not.
    virtual void SetNameEnabled(bool enabled) = 0;
    virtual void FocusName() = 0;
    // Takes the keyboard away from the buttons (PictureNo).
    virtual void FocusPictureNo() = 0;
    virtual void SetAddEnabled(bool enabled) = 0;
    virtual void SetOpenEnabled(bool enabled) = 0;
    virtual void ShowAddedInfo(const std::string& text) = 0;
    virtual void HideAddedInfo() = 0;
    // The picker: all mouse input to CommandFindPath, the no-drop pointer and TimerFindPath on;
    // then all three off again.
    virtual void StartPicking() = 0;
    virtual void EndPicking() = 0;
};

}  // namespace orbilo
