#pragma once

// Where everything of the wallpaper calendar goes, as plain arithmetic that tests call without
// painting: the texts of the 56 cells, the cell rectangles, the title band, the line under the
// grid, and the places of the legend's swatches and of the list's entries.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wallpaper/wallpaper_types.h"

namespace rv {

// Height of the weekday-name row and width of the week-number column, in pixels.
inline constexpr int kWeekdayRowHeight = 20;
inline constexpr int kWeekColumnWidth = 20;

// The cell texts of a month, addressed by CellIndex(column, row).
struct MonthCells {
    std::array<std::string, kCellCount> text;
    // Turns a column and row into a day: day = column + offset + 7 * row - 7.
    int firstDayOffset = 0;
    // Row 6 holds days (its week-number text is not empty).
    bool sixRows = false;
};

// Weekday of day 1 counted Sunday 0 ... Saturday 6 gives the offset 1 - w, or -6 for a Sunday,
// so day 1 falls in column w (column 7 for a Sunday). Row 0 holds the weekday names with their
// first character upper-cased and " " in column 0; column 0 of rows 1..6 the ISO week of the
// row's first day of the month. DateEncodeError for a month outside 1..12 or a year outside
// 1..9999.
MonthCells ComputeMonthCells(int year, int month);

// Day number of a cell of rows 1..6 and columns 1..7; it may lie outside the month.
constexpr int CellDay(int column, int row, int firstDayOffset) noexcept
{
    return column + firstDayOffset + 7 * row - 7;
}

// The first character upper-cased when it is one of the letters a..z.
std::string UpperFirstAscii(std::string_view text);

struct CalendarFrame {
    int left = 50;
    int top = 50;
    int width = 380;
    int height = 260;
    int titleHeight = 25;
    int gridLineWidth = 1;
    int cellMargin = 2;
};

// The grid G below the title band.
PixelRect GridRect(const CalendarFrame& frame) noexcept;
// The title band T, one pixel taller than the title height so its outline meets the grid's.
PixelRect TitleRect(const CalendarFrame& frame) noexcept;

// The 56 cell rectangles: column 0 is 20 wide, columns 1..6 (G.width - 40) div 7, column 7
// takes what is left up to the cell margin; row 0 is 20 high and rows 1..6
// (G.height - 20 - 6 x line width) div 7. Cells step by their size plus twice the line width.
std::array<PixelRect, kCellCount> ComputeCellRects(const CalendarFrame& frame) noexcept;

// The line B under the grid's drawn rows: below row 6 plus the cell margin for a six-row month,
// else the top of row 6.
int ReferenceLine(const std::array<PixelRect, kCellCount>& cells, bool sixRows,
                  int cellMargin) noexcept;

// The legend's box under B, and the list's box under S (the legend's bottom when the legend is
// shown, otherwise B) before the list sets its own bottom.
PixelRect LegendRect(const PixelRect& grid, int referenceLine) noexcept;
PixelRect ListRect(const PixelRect& grid, int above) noexcept;

// The four shift kinds of the legend, in its order.
enum LegendKind : int { kLegendMorning = 0, kLegendAfternoon, kLegendNight, kLegendDayOff };
inline constexpr std::array<std::string_view, 4> kLegendLabels = {"Formiddag", "Ettermiddag",
                                                                  "Natt", "Fri"};

struct LegendEntry {
    int kind = 0;
    PixelRect swatch;
    int labelX = 0;
    int labelY = 0;
};

// One entry per shown kind, in the order Formiddag, Ettermiddag, Natt, Fri. The first swatch is
// the 14 x 14 square at (L.left + 10, L.top + 4); each label stands 5 pixels right of its swatch,
// and the next swatch starts the label's width + 33 right of the last one. Hidden kinds take no
// room. labelWidth gives the text width of a label.
std::vector<LegendEntry> LayoutLegend(const PixelRect& legend, const std::array<bool, 4>& shown,
                                      const std::function<int(std::string_view)>& labelWidth);

// The list of special days in two columns: k = n div 2 + n mod 2 rows in the first column.
constexpr int ListRowsPerColumn(int entries) noexcept
{
    return entries / 2 + entries % 2;
}
inline constexpr int kListRowHeight = 16;
// The list box's bottom for n entries: top + 16 k + 6.
constexpr int ListBottom(int top, int entries) noexcept
{
    return top + kListRowHeight * ListRowsPerColumn(entries) + 6;
}

struct ListEntryPlace {
    int iconX = 0;
    int iconY = 0;
    int dayX = 0;   // the day text "%d."
    int textY = 0;  // of both texts
    int nameX = 0;
};

// Places of n entries in the box R: starting at (R.left + 10, R.top + 2), 16 pixels apart, the
// second column at the box's middle. lineHeight is the height of the list font's text,
// dayWidth the width of "00 ".
std::vector<ListEntryPlace> LayoutList(const PixelRect& list, int entries, int lineHeight,
                                       int dayWidth);

}  // namespace rv
