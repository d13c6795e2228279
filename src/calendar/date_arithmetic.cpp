#include "calendar/date_arithmetic.h"

#include <algorithm>
#include <cmath>

#include "calendar/weekday.h"

namespace rv {

namespace {

// Fraction of a date or an amount, with the sign of its argument (x minus x truncated).
double Frac(double x) noexcept
{
    return x - std::trunc(x);
}

// Whole part of an amount of months or years, as an integer. Beyond 120 000 (the span of
// 1..9999 in months) no result can be encoded, so larger amounts and NaN fail right here.
std::int64_t WholeAmount(double amount)
{
    if (!(std::fabs(amount) < 120000.0))
        throw DateEncodeError();
    return static_cast<std::int64_t>(amount);
}

// A computed year, or DateEncodeError when it lies outside 1..9999.
int EncodableYear(std::int64_t year)
{
    if (year < 1 || year > 9999)
        throw DateEncodeError();
    return static_cast<int>(year);
}

}  // namespace

bool IsSunday(TDateTime date) noexcept
{
    return WeekdayOf(date) == std::chrono::Sunday;
}

int MonthOf(TDateTime date) noexcept
{
    return IsDateInRange(date) ? DecodeDate(date).month : 0;
}

bool SameMonthNumber(TDateTime a, TDateTime b) noexcept
{
    return MonthOf(a) == MonthOf(b);
}

TDateTime AddMonths(double months, TDateTime date)
{
    const CivilDate civil = DecodeDateInRange(date);
    std::int64_t year = civil.year;
    std::int64_t month = WholeAmount(months) + civil.month;
    if (month >= 13) {
        year += (month - 1) / 12;
        month = month % 12 == 0 ? 12 : month % 12;
    } else if (month <= 0) {
        year += month / 12 - 1;  // C++ division truncates towards zero
        month = 12 - (-month) % 12;
    }
    const int y = EncodableYear(year);
    const int m = static_cast<int>(month);
    const int day = std::min(civil.day, DaysInMonth(y, m));
    return EncodeDate(y, m, day) + Frac(months) * 30 + Frac(date);
}

TDateTime SubMonths(double months, TDateTime date)
{
    return AddMonths(-months, date);
}

TDateTime AddYears(double years, TDateTime date)
{
    const CivilDate civil = DecodeDateInRange(date);
    const int year = EncodableYear(civil.year + WholeAmount(years));
    const int day = std::min(civil.day, DaysInMonth(year, civil.month));
    return EncodeDate(year, civil.month, day) + Frac(years) * 365.25 + Frac(date);
}

TDateTime SubYears(double years, TDateTime date)
{
    return AddYears(-years, date);
}

TDateTime StartOfMonth(TDateTime date)
{
    const CivilDate civil = DecodeDateInRange(date);
    return EncodeDate(civil.year, civil.month, 1) + Frac(date);
}

TDateTime EndOfMonth(TDateTime date)
{
    const CivilDate civil = DecodeDateInRange(date);
    return EncodeDate(civil.year, civil.month, DaysInMonth(civil.year, civil.month)) + Frac(date);
}

}  // namespace rv
