#pragma once

// The small value types of the wallpaper composer: the mark style, one grid
// cell and one entry of the list of special days.

#include <string>

#include "shiftplan/mark_style.h"
#include "views/pixel_rect.h"

namespace rv {

// One cell of the 8 x 7 grid. Column 0 holds the week numbers, columns 1..7 Monday..Sunday;
// row 0 the weekday names, rows 1..6 the weeks.
struct TMURCell {
    std::string text;  // UTF-8; a weekday name, a week number, a day number, " " or empty
    PixelRect rect;
};

inline constexpr int kGridColumns = 8;
inline constexpr int kGridRows = 7;
inline constexpr int kCellCount = kGridColumns * kGridRows;

constexpr int CellIndex(int column, int row) noexcept
{
    return column * kGridRows + row;
}

// Kinds of special day, in the order the list gathers them.
enum SpecialDayKind : int { kFlagDayKind = 0, kHolidayKind = 1, kMarkedDayKind = 2 };

// One line of the list of special days.
struct TMerkedagRec {
    int kind = kFlagDayKind;
    int day = 0;          // day of the month
    std::string dayText;  // "%d."
    std::string name;     // the line from its third character: " Label."
    bool publicHoliday = false;
    std::string line;  // the whole line "DD Label.", the key the list sorts and compares by
};

}  // namespace rv
