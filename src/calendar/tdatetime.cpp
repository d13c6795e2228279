/*
 * Converts between the day-count date type and civil dates through std::chrono, and reads the
 * local clock. Encoding checks the year first, and only EncodeDate throws. Decoding truncates the
 * fraction, while SplitDateTime rounds to the millisecond before it separates the day from the
 * time.
 */
#include "calendar/tdatetime.h"

#include <cmath>
#include <ctime>

namespace rv {

namespace {

// Day 2 (1900-01-01) was a Monday; 1 = Sunday.
constexpr int WeekdayOfDayNumber(std::int64_t dayNumber) noexcept
{
    // The double modulo keeps the remainder non-negative for days before 1899-12-31. Day -1 gives
    // (-2 % 7 + 7) % 7 = 5, so Friday (6), the day before Saturday 1899-12-30.
    const std::int64_t r = ((dayNumber - 1) % 7 + 7) % 7;  // 0 = Sunday
    return static_cast<int>(r) + 1;
}
static_assert(WeekdayOfDayNumber(37987) == 5);  // 2004-01-01, Thursday
static_assert(WeekdayOfDayNumber(1) == 1);      // 1899-12-31, Sunday

std::tm LocalNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the caller's tm instead of a shared static buffer.
    localtime_r(&t, &tm);
    return tm;
}

constexpr std::int64_t kMsPerDay = 86'400'000;

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& out) noexcept
{
    if (year < 1 || year > 9999)
        return false;
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // ok() rejects days past the end of the month, such as 29 February 2026.
    if (month < 1 || month > 12 || day < 1 || !ymd.ok())
        return false;
    out = FromSysDays(std::chrono::sys_days{ymd});
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result))
        throw DateEncodeError();
    return result;
}

CivilDate DecodeDate(TDateTime date) noexcept
{
    // WholeDays truncates toward zero, so -1.25 decodes as day -1.
    const std::chrono::year_month_day ymd{ToSysDays(WholeDays(date))};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

CivilDate DecodeDateInRange(TDateTime date)
{
    if (!IsDateInRange(date))
        throw DateEncodeError();
    return DecodeDate(date);
}

DateTimeParts SplitDateTime(TDateTime dateTime) noexcept
{
    // Rounded to the millisecond first, so 23:59:59.9996 is the next day's midnight.
    const auto totalMs = static_cast<std::int64_t>(std::llround(dateTime * kMsPerDay));
    // Integer division also truncates toward zero: -1.25 days is -108,000,000 ms, which gives day
    // -1 and -21,600,000 ms, and that becomes 06:00.
    const std::int64_t days = totalMs / kMsPerDay;
    std::int64_t ms = totalMs % kMsPerDay;
    // Before 1899-12-30 the whole part counts back but the fraction still counts forward.
    if (ms < 0)
        ms = -ms;
    const CivilDate civil = DecodeDate(static_cast<TDateTime>(days));
    DateTimeParts p;
    p.year = civil.year;
    p.month = civil.month;
    p.day = civil.day;
    p.hour = static_cast<int>(ms / 3'600'000);
    p.minute = static_cast<int>(ms / 60'000 % 60);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.millisecond = static_cast<int>(ms % 1000);
    return p;
}

int DayOfWeek(TDateTime date) noexcept
{
    return WeekdayOfDayNumber(WholeDays(date));
}

TDateTime Today()
{
    const std::tm tm = LocalNow();
    // tm_year counts from 1900 and tm_mon from 0.
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

TDateTime Now()
{
    const std::tm tm = LocalNow();
    // tm holds whole seconds, so this fraction never carries milliseconds.
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           (tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec) / 86400.0;
}

}  // namespace rv
