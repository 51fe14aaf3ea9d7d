#include "app/LauncherApp.h"

#include <QApplication>

#include "dialogs/frmBrowse.h"
#include "dialogs/frmChoose.h"
#include "interpreter/Autocompletion.h"
#include "interpreter/Interpreter.h"
#include "interpreter/LaunchActions.h"
#include "launchlist/ListRules.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/frmMain.h"
#include "messages/frmMessage.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/WindowActivation.h"
#include "suite/SuiteActions.h"

namespace orbilo {

// The strip's world, in construction order: each part gets what it uses in its constructor.
// The forms come first because the rules draw through them; the strip learns its logic last.
struct LauncherApp::Windows {
    Windows(Context& ctx, const Services& services, Messages& messages, Startup& startup)
        : strip(ctx.app),
          browse(),
          choose(ctx.app, ctx.siblings, ctx.user),
          rules(ctx.siblings, ctx.launchList, services.fileSystem),
          window(ctx.app, ctx.location, ctx.user, ctx.options, ctx.settingsFile, ctx.launchList, ctx.siblings,
                 ctx.interpreter, ctx.window, rules, messages, strip, browse, choose),
          actions(ctx.app, services.shell, strip.Box()),
          completion(ctx.launchList, ctx.siblings, ctx.interpreter),
          suiteActions(ctx.app, ctx.siblings, ctx.suite, services.shell, services.beacon, messages),
          interpreter(ctx.app, ctx.launchList, ctx.window, ctx.interpreter, services.shell, messages,
                      strip.Box(), actions, window, suiteActions),
          m_messages(messages) {
        strip.Attach(window, interpreter, completion);
        browse.SetCancelHandler([this] { window.CloseBox(true); });
        choose.SetCancelHandler([this] { window.CloseBox(true); });
        strip.SetClosingHandler([&startup](int top, int left) { startup.SaveAtExit(top, left); });
        messages.AttachFloating(&window);
        completion.Prepare();
    }
    ~Windows() { m_messages.AttachFloating(nullptr); }

    frmMain strip;
    frmBrowse browse;
    frmChoose choose;
    ListRules rules;
    MainWindow window;
    LaunchActions actions;
    Autocompletion completion;
    SuiteActions suiteActions;
    Interpreter interpreter;

  private:
    Messages& m_messages;
};

LauncherApp::LauncherApp(const Services& services, MessageUi& messageUi)
    : m_services(services),
      m_messages(m_ctx.app, m_ctx.user, m_ctx.siblings, m_ctx.options, m_ctx.window, services.settings,
                 services.shell, messageUi),
      m_startup(m_ctx, m_services, m_messages) {}

LauncherApp::~LauncherApp() = default;

bool LauncherApp::Start() {
    return m_startup.Main() == StartupOutcome::ShowWindows;
}

bool LauncherApp::ShowWindows() {
    m_windows = std::make_unique<Windows>(m_ctx, m_services, m_messages, m_startup);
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

frmMain& LauncherApp::Strip() {
    return m_windows->strip;
}
frmBrowse& LauncherApp::BrowseForm() {
    return m_windows->browse;
}
frmChoose& LauncherApp::ChooseForm() {
    return m_windows->choose;
}
MainWindow& LauncherApp::Window() {
    return m_windows->window;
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
