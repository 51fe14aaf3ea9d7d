// The main window's rules: the strip's start values, its buttons and function keys, the boxes
// it shows, hides, sizes and places, floating with its two timers, minimising, keeping the
// strip on screen, and the Add URL box. The form frmMain only draws and forwards.
#pragma once

#include <string>

#include "core/AppIdentity.h"
#include "core/Floating.h"
#include "core/InterpreterState.h"
#include "core/LaunchList.h"
#include "core/Location.h"
#include "core/Options.h"
#include "core/SettingsFileState.h"
#include "core/SiblingState.h"
#include "core/StripCommands.h"
#include "core/UserSettings.h"
#include "core/WindowState.h"
#include "dialogs/BrowseView.h"
#include "dialogs/ChooseView.h"
#include "mainwindow/StripView.h"
#include "mainwindow/WindowGeometry.h"

namespace orbilo {

class ListRules;
class MessageSink;

// More than this many consecutive idle ticks refill the instruction box.
inline constexpr int kIdleTicksLimit = 60;

class MainWindow : public Floating, public StripCommands {
  public:
    MainWindow(const AppIdentity& app, const Location& location, const UserSettings& user,
               const OptionState& options, const SettingsFileState& settingsFile,
               const LaunchList& launchList, const SiblingState& siblings, InterpreterState& interpreter,
               WindowState& window, ListRules& rules, MessageSink& messages, StripView& strip,
               BrowseView& browse, ChooseView& choose);

    // The start values, when the strip is created and before it is shown.
    void Start();

    // The strip's buttons and the function keys F1 to F12 (released).
    void CommandWebClick();
    void CommandMenuClick(Box box);
    void CommandMinClick();
    void CommandExitClick();
    void FunctionKey(int number);

    // Every box button shows its glyph, the one given shows "||"; the instruction box is
    // emptied and takes the keyboard.
    void ResetMenuButtons(Box box);
    // A box closing itself (its Cancel, Hide, OK or Open, or its window being closed): both box
    // forms hidden, no box open, the buttons reset, and floating back on when resumeFloating
    // and AlwaysOnTop are both set.
    void CloseBox(bool resumeFloating);

    // The Add URL box.
    void TextWebUrlChange();
    void TextWebNameChange();
    void TextWebNameEnter();
    void CommandAddWebClick();
    void FrameAddedInfoClick();

    // The two one-second timers.
    void TimerOnTopTick();
    void TimerWatchOnTopTick();

    // A mouse press, move or release on the strip's own surface with the buttons held
    // (kLeftButton ...). One press drags at most once: the system's move loop swallows the
    // release, so moves reported after it may still claim the left button.
    void SurfaceMouse(unsigned buttons, SurfaceEvent event);
    void KeepStripOnScreen();

    // The window manager's decorations around a box became known or changed: the open box is
    // placed again so that its visible edges keep their distances to the strip.
    void BoxDecorationsKnown();

    // Floating
    bool TimerOnTopEnabled() const override;
    void Suspend() override;
    void SetTimerOnTop(bool enabled) override;

    // StripCommands: the Esc key of the instruction box.
    void ClickMenu(Box box) override { CommandMenuClick(box); }
    void ClickMinimize() override { CommandMinClick(); }

  private:
    void SetMenuCaptions(Box open);
    void EmptyTextMain();
    void AddToListDispatcher(Box box);
    void ListDispatcher(Box box);
    ChooseRequest MakeChooseRequest(Box box) const;
    int CurrentWidth() const;
    int ScreenWidth() const;
    int ScreenHeight() const;

    const AppIdentity& m_app;
    const Location& m_location;
    const UserSettings& m_user;
    const OptionState& m_options;
    const SettingsFileState& m_settingsFile;
    const LaunchList& m_launchList;
    const SiblingState& m_siblings;
    InterpreterState& m_interpreter;
    WindowState& m_window;
    ListRules& m_rules;
    MessageSink& m_messages;
    StripView& m_strip;
    BrowseView& m_browse;
    ChooseView& m_choose;
    // A press on the surface that has not dragged yet.
    bool m_dragArmed = false;
    // Where the strip stood when the open box was placed.
    TwipsPoint m_stripBeforeBox;
};

}  // namespace orbilo
