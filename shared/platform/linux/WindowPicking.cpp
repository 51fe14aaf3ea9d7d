#include "platform/linux/WindowPicking.h"

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace orbilo::platform {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
    const auto reply = Own(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

bool HasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    if (property == XCB_ATOM_NONE) return false;
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
    const auto reply = Own(xcb_get_property_reply(connection, cookie, nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

// The child of `window` under the pointer, or none.
xcb_window_t ChildUnderPointer(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        Own(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, window), nullptr));
    if (!reply || !reply->same_screen) return XCB_WINDOW_NONE;
    return reply->child;
}

std::int64_t PidProperty(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    if (pidAtom == XCB_ATOM_NONE) return 0;
    const auto cookie = xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    const auto reply = Own(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return 0;
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return pid;
}

// What the client-id query asks about, one entry a window: taken from the query's own signature
// so that this file does not depend on how the header names it.
template <typename Query>
struct AskedEntry;
template <typename Reply, typename Connection, typename Count, typename Entry>
struct AskedEntry<Reply (*)(Connection, Count, Entry*)> {
    using type = std::remove_const_t<Entry>;
};
using ClientIdQuestion = AskedEntry<decltype(&xcb_res_query_client_ids)>::type;

// The X server knows which client made each window; its resource extension tells that
// client's process id for local clients.
std::int64_t ResourceClientPid(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_res_id);
    if (extension == nullptr || !extension->present) return 0;
    ClientIdQuestion question{};
    question.client = window;
    question.mask = XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID;
    const auto reply = Own(
        xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &question), nullptr));
    if (!reply) return 0;
    // Only the process id was asked for, so every answer carries it.
    for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.get()); ids.rem > 0;
         xcb_res_client_id_value_next(&ids)) {
        if (xcb_res_client_id_value_value_length(ids.data) < 1) continue;
        return *xcb_res_client_id_value_value(ids.data);
    }
    return 0;
}

}  // namespace

std::uint64_t X11WindowUnderPointer(xcb_connection_t* connection) {
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) return 0;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (screens.rem == 0) return 0;
    const xcb_window_t topLevel = ChildUnderPointer(connection, screens.data->root);
    if (topLevel == XCB_WINDOW_NONE) return 0;
    // A window manager puts each program's window into a frame of its own; the program's window
    // is the one the manager marked with WM_STATE.
    const xcb_atom_t wmState = Atom(connection, "WM_STATE");
    xcb_window_t window = topLevel;
    for (int depth = 0; depth < 8 && window != XCB_WINDOW_NONE; ++depth) {
        if (HasProperty(connection, window, wmState)) return window;
        window = ChildUnderPointer(connection, window);
    }
    return topLevel;
}

std::int64_t X11WindowProcess(xcb_connection_t* connection, std::uint64_t window) {
    if (connection == nullptr || window == 0 || xcb_connection_has_error(connection) != 0) return 0;
    const auto id = static_cast<xcb_window_t>(window);
    const std::int64_t pid = PidProperty(connection, id);
    return pid != 0 ? pid : ResourceClientPid(connection, id);
}

}  // namespace orbilo::platform
