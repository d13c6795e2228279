#pragma once

// The host's date type: a day count from 1899-12-30 whose fraction is the time of day.
// Conversions go through std::chrono's civil calendar; nothing here counts days by hand.

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace rv {

using TDateTime = double;

// Day number of 1970-01-01, the std::chrono epoch (1899-12-30 is day 0).
inline constexpr int kUnixEpochDay = 25569;
static_assert(std::chrono::sys_days{std::chrono::year{1899} / 12 / 30}.time_since_epoch().count() ==
              -kUnixEpochDay);

// Thrown when a year, month and day cannot be encoded: year outside 1..9999 or no such day.
class DateEncodeError : public std::runtime_error {
public:
    DateEncodeError() : std::runtime_error("Invalid argument to date encode") {}
};

struct CivilDate {
    int year = 0;   // 1..9999 for an encodable date
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Day numbers of 0001-01-01 and 9999-12-31, the first and last encodable days.
inline constexpr std::int32_t kFirstDayNumber = -693593;
inline constexpr std::int32_t kLastDayNumber = 2958465;
static_assert(std::chrono::sys_days{std::chrono::year{1} / 1 / 1}.time_since_epoch().count() ==
              kFirstDayNumber - kUnixEpochDay);
static_assert(std::chrono::sys_days{std::chrono::year{9999} / 12 / 31}.time_since_epoch().count() ==
              kLastDayNumber - kUnixEpochDay);

// Whole days of a date: the fraction (time of day) dropped, truncating towards zero as the
// host does. Valid for |date| < 2^31.
constexpr std::int32_t WholeDays(TDateTime date) noexcept
{
    return static_cast<std::int32_t>(date);
}

// Day number of a civil date, or DateEncodeError when the date is not valid or its year lies
// outside 1..9999.
TDateTime EncodeDate(int year, int month, int day);

// Encodes without throwing; false when the date cannot be encoded.
bool TryEncodeDate(int year, int month, int day, TDateTime& out) noexcept;

// Civil date of the whole-day part of a date.
CivilDate DecodeDate(TDateTime date) noexcept;

// True when the whole-day part of the date lies in 0001-01-01..9999-12-31; false for NaN.
constexpr bool IsDateInRange(TDateTime date) noexcept
{
    return date > kFirstDayNumber - 1.0 && date < kLastDayNumber + 1.0;
}

// DecodeDate for an operation that encodes its result again: a date outside 1..9999 (or NaN)
// has no civil date, so it fails like the encoding would, with DateEncodeError.
CivilDate DecodeDateInRange(TDateTime date);

// std::chrono view of a whole day number and back.
constexpr std::chrono::sys_days ToSysDays(std::int32_t dayNumber) noexcept
{
    return std::chrono::sys_days{std::chrono::days{dayNumber - kUnixEpochDay}};
}
constexpr std::int32_t FromSysDays(std::chrono::sys_days d) noexcept
{
    return static_cast<std::int32_t>(d.time_since_epoch().count()) + kUnixEpochDay;
}

// A date and time in its parts, the time rounded to the millisecond.
struct DateTimeParts {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
DateTimeParts SplitDateTime(TDateTime dateTime) noexcept;

// 1 = Sunday ... 7 = Saturday, the weekday numbering of the whole system.
int DayOfWeek(TDateTime date) noexcept;

// Today at 00:00, local time.
TDateTime Today();

// Now, local time, with the time of day as the fraction.
TDateTime Now();

}  // namespace rv
