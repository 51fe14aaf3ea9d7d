// The main window's rules, stated in twips and driven through the strip's and the boxes' views.
#include "mainwindow/MainWindow.h"

#include "core/MessageSink.h"
#include "core/StripLayout.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "launchlist/ListRules.h"
#include "mainwindow/StripKeys.h"
#include "mainwindow/WindowGeometry.h"

namespace orbilo {

// Only references are kept, so every object passed in must outlive the window. The state objects
// are shared with the rest of the program, which may change them between calls.
MainWindow::MainWindow(const AppIdentity& app, const Location& location, const UserSettings& user,
                       const OptionState& options, const SettingsFileState& settingsFile,
                       const LaunchList& launchList, const SiblingState& siblings,
                       InterpreterState& interpreter, WindowState& window, ListRules& rules,
                       MessageSink& messages, StripView& strip, BrowseView& browse, ChooseView& choose)
    : m_app(app),
      m_location(location),
      m_user(user),
      m_options(options),
      m_settingsFile(settingsFile),
      m_launchList(launchList),
      m_siblings(siblings),
      m_interpreter(interpreter),
      m_window(window),
      m_rules(rules),
      m_messages(messages),
      m_strip(strip),
      m_browse(browse),
      m_choose(choose) {}

void MainWindow::Start() {
    WindowState& window = m_window;
    const ScreenMetrics screen = m_strip.Screen();
    window.AddUrlBoxShown = m_options.ShowAddUrlBoxAtStart;
    m_strip.ShowFrameWeb(window.AddUrlBoxShown);
    // With SiblingLast at -1 there is no sibling program, so the Run button is hidden.
    // FunctionKeyAction refuses F5 for the same reason.
    m_strip.ShowRunButton(m_siblings.SiblingLast != -1);

    // Twips per pixel turn back into dots per inch. At 15 twips per pixel and 1440 twips to the
    // inch this gives 96.
    const StripMeasures measures =
        MeasureStrip(kTwipsPerInch / screen.twipsPerPixelX, kTwipsPerInch / screen.twipsPerPixelY);
    window.NarrowWidth = measures.narrowWidth;
    window.WideWidth = measures.wideWidth;
    window.StripHeight = measures.stripHeight;

    // Must follow storing the measures and AddUrlBoxShown, because CurrentWidth reads both.
    m_strip.SetStripSize(CurrentWidth(), window.StripHeight);
    // A position saved on a larger screen (or a damaged settings file) would leave the strip
    // where no mouse can reach it to pull it back; it starts inside the same margins instead.
    m_strip.MoveStrip(KeepOnScreen({m_settingsFile.Left, m_settingsFile.Top}, CurrentWidth(),
                                   window.StripHeight, ScreenWidth(), ScreenHeight()));
    m_strip.SetCommandWebPicture(window.AddUrlBoxShown);

    // The name box and Add button start as TextWebUrlChange would leave them for an empty URL.
    m_strip.EnableWebName(false);
    m_strip.EnableAddWeb(false);
    m_strip.ShowAddedInfo(false);

    // The program name is shown selected, so the first key typed replaces it.
    m_strip.SetInstructionText(m_app.programName);
    m_strip.SelectInstructionText();
    window.IdleTicks = 0;
    // Floating starts only when AlwaysOnTop is set. Because nothing floated before, turning it off
    // here calls no MakeNotTopmost.
    SetTimerOnTop(m_options.AlwaysOnTop);
}

void MainWindow::CommandWebClick() {
    WindowState& window = m_window;
    window.AddUrlBoxShown = !window.AddUrlBoxShown;
    m_strip.ShowAddedInfo(false);
    m_strip.ShowFrameWeb(window.AddUrlBoxShown);

    // The width follows the toggled flag: wide with the Add URL box shown, narrow without it.
    const int width = CurrentWidth();
    m_strip.SetStripSize(width, window.StripHeight);
    m_strip.SetCommandWebPicture(window.AddUrlBoxShown);
    const TwipsPoint position = m_strip.StripPosition();
    // The strip only moves left, and only when its right edge would come within 480 twips of the
    // screen edge. For example, on a 19200-twip screen with a 12000-twip wide strip, a left of
    // 8000 becomes 6720. Hiding the box never moves the strip.
    const int left = LeftAfterAddUrlToggle(position.left, width, ScreenWidth());
    if (left != position.left) m_strip.MoveStrip({left, position.top});

    if (window.AddUrlBoxShown) {
        // SetWebUrl and SetWebName raise no change, so the URL handler is run by hand to disable
        // the name box and the Add button.
        m_strip.SetWebUrl("");
        m_strip.SetWebName("");
        TextWebUrlChange();
    }
    EmptyTextMain();
}

void MainWindow::CommandMenuClick(Box box) {
    if (box == Box::None) return;
    WindowState& window = m_window;
    // Switching straight from one box to another hides both box forms before the new one is
    // placed.
    if (window.OpenMenuIndex != Box::None && window.OpenMenuIndex != box) {
        m_browse.HideBrowse();
        m_choose.HideChoose();
    }
    // A click on the open box's own button closes it; a click on any other button opens that box.
    window.OpenMenuIndex = window.OpenMenuIndex == box ? Box::None : box;

    if (window.OpenMenuIndex == Box::None) {
        // Floating is off while any box is open and returns, if AlwaysOnTop is set, once none is.
        SetTimerOnTop(m_options.AlwaysOnTop);
    } else {
        Suspend();
    }

    if (window.OpenMenuIndex == Box::OpenFromList && m_launchList.AllEmpty()) {
        // No box is open while the message shows, so closing it brings floating back.
        window.OpenMenuIndex = Box::None;
        m_messages.Show(MessageId::MessageEmptyList);
        ResetMenuButtons(Box::None);
        return;
    }

    SetMenuCaptions(window.OpenMenuIndex);
    // Dispatching goes by the button clicked, not by the open box. A closing click therefore
    // reaches the dispatcher that hides that box, which then sees Box::None.
    if (box == Box::AddToList || box == Box::Open) {
        AddToListDispatcher(box);
    } else {
        ListDispatcher(box);
    }
}

void MainWindow::AddToListDispatcher(Box box) {
    if (m_window.OpenMenuIndex == Box::None) {
        m_choose.HideChoose();
        // Closing the browse box clears its fields, so the next opening starts empty.
        m_browse.ClearBrowseFields();
        m_browse.HideBrowse();
        EmptyTextMain();
        return;
    }
    // Remembered so that BoxDecorationsKnown can place the box again from the same strip position.
    m_stripBeforeBox = m_strip.StripPosition();
    const BrowseLayout layout = PlaceBrowse(box, m_stripBeforeBox, m_window.StripHeight, m_browse.Decorations());
    m_choose.HideChoose();
    m_browse.OpenBrowse(layout);
    EmptyTextMain();
}

void MainWindow::ListDispatcher(Box box) {
    if (m_window.OpenMenuIndex == Box::None) {
        m_browse.HideBrowse();
        m_choose.HideChoose();
        EmptyTextMain();
        return;
    }

    m_stripBeforeBox = m_strip.StripPosition();
    // The request is taken before the box-specific preparation below, which it does not depend on.
    const ChooseRequest request = MakeChooseRequest(box);

    switch (box) {
        case Box::OpenFromList:
            m_choose.PrepareListBox();
            break;
        case Box::Run:
            // The Run box opens with no sibling picked.
            m_interpreter.PickedSibling = -1;
            break;
        case Box::Preferences:
            m_choose.PrepareOptionsBox(m_options.StartWithWindows, m_options.AlwaysOnTop,
                                       m_options.ShowAddUrlBoxAtStart, !m_location.RemovableMode);
            break;
        case Box::Help:
            // The help picture alternates between 0 and 1 on each opening.
            m_window.HelpPicture = m_window.HelpPicture == 1 ? 0 : 1;
            m_choose.ShowHelpPicture(m_window.HelpPicture);
            break;
        default:
            break;
    }

    const ChoosePlacement placement = PlaceChoose(request);
    // The strip moves only when PlaceChoose put the box at the top of the screen and the strip
    // below it.
    if (!(placement.strip == request.strip)) m_strip.MoveStrip(placement.strip);
    m_browse.HideBrowse();
    m_choose.OpenChoose(placement.layout);
    EmptyTextMain();
}

// A snapshot of everything PlaceChoose needs. The strip position comes from m_stripBeforeBox, so
// that field must be set before this is called.
ChooseRequest MainWindow::MakeChooseRequest(Box box) const {
    ChooseRequest request;
    request.box = box;
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        request.groupFilled[group] = !m_launchList.groups[group].Empty();
    }
    request.userPicture = !m_user.UserPic.empty();
    request.siblingLast = m_siblings.SiblingLast;
    request.strip = m_stripBeforeBox;
    request.stripHeight = m_window.StripHeight;
    request.screenHeight = ScreenHeight();
    request.decorations = m_choose.Decorations();
    return request;
}

