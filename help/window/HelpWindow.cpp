// The help window's reactions and the imitations' rules.
#include "window/HelpWindow.h"

#include <exception>

#include "core/HelpTexts.h"
#include "services/FileSystem.h"

namespace orbilo::help {

// The first value follows the height and the second the width: 12000 by 9000 twips gives 400 and
// 400, 14000 by 11000 gives 700 and 700, and 14000 wide by 9000 high gives 400 and 700.
WindowPlacement PlacementFor(int screenWidthTwips, int screenHeightTwips) {
    return {screenHeightTwips < 10000 ? 400 : 700, screenWidthTwips < 13000 ? 400 : 700};
}

// The window hands itself to TopicPages as its DemoPages, so page actions write straight into this
// model. The menu captions copy kMenuCaptions entry for entry, so kMenuCaptions must be at least
// as long.
HelpWindow::HelpWindow(HelpContext& ctx, FileSystem& files, HelpMessages& messages,
                       HelpStartup& startup)
    : m_ctx(ctx),
      m_files(files),
      m_messages(messages),
      m_startup(startup),
      m_pages(ctx.nav, ctx.start, *this) {
    for (std::size_t i = 0; i < m_model.main.menuCaptions.size(); ++i)
        m_model.main.menuCaptions[i] = texts::kMenuCaptions[i];
    m_model.main.labelIntro10 = texts::kIntro10;
    m_model.labelTopic = texts::kShowTopic;
    m_model.browse.addPathCaption = texts::kAddPathCaptions[0];
}

// A one-shot request: reading it clears it, so the view acts on each request once.
FocusRequest HelpWindow::TakeFocusRequest() {
    const FocusRequest request = m_focus;
    m_focus = FocusRequest::None;
    return request;
}

// Runs while StartingUp is still set, so topic 0's main page dresses the imitation; Shown clears
// the flag afterwards, so Load must come first.
void HelpWindow::Load() {
    m_model.activateVisible = m_ctx.start.LauncherPresent;
    m_ctx.nav.CurrentTopic = 0;
    m_ctx.nav.TopicListShown = false;
    m_pages.ShowTopic();
    AfterNavigation();
}

void HelpWindow::Shown() {
    m_ctx.start.StartingUp = false;
    FocusPicture();
}

// After every page: the details frame, the visible picture frame and the buttons as they stand.
void HelpWindow::AfterNavigation() {
    // Copies the navigation state into the model after every page change. A pending picture-focus
    // request from TopicPages is taken here and cleared before the view is copied, so the model
    // never carries it.
    const NavState& nav = m_ctx.nav;
    m_model.infoCaption = nav.Heading;
    m_model.infoText = nav.Body;
    m_model.introFrame = m_pages.VisibleFrame();
    m_model.introCaption = nav.IntroFrameCaption;
    m_model.introMeUpper = nav.IntroMeUpper;
    m_model.introMeLower = nav.IntroMeLower;
    m_model.selectedTopic = nav.CurrentTopic;
    m_model.topicListShown = nav.TopicListShown;
    m_model.labelTopic = nav.TopicListShown ? texts::kHideTopic : texts::kShowTopic;
    NavigationView& view = m_pages.Navigation();
    if (view.focusPicture) {
        FocusPicture();
        view.focusPicture = false;
    }
    m_model.navigation = view;
    UpdateNavFaces();
}

// Disabled wins over pressed. A disabled button also loses its pressed flag, so it does not come
// back pressed when a later page enables it.
void HelpWindow::UpdateNavFaces() {
    const NavigationView& view = m_model.navigation;
    m_model.backFace = !view.backEnabled ? kNavFaceDisabled
                       : m_backPressed   ? kNavFacePressed
                                         : kNavFaceNormal;
    m_model.continueFace = !view.continueEnabled ? kNavFaceDisabled
                           : m_continuePressed   ? kNavFacePressed
                                                 : kNavFaceNormal;
    if (!view.backEnabled) m_backPressed = false;
    if (!view.continueEnabled) m_continuePressed = false;
}

void HelpWindow::CommandTopicClick() {
    FocusPicture();
    NavState& nav = m_ctx.nav;
    // Showing the list opens topic 1; hiding it returns to topic 0.
    nav.TopicListShown = !nav.TopicListShown;
    OptionTopicClick(nav.TopicListShown ? 1 : 0);
}

void HelpWindow::OptionTopicClick(int topic) {
    // An out-of-range topic is ignored and the current page stays.
    if (topic < 0 || topic >= kTopicCount) return;
    m_ctx.nav.CurrentTopic = topic;
    m_pages.ShowTopic();
    AfterNavigation();
}

void HelpWindow::CommandHideClick() {
    m_ctx.nav.TopicListShown = false;
    OptionTopicClick(0);
}

void HelpWindow::CommandRestartClick() {
    // Restart reruns the current topic from its first page.
    m_pages.ShowTopic();
    AfterNavigation();
}

void HelpWindow::GoBackMouseDown() {
    if (!m_model.navigation.backEnabled) return;
    m_backPressed = true;
    // Mouse down shifts Back to its pressed position, and mouse up and the click put it back;
    // Continue only changes face.
    m_model.backLeftTwips = kGoBackPressedLeftTwips;
    UpdateNavFaces();
}

void HelpWindow::GoBackMouseUp() {
    m_backPressed = false;
    m_model.backLeftTwips = kGoBackLeftTwips;
    UpdateNavFaces();
}

void HelpWindow::GoBackClick() {
    if (!m_model.navigation.backEnabled) return;
    m_model.backLeftTwips = kGoBackLeftTwips;
    m_pages.StepBack();
    AfterNavigation();
}

void HelpWindow::ContinueMouseDown() {
    if (!m_model.navigation.continueEnabled) return;
    m_continuePressed = true;
    UpdateNavFaces();
}

void HelpWindow::ContinueMouseUp() {
    m_continuePressed = false;
    UpdateNavFaces();
}

void HelpWindow::ContinueClick() {
    if (!m_model.navigation.continueEnabled) return;
    m_pages.StepForward();
    AfterNavigation();
}

void HelpWindow::CommandActivateClick() {
    m_startup.ActivateLauncher();
}

// ---- the imitated main window

void HelpWindow::DressMainDemo() {
    m_model.main.dressed = true;
    m_model.main.versionText = m_ctx.start.versionText;
}

void HelpWindow::SetTextMain(const std::string& text) {
    m_model.main.textMain = text;
}

void HelpWindow::HideRunAndHelpBoxes() {
    m_model.main.frameRunVisible = false;
    m_model.main.frameLaunchHelpVisible = false;
}

void HelpWindow::SetAddUrlShown(bool shown) {
    m_ctx.demo.AddUrlShown = shown;
}

// Redraws the imitation from DemoState. The web box follows AddUrlShown, and the added notice is
// hidden on every redraw. Outside topic 0 the menus and boxes are left as they were. In topic 0
// the open menu shows the open caption, index 3 shows the run box and index 5 the help box, and -1
// closes all.
void HelpWindow::RefreshMainDemo() {
    const DemoState& demo = m_ctx.demo;
    MainDemoModel& main = m_model.main;
    const bool topicZero = m_ctx.nav.CurrentTopic == 0;
    main.frameWebVisible = demo.AddUrlShown;
    main.frameUrlAddedVisible = false;
    main.frameIntro10Visible = topicZero;
    main.webFace = demo.AddUrlShown ? kFaceLatched : kFaceWebNormal;
    if (!topicZero) return;
    for (int i = 0; i < 7; ++i) {
        main.menuCaptions[static_cast<std::size_t>(i)] =
            i == demo.OpenMenuIndex ? texts::kOpenBoxCaption
                                    : texts::kMenuCaptions[static_cast<std::size_t>(i)];
    }
    main.frameRunVisible = demo.OpenMenuIndex == 3;
    main.frameLaunchHelpVisible = demo.OpenMenuIndex == 5;
}

void HelpWindow::ShowMainPage() {
    m_pages.ShowMainPage();
    AfterNavigation();
}

void HelpWindow::ShowExplanation(Explanation which) {
    m_pages.ShowExplanation(which);
    AfterNavigation();
}

// Only topic 0 answers. Clicking the open menu again closes it and returns to the main page;
// another index opens its explanation, so index 3 gives Box3, page 5 of the explanations.
void HelpWindow::CommandMenuClick(int index) {
    FocusPicture();
    if (m_ctx.nav.CurrentTopic != 0 || index < 0 || index > 6) return;
    DemoState& demo = m_ctx.demo;
    demo.AddUrlShown = false;
    demo.OpenMenuIndex = demo.OpenMenuIndex == index ? -1 : index;
    if (demo.OpenMenuIndex == -1) {
        ShowMainPage();
        return;
    }
    if (demo.OpenMenuIndex == 5) {
        // Each opening of the Help box shows the other of its two pictures.
        demo.HelpPicIndex = demo.HelpPicIndex == 0 ? 1 : 0;
        m_model.main.helpPicture = demo.HelpPicIndex;
    }
    ShowExplanation(static_cast<Explanation>(static_cast<int>(Explanation::Box0) + index));
}

// Opening Add URL closes any menu; a second click closes it and goes back to the main page.
void HelpWindow::CommandWebClick() {
    FocusPicture();
    if (m_ctx.nav.CurrentTopic != 0) return;
    DemoState& demo = m_ctx.demo;
    demo.OpenMenuIndex = -1;
    demo.AddUrlShown = !demo.AddUrlShown;
    if (demo.AddUrlShown) {
        ShowExplanation(Explanation::AddUrl);
    } else {
        ShowMainPage();
    }
}

void HelpWindow::CommandXClick() {
    FocusPicture();
    if (m_ctx.nav.CurrentTopic != 0) return;
    m_ctx.demo.AddUrlShown = false;
    m_ctx.demo.OpenMenuIndex = -1;
    ShowMainPage();
}

void HelpWindow::CommandMinClick() {
    // Minimise does what the close button does in the imitation.
    CommandXClick();
}

void HelpWindow::TextMainClick() {
    if (m_ctx.nav.CurrentTopic != 0) return;
    m_ctx.demo.AddUrlShown = false;
    m_ctx.demo.OpenMenuIndex = -1;
    ShowExplanation(Explanation::TextMain);
}

void HelpWindow::TextMainDoubleClick() {
    if (m_ctx.nav.CurrentTopic != 0) return;
    // Double-click empties the text first, then acts as a single click.
    m_model.main.textMain.clear();
    TextMainClick();
}

void HelpWindow::TextMainChange(const std::string& text) {
    m_model.main.textMain = text;
}

void HelpWindow::ApplyWebRules() {
    MainDemoModel& main = m_model.main;
    // The name is usable once a URL is typed; Add needs both.
    main.webNameEnabled = !main.textWebUrl.empty();
    main.addWebEnabled = !main.textWebUrl.empty() && !main.textWebName.empty();
}

void HelpWindow::TextWebUrlChange(const std::string& text) {
    m_model.main.textWebUrl = text;
    ApplyWebRules();
}

void HelpWindow::TextWebNameChange(const std::string& text) {
    m_model.main.textWebName = text;
    m_model.main.addWebEnabled = !text.empty();
}

void HelpWindow::TextWebNameEnter() {
    if (!m_model.main.textWebName.empty()) CommandAddWebClick();
}

void HelpWindow::CommandAddWebClick() {
    FocusPicture();
    MainDemoModel& main = m_model.main;
    // Shows the added notice and empties both fields, which ApplyWebRules then disables.
    main.frameUrlAddedVisible = true;
    main.textWebUrl.clear();
    main.textWebName.clear();
    ApplyWebRules();
}

void HelpWindow::FrameUrlAddedClick() {
    FocusPicture();
    m_model.main.frameUrlAddedVisible = false;
}

void HelpWindow::CommandRunClick() {
    FocusPicture();
}

void HelpWindow::CommandHelpHelpClick() {
    FocusPicture();
    m_model.main.labelIntro10 = texts::kHelpHelpInfo;
}

void HelpWindow::CommandHelpWebClick() {
    FocusPicture();
    m_model.main.labelIntro10 = texts::kHelpWebInfo;
}

// ---- the imitated Add To List box

int HelpWindow::DriveOf(const std::string& folder) const {
    // Picks the longest drive root that holds the folder, or -1 when none does. With roots / and
    // /media/usb, /media/usb/x takes /media/usb, while /media/usbkey takes / because the character
    // after /media/usb is not a separator.
    const char separator = m_files.Separator();
    int best = -1;
    std::size_t bestLength = 0;
    const auto& drives = m_model.browse.drives;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& root = drives[i].root;
        const bool holds =
            folder == root ||
            (folder.compare(0, root.size(), root) == 0 &&
             (root.back() == separator || (folder.size() > root.size() && folder[root.size()] == separator)));
        if (holds && (best < 0 || root.size() > bestLength)) {
            best = static_cast<int>(i);
            bestLength = root.size();
        }
    }
    return best;
}

