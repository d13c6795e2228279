/*
 * Builds the calendar settings that the wallpaper wizard prints with. It combines fixed layout
 * values, shift colours read from the settings and fonts read from the data file's SkriftType
 * section, and converts between a calendar's four shift colour fields and ShiftColors.
 */
#include "print/cal_settings.h"

#include "storage/data_folder.h"
#include "storage/desktop_dpi.h"
#include "storage/font_record_qt.h"
#include "storage/ini_file.h"

namespace rv {

namespace {

constexpr ColorValue kWhite = 0xFFFFFF;

// The size in points as a font dialog shows it; a pixel size counts 96 pixels to the inch.
std::int32_t PointSizeOf(const QFont& font)
{
    // A font set by pixel size has no point size, so its pixels are converted; for example, 16
    // pixels at 96 to the inch give 12 points.
    if (font.pointSize() > 0)
        return font.pointSize();
    return PixelsToPoints(font.pixelSize());
}

}  // namespace

ShiftColors ShiftColorsOf(const TMURCalComponent& calendar) noexcept
{
    // The order is morning, afternoon, night, day off, matching the fields that SetShiftColors
    // writes back.
    return {calendar.ColorFormiddag, calendar.ColorEttermiddag, calendar.ColorNatt,
            calendar.ColorFri};
}

void SetShiftColors(TMURCalComponent& calendar, const ShiftColors& colors) noexcept
{
    calendar.ColorFormiddag = colors.morning;
    calendar.ColorEttermiddag = colors.afternoon;
    calendar.ColorNatt = colors.night;
    calendar.ColorFri = colors.dayOff;
}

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

    SetShiftColors(s, ReadShiftColorSettings());

    QFont font;
    QColor color = Qt::black;
    // Only the family and the size of each font are kept, and the colour that is read is not used.
    ReadFontSetting(font, color, "SkriftType", "Days", DataFileKind::Data);
    s.DayFontName = font.family();
    s.DayFontSize = PointSizeOf(font);
    ReadFontSetting(font, color, "SkriftType", "Holiday", DataFileKind::Data);
    s.HolidayFontName = font.family();
    s.HolidayFontSize = PointSizeOf(font);
    s.HeaderFontName = QStringLiteral("Times New Roman");
    s.HeaderFontSize = 8;
    ReadFontSetting(font, color, "SkriftType", "TextStyle", DataFileKind::Data);
    s.TextStyleFontName = font.family();
    s.TextStyleFontSize = PointSizeOf(font);
    return s;
}

}  // namespace rv