void MainWindow::BoxDecorationsKnown() {
    const Box box = m_window.OpenMenuIndex;
    if (box == Box::None) return;
    // Placed again from where the strip stood when the box opened, as if the decorations had
    // been known then: the box keeps its side of the strip.
    if (box == Box::AddToList || box == Box::Open) {
        const BrowseLayout layout = PlaceBrowse(box, m_stripBeforeBox, m_window.StripHeight, m_browse.Decorations());
        m_browse.MoveBrowse(layout.left, layout.top);
        return;
    }
    const ChoosePlacement placement = PlaceChoose(MakeChooseRequest(box));
    // Compared with where the strip stands now, not where it stood before the box. A strip already
    // moved below the box by the first placement stays put when the new placement agrees.
    if (!(placement.strip == m_strip.StripPosition())) m_strip.MoveStrip(placement.strip);
    m_choose.MoveChoose(placement.layout.left, placement.layout.top);
}

void MainWindow::CommandMinClick() {
    WindowState& window = m_window;
    // An open box is closed first, by clicking its button again. That resumes floating if
    // AlwaysOnTop is set, so the test below sees the current setting.
    if (window.OpenMenuIndex != Box::None) CommandMenuClick(window.OpenMenuIndex);
    // While minimised, floating is handed over to the watch timer. That timer turns floating back
    // on once the strip is restored.
    if (window.TimerOnTopEnabled) {
        window.TimerOnTopEnabled = false;
        m_strip.SetTimerOnTop(false);
        m_strip.MakeNotTopmost();
        window.TimerWatchOnTopEnabled = true;
        m_strip.SetTimerWatchOnTop(true);
    }
    m_strip.MinimizeStrip();
}

