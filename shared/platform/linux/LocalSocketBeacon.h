// The single-instance beacon on Linux: a kernel lock on a lock file, held for the program's
// lifetime, and a local socket, reachable by this user only, on which a second start asks the
// first to come forward.
#pragma once

#include <QLocalSocket>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/InstanceBeacon.h"

class QLocalServer;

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
    std::string RuntimeFolder(bool create) const;
    void Release();
    void ServeConnection(QLocalSocket* socket);
    void Acknowledge(QLocalSocket* socket);

    std::string m_runtimeFolder;
    std::string m_claimedTitle;
    std::function<void()> m_handler;
    int m_lockFd = -1;
    std::unique_ptr<QLocalServer> m_server;
    // Activation requests that came before the handler: answered when it is set.
    std::vector<QPointer<QLocalSocket>> m_waiting;
};

}  // namespace orbilo::platform
