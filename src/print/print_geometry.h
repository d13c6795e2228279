#pragma once

// Where everything goes on a printed sheet, in device pixels of the page, as plain arithmetic:
// millimetres to pixels, the page head's picture rectangles, the calendar rectangles of each
// sheet kind with their month-head bands, the title, the legend and the footer. The renderer
// (print_renderer.h) only draws into these rectangles. Divisions truncate toward zero.

#include <QRect>
#include <QString>

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/tdatetime.h"
#include "print/cal_settings.h"
#include "storage/color_value.h"
#include "views/pixel_rect.h"

namespace rv {

// v millimetres at dpi dots per inch, v / 25.4 × dpi rounded to the nearest integer with
// halves to even.
int MmToDevice(double mm, int dpi) noexcept;

// Printer dots per screen pixel: the printer's resolution div the screen's, at least 1 (a
// printer coarser than the screen is drawn at screen scale rather than divided by zero).
int PrintScale(int printerDpi, int screenDpi) noexcept;

// The printable area of a page and the resolution of its drawing surface.
struct PageMetrics {
    int width = 0;
    int height = 0;
    int dpiX = 0;
    int dpiY = 0;

    int MmX(double mm) const noexcept { return MmToDevice(mm, dpiX); }
    int MmY(double mm) const noexcept { return MmToDevice(mm, dpiY); }
};

// The page head: the crew picture 40 × 25 mm, 5 mm from the top and right edges; the logo
// 30 mm square at (2 mm, 1 mm); the separator band 5 pixels high, 10 pixels under the logo,
// from 5 mm to 10 mm short of the right edge. The head measures both ways with the horizontal
// resolution.
PixelRect CrewPictureRect(const PageMetrics& page) noexcept;
PixelRect LogoRect(const PageMetrics& page) noexcept;
PixelRect SeparatorRect(const PageMetrics& page) noexcept;

// "%d" with the year of a year sheet's start date or of a month sheet whose last month lies in
// the same year as its first; "%d / %d" with both years when it does not.
QString SheetTitle(TCalendarType type, int months, TDateTime startDate);

// The first and last day (whole day numbers) the sheet's calendars show: the months from the
// start date, or the year. A last day before the first when there is none to show.
std::pair<std::int32_t, std::int32_t> SheetDays(const TMURCalSettings& settings);

// Top-left corner of the title: 3 mm right of the logo, centred on it vertically.
QPoint TitlePosition(const PageMetrics& page, int textHeight) noexcept;

// One calendar of a sheet: month k of the sheet (AddMonths(k, StartDate)), its rectangle, and
// on month sheets the band of its month head above it.
struct SheetCalendar {
    int month = 0;
    PixelRect rect;
    PixelRect band;  // empty on a year sheet
    friend bool operator==(const SheetCalendar&, const SheetCalendar&) = default;
};

// The month head above a calendar: (l, t − MmY(2) − MmX(6), r, t − MmY(2)).
PixelRect MonthHeadBand(const PixelRect& calendar, const PageMetrics& page) noexcept;

// The calendars of a sheet in drawing order: the year across the page; 1, 3, 6 or 12 months in
// their rows. Any other month count gives none.
std::vector<SheetCalendar> SheetCalendars(TCalendarType type, int months, const PageMetrics& page);

// The bottom of the lowest calendar; 0 when there is none.
int CalendarBottom(const std::vector<SheetCalendar>& calendars) noexcept;

// Size of the off-screen control for a calendar: its rectangle divided by the scales.
QSize ScreenSizeOf(const PixelRect& calendar, int scaleX, int scaleY) noexcept;

// The legend's entries in order, those whose colour is none left out.
struct LegendEntry {
    std::string_view label;
    ColorValue color = 0;
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};
std::vector<LegendEntry> LegendEntries(const TMURCalComponent& calendar);

// The colour box of a legend entry starting at x: 5 mm square, 8 mm under the calendars.
PixelRect LegendBox(int x, int calendarBottom, const PageMetrics& page) noexcept;

// The footer's text: the product name and version, two spaces and the maker's notice.
QString FooterText();

// The footer text's top-left corner (centred, 10 pixels above the bottom edge) and the y of
// the line above it, for a text of the given size.
QPoint FooterTextPosition(const PageMetrics& page, int textWidth, int textHeight) noexcept;
int FooterLineY(const PageMetrics& page, int textHeight) noexcept;

}  // namespace rv
