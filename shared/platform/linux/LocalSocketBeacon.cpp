// Kernel lock plus Unix socket: one instance per user and title, and "come forward" requests.
#include "platform/linux/LocalSocketBeacon.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>
#include <utility>

#include "platform/linux/BeaconMessage.h"
#include "platform/linux/SystemError.h"

namespace orbilo::platform {
namespace {

using Clock = std::chrono::steady_clock;

// How long a second start waits for a holder that is still starting up (its socket not yet
// listening, its event loop not yet running, or its window not yet built).
constexpr auto kAnswerPatience = std::chrono::milliseconds(5000);
constexpr auto kRetryPause = std::chrono::milliseconds(25);
// A client that connects and then says nothing is dropped after this.
constexpr int kConnectionLifetimeMs = 2000;
// A request that came before the window waits this long for it, then is dropped unanswered;
// the asking process has given up by then.
constexpr int kWaitingLifetimeMs = 10000;
constexpr std::size_t kMaxWaiting = 16;
constexpr std::size_t kMaxFileStemBytes = 64;
constexpr int kListenBacklog = 16;

class FdCloser {
  public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() { ::close(m_fd); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

  private:
    int m_fd;
};

// An open-file-description lock over the whole file: it belongs to the open file, not to the
// process's other descriptors, conflicts even within one process, and the kernel drops it when
// the holder ends in any way, a crash included.
struct flock WholeFile(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    return range;
}

// Whether some live process holds the lock now. Asks the kernel without taking the lock, so the
// question never makes a starting holder fail its claim.
bool LockHeld(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;  // never claimed
    const FdCloser closer(fd);
    struct flock probe = WholeFile(F_WRLCK);
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

bool FitsSocketAddress(const std::string& socketPath) {
    return socketPath.size() < sizeof(sockaddr_un{}.sun_path);
}

int ConnectTo(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

enum class Answer { Acknowledged, Closed, TimedOut };

// Sends Activate on a connected socket and waits until the deadline for the acknowledgement.
Answer Ask(int fd, Clock::time_point deadline) {
    const char message = static_cast<char>(BeaconMessage::Activate);
    if (::send(fd, &message, 1, MSG_NOSIGNAL) != 1) return Answer::Closed;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Answer::TimedOut;
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return Answer::Closed;
        if (ready == 0) continue;  // the deadline is checked above
        char answer = 0;
        ssize_t got = 0;
        do {
            got = ::recv(fd, &answer, 1, 0);
        } while (got < 0 && errno == EINTR);
        if (got == 1 && answer == static_cast<char>(BeaconMessage::Acknowledge)) return Answer::Acknowledged;
        return Answer::Closed;
    }
}

}  // namespace

LocalSocketBeacon::LocalSocketBeacon(std::string runtimeFolder) : m_runtimeFolder(std::move(runtimeFolder)) {}

LocalSocketBeacon::~LocalSocketBeacon() {
    Release();
}

std::string LocalSocketBeacon::FileStem(const std::string& title) {
    std::string stem;
    for (const char c : title.substr(0, kMaxFileStemBytes)) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '-' || c == '_';
        stem += kept ? c : '_';
    }
    if (stem.empty() || stem.front() == '.') stem.insert(stem.begin(), '_');
    return stem;
}

std::string LocalSocketBeacon::RuntimeFolder(bool create) const {
    if (!m_runtimeFolder.empty()) return m_runtimeFolder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (runtime != nullptr && runtime[0] == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode)) {
        return runtime;
    }
    // /tmp is shared: the folder must be ours alone, or another user could plant a socket in it.
    const uid_t user = ::getuid();
    const std::string folder = "/tmp/orbilo-" + std::to_string(user);
    if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw SystemError("cannot create " + folder, errno);
    }
    if (::lstat(folder.c_str(), &info) != 0) throw SystemError("cannot use " + folder, errno);
    if (!S_ISDIR(info.st_mode) || info.st_uid != user || (info.st_mode & 077) != 0) {
        throw ServiceError("the folder " + folder + " is not private to this user");
    }
    return folder;
}

void LocalSocketBeacon::Release() {
    for (Connection& connection : m_connections) ::close(connection.fd);
    m_connections.clear();
    m_owner.reset();  // the notifiers and timers with it
    m_listening = nullptr;
    // The socket goes before the lock: a new holder never finds a live listener's socket.
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink(m_socketPath.c_str());
    }
    m_listenFd = -1;
    m_socketPath.clear();
    if (m_lockFd >= 0) ::close(m_lockFd);
    m_lockFd = -1;
    m_claimedTitle.clear();
}

bool LocalSocketBeacon::Claim(const std::string& title) {
    if (m_lockFd >= 0) {
        if (title == m_claimedTitle) return true;
        Release();
    }
    const std::string base = RuntimeFolder(true) + "/" + FileStem(title);
    const std::string lockPath = base + ".lock";
    int fd = -1;
    do {
        fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw SystemError("cannot open the instance lock " + lockPath, errno);
    struct flock whole = WholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &whole) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EAGAIN || error == EACCES) return false;
        throw SystemError("cannot take the instance lock " + lockPath, error);
    }
    m_lockFd = fd;
    m_claimedTitle = title;

    // Holding the lock, any socket of this name is a crashed holder's leftover. Without a socket
    // (a runtime path too long for a socket address) this program is still the one instance; it
    // only cannot be brought forward by a second start.
    Listen(base + ".socket");
    return true;
}

