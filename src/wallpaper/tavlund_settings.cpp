/*
 * Sets up the composer's calendar settings on today's month and year with the default canvas font
 * in all three fonts, refills the owner's moon list when the moon icons are turned on, and keeps
 * shift-colour reads and writes inside kinds 0..3.
 */
#include "wallpaper/tavlund_settings.h"

#include "calendar/tdatetime.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/wallpaper_canvas.h"

namespace rv {

TMURDWTavlundSettings::TMURDWTavlundSettings(TCalDesktopWallpaper& owner)
    : owner_(owner), holidayFont_(DefaultCanvasFont()), dayFont_(DefaultCanvasFont()),
      headerFont_(DefaultCanvasFont())
{
    const CivilDate today = DecodeDate(Today());
    month_ = today.month;
    year_ = today.year;
}

void TMURDWTavlundSettings::SetShowMoonIcons(bool on)
{
    showMoon_ = on;
    // Only turning the icons on refills the list; turning them off leaves the owner's moon list as
    // it is.
    if (on)
        owner_.FillMoonList(month_, year_);
}

ColorValue TMURDWTavlundSettings::ShiftColor(int kind) const noexcept
{
    // A kind outside 0..3 reads as kNoColor, and SetShiftColor ignores it.
    return kind >= 0 && kind < 4 ? shiftColors_[static_cast<std::size_t>(kind)] : kNoColor;
}

void TMURDWTavlundSettings::SetShiftColor(int kind, ColorValue color) noexcept
{
    if (kind >= 0 && kind < 4)
        shiftColors_[static_cast<std::size_t>(kind)] = color;
}

}  // namespace rv
