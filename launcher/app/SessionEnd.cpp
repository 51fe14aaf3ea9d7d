#include "app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <cstdlib>
#include <utility>

namespace orbilo {
namespace {

// atexit takes a plain function: the one armed SessionEnd of the process, if any.
SessionEnd* g_armed = nullptr;
bool g_exitHookRegistered = false;

}  // namespace

SessionEnd::SessionEnd(Actions actions) : m_actions(std::move(actions)), m_signals([this] { OnSignal(); }) {
    m_commitData = QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
                                    [this](QSessionManager&) { m_actions.saveNow(); });
    m_saveState =
        QObject::connect(qGuiApp, &QGuiApplication::saveStateRequest, qGuiApp, [](QSessionManager& manager) {
            // The desktop's autostart entry starts the launcher when the user wants it; a restart by
            // the session as well would make two starts at every login.
            manager.setRestartHint(QSessionManager::RestartNever);
        });
    g_armed = this;
    if (!g_exitHookRegistered) {
        g_exitHookRegistered = std::atexit(&SessionEnd::OnProcessExit) == 0;
    }
}

SessionEnd::~SessionEnd() {
    if (g_armed == this) g_armed = nullptr;
    QObject::disconnect(m_commitData);
    QObject::disconnect(m_saveState);
}

void SessionEnd::OnSignal() {
    platform::TerminationSignals::IgnoreFurther();
    m_actions.endNow();
}

void SessionEnd::OnProcessExit() {
    // Runs once: a normal end has disarmed the hook before main returns.
    SessionEnd* armed = std::exchange(g_armed, nullptr);
    if (armed == nullptr) return;
    platform::TerminationSignals::IgnoreFurther();
    armed->m_actions.saveOnExit();
}

}  // namespace orbilo
