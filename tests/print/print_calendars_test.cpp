// The calendars of a sheet as the renderer sets them up: the glyphs a 12-month sheet never
// shows, the 15-point day fonts of a 1-month sheet, the look of the printed year, and the
// calendars' drawing on the page: vector pictures stretched into their rectangles.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "calendar/tdatetime.h"
#include "print/print_calendars.h"
#include "print/print_renderer.h"
#include "print_test_support.h"
#include "storage/font_record.h"
#include "storage/font_record_qt.h"
#include "views/month_grid.h"
#include "views/year_view.h"

namespace {

// The Settings helper starts from the wizard's record and then forces the sheet fields. Each
// expectation therefore shows whether a value came from Settings or from the renderer.
class PrintCalendarsTest : public printtest::DataFolderTest {
protected:
    // All four glyph switches are on, the night kind has no colour and days off are 0x008000. Only
    // the month count changes from test to test.
    static rv::TMURCalSettings Settings(int months)
    {
        rv::TMURCalSettings s = rv::WizardCalSettings();
        s.Months = static_cast<std::uint8_t>(months);
        s.Crew = rv::D_Skift;
        s.Stil = rv::stilFyltSirkel;
        s.ShowFlags = s.ShowMoon = s.ShowTwelveHour = s.ShowNotes = true;
        s.Year = 2012;
        s.ColorFri = 0x008000;
        s.ColorNatt = rv::kNoColor;
        return s;
    }
};

TEST_F(PrintCalendarsTest, MonthGridFollowsTheSheet)
{
    // The year here differs from the settings' 2012, which shows that the grid takes its month and
    // year from this date.
    const rv::TDateTime march = rv::EncodeDate(2009, 3, 1);
    struct Case {
        int months;
        bool glyphs;  // flags, moon, twelve-hour and notes as the settings say
        int points;   // day and holiday fonts
        bool shortNames;
    };
    // Only the 12-month sheet turns the glyphs off, even though Settings switches them all on. The
    // 1-month sheet gets 15-point day fonts and full day names; the other sheets get 10 points and
    // short names.
    const Case cases[] = {
        {1, true, 15, false},
        {3, true, 10, true},
        {6, true, 10, true},
        {12, false, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.months) + " months");
        rv::TmurRondavik grid;
        rv::SetUpPrintedMonth(grid, Settings(c.months), QSize(500, 350), march);
        EXPECT_EQ(grid.size(), QSize(500, 350));
        EXPECT_TRUE(grid.VectorGlyphs());
        EXPECT_EQ(grid.ShortDayNamesOnly(), c.shortNames);
        EXPECT_EQ(grid.ShowFlags(), c.glyphs);
        EXPECT_EQ(grid.ShowMoon(), c.glyphs);
        EXPECT_EQ(grid.Markere12Timers(), c.glyphs);
        EXPECT_EQ(grid.ShowMerknader(), c.glyphs);
        // Today is never marked on paper, and the markings are not alpha-blended.
        EXPECT_FALSE(grid.ShowToday());
        EXPECT_FALSE(grid.MarkeringAlphaBlend());
        EXPECT_EQ(grid.Font().font.pointSize(), c.points);
        EXPECT_EQ(grid.HelligdagFont().font.pointSize(), c.points);
        EXPECT_EQ(grid.Year(), 2009);
        EXPECT_EQ(grid.Month(), 3);
        EXPECT_EQ(grid.Skift(), rv::D_Skift);
        EXPECT_EQ(grid.Stil(), rv::stilFyltSirkel);
        EXPECT_TRUE(grid.Weeknumbers());
        EXPECT_EQ(grid.WidthWeekColumn(), 22);
        EXPECT_EQ(grid.GridLineWidth(), 1);
        // The white comes from the BackColor starting value, and the day-off and night colours
        // pass through from Settings.
        EXPECT_EQ(grid.Color(), 0xFFFFFFu);
        EXPECT_EQ(grid.ColorFri(), 0x008000u);
        EXPECT_EQ(grid.ColorNatt(), rv::kNoColor);
        // The glyph sizes match the wizard's starting values of 12 and 16 points.
        EXPECT_EQ(grid.MoonGlyphSize(), 12);
        EXPECT_EQ(grid.FlaggGlyphSize(), 16);
        EXPECT_EQ(grid.TwelvTimersGlyphSize(), 16);
    }
}

