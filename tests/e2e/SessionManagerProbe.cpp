// A minimal X session manager for the end-to-end checks: it takes one client and, on commands
// read from standard input, asks it to save ("save": a logout's SaveYourself) and to end ("die").
// It prints the SESSION_MANAGER address first, then "saved" and "gone" as the client answers,
// and "restart-hint N" whenever the client sets how it wants to be restarted.
// Only clients on this machine's local transport are let in; it never listens on TCP.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int _IceTransNoListen(const char* protocol);

namespace {

SmsConn g_client = nullptr;
IceConn g_ice = nullptr;
bool g_registered = false;
bool g_saveDone = false;
bool g_gone = false;

Status RegisterClient(SmsConn conn, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);  // keeps a copy
    std::free(id);
    g_registered = true;
    return 1;
}
void InteractRequest(SmsConn, SmPointer, int) {}
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn conn, SmPointer) {
    SmsSaveYourselfPhase2(conn);
}
void SaveYourselfDone(SmsConn, SmPointer, Bool) {
    g_saveDone = true;
}
void CloseConnection(SmsConn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    g_gone = true;
}
void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) {
        const SmProp* property = properties[i];
        // How the client asks to be restarted at the next login: "restart-hint 3" is never. A CARD8,
        // which Qt sends in the first byte of a wider value.
        if (std::strcmp(property->name, SmRestartStyleHint) == 0 && property->num_vals == 1 &&
            property->vals[0].length >= 1) {
            const std::string said =
                "restart-hint " +
                std::to_string(static_cast<const unsigned char*>(property->vals[0].value)[0]);
            Say(said.c_str());
        }
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}
void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}
void GetProperties(SmsConn conn, SmPointer) {
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    g_client = conn;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

Bool LocalOnly(char* hostname) {
    return hostname != nullptr && std::strncmp(hostname, "local/", 6) == 0;
}

// Serves the listening sockets and the client until done() or the seconds run out.
bool ServeUntil(const std::vector<IceListenObj>& listens, bool (*done)(), int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::vector<pollfd> fds;
        for (IceListenObj listen : listens) fds.push_back({IceGetListenConnectionNumber(listen), POLLIN, 0});
        if (g_ice != nullptr) fds.push_back({IceConnectionNumber(g_ice), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 100) <= 0) continue;
        for (std::size_t i = 0; i < listens.size(); ++i) {
            if ((fds[i].revents & POLLIN) == 0 || g_ice != nullptr) continue;
            IceAcceptStatus accepted;
            IceConn connection = IceAcceptConnection(listens[i], &accepted);
            if (connection == nullptr || accepted != IceAcceptSuccess) continue;
            IceConnectStatus status;
            while ((status = IceConnectionStatus(connection)) == IceConnectPending) {
                if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) break;
            }
            if (status == IceConnectAccepted) {
                g_ice = connection;
            } else {
                IceCloseConnection(connection);
            }
        }
        if (g_ice != nullptr && fds.size() > listens.size() &&
            (fds.back().revents & (POLLIN | POLLHUP)) != 0) {
            if (IceProcessMessages(g_ice, nullptr, nullptr) == IceProcessMessagesIOError) {
                IceSetShutdownNegotiation(g_ice, False);
                IceCloseConnection(g_ice);
                g_gone = true;
                g_ice = nullptr;
            }
        }
    }
    return true;
}

}  // namespace

int main() {
    _IceTransNoListen("tcp");
    // The library's own handler ends the process when a client goes away; here that is news.
    IceSetIOErrorHandler([](IceConn) {});
    char error[256] = {};
    if (!SmsInitialize("Orbilo checks", "1.0", NewClient, nullptr, LocalOnly, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 2;
    }
    int count = 0;
    IceListenObj* listenObjs = nullptr;
    if (!IceListenForConnections(&count, &listenObjs, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 3;
    }
    std::vector<IceListenObj> listens(listenObjs, listenObjs + count);
    for (IceListenObj listen : listens) IceSetHostBasedAuthProc(listen, LocalOnly);
    char* address = IceComposeNetworkIdList(count, listenObjs);
    Say(address);
    std::free(address);

    char line[64];
    for (;;) {
        // The client is served while no command waits: it cannot start before it is let in.
        ServeUntil(
            listens,
            [] {
                pollfd input{STDIN_FILENO, POLLIN, 0};
                return ::poll(&input, 1, 0) > 0;
            },
            3600);
        if (std::fgets(line, sizeof line, stdin) == nullptr) break;
        const std::string command(line, std::strcspn(line, "\n"));
        if (!ServeUntil(
                listens, [] { return g_registered; }, 20)) {
            Say("no client");
            return 4;
        }
        if (command == "save") {
            g_saveDone = false;
            SmsSaveYourself(g_client, SmSaveBoth, True, SmInteractStyleNone, False);
            Say(ServeUntil(
                    listens, [] { return g_saveDone; }, 20)
                    ? "saved"
                    : "no answer");
        } else if (command == "die") {
            SmsDie(g_client);
            Say(ServeUntil(
                    listens, [] { return g_gone; }, 20)
                    ? "gone"
                    : "still there");
        }
    }
    IceFreeListenObjs(count, listenObjs);
    // The local transport's socket file stays behind its listener; it is named after this process.
    std::remove(("/tmp/.ICE-unix/" + std::to_string(::getpid())).c_str());
    return 0;
}
