// The single-instance beacon on Linux: a kernel lock on a lock file, held for the program's
// lifetime, and a Unix socket, reachable by this user only, on which a second start asks the
// first to come forward. The socket is served by the event loop's notifiers: no network module.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "services/InstanceBeacon.h"

class QSocketNotifier;
class QTimer;
class QObject;

namespace orbilo::platform {

class LocalSocketBeacon : public InstanceBeacon {
  public:
    // runtimeFolder empty: $XDG_RUNTIME_DIR, else a private folder /tmp/orbilo-<uid>.
    explicit LocalSocketBeacon(std::string runtimeFolder = {});
    ~LocalSocketBeacon() override;
    LocalSocketBeacon(const LocalSocketBeacon&) = delete;
    LocalSocketBeacon& operator=(const LocalSocketBeacon&) = delete;

    // Takes the kernel lock on "<title>.lock" (the kernel lets it go when its holder ends in any
    // way, so what the file holds never matters) and then listens on "<title>.socket" in the
    // runtime folder. Incoming requests are served by the event loop of the calling
    // (user-interface) thread; they are answered once an activate handler is set, so a second
    // start during this one's start-up is brought forward when the window exists. Throws
    // ServiceError when the runtime folder or the lock file cannot be used at all.
    bool Claim(const std::string& title) override;
    // While a live process holds the lock: waits up to 5 s for it to listen and answer.
    // Returns at once when nobody holds the lock, and false as soon as the holder ends.
    bool Activate(const std::string& title) override;
    void SetActivateHandler(std::function<void()> handler) override;

    // The title as it appears in file names: letters, digits, '.', '-' and '_'; others become '_'.
    static std::string FileStem(const std::string& title);

  private:
    // One accepted connection: its descriptor, the notifier that tells when it can be read, and
    // the timer that drops it when it stays silent (or, waiting for the window, too long).
    struct Connection {
        int fd = -1;
        QSocketNotifier* readable = nullptr;
        QTimer* silence = nullptr;
        bool waiting = false;  // asked before the handler was set: answered when it is
    };
    using Connections = std::list<Connection>;

    std::string RuntimeFolder(bool create) const;
    void Release();
    bool Listen(const std::string& socketPath);
    void AcceptAll();
    void Read(Connections::iterator connection);
    void Drop(Connections::iterator connection);
    static void Acknowledge(int fd);

    std::string m_runtimeFolder;
    std::string m_claimedTitle;
    std::function<void()> m_handler;
    int m_lockFd = -1;
    int m_listenFd = -1;
    std::string m_socketPath;
    // Owns the notifiers and timers (Qt objects), so that they go with the beacon.
    std::unique_ptr<QObject> m_owner;
    QSocketNotifier* m_listening = nullptr;
    Connections m_connections;
};

}  // namespace orbilo::platform
