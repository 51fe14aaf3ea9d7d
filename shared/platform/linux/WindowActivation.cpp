/*
 * Puts windows forward, gives them the keyboard, sets their window type and reads their frame
 * through the xcb connection behind Qt's X11 platform. Each public function first fetches that
 * connection and, when the program is not on X11, leaves the work to Qt, does nothing or returns
 * empty margins. A window manager counts as running when a root window carries
 * _NET_SUPPORTING_WM_CHECK. That answer decides between client messages to the manager through the
 * root window and direct requests to the server. RequestFrameExtents has to come before
 * FrameExtents, which only reads what the manager wrote back.
 */
#include "platform/linux/WindowActivation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstring>
#include <memory>

namespace orbilo::platform {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // only_if_exists is 0, so the server creates a missing atom; XCB_ATOM_NONE comes back only
    // when the reply fails. xcb allocates each reply with malloc, hence std::free.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The root comes from the window's own geometry, so the window's own screen is used rather than
// the first one.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    return geometry ? geometry->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// A window manager that follows the freedesktop hints announces itself on the root window.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE) return false;
    const auto cookie = xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A reply with a zero-length value means no manager announced itself.
    return reply && xcb_get_property_value_length(reply.get()) > 0;
}

xcb_connection_t* X11Connection() {
    // nativeInterface gives null off X11 (on Wayland, say), and each caller takes a null
    // connection as "not X11".
    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

}  // namespace

bool WindowManagerRunning() {
    xcb_connection_t* connection = X11Connection();
    // Off X11 the platform manages the windows, so the answer is yes.
    if (connection == nullptr) return true;
    // Only the first screen's root is checked; with no screen, a manager is assumed.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen == nullptr || WindowManagerRuns(connection, screen->root);
}

void GiveKeyboard(QWindow* window) {
    if (window == nullptr) return;
    xcb_connection_t* connection = X11Connection();
    // When a manager runs, Qt's request goes through it; only without one is the focus set
    // directly.
    if (connection == nullptr || WindowManagerRunning()) {
        window->requestActivate();
        return;
    }
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
    // Qt learns of the focus from the server's FocusIn, as after any other change.
}

void MarkAsToolbar(QWindow* window) {
    if (window == nullptr) return;
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    // The first type a window manager knows wins; the utility type stays for the others.
    const xcb_atom_t types[] = {Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    // Format 32 with 2 elements stores both atoms in order of preference and replaces any type
    // already set.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
    xcb_flush(connection);
}

void RequestFrameExtents(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    if (window == nullptr || connection == nullptr) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    // Without a manager nobody would answer, so nothing is sent.
    if (root == XCB_WINDOW_NONE || !WindowManagerRuns(connection, root)) return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // A manager selects these substructure masks on the root, so a message sent with them reaches
    // it.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

QMargins FrameExtents(QWindow* window) {
    xcb_connection_t* connection = X11Connection();
    if (window == nullptr || connection == nullptr) return {};
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE) return {};
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), extents,
                                         XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // The length is in bytes: four 32-bit cardinals make 16, and any other shape gives empty
    // margins.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return {};
    // QMargins takes left, top, right, bottom, so values 1, 2, 30, 4 become left 1, top 30, right
    // 2, bottom 4.
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The order is left, right, top, bottom.
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                    static_cast<int>(values[3]));
}

void ActivateOnBehalfOfUser(QWindow* window) {
    if (window == nullptr) return;
    // Qt's request is always made; the X11 steps below come on top of it.
    window->requestActivate();

    auto* x11 = qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE) return;

    if (WindowManagerRuns(connection, root)) {
        // Source 2 ("pager") asks the window manager to honour the request as the user's own:
        // the user did start the program again to get this window.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    } else {
        // Without a manager nobody else stacks the window, so it is raised above its siblings
        // before the focus is set.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    // One flush sends the requests of whichever branch ran.
    xcb_flush(connection);
}

}  // namespace orbilo::platform
