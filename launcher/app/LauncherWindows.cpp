/*
 * Builds the strip, its two box forms and every rule object in one place, each wired to the others
 * by reference, and attaches the strip's floating and the remember enabler to Messages for as long
 * as the windows live. The boxes' controls and native windows are made once by MakeBoxWindows.
 * With BoxWindows::Now that happens at construction; otherwise it happens on the loop turn after
 * the strip is first exposed, after a one-second timer, or when a box is about to be built,
 * whichever comes first. The destructor takes back what the constructor attached to Messages.
 */
#include "app/LauncherWindows.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/linux/WindowActivation.h"

namespace orbilo {
namespace {

// Runs its task once, on the event loop's turn after the window it watches is first exposed:
// by then that window is painted and on the screen.
class AfterFirstExpose : public QObject {
  public:
    // Parented to the watched window, so it is deleted with that window if no expose ever arrives.
    AfterFirstExpose(QWindow* window, std::function<void()> task) : QObject(window), m_task(std::move(task)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An Expose event also comes when a window is hidden or obscured, with isExposed false,
        // and only a real appearance counts.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Removed at once so that a second expose before the queued task runs cannot queue the
            // task twice.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_task();
                deleteLater();
            });
        }
        // Never consumes the event, so the window still handles its own expose.
        return false;
    }

  private:
    std::function<void()> m_task;
};

// Without an expose (a strip never mapped, whatever the reason), the boxes are made anyway.
constexpr int kBoxWindowsAtLatestMs = 1000;

}  // namespace

LauncherWindows::LauncherWindows(Context& ctx, const Services& services, Messages& messages,
                                 std::function<void(int topTwips, int leftTwips)> onClosing, BoxWindows boxes)
    : strip(ctx.app, StripLogic{window, interpreter, completion, std::move(onClosing)}),
      browse(browseBox, &strip),
      choose(ctx.app, ctx.location, ctx.siblings, ctx.user, ctx.launchList,
             ChooseLogic{listBox, preferences, suiteButtons}, [this] { window.CloseBox(true); }, &strip),
      rules(ctx.siblings, ctx.launchList, services.fileSystem),
      window(ctx.app, ctx.location, ctx.user, ctx.options, ctx.settingsFile, ctx.launchList, ctx.siblings,
             ctx.interpreter, ctx.window, rules, messages, strip, browse, choose),
      actions(ctx.app, services.shell, strip.Box()),
      completion(ctx.launchList, ctx.siblings, ctx.interpreter),
      suiteActions(ctx.app, ctx.siblings, ctx.suite, services.shell, services.beacon, messages),
      interpreter(ctx.app, ctx.launchList, ctx.window, ctx.interpreter, services.shell, messages, strip.Box(),
                  actions, window, suiteActions),
      browseBox(ctx.location, ctx.files, ctx.home, ctx.settingsFile, services, rules, actions, messages,
                BrowseHost{[this] { window.CloseBox(true); },
                           [this, &ctx] {
                               if (strip.isVisible() && !strip.isMinimized())
                                   window.ResetMenuButtons(ctx.window.OpenMenuIndex);
                           }}),
      registration(ctx.app, ctx.location, ctx.options, services.autostart, messages),
      homeMachine(ctx.location, ctx.files, ctx.home, services.fileSystem, services.management, messages),
      listBox(ctx.launchList, rules, actions, messages, choose, [this] { window.CloseBox(true); }),
      preferences(ctx.app, ctx.location, ctx.options, registration, homeMachine, services.shell,
                  services.fileSystem, messages, choose, [this](bool resume) { window.CloseBox(resume); }),
      suiteButtons(suiteActions, [this](bool resume) { window.CloseBox(resume); }),
      m_messages(messages) {
    // Messages shown from now on suspend and resume the strip's floating.
    messages.AttachFloating(&window);
    messages.SetRememberEnabler([this] { preferences.ReEnableRemember(); });
    strip.SetDesktop({platform::WindowManagerRunning, platform::GiveKeyboard});
    browse.SetAnnouncedDecorations(platform::FrameExtents);
    choose.SetAnnouncedDecorations(platform::FrameExtents);
    browse.SetOnDecorationsChanged([this] { window.BoxDecorationsKnown(); });
    choose.SetOnDecorationsChanged([this] { window.BoxDecorationsKnown(); });
    browse.SetKeyboardTaker(platform::GiveKeyboard);
    browseBox.Load(browse);
    // A box wanted before its turn came (a function key typed at once) is made whole there and then.
    browse.SetBeforeFirstBuild([this] { MakeBoxWindows(); });
    choose.SetBeforeFirstBuild([this] { MakeBoxWindows(); });
    // With Later, the caller is to call MakeBoxWindowsOnceShown once the strip is shown.
    if (boxes == BoxWindows::Now) MakeBoxWindows();
}

void LauncherWindows::MakeBoxWindows() {
    // Several triggers can reach this method (the expose, the timer, a box's first build), and the
    // flag makes every call after the first a no-op.
    if (m_boxWindowsMade) return;
    m_boxWindowsMade = true;
    browse.Build();
    choose.Build();
    // winId() creates the native windows, so windowHandle() below returns them instead of null.
    browse.winId();
    choose.winId();
    platform::MarkAsToolbar(browse.windowHandle());
    platform::MarkAsToolbar(choose.windowHandle());
    platform::RequestFrameExtents(browse.windowHandle());
    platform::RequestFrameExtents(choose.windowHandle());
}

void LauncherWindows::MakeBoxWindowsOnceShown() {
    if (m_boxWindowsMade) return;
    // A strip with no window handle yet gets only the timer.
    if (QWindow* window = strip.windowHandle()) new AfterFirstExpose(window, [this] { MakeBoxWindows(); });
    // The strip is the timer's context, so the timer cannot fire once the strip is destroyed; if
    // the expose came first, the flag makes the call a no-op.
    QTimer::singleShot(kBoxWindowsAtLatestMs, &strip, [this] { MakeBoxWindows(); });
}

LauncherWindows::~LauncherWindows() {
    // Messages keeps the window and the enabler set in the constructor, and clearing them keeps
    // later messages from reaching destroyed members.
    m_messages.AttachFloating(nullptr);
    m_messages.SetRememberEnabler({});
}

}  // namespace orbilo
