#include <gtest/gtest.h>

#include "wallpaper/calendar_placement.h"
#include "wallpaper/wallpaper_layout.h"

namespace {

using namespace rv;

std::string Text(const MonthCells& m, int column, int row)
{
    return m.text[static_cast<std::size_t>(CellIndex(column, row))];
}

// Each month: where day 1 falls, the offset, the last day's cell, the week numbers of rows
// 1..6 and whether row 6 is drawn.
TEST(WallpaperLayout, CellTextsOfMonths)
{
    struct Case {
        int year, month;
        int firstColumn, offset;
        int lastColumn, lastRow;
        std::array<const char*, 6> weeks;
        bool sixRows;
    };
    const Case cases[] = {
        // 28 days beginning on a Monday: rows 5 and 6 stay empty.
        {2010, 2, 1, 0, 7, 4, {"5", "6", "7", "8", "", ""}, false},
        // Begins on a Sunday: day 1 in column 7 of row 1; 31 days need row 6.
        {2026, 3, 7, -6, 2, 6, {"9", "10", "11", "12", "13", "14"}, true},
        // 1 January 2010 is a Friday of ISO week 53 of 2009.
        {2010, 1, 5, -4, 7, 5, {"53", "1", "2", "3", "4", ""}, false},
        // A Monday start with 30 days fits five rows.
        {2026, 6, 1, 0, 2, 5, {"23", "24", "25", "26", "27", ""}, false},
        // A leap-year February beginning on a Sunday ends in row 5, column 7.
        {2032, 2, 7, -6, 7, 5, {"5", "6", "7", "8", "9", ""}, false},
        // 30 days beginning on a Sunday still reach row 6.
        {2025, 6, 7, -6, 1, 6, {"22", "23", "24", "25", "26", "27"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        const MonthCells m = ComputeMonthCells(c.year, c.month);
        EXPECT_EQ(m.firstDayOffset, c.offset);
        EXPECT_EQ(Text(m, c.firstColumn, 1), "1");
        const int days = std::stoi(Text(m, c.lastColumn, c.lastRow));
        EXPECT_GE(days, 28);
        EXPECT_EQ(CellDay(c.lastColumn, c.lastRow, m.firstDayOffset), days);
        if (c.lastColumn < 7) {
            EXPECT_EQ(Text(m, c.lastColumn + 1, c.lastRow), "");
        }
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(Text(m, 0, row), c.weeks[static_cast<std::size_t>(row - 1)]) << "row " << row;
        EXPECT_EQ(m.sixRows, c.sixRows);
        // Every day of the month appears exactly once, in order.
        int expected = 1;
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 7; ++column)
                if (!Text(m, column, row).empty()) {
                    EXPECT_EQ(Text(m, column, row), std::to_string(expected++));
                }
        EXPECT_EQ(expected, days + 1);
    }
}

TEST(WallpaperLayout, WeekdayRow)
{
    const MonthCells m = ComputeMonthCells(2026, 3);
    EXPECT_EQ(Text(m, 0, 0), " ");
    const char* names[] = {"Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag", "Søndag"};
    for (int column = 1; column <= 7; ++column)
        EXPECT_EQ(Text(m, column, 0), names[column - 1]);
    EXPECT_EQ(UpperFirstAscii("ærlig"), "ærlig");  // only a..z change
    EXPECT_EQ(UpperFirstAscii(""), "");
}

// The default calendar (50, 50, 380 x 260, title 25, line 1, margin 2): G = (50, 75, 430, 310),
// columns 48 wide and rows 29 high.
TEST(WallpaperLayout, GridGeometryOfTheDefaultCalendar)
{
    const CalendarFrame frame;
    EXPECT_EQ(GridRect(frame), (PixelRect{50, 75, 430, 310}));
    EXPECT_EQ(TitleRect(frame), (PixelRect{50, 50, 430, 76}));

    const auto cells = ComputeCellRects(frame);
    const int lefts[8] = {52, 74, 124, 174, 224, 274, 324, 374};
    const int rights[8] = {72, 122, 172, 222, 272, 322, 372, 428};
    const int tops[7] = {77, 99, 130, 161, 192, 223, 254};
    const int bottoms[7] = {97, 128, 159, 190, 221, 252, 283};
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(cells[static_cast<std::size_t>(CellIndex(column, row))],
                      (PixelRect{lefts[column], tops[row], rights[column], bottoms[row]}))
                << column << "," << row;

    // Under six rows the legend follows row 6; under five it starts at row 6's top.
    EXPECT_EQ(ReferenceLine(cells, true, frame.cellMargin), 285);
    EXPECT_EQ(ReferenceLine(cells, false, frame.cellMargin), 254);
    const PixelRect g = GridRect(frame);
    EXPECT_EQ(LegendRect(g, 254), (PixelRect{50, 257, 430, 280}));
    EXPECT_EQ(ListRect(g, 280), (PixelRect{50, 283, 430, 370}));
}

TEST(WallpaperLayout, WiderLinesAndMarginsStepTheCells)
{
    CalendarFrame frame;
    frame.left = 0;
    frame.top = 0;
    frame.width = 500;
    frame.height = 400;
    frame.titleHeight = 30;
    frame.gridLineWidth = 3;
    frame.cellMargin = 4;
    const auto cells = ComputeCellRects(frame);
    // c = (500 - 40) div 7 = 65, h = (370 - 20 - 18) div 7 = 47; steps add 6.
    EXPECT_EQ(cells[CellIndex(0, 0)], (PixelRect{4, 34, 24, 54}));
    EXPECT_EQ(cells[CellIndex(1, 1)], (PixelRect{30, 60, 95, 107}));
    EXPECT_EQ(cells[CellIndex(7, 6)].right, 500 - 4);
    EXPECT_EQ(cells[CellIndex(7, 6)].left, 30 + 6 * 71);
}

TEST(WallpaperLayout, LegendOrderAndSkippedKinds)
{
    const PixelRect legend{100, 200, 500, 223};
    // Labels as wide as their number of letters times 7.
    const auto width = [](std::string_view label) { return static_cast<int>(label.size()) * 7; };

    const auto all = LayoutLegend(legend, {true, true, true, true}, width);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].kind, kLegendMorning);
    EXPECT_EQ(all[0].swatch, (PixelRect{110, 204, 124, 218}));
    EXPECT_EQ(all[0].labelX, 129);
    EXPECT_EQ(all[0].labelY, 204);
    // Formiddag is 63 wide: the next swatch starts 63 + 33 further right.
    EXPECT_EQ(all[1].kind, kLegendAfternoon);
    EXPECT_EQ(all[1].swatch, (PixelRect{206, 204, 220, 218}));
    EXPECT_EQ(all[2].swatch.left, 206 + 77 + 33);
    EXPECT_EQ(all[3].kind, kLegendDayOff);
    EXPECT_EQ(all[3].swatch.left, 316 + 28 + 33);

