#pragma once

// The primary screen's size and free area for the wallpaper, and the choice of Qt platform for a process that
// may have no display at all (the logon refresh).

#include <QRect>
#include <QSize>

namespace rv {

// Used when no display can be asked.
inline constexpr int kFallbackScreenWidth = 1920;
inline constexpr int kFallbackScreenHeight = 1080;

// Whether an X display can be opened ($DISPLAY, or the named one).
bool XDisplayReachable(const char* displayName = nullptr);

// The primary screen's size in device pixels: from the Qt application's primary screen when it
// runs on a real display; else the default screen of the X display when one can be opened;
// else 1920 x 1080.
QSize PrimaryScreenSize();

// The part of the primary screen that panels and docks leave free (the work area the window
// manager announces in _NET_WORKAREA), in device pixels from the screen's top-left corner, for
// a picture of `screen`'s size: the whole picture when no display is asked or the primary
// screen has another size.
QRect PrimaryWorkArea(QSize screen);

// Call before the library creates its own Qt application: when the environment names no Qt
// platform and no X display can be opened, selects Qt's offscreen platform, so that a run
// without a display draws off-screen instead of aborting. Does nothing once an application
// exists.
void ChooseQtPlatformForDisplay();

}  // namespace rv
