/*
 * Tests the month grid's published properties, the signals it emits, and the date arithmetic
 * behind its cells. The fixture hooks three of the grid's signals into a change counter, a crew
 * list and a month list. `Show` sets the shown date and then zeroes the counter, so each check
 * counts only the changes that follow. Cell positions use row 0 for the day names and column 0 for
 * week numbers when those are on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/date_arithmetic.h"
#include "grid_test_support.h"
#include "views/month_grid.h"

namespace {

using namespace rv;
using rvtest::GridTest;

class MonthGridProperties : public GridTest {
protected:
    MonthGridProperties()
    {
        // Counts every `OnChange`; tests compare this count to the number of writes that took
        // effect.
        QObject::connect(&grid_, &TmurRondavik::OnChange, [this] { ++changes_; });
        QObject::connect(&grid_, &TmurRondavik::OnChangeSkift,
                         [this](TrvSkift s) { crews_.push_back(s); });
        // The signal carries only month and year, so the recorded date gets day 0; the
        // expectations compare against `{y, m, 0}` for the same reason.
        QObject::connect(&grid_, &TmurRondavik::OnChangeMonth, [this](quint16 m, quint16 y) {
            months_.push_back({y, m, 0});
        });
    }

    void Show(int y, int m, int d)
    {
        grid_.SetShownDate(EncodeDate(y, m, d));
        // Zeroed after the write, so setting up the date is never counted as a change under test.
        changes_ = 0;
    }

    TmurRondavik grid_;
    int changes_ = 0;
    std::vector<TrvSkift> crews_;
    std::vector<CivilDate> months_;
};

TEST_F(MonthGridProperties, Defaults)
{
    EXPECT_EQ(grid_.Skift(), C_Skift);
    EXPECT_EQ(grid_.Stil(), stilStorTrekant);
    EXPECT_EQ(grid_.ColorFormiddag(), 0x000000u);
    EXPECT_EQ(grid_.ColorEttermiddag(), 0xFF8000u);
    EXPECT_EQ(grid_.ColorNatt(), 0x0000FFu);
    EXPECT_EQ(grid_.ColorFri(), 0x008000u);
    EXPECT_FALSE(grid_.AlwaysTextStilText());
    EXPECT_EQ(grid_.StartOfWeek(), 1);
    EXPECT_TRUE(grid_.UseCurrentDate());
    EXPECT_FALSE(grid_.ReadOnly());
    EXPECT_FALSE(grid_.Weeknumbers());
    EXPECT_EQ(grid_.HeightHeader(), 20);
    EXPECT_EQ(grid_.WidthWeekColumn(), 30);
    EXPECT_EQ(grid_.MouseWheelAction(), waChangeSkift);
    EXPECT_TRUE(grid_.Markere12Timers());
    EXPECT_TRUE(grid_.ShowToday());
    EXPECT_FALSE(grid_.ShowFlags());
    EXPECT_FALSE(grid_.ShowMoon());
    EXPECT_FALSE(grid_.ShowMerknader());
    EXPECT_EQ(grid_.MoonGlyphSize(), 11);
    EXPECT_EQ(grid_.TodayGlyphSize(), 16);
    EXPECT_EQ(grid_.TwelvTimersGlyphSize(), 16);
    EXPECT_EQ(grid_.MerknadGlyphSize(), 16);
    EXPECT_EQ(grid_.FlaggGlyphSize(), 16);
    EXPECT_TRUE(grid_.MarkeringAlphaBlend());
    EXPECT_EQ(grid_.MarkeringAlphaBlendValue(), 128);
    EXPECT_TRUE(grid_.Background().isNull());
    EXPECT_FALSE(grid_.BackgroundTransparent());
    EXPECT_EQ(grid_.BackgroundAlignment(), baLeftJustify);
    EXPECT_EQ(grid_.BackgroundLayout(), blBottom);
    EXPECT_FALSE(grid_.BackgroundStretch());
    EXPECT_TRUE(grid_.BackgroundProportional());
    EXPECT_EQ(grid_.BackgroundLogoAlignment(), baRightJustify);
    EXPECT_EQ(grid_.BackgroundLogoLayout(), blBottom);
    EXPECT_TRUE(grid_.BackgroundLogoTransparent());
    EXPECT_EQ(grid_.GridLineWidth(), 1);
    EXPECT_FALSE(grid_.VectorGlyphs());
    EXPECT_FALSE(grid_.ShortDayNamesOnly());
    EXPECT_FALSE(grid_.WheelRightHeld());
    // Compares whole days, so only the day of the shown date has to match today.
    EXPECT_EQ(WholeDays(grid_.ShownDate()), WholeDays(Today()));
    // The note list comes into being after the first rebuild: empty until the next one.
    EXPECT_TRUE(grid_.NoteDays().empty());
    // The Qt property system sees the published names.
    EXPECT_EQ(grid_.property("MarkeringAlphaBlendValue").toInt(), 128);
    // `setProperty` returns true only for a declared property, which shows `HeightHeader` is
    // writable through the Qt property system.
    EXPECT_TRUE(grid_.setProperty("HeightHeader", 25));
    EXPECT_EQ(grid_.HeightHeader(), 25);
}

TEST_F(MonthGridProperties, SkiftFiresOnEveryAssignmentAndCrewsWrap)
{
    // `OnChangeSkift` fires on both writes of `C_Skift`, not only on a new value. Stepping from E
    // wraps forward to A, and back from A wraps to E, then to D.
    grid_.SetSkift(C_Skift);
    grid_.SetSkift(C_Skift);
    grid_.SetSkift(E_Skift);
    grid_.NextCrew();
    grid_.PreviousCrew();
    grid_.PreviousCrew();
    EXPECT_EQ(crews_,
              (std::vector<TrvSkift>{C_Skift, C_Skift, E_Skift, A_Skift, E_Skift, D_Skift}));
}

TEST_F(MonthGridProperties, DateElementWrites)
{
    Show(2008, 1, 31);
    // Day 0, day 32, month 13, month 0 and year 0 are all ignored, and rewriting the current day
    // is too; none of them emits `OnChange`, as the zero count below confirms.
    grid_.SetDay(0);
    grid_.SetDay(32);
    grid_.SetDay(31);  // the same
    grid_.SetMonth(13);
    grid_.SetMonth(0);
    grid_.SetYear(0);
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(DecodeDate(grid_.ShownDate()), (CivilDate{2008, 1, 31}));

    // 31 February does not exist: the write fails and the date stays.
    EXPECT_THROW(grid_.SetMonth(2), DateEncodeError);
    EXPECT_EQ(DecodeDate(grid_.ShownDate()), (CivilDate{2008, 1, 31}));
    // A failed write leaves the grid still following today.
    EXPECT_TRUE(grid_.UseCurrentDate());

    grid_.SetDay(29);
    grid_.SetMonth(2);
    EXPECT_EQ(DecodeDate(grid_.ShownDate()), (CivilDate{2008, 2, 29}));
    // Two effective writes (day 29, then month 2) give two changes; either one also turns off
    // `UseCurrentDate`.
    EXPECT_EQ(changes_, 2);
    EXPECT_FALSE(grid_.UseCurrentDate());
    // 2009 has no 29 February, and year 10000 is out of range; both throw rather than adjust the
    // day.
    EXPECT_THROW(grid_.SetYear(2009), DateEncodeError);
    EXPECT_THROW(grid_.SetYear(10000), DateEncodeError);
    grid_.SetYear(2012);
    EXPECT_EQ(DecodeDate(grid_.ShownDate()), (CivilDate{2012, 2, 29}));
    EXPECT_EQ(grid_.Day(), 29);
    EXPECT_EQ(grid_.Month(), 2);
    EXPECT_EQ(grid_.Year(), 2012);

    grid_.SetUseCurrentDate(true);
    EXPECT_EQ(WholeDays(grid_.ShownDate()), WholeDays(Today()));

    // One day past 31 December 9999, and NaN, both fail to encode.
    EXPECT_THROW(grid_.SetShownDate(EncodeDate(9999, 12, 31) + 1), DateEncodeError);
    EXPECT_THROW(grid_.SetShownDate(std::nan("")), DateEncodeError);
}

// Month steps keep the day number but clamp it to the target month: 31 January becomes 28 February
// 2010, and stepping back keeps 28, giving 28 January. Each step emits one change and one month
// report, so months_ 0 and 2 are both January 2010.
TEST_F(MonthGridProperties, StepMonthReportsTheNewMonth)
{
    Show(2009, 12, 31);
    grid_.NextMonth();
    EXPECT_EQ(DecodeDate(grid_.ShownDate()), (CivilDate{2010, 1, 31}));
    grid_.NextMonth();
    EXPECT_EQ(DecodeDate(grid_.ShownDate()), (CivilDate{2010, 2, 28}));
    grid_.PreviousMonth();
    EXPECT_EQ(DecodeDate(grid_.ShownDate()), (CivilDate{2010, 1, 28}));
    EXPECT_EQ(changes_, 3);
    ASSERT_EQ(months_.size(), 3u);
    EXPECT_EQ(months_[0], (CivilDate{2010, 1, 0}));
    EXPECT_EQ(months_[2], (CivilDate{2010, 1, 0}));
}

TEST_F(MonthGridProperties, CurrentCellFollowsTheShownDay)
{
    // March 2026 begins on a Sunday.
    struct Case {
        int day, startOfWeek;
        bool weeks;
        GridCell cell;
    };
    // With Monday first, Sunday 1 March sits in column 6 of row 1; a Sunday start moves it to
    // column 0, and the week column shifts every day one column right. With Wednesday first, row 1
    // holds days 1 to 3 in columns 4 to 6, so Tuesday the 31st lands at {6, 5}.
    const Case cases[] = {
        {1, 1, false, {6, 1}}, {1, 0, false, {0, 1}},  {1, 1, true, {7, 1}},
        {29, 1, true, {7, 5}},  // a Sunday in the last column, not the week column
        {31, 1, true, {2, 6}}, {31, 1, false, {1, 6}}, {31, 3, false, {6, 5}},
    };
    for (const Case& c : cases) {
        grid_.SetStartOfWeek(c.startOfWeek);
        grid_.SetWeeknumbers(c.weeks);
        Show(2026, 3, c.day);
        EXPECT_EQ(grid_.CurrentCell(), c.cell) << c.day << " " << c.startOfWeek << " " << c.weeks;
        EXPECT_EQ(grid_.CellTextAt(c.cell.col, c.cell.row), QString::number(c.day));
    }
    grid_.SetWeeknumbers(false);
    grid_.SetStartOfWeek(1);
    Show(2026, 3, 1);
    // The cases fit day = col + 7 × (row − 1) + `MonthOffset`: 6 + 0 − 5 = 1. With week numbers
    // on, 7 + 0 − 6 = 1.
    EXPECT_EQ(grid_.MonthOffset(), -5);
    grid_.SetWeeknumbers(true);
    EXPECT_EQ(grid_.MonthOffset(), -6);
    // Setting ReadOnly does not stop the grid from moving its own current cell.
    grid_.SetReadOnly(true);
    Show(2026, 3, 9);
    // Monday 9 March, with the week column still on: 1 + 14 − 6 = 9.
    EXPECT_EQ(grid_.CurrentCell(), (GridCell{1, 3}));
}

TEST_F(MonthGridProperties, CellTexts)
{
    Show(2026, 3, 1);
    EXPECT_EQ(grid_.CellTextAt(0, 0), QStringLiteral("Man"));
    EXPECT_EQ(grid_.CellTextAt(6, 0), QString::fromUtf8("Søn"));
    // Cells outside the month hold an empty string.
    EXPECT_EQ(grid_.CellTextAt(0, 1), QString());
    EXPECT_EQ(grid_.CellTextAt(6, 1), QStringLiteral("1"));
    // Wednesday column of row 6: the month ends on Tuesday the 31st, so the cell is empty.
    EXPECT_EQ(grid_.CellTextAt(2, 6), QString());
    grid_.SetStartOfWeek(0);
    EXPECT_EQ(grid_.CellTextAt(0, 0), QString::fromUtf8("Søn"));
    EXPECT_EQ(grid_.CellTextAt(6, 0), QString::fromUtf8("Lør"));
    grid_.SetWeeknumbers(true);
    // The week-number column heading is a single space, not empty.
    EXPECT_EQ(grid_.CellTextAt(0, 0), QStringLiteral(" "));
    EXPECT_EQ(grid_.CellTextAt(1, 0), QString::fromUtf8("Søn"));
}

// The week-number column numbers each row by the ISO week of its first day in the month,
// whatever the first weekday of the grid.
TEST_F(MonthGridProperties, WeekNumbersAtYearEnds)
{
    struct Case {
        int year, month, startOfWeek, row;
        QString week;
    };
    const Case cases[] = {
        {2010, 1, 1, 1, "53"},  // 1 January 2010 is a Friday
        {2010, 1, 1, 2, "1"},   {2021, 1, 1, 1, "53"}, {2011, 1, 1, 1, "52"},  // a Saturday
        {2008, 12, 1, 5, "1"},   // Monday 29 December 2008 starts week 1
        {2008, 12, 0, 5, "52"},  // from Sunday 28 December
        {2008, 12, 0, 6, ""},   {2008, 12, 1, 6, ""},  {2026, 3, 1, 1, "9"},
        {2026, 2, 1, 6, ""},  // February 2026 ends in row 5
    };
    grid_.SetWeeknumbers(true);
    for (const Case& c : cases) {
        grid_.SetStartOfWeek(c.startOfWeek);
        Show(c.year, c.month, 1);
        EXPECT_EQ(grid_.CellTextAt(0, c.row), c.week)
            << c.year << "-" << c.month << " start " << c.startOfWeek << " row " << c.row;
    }
}

TEST_F(MonthGridProperties, MoonAndNoteListsFollowTheMonth)
{
    // The 2 April note falls outside March, so only 4 and 17 appear; after `NextMonth` it is
    // April's only note.
    WriteNotes({EncodeDate(2026, 3, 4), EncodeDate(2026, 3, 17), EncodeDate(2026, 4, 2)});
    Show(2026, 3, 1);
    std::vector<std::string> days;
    for (const NoteOfDay& n : grid_.NoteDays())
        days.push_back(n.day);
    EXPECT_EQ(days, (std::vector<std::string>{"4", "17"}));

    // Moon days stay empty until `ShowMoon` is set, and then March has four.
    EXPECT_TRUE(grid_.MoonDays().empty());
    grid_.SetShowMoon(true);
    ASSERT_EQ(grid_.MoonDays().size(), 4u);
    const std::vector<MoonDay> march = grid_.MoonDays();
    grid_.NextMonth();
    EXPECT_EQ(grid_.NoteDays().size(), 1u);
    const auto daysOf = [](const std::vector<MoonDay>& entries) {
        std::vector<int> result;
        for (const MoonDay& e : entries)
            result.push_back(e.day);
        return result;
    };
    EXPECT_NE(daysOf(grid_.MoonDays()), daysOf(march));
    // Every moon code seen here is one of the even values 0, 2, 4 or 6.
    for (const MoonDay& e : grid_.MoonDays())
        EXPECT_TRUE(e.code == 0 || e.code == 2 || e.code == 4 || e.code == 6);
}

TEST_F(MonthGridProperties, MonthLengths)
{
    // Century rule: 2000 is divisible by 400 and is leap; 1900 is divisible by 100 only and is
    // not.
    EXPECT_TRUE(grid_.IsLeap(2000));
    EXPECT_FALSE(grid_.IsLeap(1900));
    EXPECT_EQ(grid_.MonthLength(2008, 2), 29);
    EXPECT_EQ(grid_.MonthLength(2009, 2), 28);
    EXPECT_EQ(grid_.MonthLength(2009, 4), 30);
    Show(2009, 12, 3);
    EXPECT_EQ(grid_.CurrentMonthLength(), 31);
}

}  // namespace