    // Fri off (its default) and Ettermiddag off: Natt moves up behind Formiddag.
    const auto some = LayoutLegend(legend, {true, false, true, false}, width);
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[0].kind, kLegendMorning);
    EXPECT_EQ(some[1].kind, kLegendNight);
    EXPECT_EQ(some[1].swatch, (PixelRect{206, 204, 220, 218}));

    EXPECT_TRUE(LayoutLegend(legend, {false, false, false, false}, width).empty());
}

TEST(WallpaperLayout, ListColumnsAndHeight)
{
    struct Case {
        int entries, rowsPerColumn, height;
    };
    for (const Case c : {Case{0, 0, 6}, Case{1, 1, 22}, Case{2, 1, 22}, Case{3, 2, 38},
                         Case{6, 3, 54}, Case{7, 4, 70}}) {
        EXPECT_EQ(ListRowsPerColumn(c.entries), c.rowsPerColumn) << c.entries;
        EXPECT_EQ(ListBottom(100, c.entries) - 100, c.height) << c.entries;
    }

    // Three entries: two rows in the first column, one in the second at the middle.
    const PixelRect list{50, 300, 430, ListBottom(300, 3)};
    const auto places = LayoutList(list, 3, 13, 20);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].iconX, 60);
    EXPECT_EQ(places[0].iconY, 302);
    EXPECT_EQ(places[0].dayX, 85);
    EXPECT_EQ(places[0].textY, 302 - 6 + 8);
    EXPECT_EQ(places[0].nameX, 60 + 20 + 25);
    EXPECT_EQ(places[1].iconX, 60);
    EXPECT_EQ(places[1].iconY, 318);
    EXPECT_EQ(places[2].iconX, 50 + 190);
    EXPECT_EQ(places[2].iconY, 302);
    EXPECT_EQ(places[2].nameX, 240 + 45);
}

