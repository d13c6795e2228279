#pragma once

// The primary screen's size for the wallpaper, and the choice of Qt platform for a process that
// may have no display at all (the logon refresh).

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

// Call before the library creates its own Qt application: when the environment names no Qt
// platform and no X display can be opened, selects Qt's offscreen platform, so that a run
// without a display draws off-screen instead of aborting. Does nothing once an application
// exists.
void ChooseQtPlatformForDisplay();

}  // namespace rv
