// Bringing a top-level window forward at the request of another process (a second start of the
// program). X11 ignores a focus request stamped older than the last focus change, and a request
// arriving through a socket carries no fresh X event time, so Qt's own activation is not enough.
#pragma once

#include <QMargins>

class QWindow;

namespace orbilo::platform {

// Raises the window and gives it the keyboard: through the window manager's _NET_ACTIVE_WINDOW
// when one runs, else by setting the input focus directly. Elsewhere than on X11 it leaves the
// request to Qt.
void ActivateOnBehalfOfUser(QWindow* window);

// Whether a window manager that follows the freedesktop hints runs on the display. Elsewhere
// than on X11 the answer is yes: the platform manages the windows.
bool WindowManagerRunning();

// Gives the keyboard to the window. Without a window manager the focus is set directly, stamped
// "now": an unmapped window's focus has already fallen back to the root window at a time later
// than any event the program saw, and an older stamp would be ignored.
void GiveKeyboard(QWindow* window);

// Marks a box window (a tool window belonging to the program's main window) as a toolbar as well
// as a utility window: window managers offer neither minimise nor maximise for a toolbar, while
// some (openbox) offer minimise for every utility window. Call it before the window is shown.
void MarkAsToolbar(QWindow* window);

// Asks the window manager which decorations it will put around the window
// (_NET_REQUEST_FRAME_EXTENTS); it answers on the window itself, before the window is shown.
void RequestFrameExtents(QWindow* window);
// The decorations the window manager announced for the window (_NET_FRAME_EXTENTS), none when
// it announced nothing.
QMargins FrameExtents(QWindow* window);

}  // namespace orbilo::platform