void MainWindow::CommandExitClick() {
    m_strip.CloseStrip();
}

// Function keys act exactly as the buttons do, so every rule of the clicks also holds for the
// keys.
void MainWindow::FunctionKey(int number) {
    const StripKey key = FunctionKeyAction(number, m_siblings.SiblingLast);
    switch (key.action) {
        case StripAction::ToggleAddUrl:
            CommandWebClick();
            break;
        case StripAction::ToggleBox:
            CommandMenuClick(key.box);
            break;
        case StripAction::Minimize:
            CommandMinClick();
            break;
        case StripAction::Exit:
            CommandExitClick();
            break;
        case StripAction::ClearText:
            EmptyTextMain();
            break;
        case StripAction::None:
            break;
    }
}

void MainWindow::ResetMenuButtons(Box box) {
    SetMenuCaptions(box);
    EmptyTextMain();
}

// With resumeFloating false, floating stays suspended as it was while the box was open.
void MainWindow::CloseBox(bool resumeFloating) {
    m_browse.HideBrowse();
    m_choose.HideChoose();
    m_window.OpenMenuIndex = Box::None;
    ResetMenuButtons(Box::None);
    if (resumeFloating) SetTimerOnTop(m_options.AlwaysOnTop);
}

void MainWindow::SetMenuCaptions(Box open) {
    // The open box's button shows the open glyph; every other button shows its own glyph from
    // kMenuGlyphs.
    for (int i = 0; i < kBoxCount; ++i) {
        m_strip.SetMenuCaption(
            i, i == BoxIndex(open) ? texts::kOpenBoxGlyph : texts::kMenuGlyphs[static_cast<std::size_t>(i)]);
    }
}

void MainWindow::EmptyTextMain() {
    m_strip.SetInstructionText("");
    m_strip.FocusTextMain();
}

// Any URL change hides the "added" note. A name can be typed only once there is a URL, and Add
// needs both texts.
void MainWindow::TextWebUrlChange() {
    m_strip.ShowAddedInfo(false);
    if (!m_strip.WebUrl().empty()) {
        m_strip.EnableWebName(true);
        m_strip.EnableAddWeb(!m_strip.WebName().empty());
    } else {
        m_strip.EnableWebName(false);
        m_strip.EnableAddWeb(false);
    }
}

void MainWindow::TextWebNameChange() {
    m_strip.EnableAddWeb(!m_strip.WebName().empty() && !m_strip.WebUrl().empty());
}

void MainWindow::TextWebNameEnter() {
    if (m_strip.WebName().empty() || m_strip.WebUrl().empty()) return;
    CommandAddWebClick();
}

