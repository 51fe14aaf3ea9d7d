// The Add To List and Open boxes' rules and the running-program picker.
#include "dialogs/BrowseBox.h"

#include "core/MessageSink.h"
#include "core/Texts.h"
#include "format/BrowsableVolumes.h"
#include "format/DriveClassification.h"
#include "format/FolderPath.h"
#include "services/ServiceError.h"

namespace orbilo {
namespace {

// OptionChange accepts only indices from kOptionProgram through kOptionFolder, so the option
// buttons' indices must run in AddKind's own order, with File between Program and Folder.
constexpr int kOptionProgram = static_cast<int>(AddKind::Program);
constexpr int kOptionFile = static_cast<int>(AddKind::File);
constexpr int kOptionFolder = static_cast<int>(AddKind::Folder);

// Codes from 0 up to RAMDisk convert directly. Any other code, such as -1 or one past RAMDisk,
// becomes Unknown.
DriveType DriveTypeOf(int code) {
    return code >= 0 && code <= static_cast<int>(DriveType::RAMDisk) ? static_cast<DriveType>(code)
                                                                     : DriveType::Unknown;
}

// A program path as one word of a command line: the launch action splits what it is given.
std::string AsCommandWord(const std::string& path) {
    // A path with no space, tab, newline, quote, backslash, dollar or backtick goes through as it
    // is. Otherwise it is wrapped in single quotes, and each quote inside is closed, escaped and
    // reopened: it's becomes 'it'\''s'.
    if (path.find_first_of(" \t\n'\"\\$`") == std::string::npos) return path;
    std::string word = "'";
    for (const char c : path) {
        if (c == '\'') {
            word += "'\\''";
        } else {
            word += c;
        }
    }
    return word + "'";
}

}  // namespace

BrowseBox::BrowseBox(const Location& location, const DataFiles& files, HomeMachineState& home,
                     SettingsFileState& settingsFile, const Services& services, ListRules& rules,
                     LaunchActions& actions, MessageSink& messages, BrowseHost host)
    : m_location(location),
      m_home(home),
      m_settingsFile(settingsFile),
      m_fileSystem(services.fileSystem),
      m_system(services.system),
      m_management(services.management),
      m_rules(rules),
      m_actions(actions),
      m_messages(messages),
      m_homeMachine(location, files, home, services.fileSystem, services.management, messages),
      m_host(std::move(host)) {}

// An empty answer or a ServiceError from the current-directory query both fall back to the root,
// which is the separator on its own.
std::string BrowseBox::StartFolder() {
    try {
        const std::string current = m_system.CurrentDirectory();
        if (!current.empty()) return current;
    } catch (const ServiceError&) {
    }
    return std::string(1, m_fileSystem.Separator());
}

// The other handlers reach the view through m_view, so Load must run before them. The remembered
// folder is used only outside removable mode. Trailing separators are trimmed, but a lone root is
// kept: "/a//" becomes "/a", and "/" stays "/".
void BrowseBox::Load(BrowseFormView& view) {
    m_view = &view;
    const std::string& remembered = m_settingsFile.RememberedFolder;
    std::string folder = !m_location.RemovableMode && !remembered.empty() ? remembered : StartFolder();
    const char separator = m_fileSystem.Separator();
    while (folder.size() > 1 && folder.back() == separator) folder.pop_back();
    m_folder = folder;
    NoteFolderDrive();
}

// Only a folder on a fixed drive is remembered; on any other drive the remembered folder is
// cleared. CurrentFolder always ends in one separator so that a file name can be appended
// directly: "/a" becomes "/a/", and "/" stays as it is.
void BrowseBox::NoteFolderDrive() {
    const DriveType type = DriveTypeOf(DriveTypeCode(m_fileSystem, m_folder));
    m_home.BrowseDriveType = type;
    m_state.FolderToRemember = type == DriveType::Fixed ? m_folder : std::string();
    m_settingsFile.RememberedFolderToWrite = m_state.FolderToRemember;
    m_state.CurrentFolder = m_folder;
    if (m_state.CurrentFolder.empty() || m_state.CurrentFolder.back() != m_fileSystem.Separator()) {
        m_state.CurrentFolder += m_fileSystem.Separator();
    }
}

FileFilter BrowseBox::Filter() const {
    return m_state.WhatToAdd == kOptionFile ? FileFilter::All : FileFilter::Programs;
}

// Every box other than Open is handled as Add To List. The default option is Program for Add To
// List and File for Open. OptionChange then reloads the file list with that option's filter.
void BrowseBox::Opened(Box box) {
    m_mode = box == Box::Open ? Box::Open : Box::AddToList;
    // The folder shown last, else (gone since, or a remembered folder that no longer exists)
    // the current folder, else the root: the box always opens on a folder it could read.
    if (!ShowFolder(m_folder) && !ShowFolder(StartFolder()))
        ShowFolder(std::string(1, m_fileSystem.Separator()));
    m_view->HideAddedInfo();
    const int option = m_mode == Box::AddToList ? kOptionProgram : kOptionFile;
    m_view->SetOption(option);
    OptionChange(option);
    SetPath("");
    SetName("");
    m_view->SetOpenEnabled(false);
}

// On any status other than Read, nothing changes and false is returned; status, when given,
// receives the listing's status. m_folderRows runs parallel to rows, so a row index from the view
// maps straight to a path.
bool BrowseBox::ShowFolder(const std::string& folder, ListingStatus* status) {
    const FolderListing listing = m_fileSystem.ListFolder(folder, Filter());
    if (status != nullptr) *status = listing.status;
    if (listing.status != ListingStatus::Read) return false;
    m_folder = folder;
    m_folderRead = true;

    // The folder's ancestors from the root down, then its subfolders.
    const char separator = m_fileSystem.Separator();
    std::vector<FolderRow> rows;
    m_folderRows.clear();
    for (FolderStep& step : FolderChain(folder, separator)) {
        // Each ancestor's level is its position in the chain. With three steps the levels are 0, 1
        // and 2, the current folder is row 2, and its subfolders get level 3.
        rows.push_back({std::move(step.name), static_cast<int>(rows.size()), true});
        m_folderRows.push_back(std::move(step.path));
    }
    const int current = static_cast<int>(rows.size()) - 1;
    for (const std::string& name : listing.folders) {
        rows.push_back({name, current + 1, false});
        m_folderRows.push_back(JoinPath(folder, name, separator));
    }

    try {
        m_drives = m_fileSystem.BrowseVolumes();
    } catch (const ServiceError&) {
        // The volumes listed before stay offered.
    }
    m_driveIndex = DriveIndexOf(folder);
    m_view->ShowDrives(DriveCaptions(), m_driveIndex);
    m_view->ShowFolders(rows, current);
    m_files = listing.files;
    m_selectedFile = -1;
    // The flag makes FileClick ignore the selection signals the view emits while it is refilled.
    // The previous value is restored, so a caller that had already set it keeps it.
    const bool resetting = m_state.ResettingFileList;
    m_state.ResettingFileList = true;
    m_view->ShowFiles(m_files);
    m_state.ResettingFileList = resetting;
    NoteFolderDrive();
    return true;
}

// Returns -1 when the folder's root cannot be read. A root missing from m_drives is appended, so
// this call can grow the list; a type that cannot be read is stored as 0.
int BrowseBox::DriveIndexOf(const std::string& folder) {
    std::string root;
    try {
        root = m_fileSystem.GetDriveName(folder);
    } catch (const ServiceError&) {
        return -1;
    }
    for (std::size_t i = 0; i < m_drives.size(); ++i) {
        if (m_drives[i].root == root) return static_cast<int>(i);
    }
    // The folder's own volume is always offered, even one the list leaves out (a temporary
    // file system, say), so the drive list can follow the folder.
    BrowseVolume volume;
    volume.root = root;
    volume.name = VolumeName(root, m_fileSystem.Separator());
    try {
        volume.typeCode = m_fileSystem.GetDrive(root).typeCode;
    } catch (const ServiceError&) {
        volume.typeCode = 0;
    }
    m_drives.push_back(volume);
    return static_cast<int>(m_drives.size()) - 1;
}

std::vector<std::string> BrowseBox::DriveCaptions() const {
    std::vector<std::string> captions;
    captions.reserve(m_drives.size());
    for (const BrowseVolume& volume : m_drives) {
        // A type code outside the names table falls back to entry 0, giving captions such as "name
        // (first type name)".
        const int code =
            volume.typeCode >= 0 && volume.typeCode < static_cast<int>(texts::kDriveTypeNames.size())
                ? volume.typeCode
                : 0;
        captions.push_back(volume.name + " (" + texts::kDriveTypeNames[static_cast<std::size_t>(code)] + ")");
    }
    return captions;
}

// An unreadable folder shows an empty list. The selection is cleared, so Open is disabled too.
void BrowseBox::ResetFileList() {
    const FolderListing listing = m_fileSystem.ListFolder(m_folder, Filter());
    m_files = listing.status == ListingStatus::Read ? listing.files : std::vector<std::string>();
    m_selectedFile = -1;
    m_state.ResettingFileList = true;
    m_view->ShowFiles(m_files);
    m_state.ResettingFileList = false;
    m_view->SetOpenEnabled(false);
}

// Only PickRelease passes picked as true. Every other path change drops the picked drive type.
void BrowseBox::SetPath(const std::string& path, bool picked) {
    m_path = path;
    // The picked program's drive type belongs to the picked path only.
    if (!picked) m_home.PickedDriveType.reset();
    m_view->SetPathText(path);
    m_view->SetNameEnabled(NameEnabled());
}

void BrowseBox::SetName(const std::string& name) {
    m_name = name;
    m_view->SetNameText(name);
    m_view->SetAddEnabled(!name.empty());
}

// Find Path is offered only for programs, and the file list is disabled for folders. In Add To
// List mode the folder option makes the current folder itself the path.
void BrowseBox::OptionChange(int index) {
    if (index < kOptionProgram || index > kOptionFolder) return;
    m_state.WhatToAdd = index;
    ResetFileList();
    m_view->SetFindPathEnabled(index == kOptionProgram);
    m_view->SetFileListEnabled(index != kOptionFolder);
    if (m_mode != Box::AddToList) return;
    SetPath(index == kOptionFolder ? m_folder : std::string());
    if (NameEnabled()) m_view->FocusName();
}

// Reselecting the shown drive does nothing. If the new drive cannot be listed, the drive list
// returns to previous, so it still matches the folder list.
void BrowseBox::DriveChange(int index) {
    if (index < 0 || index >= static_cast<int>(m_drives.size()) || index == m_driveIndex) return;
    const int previous = m_driveIndex;
    const std::string root = m_drives[static_cast<std::size_t>(index)].root;
    if (!ShowFolder(root)) {
        // The drive list goes back to the drive the folder list still shows.
        m_view->ShowDrives(DriveCaptions(), previous);
        m_messages.Show(MessageId::MessageDriveNotReady);
        return;
    }
    FolderChanged();
}

void BrowseBox::FolderChange(int row) {
    // Rows beyond m_folderRows are ignored, and so is the current folder's own row.
    if (row < 0 || row >= static_cast<int>(m_folderRows.size())) return;
    const std::string target = m_folderRows[static_cast<std::size_t>(row)];
    if (target == m_folder) return;
    ListingStatus status = ListingStatus::Read;
    if (!ShowFolder(target, &status)) {
        // A folder the user may not read stays listed and the lists stay where they were; a
        // volume that stopped answering is told.
        if (status == ListingStatus::NotAnswering) m_messages.Show(MessageId::MessageDriveNotReady);
        return;
    }
    FolderChanged();
}

// In Add To List mode the path follows the folder only for the folder option; otherwise it is
// cleared until a file is clicked. In Open mode, Open waits for a new selection.
void BrowseBox::FolderChanged() {
    if (m_mode == Box::AddToList) {
        m_view->HideAddedInfo();
        SetPath(m_state.WhatToAdd == kOptionFolder ? m_folder : std::string());
        if (NameEnabled()) m_view->FocusName();
    } else {
        m_view->SetOpenEnabled(false);
    }
}

// An index out of range clears the selection. In Add To List mode the name is cleared and the path
// becomes CurrentFolder plus the file: with "/a/" and file "x" the path is "/a/x".
void BrowseBox::FileClick(int index, bool takeFocus) {
    if (m_state.ResettingFileList) return;
    m_view->HideAddedInfo();
    m_selectedFile = index >= 0 && index < static_cast<int>(m_files.size()) ? index : -1;
    m_view->SetOpenEnabled(m_selectedFile >= 0);
    if (m_mode != Box::AddToList) return;
    SetName("");
    SetPath(m_selectedFile >= 0 ? m_state.CurrentFolder + m_files[static_cast<std::size_t>(m_selectedFile)]
                                : std::string());
    if (takeFocus && NameEnabled()) m_view->FocusName();
}

// Only the stored name and the Add button change here, not the name field, since the text comes
// from the field.
void BrowseBox::NameChange(const std::string& text) {
    m_name = text;
    m_view->SetAddEnabled(!text.empty());
}

void BrowseBox::NameEnter() {
    if (!m_name.empty()) AddClick();
}

// The checks run in order: drive permission first, then the list rules, then the add itself. After
// a refusal because the name is already listed, the name is cleared for retyping. A full list
// leaves everything as it is, and any other refusal reloads the file list.
void BrowseBox::AddClick() {
    if (m_mode != Box::AddToList || m_name.empty() || m_path.empty()) return;
    m_view->FocusPictureNo();

    const DriveRefusal drive = m_homeMachine.CheckDrivePermission(m_path);
    if (drive.Refused()) {
        m_messages.ShowPlain(drive.text,
                             drive.enableRemember ? PlainEnding::EnableRemember : PlainEnding::None);
        return;
    }

    const auto kind = static_cast<AddKind>(m_state.WhatToAdd);
    if (const Refusal refusal = m_rules.CheckAddToList(kind, m_name, m_path)) {
        m_messages.Show(*refusal);
        if (*refusal == MessageId::MessageNameAlreadyListed) {
            SetName("");
            m_view->FocusName();
        } else if (*refusal != MessageId::MessageListFull) {
            ResetFileList();
        }
        return;
    }

    // AddListItem can still refuse after the checks; its message is shown and the fields keep
    // their values.
    const AddOutcome outcome = m_rules.AddListItem(kind, m_name, m_path);
    if (!outcome.Added()) {
        m_messages.Show(*outcome.messageId);
        return;
    }
    // A folder added does not change the file list, so only program and file additions reload it.
    if (kind != AddKind::Folder) ResetFileList();
    SetName("");
    SetPath("");
    m_view->ShowAddedInfo(outcome.infoText);
    if (m_host.focusStrip) m_host.focusStrip();
}

// The box closes before the launch. A program runs as a single quoted command word, and anything
// else is opened through the shell. The list is reloaded afterwards and the selection cleared.
void BrowseBox::OpenClick() {
    if (m_mode != Box::Open || m_selectedFile < 0) return;
    const std::string path = m_state.CurrentFolder + m_files[static_cast<std::size_t>(m_selectedFile)];
    if (m_host.closeBox) m_host.closeBox();
    bool program = false;
    try {
        program = m_fileSystem.IsProgramFile(path);
    } catch (const ServiceError&) {
        // Cannot tell: opening it by its type is the harmless guess.
    }
    // A message is shown only when the action returns one.
    const auto answer = program ? m_actions.RunProgram(AsCommandWord(path)) : m_actions.OpenWithShell(path);
    if (answer) m_messages.Show(*answer);
    ResetFileList();
}

void BrowseBox::CancelClick() {
    // Cancel during a pick ends the pick first, so no release completes it once the box has
    // closed.
    if (m_picking) {
        m_view->EndPicking();
        m_picking = false;
    }
    if (m_host.closeBox) m_host.closeBox();
}

void BrowseBox::FileActivate(int index) {
    FileClick(index, true);
    // Activating a file in Open mode opens it at once; in Add To List mode it only selects it and
    // focuses the name.
    if (m_mode == Box::Open) OpenClick();
}

// Called before Load, it does nothing, since there is no view yet.
void BrowseBox::ClearFields() {
    if (m_view == nullptr) return;
    SetPath("");
    SetName("");
}

void BrowseBox::Hidden() {
    if (!m_picking || m_view == nullptr) return;
    m_view->EndPicking();
    m_picking = false;
}

void BrowseBox::AddedInfoClick() {
    m_view->HideAddedInfo();
}

// The window is cleared first, so a release that comes before any tick finds no window.
void BrowseBox::PickPress() {
    if (m_picking) return;
    try {
        m_windowUnderCursor = 0;
        m_view->StartPicking();
        m_picking = true;
    } catch (const std::exception&) {
        m_view->EndPicking();
        m_messages.ReportBug("FindExecutableDown");
    }
}

void BrowseBox::PickTick() {
    if (!m_picking) return;
    try {
        // Each tick overwrites the window under the pointer, so the release uses the window from
        // the last readable tick.
        m_windowUnderCursor = m_system.WindowUnderPointer();
    } catch (const ServiceError&) {
        // The window found at the last tick that could be read stands.
    }
}

void BrowseBox::PickRelease() {
    if (!m_picking) return;
    m_view->EndPicking();
    m_picking = false;
    std::string path;
    try {
        // Window 0 or a process id that is not positive leaves the path empty, which leads to the
        // not-found message rather than a bug report.
        const std::int64_t processId =
            m_windowUnderCursor == 0 ? 0 : m_system.WindowProcess(m_windowUnderCursor);
        if (processId > 0) path = m_management.ProcessExecutable(processId);
    } catch (const std::exception&) {
        m_messages.ReportBug("FindExecutableUp");
        return;
    }
    if (path.empty()) {
        m_messages.Show(MessageId::MessageExecutableNotFound);
        return;
    }
    // The picked flag keeps SetPath from clearing the picked drive type; the drive type of the new
    // path is then set here.
    SetPath(path, true);
    m_home.PickedDriveType = DriveTypeOf(DriveTypeCode(m_fileSystem, path));
    if (NameEnabled()) m_view->FocusName();
}

}  // namespace orbilo
