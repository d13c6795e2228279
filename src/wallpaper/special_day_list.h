#pragma once

// The wallpaper's list of the month's special days: flag days, public holidays and marked days
// gathered from the calendar's month lists, each day named once.

#include <vector>

#include "wallpaper/wallpaper_types.h"

namespace rv {

// For the kinds in the order flag days, public holidays, marked days: each line of the month's
// list ("DD Label.") that is not already in the list (compared without regard to case) becomes
// an entry; after each kind the whole list is sorted by line, without regard to case. So a day
// that two kinds name alike stands once, under the first kind. DateEncodeError for a month that
// cannot be encoded.
std::vector<TMerkedagRec> GatherSpecialDays(int year, int month);

}  // namespace rv
