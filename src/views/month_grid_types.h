#pragma once

// The published enumerations of the month grid, shared with the year view, the print renderer
// and the wallpaper composer, which draw the same mark styles.

#include <array>
#include <cstdint>
#include <string_view>

#include "shiftplan/mark_style.h"

namespace rv {

// What the mouse wheel changes when the right button is not held.
enum TWheelAction : std::uint8_t { waChangeSkift = 0, waChangeMonth = 1 };

// Weekday of the first day column as the published StartOfWeek property numbers it:
// 0 = Sunday, 1 = Monday ... 6 = Saturday (WeekdayFromSundayZero, calendar/weekday.h).
using TDayOfWeek = int;

enum TmurBackgroundLayout : std::uint8_t { blTop = 0, blCenter = 1, blBottom = 2 };
enum TmurBackgroundAlignment : std::uint8_t { baLeftJustify = 0, baRightJustify = 1, baCenter = 2 };

}  // namespace rv