bool HelpWindow::LoadFolder(const std::string& folder) {
    // Any exception from reading leaves the browse model untouched and returns false. On success
    // the file selection is dropped, and the drive changes only when some root holds the folder.
    BrowseModel& browse = m_model.browse;
    try {
        FolderView view = ReadFolderView(m_files, folder, browse.option == 0);
        browse.folder = folder;
        browse.folders = std::move(view.rows);
        browse.folderRow = static_cast<int>(view.currentRow);
        browse.files = std::move(view.files);
        browse.file = -1;
        const int drive = DriveOf(folder);
        if (drive >= 0) browse.drive = drive;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void HelpWindow::ApplyNameRules(bool focusName) {
    BrowseModel& browse = m_model.browse;
    // OK needs an enabled, non-empty name; focus moves to the name only when asked and when the
    // name is enabled.
    browse.addOkEnabled = browse.nameEnabled && !browse.textAddName.empty();
    if (focusName && browse.nameEnabled) m_focus = FocusRequest::TextAddName;
}

void HelpWindow::ApplyBrowseRules(bool focusName) {
    // Option 0 lists programs, 1 lists every file, and 2 picks the folder itself. Under option 2
    // the folder is the path and the name opens at once; otherwise the name waits for a file to be
    // chosen, and the prompt shows only when there are files.
    BrowseModel& browse = m_model.browse;
    const bool folderOption = browse.option == 2;
    browse.labelAddSelect.clear();
    if (!folderOption && !browse.files.empty())
        browse.labelAddSelect = browse.option == 0 ? texts::kSelectProgram : texts::kSelectFile;
    browse.textAddPath = folderOption ? browse.folder : std::string();
    browse.nameEnabled = folderOption || browse.file >= 0;
    ApplyNameRules(focusName);
}

void HelpWindow::OptionBrowseClick(int option) {
    if (option < 0 || option > 2) return;
    BrowseModel& browse = m_model.browse;
    m_ctx.demo.BrowseOption = option;
    browse.option = option;
    // Only the program option enables the path button; the folder option disables the file list.
    browse.programPathEnabled = option == 0;
    browse.fileListEnabled = option != 2;
    browse.addPathCaption = texts::kAddPathCaptions[static_cast<std::size_t>(option)];
    // The new pattern reloads the file list, which drops its selection.
    if (!browse.folder.empty()) LoadFolder(browse.folder);
    ApplyBrowseRules(true);
}

void HelpWindow::DriveWorkChange(int index) {
    BrowseModel& browse = m_model.browse;
    // Choosing the drive already shown does nothing.
    if (index < 0 || index >= static_cast<int>(browse.drives.size()) || index == browse.drive) return;
    const std::string root = browse.drives[static_cast<std::size_t>(index)].root;
    bool ready = false;
    try {
        ready = m_files.FolderExists(root);
    } catch (const std::exception&) {
        ready = false;
    }
    // A root that does not exist, throws or cannot be listed shows the not-ready message and keeps
    // the current drive and folder.
    if (!ready || !LoadFolder(root)) {
        m_messages.Show(HelpMessageId::MessageDriveNotReady);
        return;
    }
    browse.drive = index;
    // The name gets focus only under the folder option, where the new folder is itself the choice.
    ApplyBrowseRules(browse.option == 2);
}

void HelpWindow::DirWorkChange(int row) {
    BrowseModel& browse = m_model.browse;
    if (row < 0 || row >= static_cast<int>(browse.folders.size())) return;
    const std::string path = browse.folders[static_cast<std::size_t>(row)].path;
    // A folder that cannot be read leaves the view as it was.
    if (!LoadFolder(path)) return;
    ApplyBrowseRules(browse.option == 2);
}

void HelpWindow::FileWorkClick(int index) {
    BrowseModel& browse = m_model.browse;
    if (browse.option == 2 || !browse.fileListEnabled) return;
    // A click off the list clears the choice and the name, and disables OK.
    if (index < 0 || index >= static_cast<int>(browse.files.size())) {
        browse.file = -1;
        browse.nameEnabled = false;
        browse.textAddName.clear();
        ApplyNameRules(false);
        return;
    }
    browse.file = index;
    // The path is the folder joined with the chosen file.
    browse.textAddPath =
        JoinPath(browse.folder, browse.files[static_cast<std::size_t>(index)], m_files.Separator());
    browse.nameEnabled = true;
    ApplyNameRules(true);
}

void HelpWindow::TextAddPathChange(const std::string& text) {
    BrowseModel& browse = m_model.browse;
    browse.textAddPath = text;
    // A typed path enables the name whatever the option.
    browse.nameEnabled = !text.empty();
    ApplyNameRules(false);
}

void HelpWindow::TextAddNameChange(const std::string& text) {
    BrowseModel& browse = m_model.browse;
    browse.textAddName = text;
    ApplyNameRules(false);
}

void HelpWindow::TextAddNameEnter() {
    // Enter adds only when the name is filled and enabled.
    if (!m_model.browse.textAddName.empty() && m_model.browse.nameEnabled) CommandAddOKClick();
}

void HelpWindow::CommandAddOKClick() {
    FocusPicture();
    BrowseModel& browse = m_model.browse;
    // Nothing is stored: the imitation only shows that it would have been.
    browse.textAddPath.clear();
    browse.textAddName.clear();
    browse.nameEnabled = false;
    browse.addOkEnabled = false;
    browse.addedInfoVisible = true;
}

void HelpWindow::FrameAddedInfoClick() {
    m_model.browse.addedInfoVisible = false;
}

void HelpWindow::CommandAddCancelClick() {
    FocusPicture();
}

// The no-drop pointer shows only while the enabled program-path button is held.
void HelpWindow::CommandProgramPathMouse(bool down) {
    m_model.browse.noDropPointer = down && m_model.browse.programPathEnabled;
}

// The drives and the starting folder are read once; later showings only hide the added notice and
// return to the program option.
void HelpWindow::ResetAddToList() {
    BrowseModel& browse = m_model.browse;
    DemoState& demo = m_ctx.demo;
    if (demo.AddToListFirstShow) {
        browse.facesGiven = true;
        demo.AddToListFirstShow = false;
    }
    if (!browse.loaded) {
        browse.loaded = true;
        try {
            browse.drives = m_files.BrowseVolumes();
        } catch (const std::exception&) {
            browse.drives.clear();
        }
        std::string start = m_ctx.start.OwnFolder;
        const char separator = m_files.Separator();
        // A trailing separator is dropped except from a one-character root: /home/u/ becomes
        // /home/u, and / stays /.
        if (start.size() > 1 && start.back() == separator) start.pop_back();
        // An empty or unreadable own folder falls back to the first drive's root; with no drives
        // nothing is loaded.
        if (start.empty() || !LoadFolder(start)) {
            if (!browse.drives.empty()) LoadFolder(browse.drives.front().root);
        }
    }
    browse.addedInfoVisible = false;
    OptionBrowseClick(0);
}

// ---- the imitated Open From List box

OpenListGroup& HelpWindow::Group(int group) {
    // Group 0 is the programs and any other number the files; callers check the range.
    return group == 0 ? m_ctx.demo.programs : m_ctx.demo.files;
}

void HelpWindow::ApplyGroupRules(int group) {
    ListGroupModel& model = m_model.openList.groups[static_cast<std::size_t>(group)];
    const OpenListGroup& lists = Group(group);
    model.buttonsEnabled = !lists.names.empty();
    model.renameFace = lists.renameOpen ? kFaceLatched : kFaceNormal;
}

void HelpWindow::FillOpenFromList() {
    DemoState& demo = m_ctx.demo;
    // The samples are filled once; later showings keep any removals and renames made before.
    if (!demo.OpenFromListFirstShow) return;
    demo.OpenFromListFirstShow = false;
    // Names and paths go in as parallel lists, which ListRemoveClick keeps in step by erasing the
    // same index from both.
    demo.programs = {{texts::kSampleProgNames.begin(), texts::kSampleProgNames.end()},
                     {texts::kSampleProgPaths.begin(), texts::kSampleProgPaths.end()},
                     0,
                     false};
    demo.files = {{texts::kSampleFileNames.begin(), texts::kSampleFileNames.end()},
                  {texts::kSampleFilePaths.begin(), texts::kSampleFilePaths.end()},
                  0,
                  false};
    m_model.openList.facesGiven = true;
    ApplyGroupRules(0);
    ApplyGroupRules(1);
}

void HelpWindow::ListSelect(int group, int index) {
    if (group < 0 || group > 1) return;
    OpenListGroup& lists = Group(group);
    if (index < 0 || index >= static_cast<int>(lists.names.size())) return;
    lists.selected = index;
}

void HelpWindow::ListOpenClick(int group) {
    if (group < 0 || group > 1 || Group(group).names.empty()) return;
    // Open only toggles the notice; nothing is launched.
    m_model.openList.openInfoVisible = !m_model.openList.openInfoVisible;
}

void HelpWindow::ListRemoveClick(int group) {
    if (group < 0 || group > 1) return;
    OpenListGroup& lists = Group(group);
    const int at = lists.selected;
    if (at < 0 || at >= static_cast<int>(lists.names.size())) return;
    lists.names.erase(lists.names.begin() + at);
    lists.paths.erase(lists.paths.begin() + at);
    // After a removal the first entry is selected, or none when the list is empty, which also
    // closes rename.
    lists.selected = lists.names.empty() ? -1 : 0;
    if (lists.names.empty()) lists.renameOpen = false;
    ApplyGroupRules(group);
}

void HelpWindow::ListRenameClick(int group) {
    if (group < 0 || group > 1 || Group(group).names.empty()) return;
    OpenListGroup& lists = Group(group);
    ListGroupModel& model = m_model.openList.groups[static_cast<std::size_t>(group)];
    // Each click toggles rename and starts the text empty; opening it asks for focus on that
    // group's box.
    lists.renameOpen = !lists.renameOpen;
    model.renameText.clear();
    model.renameOkEnabled = false;
    if (lists.renameOpen) m_focus = group == 0 ? FocusRequest::ProgRename : FocusRequest::FileRename;
    ApplyGroupRules(group);
}

void HelpWindow::ListRenameTextChange(int group, const std::string& text) {
    if (group < 0 || group > 1) return;
    ListGroupModel& model = m_model.openList.groups[static_cast<std::size_t>(group)];
    model.renameText = text;
    model.renameOkEnabled = !text.empty();
}

void HelpWindow::ListRenameOKClick(int group) {
    if (group < 0 || group > 1) return;
    OpenListGroup& lists = Group(group);
    ListGroupModel& model = m_model.openList.groups[static_cast<std::size_t>(group)];
    // Needs an open rename box and a non-empty text; with no valid selection the box still closes
    // but no name changes.
    if (!lists.renameOpen || model.renameText.empty()) return;
    // No check against the other names: the imitation only shows the rename.
    if (lists.selected >= 0 && lists.selected < static_cast<int>(lists.names.size()))
        lists.names[static_cast<std::size_t>(lists.selected)] = model.renameText;
    lists.renameOpen = false;
    model.renameText.clear();
    model.renameOkEnabled = false;
    ApplyGroupRules(group);
}

void HelpWindow::ListRenameEnter(int group) {
    ListRenameOKClick(group);
}

void HelpWindow::ListRenameCancelClick(int group) {
    if (group < 0 || group > 1) return;
    // Cancel closes the box and drops the text without changing a name.
    Group(group).renameOpen = false;
    m_model.openList.groups[static_cast<std::size_t>(group)].renameText.clear();
    m_model.openList.groups[static_cast<std::size_t>(group)].renameOkEnabled = false;
    ApplyGroupRules(group);
}

}  // namespace orbilo::help
