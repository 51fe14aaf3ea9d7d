/*
 * Keeps the system's start-up registration in step with StartWithWindows through the Autostart
 * service. The three ProgRegKey methods each wrap one Autostart call: creating and deleting report
 * failures, while reading stays silent. Register and ChangeStartWithWindows build on them, and
 * LauncherExecutable gives the path that is both compared and written.
 */
#include "settings/StartupRegistration.h"

#include "core/MessageSink.h"
#include "services/Autostart.h"
#include "services/ServiceError.h"

namespace orbilo {

bool StartupRegistration::ProgRegKeyCreateString(const std::string& executable) {
    try {
        m_autostart.Register(executable);
        return true;
    } catch (const ServiceError&) {
        m_messages.ReportBug("ProgRegKeyCreateString");
        return false;
    }
}

bool StartupRegistration::ProgRegKeyDelete() {
    try {
        m_autostart.Remove();
        return true;
    } catch (const ServiceError&) {
        m_messages.ReportBug("ProgRegKeyDelete");
        return false;
    }
}

std::string StartupRegistration::ProgRegKeyRead() {
    try {
        // No registration and an unreadable one both come back as the same empty string.
        return m_autostart.RegisteredProgram().value_or(std::string());
    } catch (const ServiceError&) {
        // Unreadable counts as absent, and neither is a fault worth a report.
        return {};
    }
}

std::string StartupRegistration::LauncherExecutable() const {
    return m_location.ProgramFolder + m_app.programName + m_app.executableSuffix;
}

bool StartupRegistration::Register() {
    return ProgRegKeyCreateString(LauncherExecutable());
}

void StartupRegistration::ChangeStartWithWindows(bool state) {
    // StartWithWindows takes the new state before the registration is touched, so it keeps that
    // state even when the write or delete fails.
    if (state == m_options.StartWithWindows) return;
    m_options.StartWithWindows = state;
    const std::string current = ProgRegKeyRead();
    if (!state) {
        // Only an existing registration is removed.
        if (!current.empty()) ProgRegKeyDelete();
        return;
    }
    // Rewriting an identical value would only fail needlessly where the key is not writable.
    const std::string executable = LauncherExecutable();
    // A registration naming another executable is overwritten with this one.
    if (current != executable) ProgRegKeyCreateString(executable);
}

}  // namespace orbilo
