#pragma once

// Making a picture file the desktop wallpaper of the current user, centred and not tiled, the
// way the running desktop keeps it: GSettings for the GNOME family (GNOME, Unity, Budgie,
// Pantheon; Cinnamon and MATE through their own schemas), Plasma's and XFCE's settings services
// over D-Bus, and the X root window's background pixmap when no known desktop runs.

#include <string>
#include <string_view>

namespace rv {

enum class DesktopKind { Gnome, Cinnamon, Mate, Plasma, Xfce, Other };

// The desktop named by an XDG_CURRENT_DESKTOP value (a colon-separated list, first match wins,
// letter case ignored).
DesktopKind DesktopFromXdgCurrentDesktop(std::string_view value) noexcept;

// Sets the wallpaper through GSettings when the desktop's schema is installed: the picture's
// file URI (or path, for MATE) and the option "centered". False when the schema is missing.
bool SetWallpaperWithGSettings(DesktopKind desktop, const std::string& path);

// Sets every Plasma desktop's image to the picture, filled centred, through plasmashell's
// scripting interface on the session bus. False when plasmashell does not answer.
bool SetWallpaperWithPlasma(const std::string& path);

// Sets every XFCE backdrop's last-image to the picture with the centred style, through the
// xfconf service on the session bus. False when xfconfd does not answer.
bool SetWallpaperWithXfconf(const std::string& path);

// Draws the picture centred on a pixmap of the root window's size, makes it the root window's
// background and publishes it in _XROOTPMAP_ID and ESETROOT_PMAP_ID (kept after this process
// ends), on the display named by `displayName` (empty: $DISPLAY). False when the display or the
// picture cannot be opened.
bool SetRootWindowWallpaper(const std::string& path, const std::string& displayName = {});

// Chooses the way by $XDG_CURRENT_DESKTOP and installs; with no known desktop, the X root
// window when $DISPLAY is set; otherwise nothing happens. Never throws.
void InstallDesktopWallpaper(const std::string& path) noexcept;

// "file://" URI of an absolute path, with every byte outside the unreserved set and "/"
// percent-encoded.
std::string FileUri(const std::string& absolutePath);

}  // namespace rv
