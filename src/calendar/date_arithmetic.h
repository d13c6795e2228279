#pragma once

// Calendar operations on TDateTime: leap years, weekday and month tests, whole-day
// differences, adding days, weeks, months and years, and month boundaries. Operations that
// return a date keep the time of day of their date argument. A result outside the years
// 1..9999 cannot be encoded and throws DateEncodeError.

#include <cstdint>

#include "calendar/calendar_texts.h"
#include "calendar/tdatetime.h"

namespace rv {

// Gregorian rule; valid for any int year.
constexpr bool IsLeapYear(int year) noexcept
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}
static_assert(!IsLeapYear(1900) && IsLeapYear(2000) && IsLeapYear(2004) && !IsLeapYear(2100));

// 28..31 for month 1..12, 0 for any other month.
constexpr int DaysInMonth(int year, int month) noexcept
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
static_assert(DaysInMonth(2008, 2) == 29 && DaysInMonth(2009, 2) == 28 && DaysInMonth(1, 12) == 31);

// Weekdays and their numberings: calendar/weekday.h.
bool IsSunday(TDateTime date) noexcept;

// Month 1..12 of the date; 0 for a date outside 1..9999 or NaN.
int MonthOf(TDateTime date) noexcept;

// Whole-day parts equal. Valid for |date| < 2^31.
constexpr bool SameDay(TDateTime a, TDateTime b) noexcept
{
    return WholeDays(a) == WholeDays(b);
}

// Month numbers equal; the years are not compared.
bool SameMonthNumber(TDateTime a, TDateTime b) noexcept;

// Whole days of a minus whole days of b, the time of day dropped from both first. Valid for
// |a|, |b| < 2^30.
constexpr std::int32_t DaysBetween(TDateTime a, TDateTime b) noexcept
{
    return WholeDays(a) - WholeDays(b);
}

constexpr TDateTime AddDays(double days, TDateTime date) noexcept
{
    return date + days;
}
constexpr TDateTime SubDays(double days, TDateTime date) noexcept
{
    return date - days;
}
constexpr TDateTime AddWeeks(double weeks, TDateTime date) noexcept
{
    return date + 7 * weeks;
}
constexpr TDateTime SubWeeks(double weeks, TDateTime date) noexcept
{
    return date - 7 * weeks;
}

// Whole months move the calendar month and clamp the day to the target month's length
// (31 January + 1 = 28 or 29 February); a fraction of a month counts as 30 days per month.
TDateTime AddMonths(double months, TDateTime date);
TDateTime SubMonths(double months, TDateTime date);

// Whole years move the calendar year (29 February becomes 28 February in a common year); a
// fraction of a year counts as 365.25 days per year.
TDateTime AddYears(double years, TDateTime date);
TDateTime SubYears(double years, TDateTime date);

// Day 1 and the last day of the date's month.
TDateTime StartOfMonth(TDateTime date);
TDateTime EndOfMonth(TDateTime date);

}  // namespace rv
