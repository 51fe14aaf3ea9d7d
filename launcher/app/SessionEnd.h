// The ways a Linux desktop session ends the launcher, each turned into the strip's one save:
// SIGTERM and SIGHUP, the session manager's save request, and the X connection breaking (the
// toolkit then ends the process with exit(), and the save runs on that way out).
#pragma once

#include <QMetaObject>
#include <functional>

#include "platform/linux/TerminationSignals.h"

namespace orbilo {

class SessionEnd {
  public:
    struct Actions {
        // The session is ending: close the strip as its exit button does (from the event loop).
        std::function<void()> endNow;
        // The session manager asks for the state now; the session may still go on.
        std::function<void()> saveNow;
        // The process is going away under us: save without the toolkit, unless already saved.
        std::function<void()> saveOnExit;
    };

    // Active from construction to destruction; one object per process.
    explicit SessionEnd(Actions actions);
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

  private:
    void OnSignal();
    static void OnProcessExit();

    Actions m_actions;
    platform::TerminationSignals m_signals;
    QMetaObject::Connection m_commitData;
    QMetaObject::Connection m_saveState;
};

}  // namespace orbilo
