#include <gtest/gtest.h>

#include <numeric>

#include "calendar/date_arithmetic.h"
#include "views/month_grid_dates.h"
#include "views/month_grid_layout.h"

namespace {

using namespace rv;

int SumColumns(const MonthGridLayout& layout)
{
    int sum = 0;
    for (int c = 0; c < layout.ColumnCount(); ++c)
        sum += layout.ColumnWidth(c);
    return sum;
}

int SumRows(const MonthGridLayout& layout)
{
    int sum = 0;
    for (int r = 0; r < layout.RowCount(); ++r)
        sum += layout.RowHeight(r);
    return sum;
}

TEST(MonthGridLayout, ColumnsRowsAndLinesFillTheClientExactly)
{
    struct Case {
        int width, height, line;
    };
    const Case cases[] = {{700, 500, 1},  {701, 503, 1}, {333, 257, 1}, {99, 77, 1},
                          {1001, 999, 2}, {640, 480, 3}, {157, 113, 0}, {2999, 2123, 1}};
    for (const Case& c : cases) {
        for (const bool weeks : {false, true}) {
            GridMetrics m;
            m.width = c.width;
            m.height = c.height;
            m.weekNumbers = weeks;
            m.gridLineWidth = c.line;
            const MonthGridLayout layout(m);
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " line " << c.line
                                            << (weeks ? " with weeks" : ""));
            const int g = (6 + (weeks ? 1 : 0)) * c.line;
            EXPECT_EQ(layout.GridLines(), g);
            EXPECT_EQ(SumColumns(layout) + g, c.width);
            EXPECT_EQ(SumRows(layout) + g, c.height);
            EXPECT_EQ(layout.RowHeight(0), 20);
            if (weeks) {
                EXPECT_EQ(layout.ColumnWidth(0), 30);
            }
            // Lines lie between the cells. The eight columns with week numbers have seven lines
            // between them, as G counts; the seven rows have six, so one line's height is left
            // below the last row.
            const PixelRect last = layout.CellRect(layout.ColumnCount() - 1, 6);
            EXPECT_EQ(last.right, c.width);
            EXPECT_EQ(last.bottom + (weeks ? c.line : 0), c.height);
        }
    }
}

