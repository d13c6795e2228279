/*
 * Steps a shown date by whole months, keeping its day of the month where the target month has it.
 */
#include "views/month_grid_dates.h"

#include <algorithm>

#include "calendar/date_arithmetic.h"

namespace rv {

TDateTime StepMonthDate(TDateTime shown, int delta)
{
    const CivilDate old = DecodeDate(shown);
    const int edgeDay = delta > 0 ? DaysInMonth(old.year, old.month) : 1;
    const CivilDate moved = DecodeDate(EncodeDate(old.year, old.month, edgeDay) + delta);
    // For example, 31 January forward goes to 1 February, and 31 is cut to February's last day.
    const int day = std::min(old.day, DaysInMonth(moved.year, moved.month));
    return EncodeDate(moved.year, moved.month, day);
}

}  // namespace rv
