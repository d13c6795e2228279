#pragma once

// The calendars of a printed sheet: the month grid and the year planner set up as the sheet
// shows them, in the order their properties are given, at the size of their screen drawing.

#include <QSize>

#include "calendar/tdatetime.h"
#include "print/cal_settings.h"

namespace rv {

class TmurRondavik;
class TmurRondavikYear;

// A month of a month sheet: vector glyphs, short day names on sheets of more than one month,
// no today mark, the notes, twelve-hour, moon and flag glyphs as the settings say but never on
// a 12-month sheet, 22-pixel week column, unblended marks, and the fonts "Days" and "Holiday"
// of Data.rvd at 10 pt (15 pt on sheets of fewer than 3 months).
void SetUpPrintedMonth(TmurRondavik& grid, const TMURCalSettings& settings, QSize size,
                       TDateTime month);

// The year of a year sheet: the settings' year, crew and shift colours, and the look of the
// printed year sheet (SetUpYearSheet) behind the sheet's background colour.
void SetUpPrintedYear(TmurRondavikYear& view, const TMURCalSettings& settings, QSize size);

}  // namespace rv
