#pragma once

// TMURCalSettings: what the print wizard chose for one sheet, handed to the renderer in memory
// and never stored. The renderer keeps a copy of it.

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>

#include "calendar/tdatetime.h"
#include "shiftplan/mark_style.h"
#include "shiftplan/rotation.h"
#include "shiftplan/schedule.h"
#include "storage/color_value.h"
#include "views/shift_color_settings.h"

namespace rv {

enum TCalendarType : std::uint8_t { ctMonthSheet = 0, ctYearSheet = 1 };

// Bits of TMURCalSettings::Contents. The renderer draws the legend only.
inline constexpr std::uint8_t kContentsSpecialDays = 1;
inline constexpr std::uint8_t kContentsLegend = 2;
inline constexpr std::uint8_t kContentsNotes = 8;

// Paper indices of MURSkriver::Paper.
inline constexpr std::uint8_t kPaperA4 = 0;
inline constexpr std::uint8_t kPaperA5 = 1;
inline constexpr std::uint8_t kPaperA6 = 2;

// The calendar part of the settings: crew, marks, colours, glyphs and the wizard's font
// choices. The font names and sizes are informational; the renderer reads the fonts of the
// settings file itself.
struct TMURCalComponent {
    TCalendarType CalendarType = ctMonthSheet;
    TrvSkift Crew = A_Skift;
    // The days as they are worked: the user's schedule, whose own crew shows its changes; null
    // prints the plain rotation.
    std::shared_ptr<const Schedule> PersonalSchedule;
    bool Weeknumbers = false;
    TStil Stil = stilSirkel;
    std::int32_t GridLineWidth = 0;
    ColorValue BackColor = 0;
    // kNoColor: that shift kind gets no mark and no legend entry.
    ColorValue ColorFormiddag = 0;
    ColorValue ColorEttermiddag = 0;
    ColorValue ColorFri = 0;
    ColorValue ColorNatt = 0;
    ColorValue SecondColor = 0;
    bool ShowFlags = false;
    bool ShowNotes = false;
    bool ShowMoon = false;
    bool ShowTwelveHour = false;
    std::int32_t FlagGlyphSize = 0;
    std::int32_t NotesGlyphSize = 0;
    std::int32_t MoonGlyphSize = 0;
    std::int32_t TwelveHourGlyphSize = 0;
    QString DayFontName;
    std::int32_t DayFontSize = 0;
    QString HolidayFontName;
    std::int32_t HolidayFontSize = 0;
    QString HeaderFontName;
    std::int32_t HeaderFontSize = 0;
    QString TextStyleFontName;
    std::int32_t TextStyleFontSize = 0;
};

// A background picture choice (not drawn by the renderer).
struct MURCalBakgrunn {
    std::uint8_t Flag = 0;
    QString Picture;
};

// A text component with its font and font colour. The font is held by value: QFont is shared
// on copy, so the record stays valid after the wizard's font objects are gone.
struct MURCalTekst {
    QString Text;
    QFont Font;
    QColor FontColor = Qt::black;
};

// The printer by name (empty or unknown: the default printer) and the paper index.
struct MURSkriver {
    QString Name;
    std::uint8_t Paper = kPaperA4;
};

struct TMURCalSettings : TMURCalComponent {
    std::uint8_t Months = 0;  // 1, 3, 6 or 12 on a month sheet
    std::int16_t Year = 0;    // of a year sheet
    TDateTime StartDate = 0;  // first day of the first month
    MURCalBakgrunn Background;
    MURCalTekst Text1;
    MURCalTekst Text2;  // its font is the footer's
    std::uint8_t Contents = 0;
    MURSkriver Printer;
    std::uint8_t Copies = 0;
    bool Landscape = false;
};

// The four shift colours of the record as one value, and back.
ShiftColors ShiftColorsOf(const TMURCalComponent& calendar) noexcept;
void SetShiftColors(TMURCalComponent& calendar, const ShiftColors& colors) noexcept;

// The record as the print wizard starts it before the user's choices go in: the fixed values
// (week numbers on, grid lines 1, white background and second colour, notes off, glyph sizes
// 16, 16, 12, 16, the header font "Times New Roman" 8), the shift colours of section "Col" of
// Data.rvd (kNoColor where a kind's switch is off), and the names and sizes of the fonts "Days",
// "Holiday" and "TextStyle" of section "SkriftType", read one after the other into one font
// that starts as the application's default, so a missing key keeps the font read before it.
// A stored font value that is too short fails with StreamReadError.
TMURCalSettings WizardCalSettings();

}  // namespace rv