void MainWindow::CommandAddWebClick() {
    const std::string url = m_strip.WebUrl();
    const std::string name = m_strip.WebName();
    // The button is disabled then; a click that slips through adds nothing.
    if (url.empty() || name.empty()) return;

    // A refusal carries the message to show. A duplicate name empties only the name and puts the
    // cursor there for another one; any other refusal keeps both texts for correction.
    const Refusal refusal = m_rules.CheckAddUrl(name, url);
    if (refusal) {
        m_messages.Show(*refusal);
        if (refusal == MessageId::MessageNameAlreadyListed) {
            m_strip.SetWebName("");
            TextWebNameChange();
            m_strip.FocusWebName();
        }
        return;
    }
    // The add itself can still fail after the checks, with its own message.
    const AddOutcome outcome = m_rules.AddWebItem(name, url);
    if (!outcome.Added()) {
        m_messages.Show(*outcome.messageId);
        return;
    }
    // The name is cleared before the URL, so Add is disabled first and then the name box.
    // Afterwards only the note shows what happened.
    m_strip.SetWebName("");
    TextWebNameChange();
    m_strip.SetWebUrl("");
    TextWebUrlChange();
    m_strip.ShowAddedInfo(true);
    EmptyTextMain();
}

void MainWindow::FrameAddedInfoClick() {
    m_strip.ShowAddedInfo(false);
}

void MainWindow::TimerOnTopTick() {
    WindowState& window = m_window;
    if (!window.TimerOnTopEnabled) return;
    // Each tick asserts the topmost band again, in case another window took it.
    m_strip.MakeTopmost();
    // Any text in the instruction box, typed or idle text, restarts the idle count.
    if (!m_strip.InstructionText().empty()) {
        window.IdleTicks = 0;
        return;
    }
    // The count must pass 60, so the 61st consecutive empty tick, about a minute at one tick per
    // second, writes IdleText. The next tick sees that text and resets the count.
    if (++window.IdleTicks > kIdleTicksLimit) {
        window.IdleTicks = 0;
        m_strip.SetInstructionText(m_app.IdleText);
    }
}

void MainWindow::TimerWatchOnTopTick() {
    WindowState& window = m_window;
    // Ticks while the strip is still minimised do nothing. The first tick after it is restored
    // stops this timer and resumes floating as AlwaysOnTop says.
    if (!window.TimerWatchOnTopEnabled || m_strip.IsMinimized()) return;
    window.TimerWatchOnTopEnabled = false;
    m_strip.SetTimerWatchOnTop(false);
    SetTimerOnTop(m_options.AlwaysOnTop);
    m_strip.FocusTextMain();
}

void MainWindow::SurfaceMouse(unsigned buttons, SurfaceEvent event) {
    switch (event) {
        case SurfaceEvent::Press:
            m_dragArmed = true;
            break;
        case SurfaceEvent::Release:
            m_dragArmed = false;
            break;
        case SurfaceEvent::Move:
            break;
    }
    // A press arms a drag; the drag starts only while exactly the left button is held. Left and
    // right together (bits 3) never drag. After the drag starts the flag is cleared, so a stale
    // move event cannot start a second one.
    if (m_dragArmed && buttons == kLeftButton) {
        m_dragArmed = false;
        m_strip.StartSystemMove();
    }
    // Runs on every surface event, plain moves included, so a strip left partly off screen is
    // pulled back as soon as the mouse passes over it.
    KeepStripOnScreen();
}

void MainWindow::KeepStripOnScreen() {
    const TwipsPoint position = m_strip.StripPosition();
    const TwipsPoint kept =
        KeepOnScreen(position, CurrentWidth(), m_window.StripHeight, ScreenWidth(), ScreenHeight());
    // Moving only on a real change avoids a move request on every mouse event.
    if (!(kept == position)) m_strip.MoveStrip(kept);
}

bool MainWindow::TimerOnTopEnabled() const {
    return m_window.TimerOnTopEnabled;
}

void MainWindow::Suspend() {
    // Without floating there is nothing to suspend, and the topmost band is already off.
    if (!m_window.TimerOnTopEnabled) return;
    m_window.TimerOnTopEnabled = false;
    m_strip.SetTimerOnTop(false);
    m_strip.MakeNotTopmost();
}

void MainWindow::SetTimerOnTop(bool enabled) {
    const bool wasEnabled = m_window.TimerOnTopEnabled;
    m_window.TimerOnTopEnabled = enabled;
    // Enabling does not raise the strip at once; the timer's next tick does.
    m_strip.SetTimerOnTop(enabled);
    // A strip that stops floating leaves the topmost band, as the plain state has it.
    if (wasEnabled && !enabled) m_strip.MakeNotTopmost();
}

int MainWindow::CurrentWidth() const {
    // Both widths are valid only after Start has stored the measures.
    return m_window.AddUrlBoxShown ? m_window.WideWidth : m_window.NarrowWidth;
}

int MainWindow::ScreenWidth() const {
    // The screen is asked again on each call, so a changed resolution is used at once.
    return m_strip.Screen().widthTwips;
}

int MainWindow::ScreenHeight() const {
    return m_strip.Screen().heightTwips;
}

}  // namespace orbilo
