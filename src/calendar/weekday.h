#pragma once

// Weekdays. Inside the code a weekday is a std::chrono::weekday, and steps between weekdays are
// its modular arithmetic. Three numberings are published, seen by callers and stored files;
// each converts here by one named function and nowhere else:
//
//   DayOfWeek   1 = Sunday ... 7 = Saturday   the host's numbering (DayOfWeek of a date)
//   SundayZero  0 = Sunday ... 6 = Saturday   the month grid's StartOfWeek, the day-name tables
//   MondayZero  0 = Monday ... 6 = Sunday     the year planner's TypDOW, FirstWeekdayOfMonth

#include <chrono>

#include "calendar/tdatetime.h"

namespace rv {

using Weekday = std::chrono::weekday;

constexpr Weekday WeekdayFromDayOfWeek(int dayOfWeek) noexcept
{
    return Weekday(static_cast<unsigned>(dayOfWeek - 1));
}
constexpr int DayOfWeekNumber(Weekday weekday) noexcept
{
    return static_cast<int>(weekday.c_encoding()) + 1;
}

constexpr Weekday WeekdayFromSundayZero(int number) noexcept
{
    return Weekday(static_cast<unsigned>(number));
}
constexpr int SundayZeroNumber(Weekday weekday) noexcept
{
    return static_cast<int>(weekday.c_encoding());
}

constexpr Weekday WeekdayFromMondayZero(int number) noexcept
{
    // std::chrono::weekday(7) is Sunday.
    return Weekday(static_cast<unsigned>(number + 1));
}
constexpr int MondayZeroNumber(Weekday weekday) noexcept
{
    return static_cast<int>(weekday.iso_encoding()) - 1;
}

static_assert(WeekdayFromDayOfWeek(1) == std::chrono::Sunday &&
              WeekdayFromDayOfWeek(7) == std::chrono::Saturday);
static_assert(DayOfWeekNumber(std::chrono::Sunday) == 1 &&
              DayOfWeekNumber(std::chrono::Saturday) == 7);
static_assert(WeekdayFromSundayZero(0) == std::chrono::Sunday &&
              WeekdayFromSundayZero(1) == std::chrono::Monday);
static_assert(SundayZeroNumber(std::chrono::Saturday) == 6);
static_assert(WeekdayFromMondayZero(0) == std::chrono::Monday &&
              WeekdayFromMondayZero(6) == std::chrono::Sunday);
static_assert(MondayZeroNumber(std::chrono::Monday) == 0 &&
              MondayZeroNumber(std::chrono::Sunday) == 6);

// Days forward from one weekday to the next `to`, 0..6.
constexpr int DaysFromTo(Weekday from, Weekday to) noexcept
{
    return static_cast<int>((to - from).count());
}
static_assert(DaysFromTo(std::chrono::Monday, std::chrono::Sunday) == 6 &&
              DaysFromTo(std::chrono::Sunday, std::chrono::Monday) == 1 &&
              DaysFromTo(std::chrono::Friday, std::chrono::Friday) == 0);

// The weekday `days` after (before, for a negative count) the given one.
constexpr Weekday WeekdayAfter(Weekday weekday, int days) noexcept
{
    return weekday + std::chrono::days(days);
}

// The weekday of a date.
inline Weekday WeekdayOf(TDateTime date) noexcept
{
    return WeekdayFromDayOfWeek(DayOfWeek(date));
}

}  // namespace rv