bool LocalSocketBeacon::Listen(const std::string& socketPath) {
    if (!FitsSocketAddress(socketPath)) return false;
    ::unlink(socketPath.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    // This user only: the folder is private already, and the socket itself says so too.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socketPath.c_str(), 0600) != 0 || ::listen(fd, kListenBacklog) != 0) {
        ::close(fd);
        ::unlink(socketPath.c_str());
        return false;
    }
    m_listenFd = fd;
    m_socketPath = socketPath;
    m_owner = std::make_unique<QObject>();
    m_listening = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, m_owner.get());
    QObject::connect(m_listening, &QSocketNotifier::activated, m_owner.get(), [this] { AcceptAll(); });
    return true;
}

void LocalSocketBeacon::AcceptAll() {
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;  // nothing more (EAGAIN), or out of descriptors: the asker retries
        }
        auto connection = m_connections.insert(m_connections.end(), Connection{fd, nullptr, nullptr, false});
        connection->readable =
            new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, m_owner.get());
        connection->silence = new QTimer(m_owner.get());
        connection->silence->setSingleShot(true);
        QObject::connect(connection->silence, &QTimer::timeout, m_owner.get(),
                         [this, connection] { Drop(connection); });
        QObject::connect(connection->readable, &QSocketNotifier::activated, m_owner.get(),
                         [this, connection] { Read(connection); });
        connection->silence->start(kConnectionLifetimeMs);
    }
}

void LocalSocketBeacon::Drop(Connections::iterator connection) {
    ::close(connection->fd);
    // Not deleted at once: the notifier may be the one whose signal is being delivered.
    connection->readable->setEnabled(false);
    connection->readable->deleteLater();
    connection->silence->stop();
    connection->silence->deleteLater();
    m_connections.erase(connection);
}

void LocalSocketBeacon::Read(Connections::iterator connection) {
    char bytes[kMaxBeaconMessageBytes + 1];
    ssize_t got = 0;
    do {
        got = ::recv(connection->fd, bytes, sizeof bytes, 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // One message per connection; more bytes than any message are not from the suite. A waiting
    // asker that hangs up (got 0) has given up.
    if (connection->waiting || got != 1 || bytes[0] != static_cast<char>(BeaconMessage::Activate)) {
        Drop(connection);
        return;
    }
    if (m_handler) {
        Acknowledge(connection->fd);
        Drop(connection);
        m_handler();
        return;
    }
    // Still starting: the answer waits until there is a window to bring forward.
    const auto waiting = std::count_if(m_connections.begin(), m_connections.end(),
                                       [](const Connection& other) { return other.waiting; });
    if (static_cast<std::size_t>(waiting) >= kMaxWaiting) {
        Drop(connection);
        return;
    }
    connection->waiting = true;
    connection->silence->start(kWaitingLifetimeMs);
}

void LocalSocketBeacon::Acknowledge(int fd) {
    const char answer = static_cast<char>(BeaconMessage::Acknowledge);
    (void)::send(fd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

bool LocalSocketBeacon::Activate(const std::string& title) {
    std::string folder;
    try {
        folder = RuntimeFolder(false);
    } catch (const ServiceError&) {
        return false;  // no usable folder: nobody can be listening in it
    }
    const std::string base = folder + "/" + FileStem(title);
    const std::string lockPath = base + ".lock";
    const std::string socketPath = base + ".socket";
    if (!FitsSocketAddress(socketPath)) return false;
    const auto deadline = Clock::now() + kAnswerPatience;
    for (;;) {
        // A holder that has ended (or never was) cannot answer; waiting would only delay the start.
        if (!LockHeld(lockPath)) return false;
        const int fd = ConnectTo(socketPath);
        if (fd >= 0) {
            const FdCloser closer(fd);
            const Answer answer = Ask(fd, deadline);
            if (answer == Answer::Acknowledged) return true;
            if (answer == Answer::TimedOut) return false;
            // Closed unanswered: the holder is ending or dropped us; look at the lock again.
        }
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

void LocalSocketBeacon::SetActivateHandler(std::function<void()> handler) {
    m_handler = std::move(handler);
    if (!m_handler) return;
    bool answered = false;
    for (auto connection = m_connections.begin(); connection != m_connections.end();) {
        const auto next = std::next(connection);
        if (connection->waiting) {
            Acknowledge(connection->fd);
            Drop(connection);
            answered = true;
        }
        connection = next;
    }
    // The handler is set before the window is shown; bring it forward from the event loop, after.
    if (answered) {
        QTimer::singleShot(0, m_owner.get(), [this] {
            if (m_handler) m_handler();
        });
    }
}

}  // namespace orbilo::platform