TEST(MonthGridLayout, WorkedSizes)
{
    struct Case {
        int width, height;
        bool weeks;
        std::vector<int> columns, rows;
    };
    const Case cases[] = {
        // 694 = 7 * 99 + 1: the remainder goes to the last column; 494 - 20 = 6 * 79.
        {700, 500, false, {99, 99, 99, 99, 99, 99, 100}, {20, 79, 79, 79, 79, 79, 79}},
        // Default 693 div 8 = 86; e = (693 - 602 - 30) div 7 = 8; the 5 pixels that the
        // division dropped go to the last column. Rows: 493 div 8 = 61, f = 107 div 6 = 17.
        {700, 500, true, {30, 94, 94, 94, 94, 94, 94, 99}, {20, 78, 78, 78, 78, 78, 83}},
        // A width one short of a multiple: 7 * 10 + 6 = 76 with 6 lines.
        {82, 146, false, {10, 10, 10, 10, 10, 10, 16}, {20, 20, 20, 20, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        GridMetrics m;
        m.width = c.width;
        m.height = c.height;
        m.weekNumbers = c.weeks;
        const MonthGridLayout layout(m);
        std::vector<int> columns, rows;
        for (int i = 0; i < layout.ColumnCount(); ++i)
            columns.push_back(layout.ColumnWidth(i));
        for (int i = 0; i < layout.RowCount(); ++i)
            rows.push_back(layout.RowHeight(i));
        EXPECT_EQ(columns, c.columns) << c.width << "x" << c.height << " " << c.weeks;
        EXPECT_EQ(rows, c.rows) << c.width << "x" << c.height << " " << c.weeks;
    }
}

TEST(MonthGridLayout, HitTestingFindsCellsAndSkipsLines)
{
    GridMetrics m;
    m.width = 701;
    m.height = 503;
    m.weekNumbers = true;
    m.gridLineWidth = 2;
    const MonthGridLayout layout(m);
    for (int r = 0; r < layout.RowCount(); ++r) {
        for (int c = 0; c < layout.ColumnCount(); ++c) {
            const PixelRect cell = layout.CellRect(c, r);
            int col = -1, row = -1;
            ASSERT_TRUE(layout.CellAt(cell.left, cell.top, col, row));
            EXPECT_EQ(col, c);
            EXPECT_EQ(row, r);
            ASSERT_TRUE(layout.CellAt(cell.right - 1, cell.bottom - 1, col, row));
            EXPECT_EQ(col, c);
            EXPECT_EQ(row, r);
            // The grid line right of and below the cell belongs to no cell.
            EXPECT_FALSE(layout.CellAt(cell.right, cell.top, col, row));
            EXPECT_FALSE(layout.CellAt(cell.left, cell.bottom, col, row));
        }
    }
    int col = 0, row = 0;
    EXPECT_FALSE(layout.CellAt(-1, 5, col, row));
    EXPECT_FALSE(layout.CellAt(5, 503, col, row));
}

// Every month of 1999..2031 in every week start: the 1st lies in row 1 in its own weekday's
// column, each day maps to a cell and back, and the month fits in six rows.
TEST(MonthGridDates, EveryMonthStartAndWeekStart)
{
    for (int year = 1999; year <= 2031; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const TDateTime first = EncodeDate(year, month, 1);
            const int length = DaysInMonth(year, month);
            for (int start = 0; start <= 6; ++start) {
                for (const bool weeks : {false, true}) {
                    const Weekday startDay = WeekdayFromSundayZero(start);
                    const int offset = MonthOffsetOf(WeekdayOf(first), startDay, weeks);
                    SCOPED_TRACE(testing::Message() << year << "-" << month << " start " << start
                                                    << (weeks ? " weeks" : ""));
                    EXPECT_LE(offset, weeks ? 0 : 1);
                    EXPECT_GE(offset, weeks ? -6 : -5);
                    EXPECT_EQ(CellOfDay(1, offset, weeks).row, 1);
                    for (int day = 1; day <= length; ++day) {
                        const GridCell cell = CellOfDay(day, offset, weeks);
                        ASSERT_GE(cell.col, weeks ? 1 : 0);
                        ASSERT_LE(cell.col, weeks ? 7 : 6);
                        ASSERT_LE(cell.row, 6);
                        ASSERT_EQ(DayNumberAt(cell.col, cell.row, offset), day);
                        ASSERT_EQ(HeaderWeekday(cell.col, startDay, weeks),
                                  WeekdayOf(first + day - 1));
                    }
                }
            }
        }
    }
}

TEST(MonthGridDates, FirstDayColumnAndRowCounts)
{
    // Weeks from Monday. March 2026 starts on a Sunday: the 1st in the last column, offset -5
    // (-6 with week numbers), and 31 days need all six rows. February 2021 starts on a Monday
    // and needs four.
    EXPECT_EQ(MonthOffsetOf(WeekdayOf(EncodeDate(2026, 3, 1)), std::chrono::Monday, false), -5);
    EXPECT_EQ(MonthOffsetOf(WeekdayOf(EncodeDate(2026, 3, 1)), std::chrono::Monday, true), -6);
    EXPECT_EQ(CellOfDay(1, -5, false), (GridCell{6, 1}));
    EXPECT_EQ(CellOfDay(31, -5, false), (GridCell{1, 6}));
    const int february =
        MonthOffsetOf(WeekdayOf(EncodeDate(2021, 2, 1)), std::chrono::Monday, false);
    EXPECT_EQ(february, 1);
    EXPECT_EQ(CellOfDay(1, february, false), (GridCell{0, 1}));
    EXPECT_EQ(CellOfDay(28, february, false), (GridCell{6, 4}));
    // With week numbers a Sunday stays in the last day column, not the week column.
    EXPECT_EQ(CellOfDay(29, -6, true), (GridCell{7, 5}));
    EXPECT_EQ(CellOfDay(31, -6, true), (GridCell{2, 6}));
}

TEST(MonthGridDates, StepMonthAtMonthEnds)
{
    struct Case {
        CivilDate from;
        int delta;
        CivilDate to;
    };
    const Case cases[] = {
        {{2009, 1, 31}, +1, {2009, 2, 28}},  {{2008, 1, 31}, +1, {2008, 2, 29}},
        {{2008, 2, 29}, +1, {2008, 3, 29}},  {{2009, 3, 31}, -1, {2009, 2, 28}},
        {{2008, 3, 30}, -1, {2008, 2, 29}},  {{2009, 12, 15}, +1, {2010, 1, 15}},
        {{2010, 1, 31}, -1, {2009, 12, 31}}, {{2009, 5, 1}, +1, {2009, 6, 1}},
        {{2009, 5, 1}, 0, {2009, 5, 1}},
    };
    for (const Case& c : cases) {
        const TDateTime from = EncodeDate(c.from.year, c.from.month, c.from.day);
        EXPECT_EQ(DecodeDate(StepMonthDate(from, c.delta)), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " by " << c.delta;
    }
    EXPECT_THROW(StepMonthDate(EncodeDate(9999, 12, 1), +1), DateEncodeError);
    EXPECT_THROW(StepMonthDate(EncodeDate(1, 1, 31), -1), DateEncodeError);
}

}  // namespace