TEST(WallpaperLayout, SizeAndPositionTables)
{
    struct Case {
        int size, position;
        bool legend;
        CalendarPlacement expected;
    };
    const Case cases[] = {
        {0, 3, true, {20, 764, 480, 270}},  // the 1920 x 1080 example
        {0, 3, false, {20, 790, 480, 270}},
        {1, 0, true, {20, 40, 960, 540}},
        {2, 1, true, {960 - 720, 40, 1440, 810}},
        {3, 2, true, {20, 40, 1920 - 40, 1080 - 40 - 46}},  // the screen less the margins
        {1, 4, true, {1920 - 960 - 20, 1080 - 540 - 46, 960, 540}},
        {1, 4, false, {1920 - 960 - 20, 1080 - 540 - 20, 960, 540}},
        {4, 5, true, {70, 80, 300, 200}},  // custom size and position
        {4, 2, true, {1920 - 300 - 20, 40, 300, 200}},
        {7, 9, true, {70, 80, 300, 200}},  // out of range: the custom values stay
        {-1, -1, true, {70, 80, 300, 200}},
    };
    for (const Case& c : cases) {
        PlacementChoice choice;
        choice.size = c.size;
        choice.position = c.position;
        choice.sizeW = 300;
        choice.sizeH = 200;
        choice.positionX = 70;
        choice.positionY = 80;
        choice.legendShown = c.legend;
        EXPECT_EQ(PlaceCalendar(choice, 1920, 1080), c.expected)
            << "size " << c.size << " position " << c.position << " legend " << c.legend;
    }
    // Odd sizes divide by truncation.
    PlacementChoice choice;
    choice.size = 0;
    choice.position = 1;
    EXPECT_EQ(PlaceCalendar(choice, 1366, 768), (CalendarPlacement{683 - 170, 40, 341, 192}));
}

// With a panel along the top (32 pixels) and a dock on the left (64), the calendar keeps its
// margins from the free area's edges: 20 at the sides, 20 above the year title (60 pixels high
// here), 46 below the legend and the list (70 pixels); a share of the area is a share of the
// free area and shrinks to fit between the margins. A custom position stays where the user
// put it.
TEST(WallpaperLayout, PlacedInTheFreeAreaWithMargins)
{
    const ScreenArea area{64, 32, 1856, 1048};
    constexpr int kYear = 60;
    constexpr int kList = 70;
    struct Case {
        int size, position;
        CalendarPlacement expected;
    };
    const Case cases[] = {
        {0, 0, {64 + 20, 32 + kYear + 20, 464, 262}},
        {0, 1, {64 + 928 - 232, 32 + kYear + 20, 464, 262}},
        {0, 2, {1920 - 464 - 20, 32 + kYear + 20, 464, 262}},
        {0, 3, {64 + 20, 1080 - 262 - 46 - kList, 464, 262}},
        {0, 4, {1920 - 464 - 20, 1080 - 262 - 46 - kList, 464, 262}},
        {3, 0, {64 + 20, 32 + kYear + 20, 1856 - 40, 1048 - kYear - 20 - 46 - kList}},
        {4, 5, {70, 80, 300, 200}},
    };
    for (const Case& c : cases) {
        PlacementChoice choice;
        choice.size = c.size;
        choice.position = c.position;
        choice.sizeW = 300;
        choice.sizeH = 200;
        choice.positionX = 70;
        choice.positionY = 80;
        EXPECT_EQ(PlaceCalendar(choice, area, kYear, kList), c.expected)
            << "size " << c.size << " position " << c.position;
    }
}

}  // namespace
