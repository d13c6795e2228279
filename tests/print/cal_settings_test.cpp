// The record as the print wizard starts it: shift colours from "Col" (a switched-off kind has
// no colour) and the three font reads into one font object.

#include <gtest/gtest.h>

#include <QFont>

#include "print/cal_settings.h"
#include "print_test_support.h"
#include "storage/font_record.h"
#include "storage/font_record_qt.h"

namespace {

// WriteData puts settings text in the data folder before WizardCalSettings reads it.
class WizardCalSettingsTest : public printtest::DataFolderTest {};

// Builds a font value the way the settings file stores it, using the same record and formatter,
// with black as the colour.
std::string FontValue(const char* face, int points, bool bold)
{
    QFont font(QString::fromUtf8(face), points);
    font.setBold(bold);
    return rv::FormatFontValue(rv::FontRecordOf(font, Qt::black));
}

// With no settings file, the record has the default shift colours plus the starting values of
// every other field, such as 16-point flag glyphs and a month count of zero.
TEST_F(WizardCalSettingsTest, MissingFileGivesTheDefaultColoursAndFixedValues)
{
    const rv::TMURCalSettings s = rv::WizardCalSettings();
    EXPECT_EQ(s.ColorFormiddag, 0x00FFFFu);
    EXPECT_EQ(s.ColorEttermiddag, 0xFF0000u);
    EXPECT_EQ(s.ColorNatt, 0x0000FFu);
    EXPECT_EQ(s.ColorFri, rv::kNoColor);  // days off are not marked unless asked
    EXPECT_TRUE(s.Weeknumbers);
    EXPECT_EQ(s.GridLineWidth, 1);
    EXPECT_EQ(s.BackColor, 0xFFFFFFu);
    EXPECT_EQ(s.SecondColor, 0xFFFFFFu);
    EXPECT_FALSE(s.ShowNotes);
    EXPECT_EQ(s.FlagGlyphSize, 16);
    EXPECT_EQ(s.NotesGlyphSize, 16);
    EXPECT_EQ(s.MoonGlyphSize, 12);
    EXPECT_EQ(s.TwelveHourGlyphSize, 16);
    EXPECT_EQ(s.HeaderFontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(s.HeaderFontSize, 8);
    EXPECT_EQ(s.Months, 0);
    EXPECT_EQ(s.Copies, 0);
    EXPECT_EQ(s.Contents, 0);
}

TEST_F(WizardCalSettingsTest, SwitchedOffKindsHaveNoColour)
{
    // bf=0 switches the forenoon kind off, so its colour f=123 is ignored. The other colours use
    // three notations: 0x hex, $ hex and decimal, where 4210752 is 0x404040.
    WriteData("[Col]\nbf=0\nf=123\nbe=1\ne=0x00AA00\nbn=1\nn=$0000FF\nbr=1\nr=4210752\n");
    const rv::TMURCalSettings s = rv::WizardCalSettings();
    EXPECT_EQ(s.ColorFormiddag, rv::kNoColor);
    EXPECT_EQ(s.ColorEttermiddag, 0x00AA00u);
    EXPECT_EQ(s.ColorNatt, 0x0000FFu);
    EXPECT_EQ(s.ColorFri, 4210752u);
}

TEST_F(WizardCalSettingsTest, FontReadsFollowOneAnother)
{
    // "Holiday" is missing: it keeps the face and size read for "Days".
    WriteData("[SkriftType]\nDays=" + FontValue("DejaVu Serif", 14, false) +
              "\nTextStyle=" + FontValue("DejaVu Sans Mono", 9, true) + "\n");
    const rv::TMURCalSettings s = rv::WizardCalSettings();
    EXPECT_EQ(s.DayFontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(s.DayFontSize, 14);
    EXPECT_EQ(s.HolidayFontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(s.HolidayFontSize, 14);
    EXPECT_EQ(s.TextStyleFontName, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(s.TextStyleFontSize, 9);
}

TEST_F(WizardCalSettingsTest, ShortFontValueFails)
{
    // Cut to 126 characters, the value is shorter than a whole font record, and reading it throws
    // StreamReadError.
    WriteData("[SkriftType]\nDays=" + FontValue("DejaVu Serif", 14, false).substr(0, 126) + "\n");
    EXPECT_THROW(rv::WizardCalSettings(), rv::StreamReadError);
}

}  // namespace
