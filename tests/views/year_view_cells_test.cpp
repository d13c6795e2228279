#include <gtest/gtest.h>
#include <array>

#include "calendar/date_arithmetic.h"
#include "calendar/special_days.h"
#include "grid_test_support.h"
#include "views/year_view_cells.h"

namespace {

using namespace rv;
using rvtest::GridTest;

// Column offset of the first of each month with the week starting on Monday: the first's
// weekday counted from Monday. One year for each weekday of 1 January, common and leap.
struct YearOffsets {
    int year;
    std::array<int, 12> offsets;
};
constexpr YearOffsets kMondayOffsets[] = {
    {1900, {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5}},  // Monday, common
    {2002, {1, 4, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6}},  // Tuesday, common
    {2003, {2, 5, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0}},  // Wednesday, common
    {2009, {3, 6, 6, 2, 4, 0, 2, 5, 1, 3, 6, 1}},  // Thursday, common
    {2100, {4, 0, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2}},  // Friday, common
    {2005, {5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3}},  // Saturday, common
    {2006, {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}},  // Sunday, common
    {2024, {0, 3, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6}},  // Monday, leap
    {2008, {1, 4, 5, 1, 3, 6, 1, 4, 0, 2, 5, 0}},  // Tuesday, leap
    {2020, {2, 5, 6, 2, 4, 0, 2, 5, 1, 3, 6, 1}},  // Wednesday, leap
    {2004, {3, 6, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2}},  // Thursday, leap
    {2016, {4, 0, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3}},  // Friday, leap
    {2000, {5, 1, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4}},  // Saturday, leap
    {2012, {6, 2, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5}},  // Sunday, leap
};

// 1 January 2006 is a Sunday: its column offset for each start day, Monday to Sunday.
constexpr std::array<int, 7> kSundayFirstOffsets = {6, 5, 4, 3, 2, 1, 0};

TEST(YearCells, MonthOffsetsForEveryStartDayAndEveryKindOfYear)
{
    for (int start = ypMonday; start <= ypSunday; ++start) {
        EXPECT_EQ(MonthColumnOffset(2006, 1, static_cast<TypDOW>(start)),
                  kSundayFirstOffsets[static_cast<unsigned>(start)]);
        for (const YearOffsets& y : kMondayOffsets) {
            for (int month = 1; month <= 12; ++month) {
                // A later start day moves the first one column to the left, round the week.
                const int expected = (y.offsets[static_cast<unsigned>(month - 1)] - start + 7) % 7;
                EXPECT_EQ(MonthColumnOffset(y.year, month, static_cast<TypDOW>(start)), expected)
                    << y.year << "-" << month << " start " << start;
            }
        }
    }
}

TEST(YearCells, EveryDayStandsUnderItsOwnWeekday)
{
    // Letters of the weekdays from Sunday: søn, man, tir, ons, tor, fre, lør.
    const QString letters = QStringLiteral("SMTOTFL");
    for (int start = ypMonday; start <= ypSunday; ++start) {
        YearCellTexts cells;
        BuildHeadings(cells, static_cast<TypDOW>(start));
        for (const YearOffsets& y : kMondayOffsets) {
            BuildDayNumbers(cells, y.year, static_cast<TypDOW>(start));
            int lastColumn = 0;
            for (int month = 1; month <= 12; ++month) {
                int days = 0;
                for (int col = 1; col <= 37; ++col) {
                    const int day = cells.DayAt(col, month);
                    if (day == 0)
                        continue;
                    ++days;
                    lastColumn = std::max(lastColumn, col);
                    const TDateTime date = EncodeDate(y.year, month, day);
                    // Column 1 is the start day; Monday = 2 in the 1 = Sunday numbering.
                    EXPECT_EQ((col - 1 + start + 1) % 7 + 1, DayOfWeek(date));
                    EXPECT_EQ(cells.Text(col, 0), letters.mid(DayOfWeek(date) - 1, 1));
                    EXPECT_EQ(cells.Text(col, month), QString::number(day));
                }
                EXPECT_EQ(days, DaysInMonth(y.year, month));
            }
            EXPECT_LE(lastColumn, 37);
        }
    }
}

TEST(YearCells, ALongMonthStartingOnTheLastWeekdayEndsInColumn37)
{
    YearCellTexts cells;
    // March 2009 starts on a Sunday.
    BuildDayNumbers(cells, 2009, ypMonday);
    EXPECT_EQ(cells.DayAt(7, 3), 1);
    EXPECT_EQ(cells.DayAt(37, 3), 31);
}

TEST(YearCells, HeadingsAndMonthNames)
{
    YearCellTexts cells;
    BuildHeadings(cells, ypMonday);
    EXPECT_EQ(cells.Text(1, 0), QStringLiteral("M"));
    EXPECT_EQ(cells.Text(6, 0), QStringLiteral("L"));
    EXPECT_EQ(cells.Text(7, 0), QStringLiteral("S"));
    EXPECT_EQ(cells.Text(37, 0), QStringLiteral("T"));
    EXPECT_EQ(cells.Text(0, 1), QStringLiteral("Januar"));
    EXPECT_EQ(cells.Text(0, 9), QStringLiteral("September"));
    EXPECT_EQ(cells.Text(0, 12), QStringLiteral("Desember"));
    EXPECT_TRUE(cells.Text(0, 0).isEmpty());
    BuildHeadings(cells, ypSunday);
    EXPECT_EQ(cells.Text(1, 0), QStringLiteral("S"));
    EXPECT_EQ(cells.Text(7, 0), QStringLiteral("L"));
}

TEST(YearCells, ALeapYearsTwentyNinthIsClearedForACommonYear)
{
    YearCellTexts cells;
    BuildDayNumbers(cells, 2008, ypMonday);  // 1 February 2008: a Friday, column 5
    EXPECT_EQ(cells.DayAt(5 + 28, 2), 29);
    cells.SetText(0, 0, QStringLiteral("x"));
    BuildDayNumbers(cells, 2013, ypMonday);  // 1 February 2013: a Friday as well
    EXPECT_EQ(cells.DayAt(5 + 27, 2), 28);
    EXPECT_TRUE(cells.Text(5 + 28, 2).isEmpty());
    EXPECT_TRUE(cells.Text(0, 0).isEmpty());
    EXPECT_THROW(BuildDayNumbers(cells, 10000, ypMonday), DateEncodeError);
    EXPECT_EQ(cells.DayAt(5 + 27, 2), 28);
}

TEST_F(GridTest, DayInfoHoldsDatesFlagDaysAndNotes)
{
    WriteNotes({EncodeDate(2008, 5, 17), EncodeDate(2008, 5, 17), EncodeDate(2008, 12, 31),
                EncodeDate(2009, 1, 1)});
    YearDayInfo info{};
    info[2][30].date = 1;
    BuildDayInfo(info, 2008);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const YearDay& d = info[static_cast<unsigned>(month)][static_cast<unsigned>(day)];
            EXPECT_EQ(d.coloured, 0);
            EXPECT_EQ(d.reserved, -1);
            if (day > DaysInMonth(2008, month)) {
                EXPECT_EQ(d.date, 0) << month << "-" << day;
                continue;
            }
            EXPECT_EQ(d.date, EncodeDate(2008, month, day));
            EXPECT_EQ(d.flagDay != 0, IsFlagDay(d.date));
        }
    }
    EXPECT_EQ(info[5][17].flagDay, 1);
    EXPECT_EQ(info[5][17].noteRef, 1);  // the first of the day's two notes
    EXPECT_EQ(info[12][31].noteRef, 3);
    EXPECT_EQ(info[1][1].noteRef, 0);  // the note of 2009 is not this year's
    EXPECT_EQ(info[5][18].noteRef, 0);
}

