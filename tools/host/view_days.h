#pragma once

// Where the month grid and the year planner show their days, for the day picker.

#include "day_picker.h"

namespace rv {

class TmurRondavik;
class TmurRondavikYear;

DayGeometry MonthGridDays(TmurRondavik& grid);
DayGeometry YearViewDays(TmurRondavikYear& year);

}  // namespace rv
