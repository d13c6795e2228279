/*
 * Tests the mapping between the stored font record and Qt: ApplyFontRecord writes a record onto a
 * QFont and QColor, FontRecordOf builds a record from them, ToQColor and FromQColor convert colour
 * values, and ReadFontSetting fetches a record from settings. Record fills only height, weight and
 * face, leaving the rest at FontRecord defaults. The settings test points XDG_DATA_HOME at a
 * temporary folder and drops the data-folder cache before and after, so reads and writes land only
 * there.
 */
#include <gtest/gtest.h>
#include <cstdint>

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <filesystem>

#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "storage/font_record_qt.h"
#include "storage/settings.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;

// Every other field keeps its default, which is what lets the second apply below clear italic and
// underline and turn the colour black.
FontRecord Record(std::int32_t height, std::int32_t weight, const char* face)
{
    FontRecord r;
    r.height = height;
    r.weight = weight;
    r.faceName = face;
    return r;
}

TEST(FontRecordQt, MapsOntoQFontAndColour)
{
    FontRecord r = Record(-13, 700, "Arial");
    r.italic = 1;
    r.underline = 1;
    r.strikeOut = 1;
    r.pitchAndFamily = 0x20;  // Swiss
    r.color = RgbColor(0, 0, 255);
    QFont font("DejaVu Serif", 20);
    QColor color(Qt::black);
    ApplyFontRecord(r, font, color);
    EXPECT_EQ(font.family(), "Arial");
    // A negative height is the character height in pixels: -13 becomes pixel size 13.
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(font.styleHint(), QFont::SansSerif);
    EXPECT_EQ(color, QColor(0, 0, 255));

    // Applied onto the already styled font, so each call must overwrite weight and style flags
    // rather than keep them; weight 0 comes out Normal.
    ApplyFontRecord(Record(-10, 0, "Times New Roman"), font, color);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_EQ(color, QColor(0, 0, 0));
}

TEST(FontRecordQt, HeightRules)
{
    // A positive height is the cell height: the font's line height comes out that high.
    QFont font("Liberation Sans", 10);
    QColor color;
    ApplyFontRecord(Record(20, 400, "Liberation Sans"), font, color);
    EXPECT_NEAR(QFontMetrics(font).height(), 20, 1);
    // The cell height includes room above the glyphs, so the pixel size set for a 20-pixel line is
    // smaller.
    EXPECT_LT(font.pixelSize(), 20);

    // Height 0 keeps the size; an empty face keeps the family.
    QFont kept("Liberation Serif", 12);
    ApplyFontRecord(Record(0, 400, ""), kept, color);
    EXPECT_EQ(kept.pointSize(), 12);
    EXPECT_EQ(kept.family(), "Liberation Serif");
}

// Heights from a hostile or broken record end up within what a font can be; INT_MIN cannot be
// negated and must not be.
TEST(FontRecordQt, ExtremeHeightsAreClamped)
{
    // INT32_MIN + 1 negates to exactly INT32_MAX; every height must land between 1 and 2000
    // pixels.
    for (const std::int32_t height : {INT32_MIN, INT32_MIN + 1, -100000, 100000, INT32_MAX}) {
        QFont font("Liberation Sans", 10);
        QColor color;
        ApplyFontRecord(Record(height, 400, "Liberation Sans"), font, color);
        EXPECT_GE(font.pixelSize(), 1) << height;
        EXPECT_LE(font.pixelSize(), 2000) << height;
    }
}

TEST(FontRecordQt, ColourValues)
{
    EXPECT_EQ(ToQColor(0x00FFFF), QColor(255, 255, 0));  // yellow: red in the lowest byte
    EXPECT_EQ(ToQColor(0x008000), QColor(0, 128, 0));
    // kNoColor gives an invalid QColor, while the two system-colour constants resolve through the
    // application palette.
    EXPECT_FALSE(ToQColor(kNoColor).isValid());
    EXPECT_EQ(ToQColor(kInfoBackgroundColor), QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(ToQColor(kButtonFaceColor), QApplication::palette().color(QPalette::Button));
    // The reverse puts red back in the lowest byte: 255, 0, 0 becomes 0x0000FF.
    EXPECT_EQ(FromQColor(QColor(255, 0, 0)), 0x0000FFu);
    EXPECT_EQ(FromQColor(QColor()), kNoColor);
}

TEST(FontRecordQt, RoundTripThroughTheRecord)
{
    QFont font("Liberation Sans");
    font.setPixelSize(17);
    font.setBold(true);
    font.setUnderline(true);
    // Pixel size 17 is stored as -17 and bold as weight 700.
    const FontRecord record = FontRecordOf(font, QColor(10, 20, 30));
    EXPECT_EQ(record.height, -17);
    EXPECT_EQ(record.weight, 700);
    EXPECT_EQ(record.color, RgbColor(10, 20, 30));

    QFont back;
    QColor color;
    ApplyFontRecord(ParseFontValue(FormatFontValue(record)), back, color);
    EXPECT_EQ(back.family(), font.family());
    EXPECT_EQ(back.pixelSize(), 17);
    EXPECT_TRUE(back.bold());
    EXPECT_TRUE(back.underline());
    EXPECT_FALSE(back.italic());
    EXPECT_EQ(color, QColor(10, 20, 30));

    QFont points("Liberation Sans", 9);  // 9 pt at 96 pixels per inch: 12 pixels
    // Point sizes convert at 96 pixels per inch: 9 × 96 / 72 = 12.
    EXPECT_EQ(FontRecordOf(points, Qt::black).height, -12);
}

TEST(FontRecordQt, ReadFontSettingLeavesFontAloneWhenMissingOrShort)
{
    rvtest::TempDir home;
    const rvtest::ScopedEnv xdg("XDG_DATA_HOME", home.Path().string());
    // Dropped so the data folder is looked up again under the new XDG_DATA_HOME.
    DropDataFolderCache();
    std::filesystem::create_directories(home.Path() / "Tindvik" / "Rondavik");
    constexpr rv::DataFileKind kData = rv::DataFileKind::Data;

    QFont font("Liberation Serif", 11);
    QColor color(Qt::green);
    // Nothing stored under this key yet, so font and colour must stay as they were.
    ReadFontSetting(font, color, "SkriftType", "Days", kData);
    EXPECT_EQ(font, QFont("Liberation Serif", 11));
    EXPECT_EQ(color, QColor(Qt::green));

    const std::string value = FormatFontValue(Record(-16, 700, "Liberation Sans"));
    // 126 digits fall short of the 128 a record takes, so reading throws and the font is
    // untouched.
    WriteStringSetting("SkriftType", "Holiday", value.substr(0, 126), kData);
    EXPECT_THROW(ReadFontSetting(font, color, "SkriftType", "Holiday", kData), StreamReadError);
    EXPECT_EQ(font, QFont("Liberation Serif", 11));

    WriteStringSetting("SkriftType", "Days", value, kData);
    ReadFontSetting(font, color, "SkriftType", "Days", kData);
    EXPECT_EQ(font.family(), "Liberation Sans");
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(color, QColor(0, 0, 0));
    // Dropped again so later tests do not resolve into the removed temporary folder.
    DropDataFolderCache();
}

}  // namespace
