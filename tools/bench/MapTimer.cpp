// Starts a program and measures it as a user sees it: milliseconds from exec until its first
// window is mapped on the X display, its resident memory a moment later, and (with --exit-key)
// milliseconds from a key sent to it until the process is gone. Prints "map_ms rss_kib exit_ms".
// Usage: orbilo_maptimer [--settle MS] [--exit-key KEYSYM-NAME] [--stdin FILE] -- PROGRAM ARGS...
// The key (F10 or Escape) goes through the XTEST extension, as from the keyboard; the clock starts
// once it is sent.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The key code that gives the key symbol, 0 when the keyboard has none.
xcb_keycode_t KeyCodeOf(xcb_connection_t* connection, xcb_keysym_t wanted) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<uint8_t>(count)),
        nullptr);
    if (mapping == nullptr) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && found == 0; ++code) {
        for (int i = 0; i < mapping->keysyms_per_keycode; ++i) {
            if (symbols[code * mapping->keysyms_per_keycode + i] == wanted) {
                found = static_cast<xcb_keycode_t>(setup->min_keycode + code);
                break;
            }
        }
    }
    free(mapping);
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    int settleMs = 300;
    std::string exitKey;
    std::string input;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--settle" && first + 1 < argc) {
            settleMs = std::atoi(argv[++first]);
        } else if (arg == "--stdin" && first + 1 < argc) {
            input = argv[++first];
        } else if (arg == "--exit-key" && first + 1 < argc) {
            exitKey = argv[++first];
        } else {
            std::fprintf(stderr, "usage: %s [--settle MS] [--exit-key KEY] -- PROGRAM ARGS...\n", argv[0]);
            return 2;
        }
    }
    if (first >= argc) return 2;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // A round trip, so that the selection is in force before the program starts.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!input.empty()) {
            const int fd = open(input.c_str(), O_RDONLY);
            if (fd < 0 || dup2(fd, 0) < 0) _exit(126);
            close(fd);
        }
        execvp(argv[first], argv + first);
        _exit(127);
    }
    double mapMs = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(event);
        if (mapped) {
            mapMs = MillisecondsSince(start);
            break;
        }
    }
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long rss = ResidentKib(pid);

    double exitMs = -1;
    int status = 0;
    if (!exitKey.empty()) {
        const xcb_keysym_t symbol = exitKey == "Escape" ? 0xff1b : 0xffc7;  // else F10
        const xcb_keycode_t code = KeyCodeOf(connection, symbol);
        xcb_test_fake_input(connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(connection);
        const Clock::time_point sent = Clock::now();
        waitpid(pid, &status, 0);
        exitMs = MillisecondsSince(sent);
    } else {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    xcb_disconnect(connection);
    std::printf("%.2f %ld %.2f\n", mapMs, rss, exitMs);
    return 0;
}
