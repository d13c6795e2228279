#pragma once

// A host's main window of the test's own on the test run's X server, and waiting for a
// ClientMessage on it, as the host's main window receives the library's messages.

#include <poll.h>

// Xlib last: its macros (None, Bool, Status) clash with names in GoogleTest and Qt.
#include <X11/Xlib.h>

namespace rvtest {

// The host's main window, as a test makes it: a connection of the test's own to the X server the
// test run starts (DISPLAY), and one window on it. Connection() is null when no server answers.
class HostWindow {
public:
    HostWindow() : dpy_(XOpenDisplay(nullptr))
    {
        if (!dpy_)
            return;
        window_ = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 100, 100, 0, 0, 0);
        XSync(dpy_, False);
    }
    ~HostWindow()
    {
        if (!dpy_)
            return;
        if (!gone_)
            XDestroyWindow(dpy_, window_);
        XCloseDisplay(dpy_);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    Display* Connection() const { return dpy_; }
    // The window's id; it stays the same after Destroy, as a host's stale handle would.
    Window Id() const { return window_; }
    void Destroy()
    {
        XDestroyWindow(dpy_, window_);
        XSync(dpy_, False);
        gone_ = true;
    }

private:
    Display* dpy_;
    Window window_ = 0;
    bool gone_ = false;
};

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
