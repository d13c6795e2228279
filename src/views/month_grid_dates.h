#pragma once

// Which day of the shown month each cell of the month grid holds, and back. Week row r = 1..6
// and day column c (0..6, or 1..7 behind the week-number column) show the day number
// MonthOffset + c + (r - 1) * 7; numbers outside 1..month length leave the cell empty. The
// first of the month always falls in row 1.

#include "calendar/tdatetime.h"
#include "calendar/weekday.h"
#include "views/month_grid_types.h"

namespace rv {

struct GridCell {
    int col = 0;
    int row = 0;
    friend constexpr bool operator==(const GridCell&, const GridCell&) = default;
};

// The day number that the first day column of row 1 would show (1 or less): the first of the
// month stands as many columns right of the first day column as days pass from the week's
// first weekday to the month's. A month starting on startOfWeek gives 1 (0 with week numbers).
constexpr int MonthOffsetOf(Weekday firstOfMonth, Weekday startOfWeek, bool weekNumbers) noexcept
{
    return 1 - DaysFromTo(startOfWeek, firstOfMonth) - (weekNumbers ? 1 : 0);
}
// Monday the 1st with weeks from Monday; a Sunday the 1st lands in the last column.
static_assert(MonthOffsetOf(std::chrono::Monday, std::chrono::Monday, false) == 1);
static_assert(MonthOffsetOf(std::chrono::Sunday, std::chrono::Monday, false) == -5);
static_assert(MonthOffsetOf(std::chrono::Sunday, std::chrono::Monday, true) == -6);

// The cell of a day of the month.
constexpr GridCell CellOfDay(int day, int monthOffset, bool weekNumbers) noexcept
{
    const int k = day - monthOffset;
    if (weekNumbers)
        return {(k - 1) % 7 + 1, (k - 1) / 7 + 1};
    return {k % 7, k / 7 + 1};
}

// The day number of a week row's day column; may lie outside the month.
constexpr int DayNumberAt(int col, int row, int monthOffset) noexcept
{
    return monthOffset + col + (row - 1) * 7;
}

// The weekday named by a header cell. Column 0 with week numbers names none; the caller gives
// it its own text.
constexpr Weekday HeaderWeekday(int col, Weekday startOfWeek, bool weekNumbers) noexcept
{
    return WeekdayAfter(startOfWeek, weekNumbers ? col - 1 : col);
}

// The first day of week row `row` that belongs to the month, or 0 when the row holds none: the
// day that the week-number column numbers (its day columns are 1..7).
constexpr int FirstMonthDayOfRow(int row, int monthOffset, int monthLength) noexcept
{
    for (int c = 1; c <= 7; ++c) {
        const int n = DayNumberAt(c, row, monthOffset);
        if (n >= 1)
            return n <= monthLength ? n : 0;
    }
    return 0;
}

// The date one month step away: from the month's last day forwards (delta > 0) or its first
// day backwards (delta <= 0) by delta days, keeping the old day of the month or the new
// month's last day when the old day is past it. Used with delta = +1 and -1. DateEncodeError
// when the result lies outside the years 1..9999.
TDateTime StepMonthDate(TDateTime shown, int delta);

}  // namespace rv
