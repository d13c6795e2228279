/*
 * Divides the control into 38 columns and 13 rows once, at construction, and keeps each cell's
 * size and its left or top edge in arrays. The accessors, CellAt and the grid-line positions all
 * read these arrays. Nothing changes them afterwards, so a new size needs a new YearLayout.
 */
#include "views/year_view_layout.h"

#include <algorithm>

namespace rv {

namespace {

// Month name cells are four 41sts of the width when the fixed sizes are not used.
constexpr int kFreeColumnParts = 41;
constexpr int kFreeColumnShare = 4;

}  // namespace

YearLayout::YearLayout(const YearMetrics& metrics) : metrics_(metrics)
{
    const int dayArea = metrics.width - metrics.monthColWidth;
    const int dayWidth = dayArea / (kYearColumnCount - 1);
    const int monthArea = metrics.height - metrics.headRowHeight;
    const int monthHeight = monthArea / (kYearRowCount - 1);

    const int firstWidth = metrics.useFreeSpace
                               ? metrics.monthColWidth
                               : metrics.width / kFreeColumnParts * kFreeColumnShare;
    widths_.fill(dayWidth);
    // The remainder of the day columns' division goes to column 0. Example: width 800,
    // monthColWidth 65, useFreeSpace: day area 735, day width 19, remainder 32, so column 0 is 97
    // wide and 97 + 37 * 19 = 800.
    widths_[0] = firstWidth + dayArea % (kYearColumnCount - 1);
    heights_.fill(monthHeight);
    // The rows' remainder goes to no row: height 600 with headRowHeight 25 gives month rows of 47
    // and leaves 11 pixels under row 12.
    heights_[0] = metrics.useFreeSpace ? metrics.headRowHeight : metrics.height / kYearRowCount;

    int x = 0;
    for (int col = 0; col < kYearColumnCount; ++col) {
        lefts_[static_cast<unsigned>(col)] = x;
        x += widths_[static_cast<unsigned>(col)];
    }
    int y = 0;
    for (int row = 0; row < kYearRowCount; ++row) {
        tops_[static_cast<unsigned>(row)] = y;
        y += heights_[static_cast<unsigned>(row)];
    }
}

YearCell YearLayout::CellAt(int x, int y) const noexcept
{
    YearCell cell;
    // Points left of column 0's right edge, negatives included, keep column 0. Example with widths
    // 97 and 19: x 130 gives (130 - 97) / 19 + 1 = 2.
    if (x >= widths_[0])
        cell.col = widths_[1] > 0 ? std::min((x - widths_[0]) / widths_[1] + 1, kYearLastColumn)
                                  : kYearLastColumn;
    if (y >= heights_[0])
        cell.row = heights_[1] > 0 ? std::min((y - heights_[0]) / heights_[1] + 1, kYearLastRow)
                                   : kYearLastRow;
    return cell;
}

int YearLayout::VerticalLineX(int index) const noexcept
{
    return ColumnLeft(index) + ColumnWidth(index) - 1;
}

int YearLayout::HorizontalLineY(int index) const noexcept
{
    return RowTop(index) + RowHeight(index) - 1;
}

}  // namespace rv