TEST_F(PrintCalendarsTest, SheetFontsComeFromTheSettingsFile)
{
    QFont serif(QStringLiteral("DejaVu Serif"), 7);
    serif.setBold(true);
    WriteData("[SkriftType]\nDays=" + rv::FormatFontValue(rv::FontRecordOf(serif, Qt::darkBlue)) +
              "\nHoliday=" + rv::FormatFontValue(rv::FontRecordOf(serif, Qt::red)) + "\n");
    rv::TmurRondavik grid;
    rv::SetUpPrintedMonth(grid, Settings(1), QSize(500, 350), rv::EncodeDate(2009, 3, 1));
    // The face and bold come from the file's Days font, but its 7 points give way to the 15 points
    // of a 1-month sheet.
    EXPECT_EQ(grid.Font().font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(grid.Font().font.bold());
    EXPECT_EQ(grid.Font().font.pointSize(), 15);
    EXPECT_EQ(grid.HelligdagFont().color, QColor(Qt::red));

    rv::TmurRondavikYear year;
    rv::SetUpPrintedYear(year, Settings(12), QSize(1000, 300));
    // The year view's day font is Tahoma, 10 points and bold, whatever the file's Days font says.
    EXPECT_EQ(year.Font().font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(year.Font().font.pointSize(), 10);
    EXPECT_TRUE(year.Font().font.bold());
    EXPECT_EQ(year.HelligdagFont().color, QColor(Qt::red));
}

TEST_F(PrintCalendarsTest, YearFollowsTheSheet)
{
    rv::TmurRondavikYear year;
    // The month count is 0 here, and the year comes from Settings, unlike the month grid, which
    // takes it from the given date.
    rv::SetUpPrintedYear(year, Settings(0), QSize(1141, 342));
    EXPECT_EQ(year.size(), QSize(1141, 342));
    EXPECT_EQ(year.Year(), 2012);
    EXPECT_EQ(year.Skift(), rv::D_Skift);
    // None of these heading, month, year and weekend colours is among the fields that Settings
    // sets.
    EXPECT_EQ(year.WeekendHeadingColor(), 0xFF00FFu);
    EXPECT_EQ(year.HeadingColor(), 0x00FFFFu);
    EXPECT_EQ(year.MonthColor(), 0x00FFFFu);
    EXPECT_EQ(year.YearColor(), 0x00FFFFu);
    EXPECT_EQ(year.WeekendColor(), 0xFFFFFFu);
    EXPECT_EQ(year.NoDayColor(), rv::kNoColor);
    EXPECT_EQ(year.Color(), 0xFFFFFFu);
    // Days are alpha-blended at 100, the current month is not marked, and drawing is not
    // double-buffered.
    EXPECT_TRUE(year.DayAlphaBlend());
    EXPECT_EQ(year.DayAlphaValue(), 100);
    EXPECT_FALSE(year.MarkCurrentMonth());
    EXPECT_FALSE(year.ShowToday());
    EXPECT_FALSE(year.DoubleBuffer());
    EXPECT_EQ(year.ColorFri(), 0x008000u);
    EXPECT_EQ(year.ColorNatt(), rv::kNoColor);
    EXPECT_EQ(year.MonthFont().font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(year.MonthFont().font.pointSize(), 12);
    EXPECT_TRUE(year.MonthFont().font.italic());
    EXPECT_EQ(year.HeadRowHeight(), 25);
    EXPECT_EQ(year.MonthColWidth(), 110);
}

}  // namespace
