#include "calendar/oslo_time.h"

#include <chrono>
#include <cmath>

namespace rv {

namespace {

using namespace std::chrono;

// A switch day: a Sunday of a month, either the first on or after the 1st or the month's last.
struct SwitchDay {
    unsigned month;
    bool last;
};

// The summer-time law in force over a span of years.
struct SummerTimeLaw {
    int firstYear;
    int lastYear;
    SwitchDay start;
    SwitchDay end;
};

constexpr SummerTimeLaw kLaws[] = {
    {1980, 1980, {4, false}, {9, true}},  // 6 April to 28 September
    {1981, 1995, {3, true}, {9, true}},
    {1996, 9999, {3, true}, {10, true}},
};

// Every switch happens at 01:00 universal time.
constexpr double kSwitchHour = 1.0 / 24;

TDateTime SundayOf(int year, SwitchDay d) noexcept
{
    const sys_days day =
        d.last ? sys_days{year_month_weekday_last{std::chrono::year{year}, month{d.month},
                                                  weekday_last{Sunday}}}
               : sys_days{year_month_weekday{std::chrono::year{year}, month{d.month}, Sunday[1]}};
    return FromSysDays(day);
}

}  // namespace

std::optional<SummerTime> OsloSummerTime(int year) noexcept
{
    for (const SummerTimeLaw& law : kLaws)
        if (year >= law.firstYear && year <= law.lastYear)
            return SummerTime{SundayOf(year, law.start) + kSwitchHour,
                              SundayOf(year, law.end) + kSwitchHour};
    return std::nullopt;
}

int OsloUtcOffsetHours(TDateTime utc) noexcept
{
    // Fast path and guard together: NaN and everything before the first switch are CET.
    constexpr std::int32_t kFirstSwitchDay = 29317;
    static_assert(FromSysDays(sys_days{std::chrono::year{1980} / 4 / 6}) == kFirstSwitchDay);
    constexpr double kFirstSwitch = kFirstSwitchDay + kSwitchHour;
    if (!(utc >= kFirstSwitch) || utc > kLastDayNumber + 1.0)
        return 1;
    const year_month_day ymd{ToSysDays(static_cast<std::int32_t>(std::floor(utc)))};
    const std::optional<SummerTime> summer = OsloSummerTime(static_cast<int>(ymd.year()));
    return summer && utc >= summer->start && utc < summer->end ? 2 : 1;
}

TDateTime OsloLocalTime(TDateTime utc) noexcept
{
    return utc + OsloUtcOffsetHours(utc) / 24.0;
}

}  // namespace rv
