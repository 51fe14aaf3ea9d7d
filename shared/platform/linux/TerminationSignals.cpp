// The self-pipe: the handler writes one byte, the event loop reads it and does the real work.
#include "platform/linux/TerminationSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/linux/SystemError.h"

namespace orbilo::platform {
namespace {

constexpr int kHandled[] = {SIGTERM, SIGHUP};

std::atomic<int> g_wakeFd{-1};

extern "C" void WakeEventLoop(int) {
    const int saved = errno;
    const int fd = g_wakeFd.load();
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    if (fd >= 0) {
        const ssize_t written = ::write(fd, &byte, 1);
        static_cast<void>(written);
    }
    errno = saved;
}

void Install(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // The handler interrupts nothing that would have to be started again by hand.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : kHandled) sigaddset(&action.sa_mask, number);
    for (const int number : kHandled) ::sigaction(number, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : m_onSignal(std::move(onSignal)) {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw SystemError("cannot watch for the end of the session", errno);
    m_readFd = ends[0];
    m_writeFd = ends[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { Drain(); });
    g_wakeFd.store(m_writeFd);
    Install(&WakeEventLoop);
}

TerminationSignals::~TerminationSignals() {
    Install(SIG_DFL);
    g_wakeFd.store(-1);
    m_notifier.reset();
    ::close(m_readFd);
    ::close(m_writeFd);
}

void TerminationSignals::IgnoreFurther() {
    Install(SIG_IGN);
}

void TerminationSignals::Drain() {
    char bytes[64];
    while (::read(m_readFd, bytes, sizeof bytes) > 0) {
    }
    if (m_onSignal) m_onSignal();
}

}  // namespace orbilo::platform
