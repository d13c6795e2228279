/*
 * Computes the wallpaper calendar's texts and geometry as plain values. ComputeMonthCells derives
 * the month's texts and the offset that maps cells to days. ComputeCellRects turns a CalendarFrame
 * into the cell rectangles, and ReferenceLine uses their row 6 to find the line under the grid.
 * LegendRect and ListRect hang the legend and list boxes below that line, and LayoutLegend and
 * LayoutList place the entries inside them.
 */
#include "wallpaper/wallpaper_layout.h"

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "calendar/iso_week.h"
#include "calendar/tdatetime.h"

namespace rv {

std::string UpperFirstAscii(std::string_view text)
{
    std::string out(text);
    // Only a single-byte a..z is changed; a first byte outside that range, such as one byte of a
    // multibyte letter, stays as it is.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

MonthCells ComputeMonthCells(int year, int month)
{
    const TDateTime first = EncodeDate(year, month, 1);
    const int daysInMonth = DaysInMonth(year, month);
    const int sundayZero = SundayZeroNumber(WeekdayOf(first));

    MonthCells m;
    // If day 1 is a Wednesday (3), the offset is -2 and CellDay(3, 1, -2) = 1. If day 1 is a
    // Sunday, -6 puts it at CellDay(7, 1, -6) = 1.
    m.firstDayOffset = sundayZero != 0 ? 1 - sundayZero : -6;

    m.text[CellIndex(0, 0)].assign(1, ' ');
    for (int column = 1; column <= 7; ++column)
        m.text[CellIndex(column, 0)] = UpperFirstAscii(DayName(WeekdayFromMondayZero(column - 1)));

    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const int day = CellDay(column, row, m.firstDayOffset);
            if (day >= 1 && day <= daysInMonth)
                m.text[CellIndex(column, row)] = std::to_string(day);
        }
        // The week number belongs to the row's first day of the month.
        for (int column = 1; column <= 7; ++column) {
            const int day = CellDay(column, row, m.firstDayOffset);
            // Cells before day 1 are skipped. The first cell with a day of 1 or more decides the
            // row: inside the month it gives the week number; past the month's end the row gets
            // none.
            if (day < 1)
                continue;
            if (day <= daysInMonth)
                m.text[CellIndex(0, row)] = std::to_string(IsoWeekNumber(first + (day - 1)));
            break;
        }
    }
    // For example, a 31-day month starting on a Saturday has offset -5, so CellDay(1, 6, -5) = 31
    // and the month has six rows.
    m.sixRows = !m.text[CellIndex(0, 6)].empty();
    return m;
}

PixelRect GridRect(const CalendarFrame& f) noexcept
{
    return {f.left, f.top + f.titleHeight, f.left + f.width, f.top + f.height};
}

PixelRect TitleRect(const CalendarFrame& f) noexcept
{
    return {f.left, f.top, f.left + f.width, f.top + f.titleHeight + 1};
}

std::array<PixelRect, kCellCount> ComputeCellRects(const CalendarFrame& f) noexcept
{
    const PixelRect g = GridRect(f);
    // With the default frame, the grid is 380 by 235: columns are (380 - 40) / 7 = 48 wide and
    // rows (235 - 20 - 6) / 7 = 29 high, with the remainder dropped.
    const int columnWidth = (g.Width() - 2 * kWeekColumnWidth) / 7;
    const int rowHeight = (g.Height() - kWeekdayRowHeight - 6 * f.gridLineWidth) / 7;
    const int step = 2 * f.gridLineWidth;

    std::array<PixelRect, kCellCount> cells{};
    int x = g.left + f.cellMargin;
    for (int column = 0; column < kGridColumns; ++column) {
        const int w = column == 0  ? kWeekColumnWidth
                      : column < 7 ? columnWidth
                                   : g.right - x - f.cellMargin;
        int y = g.top + f.cellMargin;
        for (int row = 0; row < kGridRows; ++row) {
            const int h = row == 0 ? kWeekdayRowHeight : rowHeight;
            cells[static_cast<std::size_t>(CellIndex(column, row))] = {x, y, x + w, y + h};
            y += h + step;
        }
        x += w + step;
    }
    return cells;
}

int ReferenceLine(const std::array<PixelRect, kCellCount>& cells, bool sixRows,
                  int cellMargin) noexcept
{
    const PixelRect& lastWeek = cells[static_cast<std::size_t>(CellIndex(0, 6))];
    // In a five-row month, row 6 is empty, so the line sits at its top instead of below it.
    return sixRows ? lastWeek.bottom + cellMargin : lastWeek.top;
}

PixelRect LegendRect(const PixelRect& grid, int referenceLine) noexcept
{
    // The legend box starts 3 pixels below the line and is 23 pixels high.
    return {grid.left, referenceLine + 3, grid.right, referenceLine + 26};
}

PixelRect ListRect(const PixelRect& grid, int above) noexcept
{
    // A provisional 87-pixel-high box; ListBottom gives the height the entries actually need.
    return {grid.left, above + 3, grid.right, above + 90};
}

std::vector<LegendEntry> LayoutLegend(const PixelRect& legend, const std::array<bool, 4>& shown,
                                      const std::function<int(std::string_view)>& labelWidth)
{
    std::vector<LegendEntry> entries;
    PixelRect swatch{legend.left + 10, legend.top + 4, legend.left + 24, legend.top + 18};
    for (int kind = 0; kind < 4; ++kind) {
        if (!shown[static_cast<std::size_t>(kind)])
            continue;
        const int width = labelWidth(kLegendLabels[static_cast<std::size_t>(kind)]);
        entries.push_back({kind, swatch, swatch.right + 5, swatch.top});
        const int oldLeft = swatch.left;
        // Each label starts at swatch.right + 5, which is oldLeft + 19. For a label 50 wide on a
        // legend at 0, the first swatch spans 10..24, the label starts at 29, and the next swatch
        // spans 93..107.
        swatch.left = oldLeft + width + 33;
        swatch.right = oldLeft + width + 47;
    }
    return entries;
}

std::vector<ListEntryPlace> LayoutList(const PixelRect& list, int entries, int lineHeight,
                                       int dayWidth)
{
    std::vector<ListEntryPlace> places;
    // Five entries give 3 rows in the first column, so the fourth entry starts the second column.
    const int rowsPerColumn = ListRowsPerColumn(entries);
    int x = list.left + 10;
    int y = list.top + 2;
    for (int i = 0; i < entries; ++i) {
        // Centres the text on y + 8, the middle of a 16-pixel row; with a line height of 14, textY
        // = y + 1.
        const int textY = y - lineHeight / 2 + 8;
        places.push_back({x, y, x + 25, textY, x + dayWidth + 25});
        // This switch happens once, when the first column is full; later entries go down the
        // second column, and zero entries place nothing.
        if (i + 1 == rowsPerColumn) {
            y = list.top + 2;
            x = list.left + list.Width() / 2;
        } else {
            y += kListRowHeight;
        }
    }
    return places;
}

}  // namespace rv