TEST_F(GridTest, RecolouringGivesEveryDayItsCrewsShiftColour)
{
    YearDayInfo info{};
    BuildDayInfo(info, 2008);
    YearLook look;
    look.crew = C_Skift;
    look.shiftColors.morning = 0x000011;
    look.shiftColors.afternoon = 0x002200;
    look.shiftColors.night = 0x330000;
    look.shiftColors.dayOff = kNoColor;
    RecolourDays(info, look);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const YearDay& d = info[static_cast<unsigned>(month)][static_cast<unsigned>(day)];
            EXPECT_EQ(d.coloured, 1);
            if (day <= DaysInMonth(2008, month)) {
                EXPECT_EQ(d.color, ShiftColorOf(look, ShiftKindOf(C_Skift, d.date)));
            }
        }
    }
    EXPECT_EQ(ShiftColorOf(look, 0), kNoColor);
    EXPECT_EQ(ShiftColorOf(look, 1), 0x000011u);
    EXPECT_EQ(ShiftColorOf(look, 2), 0x002200u);
    EXPECT_EQ(ShiftColorOf(look, 3), 0x330000u);
}

class CellColour : public GridTest {
protected:
    CellColour()
    {
        BuildHeadings(cells_, ypMonday);
        BuildDayNumbers(cells_, 2009, ypMonday);
        BuildDayInfo(days_, 2009);
        look_.dayColor = 0x000001;
        look_.noDayColor = 0x000002;
        look_.weekendColor = 0x000003;
        look_.headingColor = 0x000004;
        look_.weekendHeadingColor = 0x000005;
        look_.monthColor = 0x000006;
        look_.yearColor = 0x000007;
    }
    ColorValue At(int col, int row, CivilDate today = {2030, 1, 1}) const
    {
        return rv::YearCellColor(look_, cells_, days_, 2009, col, row, today);
    }

