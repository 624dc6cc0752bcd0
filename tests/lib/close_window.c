/* Asks a window to close, as a window manager's close button does: a
 * WM_DELETE_WINDOW client message. Usage: close_window WINDOW_ID */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

#include "close_request.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: close_window WINDOW_ID\n");
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "close_window: no display\n");
        return 1;
    }
    sendCloseRequest(display, (Window)strtoul(argv[1], NULL, 0));
    XCloseDisplay(display);
    return 0;
}
