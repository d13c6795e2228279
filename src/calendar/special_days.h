#pragma once

// The special days of the Norwegian calendar in three numbered tables: official flag days
// (1..15), public holidays (1..13) and other marked days (1..22); number 0 means none. For
// each table: the date of entry n in a year, its label, which entry falls on a date, and the
// month's list of "DD Label." lines. And the red-day test: Sundays and public holidays.
//
// Nothing is cached: every call works from its arguments, cheaply enough for every visible
// day of every repaint. A date outside the years 1..9999 fails with DateEncodeError.

#include <string>
#include <string_view>
#include <vector>

#include "calendar/tdatetime.h"

namespace rv {

inline constexpr int kFlagDayCount = 15;
inline constexpr int kHolidayCount = 13;
inline constexpr int kMarkedDayCount = 22;

// Date of entry n in the year at 00:00, or -1.0 for a number outside the table.
TDateTime FlagDayDate(int n, int year);
TDateTime HolidayDate(int n, int year);
TDateTime MarkedDayDate(int n, int year);

// Label of entry n; empty for a number outside the table.
std::string_view FlagDayName(int n) noexcept;
std::string_view HolidayName(int n) noexcept;
std::string_view MarkedDayName(int n) noexcept;

// Number of the entry that falls on the date's day (time of day ignored), 0 if none. When two
// entries share a day, the lower number wins.
int FlagDayOf(TDateTime date);
int HolidayOf(TDateTime date);
int MarkedDayOf(TDateTime date);

bool IsFlagDay(TDateTime date);
bool IsHoliday(TDateTime date);
bool IsMarkedDay(TDateTime date);

// Lines "DD Label." for the special days of the date's month, in day order, one per day.
std::vector<std::string> FlagDaysOfMonth(TDateTime date);
std::vector<std::string> HolidaysOfMonth(TDateTime date);
std::vector<std::string> MarkedDaysOfMonth(TDateTime date);

// First and last given weekday of a month; weekday 0 = Monday ... 6 = Sunday. A weekday
// outside 0..6 gives -1.0; a month or year that cannot be encoded throws DateEncodeError.
TDateTime FirstWeekdayOfMonth(int weekday, int month, int year);
TDateTime LastWeekdayOfMonth(int weekday, int month, int year);

// The day is drawn as a red day: a Sunday or a public holiday.
bool IsRedDay(TDateTime date);
// The same for a civil date, which is encoded first (DateEncodeError when it cannot be).
bool IsRedDay(int year, int month, int day);

}  // namespace rv
