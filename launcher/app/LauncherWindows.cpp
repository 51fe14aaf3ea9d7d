#include "app/LauncherWindows.h"

#include <utility>

#include "platform/linux/WindowActivation.h"

namespace orbilo {

LauncherWindows::LauncherWindows(Context& ctx, const Services& services, Messages& messages,
                                 std::function<void(int topTwips, int leftTwips)> onClosing, BoxWindows boxes)
    : strip(ctx.app, StripLogic{window, interpreter, completion, std::move(onClosing)}),
      browse([this] { window.CloseBox(true); }, &strip),
      choose(
          ctx.app, ctx.siblings, ctx.user, [this] { window.CloseBox(true); }, &strip),
      rules(ctx.siblings, ctx.launchList, services.fileSystem),
      window(ctx.app, ctx.location, ctx.user, ctx.options, ctx.settingsFile, ctx.launchList, ctx.siblings,
             ctx.interpreter, ctx.window, rules, messages, strip, browse, choose),
      actions(ctx.app, services.shell, strip.Box()),
      completion(ctx.launchList, ctx.siblings, ctx.interpreter),
      suiteActions(ctx.app, ctx.siblings, ctx.suite, services.shell, services.beacon, messages),
      interpreter(ctx.app, ctx.launchList, ctx.window, ctx.interpreter, services.shell, messages, strip.Box(),
                  actions, window, suiteActions),
      m_messages(messages) {
    // Messages shown from now on suspend and resume the strip's floating.
    messages.AttachFloating(&window);
    strip.SetDesktop({platform::WindowManagerRunning, platform::GiveKeyboard});
    browse.SetAnnouncedDecorations(platform::FrameExtents);
    choose.SetAnnouncedDecorations(platform::FrameExtents);
    browse.SetOnDecorationsChanged([this] { window.BoxDecorationsKnown(); });
    choose.SetOnDecorationsChanged([this] { window.BoxDecorationsKnown(); });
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
}

}  // namespace orbilo
