#pragma once

// ISO 8601 week number: weeks run Monday to Sunday, and a week belongs to the year of its
// Thursday, so week 1 is the week holding the year's first Thursday. The month grid, the year
// views and the wallpaper all number their rows with this one function.

#include <cstdint>

#include "calendar/tdatetime.h"

namespace rv {

// Week 1..53 of a whole day number. Valid for any day number whose Thursday lies within
// std::chrono's year range (far beyond 1..9999).
constexpr int IsoWeekNumberOfDay(std::int32_t dayNumber) noexcept
{
    using namespace std::chrono;
    const sys_days day = ToSysDays(dayNumber);
    const int fromMonday = static_cast<int>(weekday{day}.iso_encoding()) - 1;  // 0..6
    const sys_days thursday = day + days{3 - fromMonday};
    const sys_days newYear = sys_days{year_month_day{thursday}.year() / January / 1};
    return static_cast<int>((thursday - newYear).count()) / 7 + 1;
}
static_assert(IsoWeekNumberOfDay(40179) == 53);  // 2010-01-01, a Friday
static_assert(IsoWeekNumberOfDay(39811) == 1);   // 2008-12-29, a Monday
static_assert(IsoWeekNumberOfDay(39447) == 1);   // 2007-12-31, a Monday

// Week number of the whole-day part of a date. Valid for |date| < 2^31.
constexpr int IsoWeekNumber(TDateTime date) noexcept
{
    return IsoWeekNumberOfDay(WholeDays(date));
}

}  // namespace rv
