#include <gtest/gtest.h>
#include <vector>

#include "views/year_view_layout.h"

namespace {

using namespace rv;

YearLayout LayoutOf(int width, int height, bool useFreeSpace = true, int head = 25,
                    int monthCol = 65)
{
    return YearLayout(YearMetrics{width, height, useFreeSpace, head, monthCol});
}

struct SizeCase {
    int width, height;
    bool useFreeSpace;
    int col0, col1, row0, row1;
};

TEST(YearLayout, SizesOfColumnsAndRows)
{
    const SizeCase cases[] = {
        // (615 - 65) = 550 = 14 * 37 + 32; (300 - 25) = 275 = 22 * 12 + 11.
        {615, 300, true, 65 + 32, 14, 25, 22},
        // 1200 - 65 = 1135 = 30 * 37 + 25; 600 - 25 = 575 = 47 * 12 + 11.
        {1200, 600, true, 65 + 25, 30, 25, 47},
        // Without the fixed sizes the heading row is H div 13 and the month column (W div 41)
        // * 4 plus the same remainder; the day columns and month rows do not change.
        {615, 300, false, 15 * 4 + 32, 14, 300 / 13, 22},
        {1200, 600, false, 29 * 4 + 25, 30, 600 / 13, 47},
        // Exactly the fixed sizes: empty day columns and month rows.
        {65, 25, true, 65, 0, 25, 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.useFreeSpace);
        const YearLayout l = LayoutOf(c.width, c.height, c.useFreeSpace);
        EXPECT_EQ(l.ColumnWidth(0), c.col0);
        EXPECT_EQ(l.RowHeight(0), c.row0);
        for (int col = 1; col <= kYearLastColumn; ++col)
            EXPECT_EQ(l.ColumnWidth(col), c.col1);
        for (int row = 1; row <= kYearLastRow; ++row)
            EXPECT_EQ(l.RowHeight(row), c.row1);
        int x = 0;
        for (int col = 0; col <= kYearLastColumn; ++col) {
            EXPECT_EQ(l.ColumnLeft(col), x);
            x += l.ColumnWidth(col);
        }
        int y = 0;
        for (int row = 0; row <= kYearLastRow; ++row) {
            EXPECT_EQ(l.RowTop(row), y);
            y += l.RowHeight(row);
        }
    }
    // With the fixed sizes the columns fill the width exactly.
    const YearLayout l = LayoutOf(615, 300);
    EXPECT_EQ(l.ColumnLeft(kYearLastColumn) + l.ColumnWidth(kYearLastColumn), 615);
}

TEST(YearLayout, CellAtCountsInWidthsOfTheFirstDayColumn)
{
    const YearLayout l = LayoutOf(615, 300);  // column 0: 97 wide, then 14; row 0: 25, then 22
    struct Case {
        int x, y;
        YearCell cell;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},       {96, 24, {0, 0}},       {97, 25, {1, 1}},
        {110, 46, {1, 1}},    {111, 47, {2, 2}},      {97 + 36 * 14, 25 + 11 * 22, {37, 12}},
        {614, 299, {37, 12}}, {5000, 5000, {37, 12}}, {-5, -5, {0, 0}},
        {96, 100, {0, 4}},    {200, 10, {8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(l.CellAt(c.x, c.y), c.cell);
    }
    // A control no larger than its fixed sizes has empty day cells: no division by zero, the
    // last column and row.
    const YearLayout tiny = LayoutOf(40, 20);
    EXPECT_EQ(tiny.CellAt(100, 100), (YearCell{37, 12}));
    EXPECT_EQ(tiny.CellAt(0, 0), (YearCell{0, 0}));
}

TEST(YearLayout, GridLinesLieOnePixelInsideTheCellEdges)
{
    const YearLayout l = LayoutOf(615, 300);
    EXPECT_EQ(l.VerticalLineX(0), 96);                 // left of column 1
    EXPECT_EQ(l.VerticalLineX(1), 96 + 14);            // left of column 2
    EXPECT_EQ(l.VerticalLineX(kYearLastColumn), 614);  // right of column 37
    EXPECT_EQ(l.HorizontalLineY(0), 24);               // under the heading row
    EXPECT_EQ(l.HorizontalLineY(kYearLastRow), 24 + 12 * 22);
    EXPECT_EQ(l.GridTop(), 24);
    EXPECT_EQ(l.GridBottom() - l.GridTop(), 12 * 22);
}

TEST(YearLayout, WeekendColumnsForEveryStartDay)
{
    const std::vector<int> expected[7] = {
        {6, 7, 13, 14, 20, 21, 27, 28, 34, 35},        // Monday
        {5, 6, 12, 13, 19, 20, 26, 27, 33, 34},        // Tuesday
        {4, 5, 11, 12, 18, 19, 25, 26, 32, 33},        // Wednesday
        {3, 4, 10, 11, 17, 18, 24, 25, 31, 32},        // Thursday
        {2, 3, 9, 10, 16, 17, 23, 24, 30, 31, 37},     // Friday
        {1, 2, 8, 9, 15, 16, 22, 23, 29, 30, 36, 37},  // Saturday
        {1, 7, 8, 14, 15, 21, 22, 28, 29, 35, 36},     // Sunday
    };
    for (int start = ypMonday; start <= ypSunday; ++start) {
        std::vector<int> got;
        for (int col = 1; col <= kYearLastColumn; ++col)
            if (IsWeekendColumn(col, static_cast<TypDOW>(start)))
                got.push_back(col);
        EXPECT_EQ(got, expected[start]) << "start " << start;
    }
}

TEST(YearLayout, DoubledLinesFrameTheMondayWeekWeekends)
{
    // A line is doubled exactly where a week that starts on Monday passes into its weekend or
    // out of it; the first day column has no line left of it to double.
    EXPECT_FALSE(IsDoubledGridLine(1));
    for (int col = 2; col <= kYearLastColumn; ++col) {
        const bool edge = IsWeekendColumn(col, ypMonday) != IsWeekendColumn(col - 1, ypMonday);
        EXPECT_EQ(IsDoubledGridLine(col), edge) << "column " << col;
    }
}

}  // namespace
