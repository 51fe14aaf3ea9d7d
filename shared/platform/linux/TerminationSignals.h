// SIGTERM and SIGHUP, the ways a Linux desktop session ends a program, turned into one call on
// the event loop's thread: a signal handler may do next to nothing, and a save is not nothing.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace orbilo::platform {

class TerminationSignals {
  public:
    // Installs the handlers; onSignal runs later from the event loop of the calling thread, once
    // for each burst of signals. One object per process.
    explicit TerminationSignals(std::function<void()> onSignal);
    // The default handling again.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // SIGTERM and SIGHUP are ignored from now on, so an ending under way is not cut short by the
    // next request; the destructor brings the default handling back.
    static void IgnoreFurther();

  private:
    void Drain();

    std::function<void()> m_onSignal;
    int m_readFd = -1;
    int m_writeFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace orbilo::platform
