/*
 * Builds the DayGeometry pairs for the day picker. The first function turns a point in a view into
 * a day number (WholeDays of the date), or nullopt. The second turns a day number back into the
 * rectangle that shows it, or an empty one when that view does not show the day. Each lambda holds
 * a reference to its view, so the view must outlive the DayGeometry.
 */
#include "view_days.h"

#include "calendar/tdatetime.h"
#include "views/month_grid.h"
#include "views/month_grid_dates.h"
#include "views/year_view.h"

namespace rv {

DayGeometry MonthGridDays(TmurRondavik& grid)
{
    return {
        [&grid](QPoint at) -> std::optional<std::int32_t> {
            int col = 0, row = 0;
            // A point outside every cell, or on a fixed cell, gives no day.
            if (!grid.Layout().CellAt(at.x(), at.y(), col, row) || grid.Layout().IsFixed(col, row))
                return std::nullopt;
            const int day = DayNumberAt(col, row, grid.MonthOffset());
            TDateTime date = 0;
            // Cells before day 1 or past the month's length give no day, and neither does a date
            // that TryEncodeDate refuses.
            if (day < 1 || day > grid.CurrentMonthLength() ||
                !TryEncodeDate(grid.Year(), grid.Month(), day, date))
                return std::nullopt;
            return WholeDays(date);
        },
        [&grid](std::int32_t day) {
            const CivilDate date = DecodeDate(day);
            // A day of a month other than the one the grid shows has no rectangle.
            if (date.year != grid.Year() || date.month != grid.Month())
                return QRect();
            const GridCell cell = CellOfDay(date.day, grid.MonthOffset(), grid.Weeknumbers());
            return grid.Layout().CellRect(cell.col, cell.row).ToQRect();
        },
    };
}

DayGeometry YearViewDays(TmurRondavikYear& year)
{
    return {
        [&year](QPoint at) -> std::optional<std::int32_t> {
            if (!year.rect().contains(at))
                return std::nullopt;
            // The rectangle check comes first; Relayout then makes CellAt use the present layout.
            year.Relayout();
            const YearCell cell = year.CellAt(at.x(), at.y());
            // The row is the month from 1 to 12, and column 0 holds no day; DayAt gives 0 or less
            // for a cell without a day.
            if (cell.row < 1 || cell.row > 12 || cell.col < 1)
                return std::nullopt;
            const int day = year.YearCells().DayAt(cell.col, cell.row);
            TDateTime date = 0;
            if (day <= 0 || !TryEncodeDate(year.Year(), cell.row, day, date))
                return std::nullopt;
            return WholeDays(date);
        },
        [&year](std::int32_t day) {
            const CivilDate date = DecodeDate(day);
            if (date.year != year.Year())
                return QRect();
            const YearLayout layout = year.Layout();
            // The day's column is found by scanning columns 1 to kYearLastColumn of its month's
            // row; when none holds the day, the rectangle is empty.
            for (int col = 1; col <= kYearLastColumn; ++col)
                if (year.YearCells().DayAt(col, date.month) == date.day)
                    return QRect(layout.ColumnLeft(col), layout.RowTop(date.month),
                                 layout.ColumnWidth(col), layout.RowHeight(date.month));
            return QRect();
        },
    };
}

}  // namespace rv
