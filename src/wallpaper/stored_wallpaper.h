#pragma once

// The wallpaper choices stored in section "WallWizLast" of Wallpaper.rvd, as the logon refresh
// reads them, and its once-a-month check. Plain C++ without Qt: a logon in a month that is
// already done reads one file and stops before any part of the window system is touched.

#include <optional>
#include <string>

#include "calendar/tdatetime.h"
#include "storage/color_value.h"
#include "wallpaper/calendar_placement.h"

namespace rv {

class SettingsEdit;

inline constexpr const char* kWallpaperSection = "WallWizLast";
// The composed picture's default names in the data folder: the refresh's and the wizard's.
inline constexpr const char* kDefaultWallpaperTargetName = "NyBakgrunn.jpg";
inline constexpr const char* kWizardWallpaperTargetName = "NyBakgrunn.bmp";

struct StoredWallpaper {
    std::string picture;        // "Wallpaper"
    int picturePlacement = 2;   // "Walpaper Position": 0 centre, 1 tile, 2 stretch
    int crew = 0;               // "Skift"
    int style = 7;              // "Stil"
    bool flagIcons = true;      // "Icon Flag"
    bool moonIcons = true;      // "Icon Moon"
    bool twelveHour = false;    // "Icon 12", the wizard's; no effect on the picture
    bool legend = true;         // "Info Legend"
    bool list = false;          // "Info List"
    PlacementChoice placement;  // "Size", "SizeW", "SizeH", "Position", "PositionX", "PositionY"
    std::string target;         // "Wallpaper Target"
    bool onBoot = false;        // "OnBoot"
    std::string bootLast;       // "BootLast", the day of the last refresh, dd.MM.yyyy
    // The look the wizard composed with, so that the refresh draws what the wizard showed:
    int markAlpha = -1;  // "Mark Alpha" 0..255, marks blended below 255; -1: not stored, the
                         // wizard's "Diverse"/"AlphaBlend" of Data.rvd (default 255)
    ColorValue headerColor = kWindowTextColor;  // "Header Color"
    std::optional<ScreenArea> workArea;         // "Work Area", "left,top,width,height"
    friend bool operator==(const StoredWallpaper&, const StoredWallpaper&) = default;
};

// Whose defaults fill in missing keys: the wizard's and the refresh's differ.
enum class StoredDefaults { Wizard, Refresh };

// The section. With the refresh's defaults "SizeH" defaults to 260 for size 4 and to 360
// otherwise, and a missing or empty "Wallpaper Target" becomes the data folder followed by
// "NyBakgrunn.jpg" (the wizard's: "NyBakgrunn.bmp"; empty when there is no data folder). The
// wizard does not read "BootLast". The paths are as stored: whether they may be used is for
// PictureRefusal and TargetRefusal (storage/wallpaper_paths.h) to say.
StoredWallpaper ReadStoredWallpaper(StoredDefaults defaults = StoredDefaults::Refresh);

// The wizard's finish: every key, with the month and year it composed and the look the composer
// drew with, recorded in an edit of Wallpaper.rvd that the caller commits (one write of the
// file). With "OnBoot" a month the wizard composed for today counts as done: "BootLast" becomes
// today; otherwise it is deleted, so that the next logon composes.
void WriteStoredWallpaper(SettingsEdit& edit, const StoredWallpaper& stored, int month, int year,
                          TDateTime today);
// The same, written at once. WriteError when the file cannot be written.
void WriteStoredWallpaper(const StoredWallpaper& stored, int month, int year, TDateTime today);

// The once-a-month check: true when "OnBoot" is set and "BootLast" names a day whose month
// number is today's (the years are not compared). A "BootLast" that is not a date counts as not
// done: the refresh then composes and writes a good one.
bool MonthAlreadyDone(const StoredWallpaper& stored, TDateTime today);

}  // namespace rv
