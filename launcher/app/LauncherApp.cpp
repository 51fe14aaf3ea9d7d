#include "app/LauncherApp.h"

#include <QApplication>

#include "messages/frmMessage.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/WindowActivation.h"

namespace orbilo {

LauncherApp::LauncherApp(const Services& services, MessageUi& messageUi)
    : m_services(services),
      m_messages(m_ctx.app, m_ctx.user, m_ctx.siblings, m_ctx.options, m_ctx.window, services.settings,
                 services.shell, messageUi),
      m_startup(m_ctx, m_services, m_messages) {}

LauncherApp::~LauncherApp() {
    // An activation arriving while the strip is taken down finds nothing to bring forward.
    m_services.beacon.SetActivateHandler({});
}

bool LauncherApp::Start() {
    return m_startup.Main() == StartupOutcome::ShowWindows;
}

bool LauncherApp::ShowWindows() {
    m_windows = std::make_unique<LauncherWindows>(
        m_ctx, m_services, m_messages, [this](int top, int left) { m_startup.SaveAtExitAndTell(top, left); });
    frmMain& strip = m_windows->strip;
    m_services.beacon.SetActivateHandler([&strip] {
        strip.BringForward();
        platform::ActivateOnBehalfOfUser(strip.windowHandle());
    });
    m_windows->window.Start();
    strip.ShowStrip();
    if (m_ctx.user.FirstStart) {
        m_startup.AfterShow();
        // The notice was shown before the strip could take the keyboard; give it back now.
        strip.BringForward();
    }
    return !m_messages.EndRequested();
}

int RunLauncher(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbilo"));

    platform::LinuxPlatform platform;
    frmMessage messageDialog;
    LauncherApp launcher(platform.GetServices(), messageDialog);
    if (!launcher.Start()) return 0;
    if (!launcher.ShowWindows()) return 0;
    return QApplication::exec();
}

}  // namespace orbilo
