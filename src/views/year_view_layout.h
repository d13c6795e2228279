#pragma once

// Geometry of the year planner: a month-name column and 37 day columns, a weekday heading row
// and twelve month rows. Plain integer arithmetic on the control's size, shared by the painting
// code, the mouse handling and the tests.

#include <array>

namespace rv {

// Weekday of day column 1.
enum TypDOW : unsigned char {
    ypMonday = 0,
    ypTuesday = 1,
    ypWednesday = 2,
    ypThursday = 3,
    ypFriday = 4,
    ypSaturday = 5,
    ypSunday = 6,
};

// Column 0 holds the month names, columns 1..37 the days; row 0 the weekday letters, rows
// 1..12 the months. 37 columns hold a 31-day month that starts on the week's last day.
inline constexpr int kYearColumnCount = 38;
inline constexpr int kYearRowCount = 13;
inline constexpr int kYearLastColumn = kYearColumnCount - 1;
inline constexpr int kYearLastRow = kYearRowCount - 1;

// What the layout depends on.
struct YearMetrics {
    int width = 0;  // control size in pixels
    int height = 0;
    bool useFreeSpace = true;
    int headRowHeight = 25;
    int monthColWidth = 65;
    friend constexpr bool operator==(const YearMetrics&, const YearMetrics&) = default;
};

struct YearCell {
    int col = 0;
    int row = 0;
    friend constexpr bool operator==(const YearCell&, const YearCell&) = default;
};

class YearLayout {
public:
    YearLayout() = default;
    // Heading row and month column take the fixed sizes with useFreeSpace, else H div 13 and
    // (W div 41) * 4; day columns and month rows always share what is left after the fixed
    // sizes: (W - monthColWidth) div 37 and (H - headRowHeight) div 12, and the month column
    // gets the remainder of the day columns' division added. Divisions truncate toward zero,
    // so a control smaller than the fixed sizes gives narrow or empty cells.
    explicit YearLayout(const YearMetrics& metrics);

    const YearMetrics& Metrics() const noexcept { return metrics_; }
    int ColumnWidth(int col) const noexcept { return widths_[static_cast<unsigned>(col)]; }
    int RowHeight(int row) const noexcept { return heights_[static_cast<unsigned>(row)]; }
    // Left edge of a column, top edge of a row: the cells follow each other from 0.
    int ColumnLeft(int col) const noexcept { return lefts_[static_cast<unsigned>(col)]; }
    int RowTop(int row) const noexcept { return tops_[static_cast<unsigned>(row)]; }

    // The cell under a point: column 0 left of the month column's right edge, else the day
    // column counted in widths of column 1, at most 37; rows likewise, at most 12. Empty day
    // columns or month rows (a control smaller than its fixed sizes) give the last one.
    YearCell CellAt(int x, int y) const noexcept;

    // The grid: vertical lines at the left edge - 1 of columns 1..37 and at the right edge - 1
    // of column 37, from the heading row's bottom edge - 1 down over the twelve month rows;
    // horizontal lines from the month column's right edge - 1 to the last vertical line, under
    // the heading row and under each month row.
    int VerticalLineX(int index) const noexcept;    // index 0..37
    int HorizontalLineY(int index) const noexcept;  // index 0..12
    int GridTop() const noexcept { return HorizontalLineY(0); }
    int GridBottom() const noexcept { return HorizontalLineY(kYearLastRow); }
    int GridLeft() const noexcept { return VerticalLineX(0); }
    int GridRight() const noexcept { return VerticalLineX(kYearLastColumn); }

private:
    YearMetrics metrics_;
    std::array<int, kYearColumnCount> widths_{};
    std::array<int, kYearColumnCount> lefts_{};
    std::array<int, kYearRowCount> heights_{};
    std::array<int, kYearRowCount> tops_{};
};

// Columns whose weekday is Saturday or Sunday: column + start lies in {0, 6, 7, 13, 14, ...,
// 41, 42}, which for the columns 1..37 is the same as (column + start) mod 7 being 0 or 6.
constexpr bool IsWeekendColumn(int col, TypDOW start) noexcept
{
    const int k = col + static_cast<int>(start);
    return k >= 0 && k <= 42 && (k % 7 == 0 || k % 7 == 6);
}

// The grid line left of these columns is doubled by a second line one pixel to its right. They
// frame the Saturday and Sunday pairs of a week that starts on Monday, whatever the start.
constexpr bool IsDoubledGridLine(int col) noexcept
{
    return col == 6 || col == 8 || col == 13 || col == 15 || col == 20 || col == 22 || col == 27 ||
           col == 29 || col == 34 || col == 36;
}

}  // namespace rv
