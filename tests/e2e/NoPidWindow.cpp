// A window of a program that does not set _NET_WM_PID: the picker must find its process
// through the X server itself. Usage: orbilo_nopid_window X Y WIDTH HEIGHT TITLE
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    // The program name plus five arguments; a misuse exits with 2.
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT TITLE\n", argv[0]);
        return 2;
    }
    // A null display name makes xcb use the DISPLAY variable; a failed connection exits with 1.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_window_t window = xcb_generate_id(connection);
    // Values go in the bit order of the mask below: the background pixel before the event mask.
    const uint32_t values[2] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
    // std::atoi does no checking, so bad text becomes 0, and the casts cut large numbers to 16
    // bits.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root,
                      static_cast<int16_t>(std::atoi(argv[1])), static_cast<int16_t>(std::atoi(argv[2])),
                      static_cast<uint16_t>(std::atoi(argv[3])), static_cast<uint16_t>(std::atoi(argv[4])), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // WM_NAME is the only property set; _NET_WM_PID is never set.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(argv[5])), argv[5]);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(connection)) != nullptr) std::free(event);
    xcb_disconnect(connection);
    return 0;
}
