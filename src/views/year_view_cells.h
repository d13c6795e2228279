#pragma once

// What the year planner shows in its cells, built when the year, the week start or the crew
// changes and only read while painting: the cell texts (weekday letters, month names, day
// numbers aligned by weekday), one record per day with its shift colour and flag-day mark,
// and the fill colour of each cell.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"
#include "storage/color_value.h"
#include "views/change_marks.h"
#include "views/notes_source.h"
#include "views/shift_color_settings.h"
#include "views/view_look.h"
#include "views/year_view_layout.h"

namespace rv {

// The published properties that the cell colours and the painting read: the look both views
// share and the planner's own.
struct YearLook : ViewLook {
    TrvSkift crew = A_Skift;
    TypDOW startDayOfWeek = ypMonday;
    ColorValue dayColor = 0xFFFFFF;
    ColorValue noDayColor = 0xC0C0C0;
    bool noDayPriority = false;
    ColorValue weekendColor = 0x808080;
    ColorValue headingColor = 0x808080;
    ColorValue weekendHeadingColor = 0xC0C0C0;
    ColorValue monthColor = 0x808080;
    ColorValue yearColor = 0x808080;
    bool markCurrentMonth = true;
    bool showToday = true;
    bool showFlags = false;
    bool gridLines = true;
    bool flatCells = true;
    bool monthButtons = false;
    bool seperator = false;
    bool softBorder = false;
    bool endEllipsis = false;
    bool dayAlphaBlend = true;
    int dayAlphaValue = 80;
    // The days as they are worked: the own crew's changes over the rotation.
    std::shared_ptr<const Schedule> schedule = PlainSchedule();
};

// The month-name cell of the current month in the current year.
inline constexpr ColorValue kCurrentMonthColor = 0xFF0000;  // blue
// Heading, corner and month-name cells are blended over the background with this alpha.
inline constexpr int kHeadingAlpha = 35;
// Month names are cut to this many characters.
inline constexpr int kMaxCellText = 9;

// YearCells: column 0..37 by row 0..12. The corner (0, 0) is empty; row 0 holds the weekday
// letters, column 0 the month names, and row m the day numbers of month m in the columns of
// their weekdays.
class YearCellTexts {
public:
    const QString& Text(int col, int row) const noexcept
    {
        return texts_[static_cast<unsigned>(col)][static_cast<unsigned>(row)];
    }
    void SetText(int col, int row, const QString& text)
    {
        texts_[static_cast<unsigned>(col)][static_cast<unsigned>(row)] = text;
    }
    // The day number of a day cell (column and row >= 1), 0 for an empty cell or any other.
    int DayAt(int col, int row) const noexcept;

private:
    std::array<std::array<QString, kYearRowCount>, kYearColumnCount> texts_;
};

// Row 0: the upper-case first letter of the abbreviated name of each column's weekday;
// column 0: the month names, cut to kMaxCellText characters.
void BuildHeadings(YearCellTexts& cells, TypDOW start);

// Column of the first of the month minus 1: the days from the week's first weekday to the
// first of the month's. DateEncodeError for a year outside
// 1..9999.
int MonthColumnOffset(int year, int month, TypDOW start);

// Clears the day cells and the corner and writes day n of month m into column n + offset of
// row m. DateEncodeError for a year outside 1..9999, before anything is cleared.
void BuildDayNumbers(YearCellTexts& cells, int year, TypDOW start);

// One day of DayInfo; only the colour, the coloured flag, the change and the flag-day flag are
// drawn.
struct YearDay {
    ColorValue color = 0;
    std::uint8_t coloured = 0;
    TDateTime date = 0;
    std::int32_t reserved = -1;
    std::uint8_t flagDay = 0;
    std::int32_t noteRef = 0;          // id of the day's first note, 0 when it has none
    std::optional<ChangeKind> change;  // the kind of the day's change, if it has one
};

// DayInfo: month 1..12 by day 1..31 (index 0 of each unused).
using YearDayInfo = std::array<std::array<YearDay, 32>, kYearRowCount>;

// Every day of the year: its date, no colour yet, the flag-day flag, and the id of its first
// note from the notes file. Positions past a month's end are reset and never shown. A notes
// file that cannot be read throws (NotesFileError, ConvertError, ...) after the dates and
// flags are in place.
void BuildDayInfo(YearDayInfo& info, int year, const NotesSource& notes = UserNotes());

// The colour of a shift kind 0..3 in the look's shift colours.
ColorValue ShiftColorOf(const YearLook& look, int kind) noexcept;

// The colour of the effective shift of the look's crew (as the look's schedule has it) and the
// kind of the day's change on every day whose date follows the previous position's (which
// passes over reset positions), and the coloured flag on every position.
void RecolourDays(YearDayInfo& info, const YearLook& look);

// The fill colour of a cell, kNoColor for none. `year` is the year shown; today's year and
// month decide the current month's name cell.
ColorValue YearCellColor(const YearLook& look, const YearCellTexts& cells, const YearDayInfo& info,
                         int year, int col, int row, CivilDate today) noexcept;

}  // namespace rv
