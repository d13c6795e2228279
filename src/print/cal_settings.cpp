#include "print/cal_settings.h"

#include <cmath>

#include "storage/data_folder.h"
#include "storage/ini_file.h"
#include "storage/font_record_qt.h"
#include "views/shift_color_settings.h"

namespace rv {

namespace {

constexpr int kDataFile = static_cast<int>(DataFileKind::Data);
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr double kPointsPerInch = 72.0;
constexpr double kWindowsDpi = 96.0;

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
    const SettingsReadScope scope;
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

    const ShiftColors colors = ReadShiftColorSettings();
    s.ColorFormiddag = colors.formiddag;
    s.ColorEttermiddag = colors.ettermiddag;
    s.ColorNatt = colors.natt;
    s.ColorFri = colors.fri;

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
