#pragma once

// The wallpaper composer: a month calendar of one crew drawn over the user's picture on a
// screen-sized picture. A caller creates one, sets every input, renders once, saves the result
// and installs it, and frees it.
//
// What is drawn, in order: the picture (centred, tiled or stretched with Lanczos-3), the grid's
// translucent background, frame and inner lines, the title band with month and crew under the
// outlined year, the colour legend, the list of special days, and the cells: weekday names,
// week numbers, and each day's shift mark, change badge and hatch, moon and flag icons and
// number.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>

#include "calendar/moon_days.h"
#include "shiftplan/schedule.h"
#include "storage/color_value.h"
#include "wallpaper/calendar_placement.h"
#include "wallpaper/tavlund_settings.h"
#include "wallpaper/wallpaper_layout.h"
#include "wallpaper/wallpaper_types.h"

namespace rv {

class RowFeed;
class WallpaperCanvas;

enum PicturePlacement : int { kPlacementCentre = 0, kPlacementTile = 1, kPlacementStretch = 2 };

class TCalDesktopWallpaper {
public:
    // The result takes the size of the primary screen.
    TCalDesktopWallpaper();
    // The result takes the given size (a test, or a picture for another screen).
    explicit TCalDesktopWallpaper(QSize screenSize);
    ~TCalDesktopWallpaper();
    TCalDesktopWallpaper(const TCalDesktopWallpaper&) = delete;
    TCalDesktopWallpaper& operator=(const TCalDesktopWallpaper&) = delete;

    TMURDWTavlundSettings& Settings() noexcept { return settings_; }
    const TMURDWTavlundSettings& Settings() const noexcept { return settings_; }

    // The days as they are worked: the user's schedule, whose own crew shows its changes (a
    // badge, the hatch of days off work, their legend); null shows the plain rotation.
    void SetSchedule(std::shared_ptr<const Schedule> schedule);

    const std::string& PictureFileName() const noexcept { return pictureFileName_; }
    void SetPictureFileName(std::string path) { pictureFileName_ = std::move(path); }
    // 0 centre, 1 tile, 2 stretch; any other value centres.
    int PicturePlacement() const noexcept { return picturePlacement_; }
    void SetPicturePlacement(int placement) noexcept { picturePlacement_ = placement; }

    // The calendar's rectangle and grid, in result pixels.
    int Left() const noexcept { return frame_.left; }
    void SetLeft(int v) noexcept { frame_.left = v; }
    int Top() const noexcept { return frame_.top; }
    void SetTop(int v) noexcept { frame_.top = v; }
    int Width() const noexcept { return frame_.width; }
    void SetWidth(int v) noexcept { frame_.width = v; }
    int Height() const noexcept { return frame_.height; }
    void SetHeight(int v) noexcept { frame_.height = v; }
    int TitleHeight() const noexcept { return frame_.titleHeight; }
    void SetTitleHeight(int v) noexcept { frame_.titleHeight = v; }
    int GridLineWidth() const noexcept { return frame_.gridLineWidth; }
    void SetGridLineWidth(int v) noexcept { frame_.gridLineWidth = v; }
    int CellMargin() const noexcept { return frame_.cellMargin; }
    void SetCellMargin(int v) noexcept { frame_.cellMargin = v; }
    const CalendarFrame& Frame() const noexcept { return frame_; }
    // The part of the screen that panels and docks leave free, where the calendar belongs: the
    // whole screen unless set.
    const ScreenArea& WorkArea() const noexcept { return workArea_; }
    void SetWorkArea(const ScreenArea& area) noexcept { workArea_ = area; }
    void SetWorkArea(const QRect& area) noexcept
    {
        workArea_ = {area.x(), area.y(), area.width(), area.height()};
    }
    // The height the year title takes above the calendar's top edge, in the header font, and
    // the height the list of special days hangs below it when shown (0 when not), for the
    // settings' month.
    int YearRoom() const;
    int ListRoom() const;

    ColorValue GridLineColor() const noexcept { return gridLineColor_; }
    void SetGridLineColor(ColorValue c) noexcept { gridLineColor_ = c; }
    ColorValue FrameColor() const noexcept { return frameColor_; }
    void SetFrameColor(ColorValue c) noexcept { frameColor_ = c; }
    // Whether the grid, legend and list get a background, and whether it is blended.
    bool CalendarBackground() const noexcept { return calendarBackground_; }
    void SetCalendarBackground(bool on) noexcept { calendarBackground_ = on; }
    bool Blending() const noexcept { return blending_; }
    void SetBlending(bool on) noexcept { blending_ = on; }
    ColorValue CalendarBackgroundColor() const noexcept { return calendarBackgroundColor_; }
    void SetCalendarBackgroundColor(ColorValue c) noexcept { calendarBackgroundColor_ = c; }
    int CalendarBackgroundAlpha() const noexcept { return calendarBackgroundAlpha_; }
    void SetCalendarBackgroundAlpha(int a) noexcept { calendarBackgroundAlpha_ = a; }
    ColorValue LegendBackgroundColor() const noexcept { return legendBackgroundColor_; }
    void SetLegendBackgroundColor(ColorValue c) noexcept { legendBackgroundColor_ = c; }
    int LegendBackgroundAlpha() const noexcept { return legendBackgroundAlpha_; }
    void SetLegendBackgroundAlpha(int a) noexcept { legendBackgroundAlpha_ = a; }

