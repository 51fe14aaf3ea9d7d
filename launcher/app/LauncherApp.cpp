#include "app/LauncherApp.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <utility>

#include "messages/frmMessage.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/WindowActivation.h"
#include "services/ServiceError.h"

namespace orbilo {

MessageReply DialogOnDemand::ShowModal(const MessageView& view) {
    if (!m_dialog) m_dialog = std::make_unique<frmMessage>();
    return m_dialog->ShowModal(view);
}

LauncherApp::LauncherApp(const Services& services, MessageUi& messageUi)
    : m_services(services),
      m_messageUi(messageUi, m_sessionEnding),
      m_messages(m_ctx.app, m_ctx.user, m_ctx.siblings, m_ctx.options, m_ctx.window, services.settings,
                 services.shell, m_messageUi),
      m_startup(m_ctx, m_services, m_messages) {}

LauncherApp::~LauncherApp() {
    m_sessionEnd.reset();
    m_loading.reset();
    // An activation arriving while the strip is taken down finds nothing to bring forward.
    m_services.beacon.SetActivateHandler({});
}

bool LauncherApp::Start() {
    return Start(true);
}

bool LauncherApp::Start(bool loadList) {
    if (!loadList) return m_startup.MainUntilList() == StartupOutcome::ShowWindows;
    return m_startup.Main() == StartupOutcome::ShowWindows;
}

void LauncherApp::ListLoaded() {
    m_startup.ListLoaded();
    if (m_windows) m_windows->completion.Prepare();
    platform::GiveBackFreeMemory();
}

void LauncherApp::WaitForList() {
    if (m_loading) m_loading->Wait();
}

bool LauncherApp::ShowWindowsWhileLoading() {
    // The load reads and writes the list alone until it is done: the strip's construction and
    // drawing read no item, and every input that could reach one waits.
    m_loading = std::make_unique<BackgroundLoad>(
        [this] {
            platform::YieldToTheWindowThread();
            m_startup.LoadList();
        },
        [this] { ListLoaded(); },
        [this](QObject* receiver) {
            auto* widget = qobject_cast<QWidget*>(receiver);
            if (widget == nullptr || !m_windows) return false;
            QWidget* window = widget->window();
            return window == &m_windows->strip || window == &m_windows->browse ||
                   window == &m_windows->choose;
        });
    return ShowWindows();
}

bool LauncherApp::ShowWindows() {
    // The boxes wait until the strip is on the screen; a key that wants one earlier makes it then.
    m_windows = std::make_unique<LauncherWindows>(
        m_ctx, m_services, m_messages, [this](int top, int left) { SaveOnClose(top, left); },
        LauncherWindows::BoxWindows::Later);
    // With the list loaded already, the names are sorted now rather than at the first keystroke.
    if (!m_loading) m_windows->completion.Prepare();
    frmMain& strip = m_windows->strip;
    m_services.beacon.SetActivateHandler([&strip] {
        strip.BringForward();
        platform::ActivateOnBehalfOfUser(strip.windowHandle());
    });
    // From here on, the end of the session saves as closing the strip does.
    try {
        m_sessionEnd = std::make_unique<SessionEnd>(SessionEnd::Actions{
            [this] { EndSession(); }, [this] { SaveForSessionManager(); }, [this] { SaveOnExit(); }});
    } catch (const ServiceError&) {
        // No pipe for the signals (out of descriptors): the strip still runs and saves when closed.
    }
    m_windows->window.Start();
    strip.ShowStrip();
    m_windows->MakeBoxWindowsOnceShown();
    if (m_ctx.user.FirstStart) {
        m_startup.AfterShow();
        // The notice was shown before the strip could take the keyboard; give it back now.
        if (!m_closed) strip.BringForward();
    }
    return !m_messages.EndRequested() && !m_closed;
}

void LauncherApp::SaveOnClose(int topTwips, int leftTwips) {
    m_closed = true;
    WaitForList();
    // While the session ends no dialog can wait: a failure is remembered and told at the next
    // start instead.
    if (m_sessionEnding) {
        m_startup.SaveAtExit(topTwips, leftTwips);
    } else {
        m_startup.SaveAtExitAndTell(topTwips, leftTwips);
    }
}

void LauncherApp::EndSession() {
    if (m_closed) return;
    m_sessionEnding = true;
    // An open message cannot wait for its answer: it closes as Cancel, and its caller finishes
    // before the strip closes, so the save sees no half-done change.
    for (int i = 0; i < 8; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) break;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }
    frmMain& strip = m_windows->strip;
    QTimer::singleShot(0, &strip, [&strip] { strip.close(); });
}

void LauncherApp::SaveForSessionManager() {
    if (m_closed) return;
    WaitForList();
    const bool wasEnding = std::exchange(m_sessionEnding, true);
    const TwipsPoint position = m_windows->strip.StripPosition();
    m_startup.SaveAtExit(position.top, position.left);
    m_sessionEnding = wasEnding;
}

void LauncherApp::SaveOnExit() {
    if (m_closed) return;
    m_sessionEnding = true;
    // Only the strip's remembered place is read from the toolkit: the display is gone.
    const TwipsPoint position = m_windows->strip.StripPosition();
    SaveOnClose(position.top, position.left);
}

int RunLauncher(int argc, char* argv[]) {
    platform::KeepLargeBlocksMapped();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbilo"));

    platform::LinuxPlatform platform;
    DialogOnDemand messageDialog;
    LauncherApp launcher(platform.GetServices(), messageDialog);
    if (!launcher.Start(false)) return 0;
    if (!launcher.ShowWindowsWhileLoading()) return 0;
    return QApplication::exec();
}

}  // namespace orbilo
