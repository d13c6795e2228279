/*
 * Renders the year planner held by the YearTest fixture into images and checks pixels against
 * colours worked out by hand with Blended. It covers day cells, empty cells, headings, grid lines,
 * the today picture, flag glyphs, holiday ink, the month-name ellipsis, drawing through a picture,
 * the background and change marks. Each test sets properties on view_ and then calls Render(), so
 * every setter used here must take effect by the next Render() with no other call. Days are found
 * with CellOf, which reads the view's own YearCells, so it follows whatever year or week start the
 * test has set.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "calendar/special_days.h"
#include "support/make_change.h"
#include "views/change_marks.h"
#include "year_view_test_support.h"

namespace {

using namespace rv;
using rvtest::Blended;
using rvtest::kYearSize;
using rvtest::Rgb;
using rvtest::YearTest;

// The three channels are equal, so this gray reads the same in any byte order; the other colours
// do not, since the expectations below show a ColorValue of 0x0000FF drawn as qRgb(255, 0, 0).
const QRgb kGray = qRgb(0x80, 0x80, 0x80);  // the default Color behind everything

// Distinct shift colours by shift kind 0..3, days off included.
constexpr ColorValue kShiftColours[4] = {0x00FFFF, 0x0000FF, 0xFF0000, 0x00FF00};

// Indexing by the kind constants makes kShiftColours[ShiftKindOf(...)] the colour the view should
// give a day of that kind.
void UseShiftColours(TmurRondavikYear& view)
{
    view.SetColorFri(kShiftColours[kDayOff]);
    view.SetColorFormiddag(kShiftColours[kMorning]);
    view.SetColorEttermiddag(kShiftColours[kAfternoon]);
    view.SetColorNatt(kShiftColours[kNight]);
}

// The cell of a day of 2009 with the week starting on Monday.
QPoint CellOf(const TmurRondavikYear& view, int month, int day)
{
    // The row number is the month number, so only the month's own row is searched, and the first
    // column whose DayAt equals the day wins.
    for (int col = 1; col <= kYearLastColumn; ++col)
        if (view.YearCells().DayAt(col, month) == day)
            return {col, month};
    // A day that is not found yields QPoint(0, 0), the top-left corner cell, so a wrong month or
    // day makes the test read that cell rather than fail here.
    return {};
}

TEST_F(YearTest, DayCellsAreTheirShiftColourBlendedOverTheBackground)
{
    UseShiftColours(view_);
    view_.SetSkift(C_Skift);
    const QImage image = Render();
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(day);
        const QPoint cell = CellOf(view_, 3, day);
        const ColorValue shift = kShiftColours[ShiftKindOf(C_Skift, EncodeDate(2009, 3, day))];
        // The default day alpha is 80: a gray channel of 128 under a channel of 255 gives (128 *
        // 175 + 255 * 80) / 255 = 42800 / 255 = 167.
        EXPECT_EQ(image.pixel(InCell(cell.x(), cell.y())), Blended(kGray, Rgb(shift), 80));
    }

    // Solid without the blend; at another constant alpha with another value.
    const QPoint first = CellOf(view_, 3, 1);
    // The colour is read back from DayInfo rather than from the table, so the alpha checks below
    // do not depend on the shift kind of 1 March.
    const ColorValue shift = view_.DayInfo()[3][1].color;
    view_.SetDayAlphaValue(200);
    EXPECT_EQ(Render().pixel(InCell(first.x(), first.y())), Blended(kGray, Rgb(shift), 200));
    // With the blend off, the alpha value no longer matters and the cell shows the shift colour
    // itself.
    view_.SetDayAlphaBlend(false);
    EXPECT_EQ(Render().pixel(InCell(first.x(), first.y())), Rgb(shift));
}

TEST_F(YearTest, AShiftKindWithoutColourLeavesTheBackground)
{
    UseShiftColours(view_);
    // Only the day-off kind loses its colour, and the fixture's crew stays the view's default
    // A_Skift.
    view_.SetColorFri(kNoColor);
    const QImage image = Render();
    int offDays = 0;
    for (int day = 1; day <= 31; ++day) {
        if (ShiftKindOf(A_Skift, EncodeDate(2009, 1, day)) != kDayOff)
            continue;
        ++offDays;
        const QPoint cell = CellOf(view_, 1, day);
        EXPECT_EQ(image.pixel(InCell(cell.x(), cell.y())), kGray) << day;
    }
    // Guards against a January with no day off, where the loop would check nothing.
    EXPECT_GT(offDays, 0);
}

TEST_F(YearTest, EmptyWeekendCellsTakeTheWeekendOrTheNoDayColour)
{
    // Both colours keep red in the low byte: 0x00FF00 is drawn green and 0x0000FF red, as the
    // expectations below show.
    view_.SetWeekendColor(0x00FF00);
    view_.SetNoDayColor(0x0000FF);
    // January 2009 ends on Saturday 31 in column 34; column 35 is an empty Sunday, column 36
    // an empty Monday. The cells of February 2009 start in column 7.
    QImage image = Render();
    // The empty Sunday takes the weekend colour, blended at the same alpha of 80 as the day cells.
    EXPECT_EQ(image.pixel(InCell(35, 1)), Blended(kGray, qRgb(0, 255, 0), 80));
    // Column 36 is an empty Monday, so only the no-day colour applies.
    EXPECT_EQ(image.pixel(InCell(36, 1)), Blended(kGray, qRgb(255, 0, 0), 80));
    // Column 6 of February is the empty Saturday before Sunday 1 February, so it is a weekend
    // cell.
    EXPECT_EQ(image.pixel(InCell(6, 2)), Blended(kGray, qRgb(0, 255, 0), 80));

    // With no-day priority, every empty cell takes the no-day colour, weekend or not.
    view_.SetNoDayPriority(true);
    image = Render();
    EXPECT_EQ(image.pixel(InCell(35, 1)), Blended(kGray, qRgb(255, 0, 0), 80));
    EXPECT_EQ(image.pixel(InCell(36, 1)), Blended(kGray, qRgb(255, 0, 0), 80));
    EXPECT_EQ(image.pixel(InCell(6, 2)), Blended(kGray, qRgb(255, 0, 0), 80));

    // The print renderer's setting: no colour at all for empty cells.
    view_.SetNoDayColor(kNoColor);
    // With no no-day colour at all, the empty Monday shows the bare gray.
    EXPECT_EQ(Render().pixel(InCell(36, 1)), kGray);
}

TEST_F(YearTest, HeadingsAndOddMonthNamesAreTintedAtAlpha35)
{
    view_.SetMonthColor(0x0000FF);
    view_.SetYearColor(0x00FF00);
    view_.SetHeadingColor(0xFF0000);
    view_.SetWeekendHeadingColor(0xFFFFFF);
    const QImage image = Render();
    // Rows are 25 pixels high and row m holds month m, so (1, m * 25 + 1) lies inside the
    // month-name cell; odd months such as May take the month colour, 0x0000FF drawn red.
    EXPECT_EQ(image.pixel(1, 5 * 25 + 1), Blended(kGray, qRgb(255, 0, 0), 35));  // Mai
    EXPECT_EQ(image.pixel(1, 6 * 25 + 1), kGray);                                // Juni
    // The top-left corner cell carries the year colour.
    EXPECT_EQ(image.pixel(1, 1), Blended(kGray, qRgb(0, 255, 0), 35));
    // The heading of column 1 takes the heading colour, 0xFF0000 drawn blue.
    EXPECT_EQ(image.pixel(InCell(1, 0)), Blended(kGray, qRgb(0, 0, 255), 35));
    // With the week starting on Monday, column 6 is Saturday, so its heading takes the weekend
    // heading colour.
    EXPECT_EQ(image.pixel(InCell(6, 0)), Blended(kGray, qRgb(255, 255, 255), 35));
}

TEST_F(YearTest, TheCurrentMonthsNameIsBlueInTheCurrentYear)
{
    // The test follows the real clock: it switches the view to today's year and reads today's
    // month row.
    const CivilDate today = DecodeDate(Today());
    view_.SetYear(today.year);
    view_.SetMonthColor(0x0000FF);
    const int y = today.month * 25 + 1;
    // The current month is drawn blue even though the month colour set above is red.
    EXPECT_EQ(Render().pixel(1, y), Blended(kGray, qRgb(0, 0, 255), 35));
    view_.SetMarkCurrentMonth(false);
    // Once the current month is no longer marked, it falls back to the odd-month rule of the
    // previous test.
    EXPECT_EQ(Render().pixel(1, y),
              today.month % 2 == 1 ? Blended(kGray, qRgb(255, 0, 0), 35) : kGray);
}

TEST_F(YearTest, GridLinesAreDoubledBesideTheMondayWeekWeekends)
{
    view_.SetGridPen(QPen(Qt::black));
    const QImage image = Render();
    const YearLayout& l = view_.Layout();
    const QRgb black = qRgb(0, 0, 0);
    // Halfway down April's row, away from the heading row and the month names.
    const int y = l.RowTop(4) + 12;
    for (int col = 1; col <= kYearLastColumn; ++col) {
        SCOPED_TRACE(col);
        // Every column's left line must be black; the pixel to its right is black as well only for
        // the columns IsDoubledGridLine picks.
        const int x = l.VerticalLineX(col - 1);  // the line left of the column
        EXPECT_EQ(image.pixel(x, y), black);
        EXPECT_EQ(image.pixel(x + 1, y) == black, IsDoubledGridLine(col));
    }
    // The line that closes the last column.
    EXPECT_EQ(image.pixel(l.VerticalLineX(kYearLastColumn), y), black);
    // Horizontal lines from the month column to the last vertical line.
    for (int row = 0; row <= kYearLastRow; ++row) {
        EXPECT_EQ(image.pixel(l.GridLeft(), l.HorizontalLineY(row)), black);
        EXPECT_EQ(image.pixel(l.GridRight(), l.HorizontalLineY(row)), black);
        // Nothing is drawn left of GridLeft, so the horizontal lines stop at the month column.
        EXPECT_NE(image.pixel(l.GridLeft() - 1, l.HorizontalLineY(row)), black);
    }
    // Vertical lines start at GridTop, not above it.
    EXPECT_NE(image.pixel(l.VerticalLineX(3), l.GridTop() - 1), black);

    view_.SetGridLines(false);
    // With grid lines off, the place where a line stood is no longer black.
    EXPECT_NE(Render().pixel(l.VerticalLineX(5), y), black);
}

TEST_F(YearTest, TheTodayPictureReachesIntoTheCellAbove)
{
    const CivilDate today = DecodeDate(Today());
    view_.SetYear(today.year);
    const QPoint cell = CellOf(view_, today.month, today.day);
    const YearLayout& l = view_.Layout();
    // The picture's top-left corner: right of the cell's middle and 12 pixels above its top.
    const int left = l.ColumnLeft(cell.x()) + (l.ColumnWidth(cell.x()) - 1) / 2 - 16 + 4;
    // RowTop + 1 - 13 = RowTop - 12, so the 32-pixel square ends at RowTop + 19.
    const int top = l.RowTop(cell.y()) + 1 - 13;
    const QRect picture(left, top, 32, 32);
    view_.SetShowToday(false);
    const QImage without = Render();
    view_.SetShowToday(true);
    const QImage with = Render();
    int changedInside = 0;
    int changedOutside = 0;
    // Every pixel of the two renders is compared, and each change is counted by whether it falls
    // inside the expected square.
    for (int y = 0; y < kYearSize.height(); ++y)
        for (int x = 0; x < kYearSize.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                ++(picture.contains(x, y) ? changedInside : changedOutside);
    // More than 50 changed pixels show that the picture is drawn, and none outside shows that it
    // is drawn only there.
    EXPECT_GT(changedInside, 50);
    EXPECT_EQ(changedOutside, 0);

    // Another year has no today.
    view_.SetYear(today.year == 2009 ? 2010 : 2009);
    const QImage otherYear = Render();
    view_.SetShowToday(false);
    EXPECT_EQ(otherYear, Render());
}

TEST_F(YearTest, FlagDaysGetTheFlagGlyphAtTheCellsBottomLeft)
{
    const YearLayout& l = view_.Layout();
    // The glyph's corner: the cell's left edge, 16 pixels above its bottom edge + 1.
    std::vector<QRect> glyphs;
    // Rows 1 to 12 are the months; cells without a day fail the day > 0 test.
    for (int row = 1; row <= kYearLastRow; ++row)
        for (int col = 1; col <= kYearLastColumn; ++col) {
            const int day = view_.YearCells().DayAt(col, row);
            if (day > 0 && IsFlagDay(EncodeDate(2009, row, day)))
                glyphs.emplace_back(l.ColumnLeft(col), l.RowTop(row) + 1 + 25 - 16, 16, 16);
        }
    // At least 15 flag days must be found in 2009, so that the per-glyph check below has something
    // to check.
    ASSERT_GE(glyphs.size(), 15u);
    // Flags are off by default, so this render has no glyphs.
    const QImage without = Render();
    view_.SetShowFlags(true);
    const QImage with = Render();
    std::vector<int> changed(glyphs.size());
    int elsewhere = 0;
    for (int y = 0; y < kYearSize.height(); ++y)
        for (int x = 0; x < kYearSize.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            // The squares lie in different cells and do not overlap, so the first one that
            // contains the pixel is the only one.
            const auto in = std::find_if(glyphs.begin(), glyphs.end(),
                                         [x, y](const QRect& g) { return g.contains(x, y); });
            if (in == glyphs.end())
                ++elsewhere;
            else
                ++changed[static_cast<std::size_t>(in - glyphs.begin())];
        }
    // Every changed pixel must belong to a glyph, and every glyph must change more than 20 pixels.
    EXPECT_EQ(elsewhere, 0);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        EXPECT_GT(changed[i], 20) << glyphs[i].x() << "," << glyphs[i].y();
}

TEST_F(YearTest, RedDaysUseTheHolidayFont)
{
    // Starting from the normal font leaves the colour as the only difference.
    GridFont red = view_.Font();
    red.color = Qt::red;
    view_.SetHelligdagFont(red);
    // Opaque white day cells leave the text as the only source of reddish pixels.
    view_.SetDayAlphaBlend(false);
    view_.SetColorFormiddag(0xFFFFFF);
    view_.SetColorEttermiddag(0xFFFFFF);
    view_.SetColorNatt(0xFFFFFF);
    view_.SetColorFri(0xFFFFFF);
    const QImage image = Render();
    const YearLayout& l = view_.Layout();
    const auto hasRedInk = [&](int month, int day) {
        const QPoint cell = CellOf(view_, month, day);
        const QRect r(l.ColumnLeft(cell.x()), l.RowTop(cell.y()), 19, 24);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                // A pixel counts as red ink only when its red channel is high and the other two
                // are low.
                if (qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(hasRedInk(5, 17));  // Grunnlovsdag
    // 1 March 2009 is a Sunday and 2 March a Monday, so Sundays get the holiday font as well as
    // the listed days.
    EXPECT_TRUE(hasRedInk(3, 1));   // a Sunday
    EXPECT_FALSE(hasRedInk(3, 2));  // a Monday
    EXPECT_TRUE(hasRedInk(12, 25));
    EXPECT_FALSE(hasRedInk(12, 24));
}

TEST_F(YearTest, AnEllipsisKeepsALongMonthNameInsideItsCell)
{
    // Month column of 30 pixels: "September" does not fit, and column 1 of September 2009 is
    // empty and, without a colour, shows whatever overflows into it.
    view_.SetMonthColWidth(30);
    // With no no-day colour, the empty column 1 of September shows whatever spills into it.
    view_.SetNoDayColor(kNoColor);
    // The width is the month column plus 37 * 20, so the day columns stay 20 pixels wide.
    const QSize size(30 + 37 * 20, 325);
    GridFont font = view_.MonthFont();
    font.color = Qt::black;
    view_.SetMonthFont(font);
    const auto inkRightOfTheColumn = [&](const QImage& image) {
        int dark = 0;
        // This scans September's row less two pixels at each end, and x from 31 to 47, inside
        // column 1 just right of the month column.
        for (int y = 9 * 25 + 2; y < 10 * 25 - 2; ++y)
            for (int x = 31; x < 48; ++x)
                if (qGray(image.pixel(x, y)) < 64)
                    ++dark;
        return dark;
    };
    // Without the ellipsis, "September" runs past x = 30 into column 1.
    EXPECT_GT(inkRightOfTheColumn(Render(size)), 0);
    view_.SetEndEllipsis(true);
    EXPECT_EQ(inkRightOfTheColumn(Render(size)), 0);

    // Texts that fit are drawn where they are drawn without the ellipsis.
    view_.SetMonthColWidth(120);
    const QSize wide(120 + 37 * 20, 325);
    // A 120-pixel month column fits every name, so the ellipsis setting must not move any text.
    const QImage cut = Render(wide);
    view_.SetEndEllipsis(false);
    EXPECT_EQ(cut, Render(wide));
}

TEST_F(YearTest, WithoutDoubleBufferTheDrawingRecordsIntoAPicture)
{
    UseShiftColours(view_);
    view_.SetNoDayColor(0x0000FF);
    // The view is painted directly first; with double buffering off, it is then drawn through a
    // QPicture.
    const QImage direct = Render();
    view_.SetDoubleBuffer(false);
    const QImage recorded = RenderThroughPicture();
    // Blends on a picture are drawn with the painter's opacity: the same up to rounding.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
               std::abs(qBlue(a) - qBlue(b)) <= 2;
    };
    // A day cell, the empty Monday, a heading cell and a July day cell.
    for (const QPoint cell : {QPoint(4, 1), QPoint(36, 1), QPoint(1, 0), QPoint(20, 7)}) {
        const QPoint at = InCell(cell.x(), cell.y());
        EXPECT_TRUE(near(direct.pixel(at), recorded.pixel(at)))
            << cell.x() << "," << cell.y() << ": " << std::hex << direct.pixel(at) << " "
            << recorded.pixel(at);
    }
    const int lineX = view_.Layout().VerticalLineX(5);
    // Grid lines are not blended, so they must match exactly.
    EXPECT_EQ(recorded.pixel(lineX, 100), direct.pixel(lineX, 100));
}

TEST_F(YearTest, TheTileOrTheColourFillsBehindEverything)
{
    view_.SetColor(0x00FFFF);
    // The background 0x00FFFF is drawn yellow, and the empty Monday blends the default no-day
    // colour 0xC0C0C0 over it at 80.
    EXPECT_EQ(Render().pixel(InCell(36, 1)), Blended(qRgb(255, 255, 0), Rgb(0xC0C0C0), 80));
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(qRgb(10, 20, 30));
    // Once set, the tile replaces the colour under the cells.
    view_.SetBackgroundTile(tile);
    EXPECT_EQ(Render().pixel(InCell(36, 1)), Blended(qRgb(10, 20, 30), Rgb(0xC0C0C0), 80));
}

// Each case gives the ViewBackground switches, the picture size and the rectangle
// YearBackgroundRect must return.
struct BackgroundCase {
    bool stretch, proportional;
    TmurBackgroundLayout layout;
    TmurBackgroundAlignment alignment;
    QSize picture;
    QRect expected;
};

TEST(YearBackground, PlacementOfThePicture)
{
    // 805 x 325: month column 65, heading row 25.
    const YearLayout layout(YearMetrics{805, 325, true, 25, 65});
    // Unstretched pictures keep their size and are placed by layout and alignment. Top and left
    // put the corner at (65, 25). Centring uses the halves of the whole control, (402 - 25, 162 -
    // 20). Bottom and right give (805 - 50, 325 - 40) = (755, 285).
    const BackgroundCase cases[] = {
        // Stretched over the control, less the month column and the heading row.
        {true, false, blCenter, baCenter, {100, 100}, QRect(65, 25, 740, 300)},
        // Proportional, the control relatively wider: height-limited, 325 * 2 = 650 wide,
        // centred ((805 - 650) / 2 = 77), then moved past the month column and heading row.
        {true, true, blCenter, baCenter, {200, 100}, QRect(77 + 65, 25, 650 - 65, 325 - 25)},
        // Relatively taller: width-limited, 805 * 10 / 100 = 80.5 rounded to 81 high.
        {true, true, blCenter, baCenter, {100, 10}, QRect(65, 122 + 25, 805 - 65, 81 - 25)},
        {false, true, blTop, baLeftJustify, {50, 40}, QRect(65, 25, 50, 40)},
        {false, true, blCenter, baCenter, {50, 40}, QRect(402 - 25, 162 - 20, 50, 40)},
        {false, true, blBottom, baRightJustify, {50, 40}, QRect(755, 285, 50, 40)},
    };
    for (const BackgroundCase& c : cases) {
        ViewBackground background;
        background.stretch = c.stretch;
        background.proportional = c.proportional;
        background.layout = c.layout;
        background.alignment = c.alignment;
        // YearBackgroundRect depends only on the settings, the layout and the picture size, so no
        // view is needed.
        EXPECT_EQ(YearBackgroundRect(background, layout, c.picture), c.expected)
            << c.picture.width() << "x" << c.picture.height();
    }
}

// The own crew's changes: a week's vacation takes the day-off colour and the hatch, an extra
// shift on a day off the shift's colour; each changed day carries its badge. Another crew keeps
// the rotation.
TEST_F(YearTest, ChangedDaysTakeTheirShiftAndCarryABadge)
{
    UseShiftColours(view_);
    view_.SetSkift(C_Skift);
    int off = 0;
    // The first day off from 12 March on lies after the vacation week of 2 to 8 March and after 9
    // March, which is checked below as unchanged.
    for (int d = 12; d <= 31 && off == 0; ++d)
        if (ShiftKindOf(C_Skift, EncodeDate(2009, 3, d)) == kDayOff)
            off = d;
    ASSERT_NE(off, 0);
    // MakeChange takes whole-day numbers, so dates go through WholeDays; a one-day change has
    // equal start and end.
    const auto day = [](int d) { return WholeDays(EncodeDate(2009, 3, d)); };
    ChangeSet changes;
    changes.Set(rvtest::MakeChange(day(2), day(8), ChangeKind::Vacation));
    changes.Set(rvtest::MakeChange(day(off), day(off), ChangeKind::Extra, ShiftCode::Night));
    // The schedule is built for C_Skift, the crew set above.
    view_.SetSchedule(std::make_shared<const Schedule>(C_Skift, changes));

    const YearDayInfo& info = view_.DayInfo();
    // 1 March, just before the vacation, carries no change.
    EXPECT_FALSE(info[3][1].change.has_value());
    for (int d = 2; d <= 8; ++d) {
        EXPECT_EQ(info[3][static_cast<unsigned>(d)].change, ChangeKind::Vacation) << d;
        // Vacation days take the day-off colour whatever their rotation shift was.
        EXPECT_EQ(info[3][static_cast<unsigned>(d)].color, kShiftColours[kDayOff]) << d;
    }
    EXPECT_EQ(info[3][static_cast<unsigned>(off)].change, ChangeKind::Extra);
    // The extra night shift takes the night colour even though the rotation gives that day off.
    EXPECT_EQ(info[3][static_cast<unsigned>(off)].color, kShiftColours[kNight]);

    const QImage image = Render();
    // The badge in the top-right corner; the hatch in the bottom rows, under the number.
    const auto count = [&image, this](int d, const std::function<bool(QRgb)>& test, bool badge) {
        const QPoint cell = CellOf(view_, 3, d);
        const YearLayout& l = view_.Layout();
        const int x = l.ColumnLeft(cell.x());
        const int y = l.RowTop(cell.y());
        const int w = l.ColumnWidth(cell.x());
        const int h = l.RowHeight(cell.y());
        const QRect area =
            badge ? QRect(x + w / 2, y + 1, w / 2 - 1, h / 3) : QRect(x + 1, y + h - 5, w - 3, 3);
        int n = 0;
        for (int py = area.top(); py <= area.bottom(); ++py)
            for (int px = area.left(); px <= area.right(); ++px)
                n += test(image.pixel(px, py));
        return n;
    };
    const QRgb vacationBadge = ChangeBadgeColor(ChangeKind::Vacation).rgb();
    const QRgb extraBadge = ChangeBadgeColor(ChangeKind::Extra).rgb();
    // The plain day-off cell colour, which the hatch must break up.
    const QRgb dayOff = Blended(kGray, Rgb(kShiftColours[kDayOff]), 80);
    EXPECT_GT(count(
                  5, [&](QRgb p) { return p == vacationBadge; }, true),
              8);
    EXPECT_GT(count(
                  off, [&](QRgb p) { return p == extraBadge; }, true),
              8);
    // 9 March has no change, so no badge colour appears in it.
    EXPECT_EQ(count(
                  9, [&](QRgb p) { return p == vacationBadge || p == extraBadge; }, true),
              0);
    // More than 3 pixels of the vacation day's bottom rows differ from the plain day-off colour,
    // and those pixels are the hatch.
    EXPECT_GT(count(
                  5, [&](QRgb p) { return p != dayOff; }, false),
              3)
        << "the hatch";
    // The extra day's bottom rows are exactly the blended night colour.
    EXPECT_EQ(count(
                  off, [&](QRgb p) { return p != Blended(kGray, Rgb(kShiftColours[kNight]), 80); },
                  false),
              0)
        << "no hatch on an extra shift";

    // Switching crew drops every change, because the schedule belongs to C_Skift.
    view_.SetSkift(A_Skift);
    for (int d = 1; d <= 31; ++d)
        EXPECT_FALSE(view_.DayInfo()[3][static_cast<unsigned>(d)].change.has_value()) << d;
}

}  // namespace
