// Which program owns the window under the mouse pointer on an X11 display: the top-level
// window found down the pointer's window tree, and its process from _NET_WM_PID or, for
// programs that do not set it, from the X Resource extension's client ids.
#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace orbilo::platform {

// The top-level window under the pointer: the client window a window manager framed (the one
// carrying WM_STATE), else the root's child itself. 0 when the pointer is over no window.
std::uint64_t X11WindowUnderPointer(xcb_connection_t* connection);

// The process that owns the window; 0 when neither _NET_WM_PID nor the X Resource extension
// tells.
std::int64_t X11WindowProcess(xcb_connection_t* connection, std::uint64_t window);

}  // namespace orbilo::platform
