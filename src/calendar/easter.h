#pragma once

// Easter Sunday in the Gregorian calendar, and the golden number of a year.

#include <cstdint>

#include "calendar/tdatetime.h"

namespace rv {

// Position of the year in the 19-year lunar cycle, 1..19. Valid for year >= 0.
constexpr int GoldenNumber(int year) noexcept
{
    return year % 19 + 1;
}

// Month (3 or 4) and day of Easter Sunday. Valid for year >= 1; every intermediate stays below
// 8 x (year / 100) + 13 + 19 x 18 + 15, far inside int for years up to 9999.
constexpr CivilDate EasterDate(int year) noexcept
{
    const int g = GoldenNumber(year) - 1;
    const int c = year / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    return {year, month, day};
}
static_assert(EasterDate(2008) == CivilDate{2008, 3, 23});
static_assert(EasterDate(2038) == CivilDate{2038, 4, 25});
static_assert(EasterDate(2285) == CivilDate{2285, 3, 22});

// Day number of Easter Sunday, from a constexpr civil-to-days conversion. Valid for 1..9999.
constexpr std::int32_t EasterDayNumber(int year) noexcept
{
    const CivilDate e = EasterDate(year);
    return FromSysDays(std::chrono::sys_days{
        std::chrono::year{year} / static_cast<unsigned>(e.month) / static_cast<unsigned>(e.day)});
}
static_assert(EasterDayNumber(2008) == 39530);

// Easter Sunday at 00:00; DateEncodeError for a year outside 1..9999.
TDateTime EasterSunday(int year);

}  // namespace rv