    // The state of the last rendering.
    const std::array<TMURCell, kCellCount>& Cells() const noexcept { return cells_; }
    int FirstDayOffset() const noexcept { return firstDayOffset_; }
    int Month() const noexcept { return month_; }
    bool SixRows() const noexcept { return sixRows_; }
    const std::vector<MoonDay>& MoonList() const noexcept { return moonList_; }
    const std::vector<TMerkedagRec>& SpecialDays() const noexcept { return specialDays_; }
    // The legend's and the list's boxes as drawn (empty when not shown).
    const PixelRect& LegendBox() const noexcept { return legendBox_; }
    const PixelRect& ListBox() const noexcept { return listBox_; }
    // The wallpaper, of the screen's size: black until Render has painted it.
    const QImage& Result() const noexcept;
    QSize ScreenSize() const noexcept { return screenSize_; }

    // Copies the settings' month, loads the picture (PictureReadError when it cannot be read),
    // computes the cell texts and composes the result.
    void Render();
    // Writes the result as a 24-bit BMP whatever the extension; false when the write fails.
    bool SaveResult(const std::string& path) const noexcept;
    // Makes the file the desktop wallpaper, centred and not tiled.
    void InstallAsDesktopWallpaper(const std::string& path) const;

    // Refills the moon list for a month and year (the settings call this).
    void FillMoonList(int month, int year);

private:
    void ComputeCells();
    // The stretched picture, made while the picture's rows are decoded; a null image when the
    // picture does not come in rows (not a JPEG), already has the screen's size or cannot be
    // read, and the background is then painted from the whole picture.
    QImage StretchWhileDecoding(RowFeed& feed) const;
    // The background from the picture, or the picture already stretched when there is one.
    void PaintBackground(QImage stretched);
    void Compose(QImage stretched);
    // The calendar drawn on a throwaway picture, to warm the fonts and caches.
    void Rehearse();
    // Everything over the background.
    void DrawCalendar();
    void BlendColor(WallpaperCanvas& canvas, const PixelRect& area, ColorValue color, int alpha,
                    bool blend);
    void DrawTitle(WallpaperCanvas& canvas, const PixelRect& title);
    // The shift colours, and under them the kinds of change of the month (the box grows).
    void DrawLegend(WallpaperCanvas& canvas, PixelRect legend,
                    const std::array<bool, kChangeKindCount>& changes);
    void DrawList(WallpaperCanvas& canvas, PixelRect list);
    void DrawCell(WallpaperCanvas& canvas, int column, int row);
    void DrawMark(WallpaperCanvas& canvas, const PixelRect& cell, ColorValue color);
    // The crew's day as worked; a day of no date has neither shift nor change.
    EffectiveDay DayOf(int day) const;
    // The kinds of change in the month shown, for the legend.
    std::array<bool, kChangeKindCount> ChangeKindsOfMonth() const;

    TMURDWTavlundSettings settings_;
    std::shared_ptr<const Schedule> schedule_;
    std::string pictureFileName_;
    int picturePlacement_ = kPlacementCentre;
    CalendarFrame frame_;
    ScreenArea workArea_;
    ColorValue gridLineColor_ = 0x00808080;
    ColorValue frameColor_ = 0x00000000;
    bool calendarBackground_ = true;
    bool blending_ = true;
    ColorValue calendarBackgroundColor_ = 0x00FFFFFF;
    int calendarBackgroundAlpha_ = 128;
    ColorValue legendBackgroundColor_ = kInfoBackgroundColor;
    int legendBackgroundAlpha_ = 128;

    std::array<TMURCell, kCellCount> cells_;
    int firstDayOffset_ = 0;
    int month_ = 0;
    int year_ = 0;
    bool sixRows_ = false;
    std::vector<MoonDay> moonList_;
    std::vector<TMerkedagRec> specialDays_;
    PixelRect legendBox_;
    PixelRect listBox_;
    QImage sourcePicture_;
    QSize screenSize_;
    // Made when first painted, so that a stretched picture writes the fresh memory once, on
    // every core, instead of after a black fill; Result() makes it black before that.
    mutable QImage result_;
    QImage scratchA_;
    QImage scratchB_;
    QImage icon_;
};

}  // namespace rv