    YearCellTexts cells_;
    YearDayInfo days_{};
    YearLook look_;
};

TEST_F(CellColour, FollowsTheCellsKindAndColumn)
{
    // January 2009 starts on a Thursday (column 4) and ends in column 34 with the 31st.
    EXPECT_EQ(At(0, 0), 0x000007u);
    EXPECT_EQ(At(0, 1), 0x000006u);  // odd month
    EXPECT_EQ(At(0, 2), kNoColor);   // even month
    EXPECT_EQ(At(1, 0), 0x000004u);
    EXPECT_EQ(At(6, 0), 0x000005u);
    EXPECT_EQ(At(7, 0), 0x000005u);
    EXPECT_EQ(At(4, 1), 0x000001u);   // a day not yet coloured
    EXPECT_EQ(At(1, 1), 0x000002u);   // empty
    EXPECT_EQ(At(6, 1), 0x000003u);   // 3 January, a Saturday
    EXPECT_EQ(At(35, 1), 0x000003u);  // empty weekend cell
    look_.noDayPriority = true;
    EXPECT_EQ(At(35, 1), 0x000002u);
    EXPECT_EQ(At(6, 1), 0x000003u);  // a day keeps the weekend colour

    // Shift colours win over everything else in the day cells.
    look_.shiftColors.dayOff = 0x0000AA;
    look_.shiftColors.morning = 0x0000BB;
    look_.shiftColors.afternoon = 0x0000CC;
    look_.shiftColors.night = 0x0000DD;
    RecolourDays(days_, look_);
    EXPECT_EQ(At(6, 1), ShiftColorOf(look_, ShiftKindOf(A_Skift, EncodeDate(2009, 1, 3))));
    EXPECT_EQ(At(4, 1), ShiftColorOf(look_, ShiftKindOf(A_Skift, EncodeDate(2009, 1, 1))));
    EXPECT_EQ(At(35, 1), 0x000002u);
}

TEST_F(CellColour, TheCurrentMonthIsBlueInTheCurrentYearOnly)
{
    EXPECT_EQ(At(0, 3, {2009, 3, 15}), kCurrentMonthColor);
    EXPECT_EQ(At(0, 4, {2009, 4, 15}), kCurrentMonthColor);
    EXPECT_EQ(At(0, 3, {2010, 3, 15}), 0x000006u);
    EXPECT_EQ(At(0, 5, {2009, 3, 15}), 0x000006u);
    look_.markCurrentMonth = false;
    EXPECT_EQ(At(0, 3, {2009, 3, 15}), 0x000006u);
}

TEST_F(CellColour, WeekendColumnsMoveWithTheStartDay)
{
    look_.startDayOfWeek = ypSunday;
    BuildHeadings(cells_, ypSunday);
    BuildDayNumbers(cells_, 2009, ypSunday);
    EXPECT_EQ(At(1, 0), 0x000005u);
    EXPECT_EQ(At(7, 0), 0x000005u);
    EXPECT_EQ(At(8, 0), 0x000005u);
    EXPECT_EQ(At(6, 0), 0x000004u);
    EXPECT_EQ(At(1, 1), 0x000003u);  // empty, but a weekend column
}

}  // namespace
