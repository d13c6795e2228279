#pragma once

// The calendar settings of the wallpaper composer: which month and crew, how days are marked,
// which icons and extras are shown, and the fonts and shift colours. Created by the composer,
// to which it holds a back reference (showing the moon icons refills the composer's moon list).

#include <array>

#include "storage/color_value.h"
#include "views/grid_font.h"
#include "wallpaper/wallpaper_types.h"

namespace rv {

class TCalDesktopWallpaper;

class TMURDWTavlundSettings {
public:
    explicit TMURDWTavlundSettings(TCalDesktopWallpaper& owner);
    TMURDWTavlundSettings(const TMURDWTavlundSettings&) = delete;
    TMURDWTavlundSettings& operator=(const TMURDWTavlundSettings&) = delete;

    TCalDesktopWallpaper& Owner() const noexcept { return owner_; }

    int Month() const noexcept { return month_; }
    void SetMonth(int month) noexcept { month_ = month; }
    int Year() const noexcept { return year_; }
    void SetYear(int year) noexcept { year_ = year; }
    int Crew() const noexcept { return crew_; }
    void SetCrew(int crew) noexcept { crew_ = crew; }
    int Style() const noexcept { return style_; }
    void SetStyle(int style) noexcept { style_ = style; }

    bool ShowFlagIcons() const noexcept { return showFlag_; }
    void SetShowFlagIcons(bool on) noexcept { showFlag_ = on; }
    bool ShowMoonIcons() const noexcept { return showMoon_; }
    // Turning the moon icons on refills the composer's moon list for this month and year, so
    // set the month and year first.
    void SetShowMoonIcons(bool on);
    // Kept for the wizard; it does not change the picture.
    bool TwelveHourMarker() const noexcept { return twelveHour_; }
    void SetTwelveHourMarker(bool on) noexcept { twelveHour_ = on; }

    const GridFont& HolidayFont() const noexcept { return holidayFont_; }
    void SetHolidayFont(const GridFont& font) { holidayFont_ = font; }
    const GridFont& DayFont() const noexcept { return dayFont_; }
    void SetDayFont(const GridFont& font) { dayFont_ = font; }
    const GridFont& HeaderFont() const noexcept { return headerFont_; }
    void SetHeaderFont(const GridFont& font) { headerFont_ = font; }

    // Mark colour of shift kind 0 Fri, 1 Formiddag, 2 Ettermiddag, 3 Natt; kNoColor for no mark.
    ColorValue ShiftColor(int kind) const noexcept;
    void SetShiftColor(int kind, ColorValue color) noexcept;
    ColorValue ColorFormiddag() const noexcept { return ShiftColor(1); }
    ColorValue ColorEttermiddag() const noexcept { return ShiftColor(2); }
    ColorValue ColorNatt() const noexcept { return ShiftColor(3); }
    ColorValue ColorFri() const noexcept { return ShiftColor(0); }

    bool MarkBlending() const noexcept { return markBlending_; }
    void SetMarkBlending(bool on) noexcept { markBlending_ = on; }
    // Also the alpha of the title band.
    int MarkAlpha() const noexcept { return markAlpha_; }
    void SetMarkAlpha(int alpha) noexcept { markAlpha_ = alpha; }
    bool ShowLegend() const noexcept { return showLegend_; }
    void SetShowLegend(bool on) noexcept { showLegend_ = on; }
    bool ShowList() const noexcept { return showList_; }
    void SetShowList(bool on) noexcept { showList_ = on; }

private:
    TCalDesktopWallpaper& owner_;
    int month_;
    int year_;
    int crew_ = 0;
    int style_ = stilStorTrekant;
    bool showFlag_ = true;
    bool showMoon_ = true;
    bool twelveHour_ = true;
    GridFont holidayFont_;
    GridFont dayFont_;
    GridFont headerFont_;
    // Indexed by shift kind: Fri green, Formiddag yellow, Ettermiddag blue, Natt red.
    std::array<ColorValue, 4> shiftColors_ = {0x00008000, 0x0000FFFF, 0x00FF0000, 0x000000FF};
    bool markBlending_ = true;
    int markAlpha_ = 128;
    bool showLegend_ = true;
    bool showList_ = true;
};

}  // namespace rv
