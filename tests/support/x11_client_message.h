#pragma once

// Waiting for a ClientMessage on a window of the test's own X connection, as the host's main
// window receives the library's messages.

#include <poll.h>

// Xlib last: its macros (None, Bool, Status) clash with names in GoogleTest and Qt.
#include <X11/Xlib.h>

namespace rvtest {

// The next ClientMessage for the window, waiting up to two seconds for it.
inline bool NextClientMessage(Display* dpy, Window window, XClientMessageEvent& out)
{
    for (int round = 0; round < 20; ++round) {
        XEvent event;
        if (XCheckTypedWindowEvent(dpy, window, ClientMessage, &event)) {
            out = event.xclient;
            return true;
        }
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, 100);
    }
    return false;
}

}  // namespace rvtest
