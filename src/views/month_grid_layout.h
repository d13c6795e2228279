#pragma once

// Geometry of the month grid: seven weekday columns (eight with the week-number column) and
// seven rows (the day-name header and six weeks), separated by grid lines. Plain integer
// arithmetic on the client size, so that tests and the painting code share one source.

#include <array>

#include "views/pixel_rect.h"

namespace rv {

// What the layout depends on.
struct GridMetrics {
    int width = 0;   // client width in pixels
    int height = 0;  // client height in pixels
    bool weekNumbers = false;
    int gridLineWidth = 1;
    int heightHeader = 20;
    int widthWeekColumn = 30;
    friend constexpr bool operator==(const GridMetrics&, const GridMetrics&) = default;
};

inline constexpr int kGridRowCount = 7;
inline constexpr int kMaxGridColumnCount = 8;

class MonthGridLayout {
public:
    MonthGridLayout() = default;
    explicit MonthGridLayout(const GridMetrics& metrics);

    const GridMetrics& Metrics() const noexcept { return metrics_; }
    int ColumnCount() const noexcept { return metrics_.weekNumbers ? 8 : 7; }
    static constexpr int RowCount() noexcept { return kGridRowCount; }
    // Total width of the grid lines, the same count (6, or 7 with week numbers) in both
    // directions.
    int GridLines() const noexcept;

    int ColumnWidth(int col) const noexcept { return colWidths_[static_cast<unsigned>(col)]; }
    int RowHeight(int row) const noexcept { return rowHeights_[static_cast<unsigned>(row)]; }

    // Cells are laid out left to right and top to bottom, each followed by a grid line. A
    // negative width or height (a client smaller than its grid lines) gives an empty cell.
    PixelRect CellRect(int col, int row) const noexcept;
    // The cell under a point; false on a grid line or outside every cell.
    bool CellAt(int x, int y, int& col, int& row) const noexcept;
    // The header row, and the week-number column when it is shown.
    bool IsFixed(int col, int row) const noexcept
    {
        return row == 0 || (metrics_.weekNumbers && col == 0);
    }

private:
    GridMetrics metrics_;
    std::array<int, kMaxGridColumnCount> colWidths_{};
    std::array<int, kGridRowCount> rowHeights_{};
};

}  // namespace rv
