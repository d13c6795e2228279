#include "views/month_grid_layout.h"

#include <algorithm>
#include <numeric>

namespace rv {

// Integer division truncates toward zero throughout, also for the negative remainders of a
// client smaller than its fixed parts.
MonthGridLayout::MonthGridLayout(const GridMetrics& metrics) : metrics_(metrics)
{
    const int w = metrics.weekNumbers ? 1 : 0;
    const int columns = 7 + w;
    const int g = GridLines();
    const int defaultWidth = (metrics.width - g) / columns;
    // The rows are also divided by 7 + w, although there are always seven of them; the
    // header and the spread of the remainder below decide the final heights anyway.
    const int defaultHeight = (metrics.height - g) / columns;

    colWidths_.fill(0);
    std::fill_n(colWidths_.begin(), columns, defaultWidth);
    if (w == 1) {
        colWidths_[0] = metrics.widthWeekColumn;
        const int e = (metrics.width - g - 7 * defaultWidth - metrics.widthWeekColumn) / 7;
        for (int c = 1; c <= 7; ++c)
            colWidths_[static_cast<unsigned>(c)] += e;
    }
    // The last column takes whatever is left, so that the columns and the grid lines fill the
    // width exactly: the whole remainder without week numbers, the part that the division by
    // seven dropped with them.
    const int usedWidth = std::accumulate(colWidths_.begin(), colWidths_.begin() + columns, 0);
    colWidths_[static_cast<unsigned>(columns - 1)] += metrics.width - g - usedWidth;

    rowHeights_.fill(defaultHeight);
    rowHeights_[0] = metrics.heightHeader;
    const int f = (metrics.height - g - 6 * defaultHeight - metrics.heightHeader) / 6;
    for (int r = 1; r <= 6; ++r)
        rowHeights_[static_cast<unsigned>(r)] += f;
    const int usedHeight = std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0);
    rowHeights_[6] += metrics.height - g - usedHeight;
}

int MonthGridLayout::GridLines() const noexcept
{
    return (6 + (metrics_.weekNumbers ? 1 : 0)) * metrics_.gridLineWidth;
}

PixelRect MonthGridLayout::CellRect(int col, int row) const noexcept
{
    const int line = metrics_.gridLineWidth;
    PixelRect r;
    for (int c = 0; c < col; ++c)
        r.left += std::max(colWidths_[static_cast<unsigned>(c)], 0) + line;
    for (int i = 0; i < row; ++i)
        r.top += std::max(rowHeights_[static_cast<unsigned>(i)], 0) + line;
    r.right = r.left + std::max(colWidths_[static_cast<unsigned>(col)], 0);
    r.bottom = r.top + std::max(rowHeights_[static_cast<unsigned>(row)], 0);
    return r;
}

bool MonthGridLayout::CellAt(int x, int y, int& col, int& row) const noexcept
{
    for (int r = 0; r < RowCount(); ++r) {
        for (int c = 0; c < ColumnCount(); ++c) {
            const PixelRect cell = CellRect(c, r);
            if (x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

}  // namespace rv
