// The other process of the beacon tests, playing a second start of a program of the suite.
// A runtime folder "-" means the beacon's own choice ($XDG_RUNTIME_DIR).
//   orbilo_beacon_probe <runtime folder> <title> second   exit 0: could not claim, and the
//                                                          holder acknowledged Activate
//   orbilo_beacon_probe <runtime folder> <title> hold     claims, prints "held", waits to be killed
//                                                          without ever running an event loop
//   orbilo_beacon_probe <runtime folder> <title> slow     claims, prints "held", is busy for 0.6 s,
//                                                          runs its loop 0.6 s without a window,
//                                                          then sets its handler; exit 0 when
//                                                          brought forward, 3 when not in 10 s
//   orbilo_beacon_probe <runtime folder> <title> race     a start as the program makes it: exit 10
//                                                          when it claimed and was then brought
//                                                          forward, 0 when it brought the holder
//                                                          forward, 2 when nobody answered
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/linux/LocalSocketBeacon.h"

namespace {

// Runs the loop for at most ms; true when the handler ran meanwhile.
int ServeUntilActivated(orbilo::platform::LocalSocketBeacon& beacon, int ms) {
    bool activated = false;
    beacon.SetActivateHandler([&activated] {
        activated = true;
        QCoreApplication::quit();
    });
    QTimer::singleShot(ms, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    return activated ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 64;
    QCoreApplication application(argc, argv);
    const std::string folder = argv[1];
    orbilo::platform::LocalSocketBeacon beacon(folder == "-" ? std::string() : folder);
    const std::string title = argv[2];
    const std::string mode = argv[3];
    if (mode == "second") {
        if (beacon.Claim(title)) return 1;
        return beacon.Activate(title) ? 0 : 2;
    }
    if (mode == "race") {
        if (beacon.Claim(title)) return ServeUntilActivated(beacon, 10000) == 0 ? 10 : 11;
        return beacon.Activate(title) ? 0 : 2;
    }
    const bool held = beacon.Claim(title);
    std::puts(held ? "held" : "busy");
    std::fflush(stdout);
    if (!held) return 1;
    if (mode == "hold") {
        for (;;) ::pause();
    }
    if (mode == "slow") {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        QEventLoop starting;
        QTimer::singleShot(600, &starting, &QEventLoop::quit);
        starting.exec();
        return ServeUntilActivated(beacon, 10000);
    }
    return 64;
}
