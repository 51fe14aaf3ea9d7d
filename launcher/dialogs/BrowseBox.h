// The rules of the Add To List and Open boxes (frmBrowse): the drive, folder and file lists,
// what to add and its checks, opening a file, and the running-program picker. The form draws
// through BrowseFormView and forwards each user action to one method here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Box.h"
#include "core/HomeMachineState.h"
#include "core/Location.h"
#include "core/SettingsFileState.h"
#include "dialogs/BrowseFormView.h"
#include "interpreter/LaunchActions.h"
#include "launchlist/ListRules.h"
#include "services/Services.h"
#include "settings/HomeMachine.h"

namespace orbilo {

class MessageSink;

// What the box asks of the strip.
struct BrowseHost {
    // Hides the box, no box open, the menu buttons reset, floating back on when AlwaysOnTop.
    std::function<void()> closeBox;
    // After an add: when the strip is visible its instruction box is emptied and takes the
    // keyboard.
    std::function<void()> focusStrip;
};

// The box's state that outlives an opening.
struct BrowseState {
    int WhatToAdd = 0;             // AddKind: 0 Program, 1 File, 2 Folder
    std::string CurrentFolder;     // the folder, always ending in the separator
    std::string FolderToRemember;  // the folder when its drive is a fixed disk, else empty
    bool ResettingFileList = false;
};

class BrowseBox {
  public:
    BrowseBox(const Location& location, const DataFiles& files, HomeMachineState& home,
              SettingsFileState& settingsFile, const Services& services, ListRules& rules,
              LaunchActions& actions, MessageSink& messages, BrowseHost host);

    // The form exists: take the start folder (the remembered one in fixed mode, else the
    // current folder). Reads no folder yet, so a dead remembered volume cannot delay the start.
    void Load(BrowseFormView& view);

    // The main window opened the box (its frames are laid out): lists read afresh, confirmation
    // hidden, the mode's option selected and the path and name boxes emptied.
    void Opened(Box box);

    void OptionChange(int index);
    void DriveChange(int index);
    // A row of the folder list was double-clicked (or Enter pressed on it).
    void FolderChange(int row);
    // The file list's selection changed; -1 for none. A selection moved by the arrow keys
    // leaves the keyboard in the list (takeFocus false), or the user could never reach the
    // second file.
    void FileClick(int index, bool takeFocus = true);
    void NameChange(const std::string& text);
    void NameEnter();
    void AddClick();
    void OpenClick();
    void CancelClick();
    // Enter or a double click on a file: Open opens it, Add To List takes it as a click.
    void FileActivate(int index);
    // The main window closes the box or empties it: a pick in progress ends, the path and name
    // boxes are emptied.
    void ClearFields();
    void Hidden();
    void AddedInfoClick();

    // The running-program picker.
    void PickPress();
    void PickTick();
    void PickRelease();

    const BrowseState& State() const { return m_state; }
    // The folder as the folder list reports it: the root keeps its separator, others have none.
    const std::string& Folder() const { return m_folder; }
    Box Mode() const { return m_mode; }
    bool Picking() const { return m_picking; }

  private:
    // Moves the lists to the folder; false (nothing changed) when it cannot be read.
    bool ShowFolder(const std::string& folder, ListingStatus* status = nullptr);
    // Re-reads the file list with the current pattern, without a selection.
    void ResetFileList();
    void SetPath(const std::string& path, bool picked = false);
    void SetName(const std::string& name);
    void NoteFolderDrive();
    // What follows a move of the folder list, by a drive or a folder.
    void FolderChanged();
    std::vector<std::string> DriveCaptions() const;
    int DriveIndexOf(const std::string& folder);
    FileFilter Filter() const;
    bool NameEnabled() const { return !m_path.empty(); }
    std::string StartFolder();

    const Location& m_location;
    HomeMachineState& m_home;
    SettingsFileState& m_settingsFile;
    FileSystem& m_fileSystem;
    System& m_system;
    Management& m_management;
    ListRules& m_rules;
    LaunchActions& m_actions;
    MessageSink& m_messages;
    HomeMachine m_homeMachine;
    BrowseHost m_host;
    BrowseFormView* m_view = nullptr;

    BrowseState m_state;
    Box m_mode = Box::AddToList;
    std::string m_folder;
    bool m_folderRead = false;  // the lists show m_folder
    std::vector<BrowseVolume> m_drives;
    int m_driveIndex = -1;
    std::vector<std::string> m_folderRows;  // the full path of each folder row
    std::vector<std::string> m_files;
    int m_selectedFile = -1;
    std::string m_path;
    std::string m_name;
    // The picker.
    bool m_picking = false;
    std::uint64_t m_windowUnderCursor = 0;
};

}  // namespace orbilo
