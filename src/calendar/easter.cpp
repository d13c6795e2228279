/*
 * Rejects years outside 1..9999, then returns the constexpr Easter day number as a date.
 */
#include "calendar/easter.h"

namespace rv {

TDateTime EasterSunday(int year)
{
    if (year < 1 || year > 9999)
        throw DateEncodeError();
    return EasterDayNumber(year);
}

}  // namespace rv
