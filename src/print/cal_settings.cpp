#include "print/cal_settings.h"

#include <cmath>

#include "storage/data_folder.h"
#include "storage/font_record_qt.h"
#include "storage/settings.h"

namespace rv {

namespace {

constexpr int kDataFile = static_cast<int>(DataFileKind::Data);
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr double kPointsPerInch = 72.0;
constexpr double kWindowsDpi = 96.0;

// A switch and a colour of section "Col"; the no-colour value when the switch is off.
ColorValue ShiftColor(const char* switchKey, bool switchDefault, const char* colorKey,
                      ColorValue colorDefault)
{
    if (!ReadBoolSetting("Col", switchKey, switchDefault, kDataFile))
        return kNoColor;
    return static_cast<ColorValue>(
        ReadIntSetting("Col", colorKey, static_cast<std::int32_t>(colorDefault), kDataFile));
}

// The size in points as a font dialog shows it; a pixel size counts 96 pixels to the inch.
std::int32_t PointSizeOf(const QFont& font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    return static_cast<std::int32_t>(std::lround(font.pixelSize() * kPointsPerInch / kWindowsDpi));
}

}  // namespace

TMURCalSettings WizardCalSettings()
{
    TMURCalSettings s;
    s.Weeknumbers = true;
    s.GridLineWidth = 1;
    s.BackColor = kWhite;
    s.SecondColor = kWhite;
    s.ShowNotes = false;
    s.FlagGlyphSize = 16;
    s.NotesGlyphSize = 16;
    s.MoonGlyphSize = 12;
    s.TwelveHourGlyphSize = 16;

    s.ColorFormiddag = ShiftColor("bf", true, "f", 0x00FFFF);
    s.ColorEttermiddag = ShiftColor("be", true, "e", 0xFF0000);
    s.ColorNatt = ShiftColor("bn", true, "n", 0x0000FF);
    s.ColorFri = ShiftColor("br", false, "r", 0x008000);

    QFont font;
    QColor color = Qt::black;
    ReadFontSetting(font, color, "SkriftType", "Days", kDataFile);
    s.DayFontName = font.family();
    s.DayFontSize = PointSizeOf(font);
    ReadFontSetting(font, color, "SkriftType", "Holiday", kDataFile);
    s.HolidayFontName = font.family();
    s.HolidayFontSize = PointSizeOf(font);
    s.HeaderFontName = QStringLiteral("Times New Roman");
    s.HeaderFontSize = 8;
    ReadFontSetting(font, color, "SkriftType", "TextStyle", kDataFile);
    s.TextStyleFontName = font.family();
    s.TextStyleFontSize = PointSizeOf(font);
    return s;
}

}  // namespace rv
