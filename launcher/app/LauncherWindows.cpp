#include "app/LauncherWindows.h"

#include <utility>

#include "platform/linux/WindowActivation.h"

namespace orbilo {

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
    if (boxes == BoxWindows::Now) MakeBoxWindows();
}

void LauncherWindows::MakeBoxWindows() {
    if (m_boxWindowsMade) return;
    m_boxWindowsMade = true;
    browse.winId();
    choose.winId();
    platform::MarkAsToolbar(browse.windowHandle());
    platform::MarkAsToolbar(choose.windowHandle());
    platform::RequestFrameExtents(browse.windowHandle());
    platform::RequestFrameExtents(choose.windowHandle());
}

LauncherWindows::~LauncherWindows() {
    m_messages.AttachFloating(nullptr);
    m_messages.SetRememberEnabler({});
}

}  // namespace orbilo
