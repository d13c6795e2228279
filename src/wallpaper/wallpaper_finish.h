#pragma once

// What the wallpaper wizard's "Fullfør" does once the calendar is composed, in this order:
//   1. save the picture to the target (a write that fails is a WriteError) and install it as
//      the desktop wallpaper;
//   2. register or remove the logon refresh by the automatic-update choice;
//   3. add 1 to the use counter "Stats"/"Wallpaper" of Data.rvd;
//   4. confirm to the user;
//   5. store the choices in "WallWizLast", with the month and year composed and the look the
//      composer drew with; with the automatic update on, a calendar of today's month counts as
//      this month's refresh ("BootLast" today), any other leaves the next logon to compose.
// Steps 3 and 5 (and a "don't show again" that the confirmation records in Data.rvd) are
// written after the confirmation, each file once, under the data folder's lock. The first
// failure ends the steps and goes to the caller; what was done before it stays done.

#include <functional>

#include "calendar/tdatetime.h"
#include "wallpaper/stored_wallpaper.h"

namespace rv {

class TCalDesktopWallpaper;

inline constexpr const char* kWallpaperSuccessKey = "WallpaperSuccess";
inline constexpr const char* kWallpaperSuccessText = "Veiviseren ble fullført uten feil.";

class SettingsEdit;

// confirm may record its own change of Data.rvd in the edit it is given.
void CompleteWallpaper(const TCalDesktopWallpaper& composer, const StoredWallpaper& choices,
                       int month, int year, TDateTime today,
                       const std::function<void(SettingsEdit&)>& confirm);

}  // namespace rv
