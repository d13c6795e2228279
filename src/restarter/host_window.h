#pragma once

// Finding the host's main window on an X display: a top-level window whose WM_CLASS class and
// whose title both equal the given texts. The title is read as window managers read it:
// _NET_WM_NAME (UTF-8) when the window has one, else WM_NAME decoded by its type (STRING is
// Latin-1, UTF8_STRING, COMPOUND_TEXT).

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace rv {

// The window's title as UTF-8, or nothing when it has none.
std::optional<std::string> WindowTitle(Display* display, Window window);

// The class part of WM_CLASS (the second of its two strings), or nothing.
std::optional<std::string> WindowClass(Display* display, Window window);

// Whether a top-level window of that class with exactly that title exists. Top-level means a
// child of a root window, or the client window inside a window manager's frame (the first
// window with WM_STATE below a child of the root). Windows that vanish while they are looked
// at are skipped.
bool HostWindowPresent(Display* display, const std::string& windowClass, const std::string& title);

}  // namespace rv
