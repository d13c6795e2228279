/*
 * Finds Norwegian flag days, public holidays and marked days from three compile-time rule tables.
 * Each rule ties a label to a fixed day, to an offset from Easter Sunday, or to a first or last
 * Sunday of a month. A lookup decodes a date once into DayFacts, then scans a table in order and
 * returns the 1-based position of the first matching rule. A date in a given year is built from
 * the rule the other way round. Static asserts check every table at compile time, and that check
 * is what lets a lookup outside March to June skip the Easter computation.
 */
#include "calendar/special_days.h"

#include <array>
#include <cstdint>
#include <span>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "calendar/easter.h"

namespace rv {

namespace {

enum class Anchor : std::uint8_t {
    kFixed,        // day `value` of `month`
    kEaster,       // `value` days after Easter Sunday (negative: before)
    kFirstSunday,  // the first Sunday of `month`, plus `value` days (0, 7, 14 or 21)
    kLastSunday,   // the last Sunday of `month`
};

// The meaning of value depends on anchor: a day of the month, an Easter offset, or days added to
// the first Sunday. An int8 holds all of them because the checks below keep them within -21..66.
struct DayRule {
    Anchor anchor;
    std::int8_t month;
    std::int8_t value;
    DayLabel label;
};

// Takes the day before the month, as dates are written, but stores the month first.
constexpr DayRule Fixed(int day, int month, DayLabel label)
{
    return {Anchor::kFixed, static_cast<std::int8_t>(month), static_cast<std::int8_t>(day), label};
}
constexpr DayRule Easter(int offset, DayLabel label)
{
    return {Anchor::kEaster, 0, static_cast<std::int8_t>(offset), label};
}
constexpr DayRule FirstSunday(int month, int plusDays, DayLabel label)
{
    return {Anchor::kFirstSunday, static_cast<std::int8_t>(month),
            static_cast<std::int8_t>(plusDays), label};
}
constexpr DayRule LastSunday(int month, DayLabel label)
{
    return {Anchor::kLastSunday, static_cast<std::int8_t>(month), 0, label};
}

using L = DayLabel;

// Entry numbers are table positions plus one. A missing initializer would leave a zeroed rule with
// anchor kFixed and month 0, which RulesAreMatchable rejects at compile time.
constexpr std::array<DayRule, kFlagDayCount> kFlagDays = {{
    Fixed(1, 1, L::kNewYearsDay),
    Fixed(21, 2, L::kKingsBirthday),
    Easter(0, L::kEasterSunday),
    Fixed(1, 5, L::kMayDay),
    Fixed(8, 5, L::kLiberationDay),
    Fixed(17, 5, L::kConstitutionDay),
    Fixed(7, 6, L::kUnionDissolutionDay),
    Easter(49, L::kWhitSunday),
    Fixed(4, 7, L::kQueensBirthday),
    Fixed(20, 7, L::kCrownPrinceBirthday),
    Fixed(29, 7, L::kStOlavsDay),
    Fixed(19, 8, L::kCrownPrincessBirthday),
    Fixed(25, 12, L::kChristmasDay),
    Fixed(21, 1, L::kPrincessBirthday),
    Fixed(6, 2, L::kSamiNationalDay),
}};

// IsRedDay uses this table together with Sundays.
constexpr std::array<DayRule, kHolidayCount> kHolidays = {{
    Fixed(1, 1, L::kNewYearsDay),
    Easter(-7, L::kPalmSunday),
    Easter(-3, L::kMaundyThursday),
    Easter(-2, L::kGoodFriday),
    Easter(0, L::kEasterSunday),
    Easter(1, L::kEasterMonday),
    Fixed(1, 5, L::kMayDay),
    Fixed(17, 5, L::kConstitutionDay),
    Easter(39, L::kAscensionDay),
    Easter(49, L::kWhitSunday),
    Easter(50, L::kWhitMonday),
    Fixed(25, 12, L::kChristmasDay),
    Fixed(26, 12, L::kBoxingDay),
}};

// Entries can share a day. When the last Sunday of October is the 31st, Halloween (entry 5) is
// returned ahead of the day of prayer (entry 20).
constexpr std::array<DayRule, kMarkedDayCount> kMarkedDays = {{
    Fixed(14, 2, L::kValentinesDay),
    Fixed(23, 6, L::kMidsummerEve),
    Fixed(24, 6, L::kMidsummerDay),
    Fixed(24, 10, L::kUnitedNationsDay),
    Fixed(31, 10, L::kHalloween),
    FirstSunday(11, 0, L::kAllSaintsDay),
    Fixed(21, 6, L::kSummerSolstice),
    Fixed(14, 4, L::kFirstDayOfSummer),
    Fixed(19, 3, L::kSpringEquinox),
    Fixed(23, 9, L::kAutumnEquinox),
    Fixed(24, 12, L::kChristmasEve),
    Fixed(13, 12, L::kStLucysDay),
    Fixed(22, 12, L::kWinterSolstice),
    Fixed(27, 7, L::kSevenSleepersDay),
    Fixed(14, 10, L::kFirstWinterNight),
    Fixed(12, 1, L::kMidwinterDay),
    Fixed(13, 1, L::kTwentiethDayOfChristmas),
    Fixed(1, 4, L::kAprilFoolsDay),
    Fixed(7, 10, L::kMensDay),
    LastSunday(10, L::kDayOfPrayer),
    FirstSunday(2, 7, L::kMothersDay),
    FirstSunday(11, 7, L::kFathersDay),
}};

using Table = std::span<const DayRule>;

// Easter Sunday lies between 22 March and 25 April, so an Easter rule with an offset in
// -21..66 always falls in March to June, and a lookup outside those months may skip Easter.
// A Sunday rule's offset stays inside the month.
constexpr bool RulesAreMatchable(Table table)
{
    for (const DayRule& r : table) {
        switch (r.anchor) {
        case Anchor::kFixed:
            // Days are checked against 2000, a leap year, so a 29 February rule would pass.
            if (r.month < 1 || r.month > 12 || r.value < 1 || r.value > DaysInMonth(2000, r.month))
                return false;
            break;
        case Anchor::kEaster:
            // The bounds follow from Easter's range: 22 March minus 21 days is 1 March, and 25
            // April plus 66 days is 30 June.
            if (r.value < -21 || r.value > 66)
                return false;
            break;
        case Anchor::kFirstSunday:
            // The first Sunday falls on day 1..7, so adding at most 21 lands on day 28 at the
            // latest, inside any month.
            if (r.month < 1 || r.month > 12 || r.value < 0 || r.value > 21 || r.value % 7 != 0)
                return false;
            break;
        case Anchor::kLastSunday:
            if (r.month < 1 || r.month > 12 || r.value != 0)
                return false;
            break;
        }
    }
    return true;
}
static_assert(RulesAreMatchable(kFlagDays));
static_assert(RulesAreMatchable(kHolidays));
static_assert(RulesAreMatchable(kMarkedDays));

constexpr bool IsEasterMonth(int month) noexcept
{
    return month >= 3 && month <= 6;
}

// What the rules ask of a date, worked out once per lookup.
struct DayFacts {
    std::int32_t dayNumber;
    int month;
    int day;
    int weekday;  // 1 = Sunday ... 7 = Saturday
    int monthLength;
    std::int32_t easter;  // Easter Sunday's day number; far away outside March..June
};

// Throws DateEncodeError through DecodeDateInRange for a date outside 1..9999. Outside March to
// June, easter is set 1000 days before the date, so dayNumber - easter is 1000, beyond every
// allowed Easter offset.
DayFacts FactsOf(TDateTime date)
{
    const CivilDate civil = DecodeDateInRange(date);
    const std::int32_t dayNumber = WholeDays(date);
    return {dayNumber,
            civil.month,
            civil.day,
            DayOfWeek(date),
            DaysInMonth(civil.year, civil.month),
            IsEasterMonth(civil.month) ? EasterDayNumber(civil.year) : dayNumber - 1000};
}

constexpr bool Matches(const DayRule& r, const DayFacts& f) noexcept
{
    switch (r.anchor) {
    case Anchor::kFixed: return f.month == r.month && f.day == r.value;
    // For example, Ascension Day matches when the date lies 39 days after that year's Easter
    // Sunday.
    case Anchor::kEaster: return f.dayNumber - f.easter == r.value;
    case Anchor::kFirstSunday:
        // (day - 1) / 7 is the week of the month counted from 0: days 1..7 give 0. So
        // FirstSunday(2, 7) for Mother's Day matches a Sunday on 8..14 February.
        return f.weekday == 1 && f.month == r.month && (f.day - 1) / 7 == r.value / 7;
    case Anchor::kLastSunday:
        // A Sunday within the month's last seven days: in October, day 25 gives 32, which is above
        // 31.
        return f.weekday == 1 && f.month == r.month && f.day + 7 > f.monthLength;
    }
    return false;
}

int EntryOf(Table table, const DayFacts& facts) noexcept
{
    // The first match wins, so table order decides between entries on the same day.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (Matches(table[i], facts))
            return static_cast<int>(i) + 1;
    return 0;
}

bool InTable(Table table, int n) noexcept
{
    return n >= 1 && static_cast<std::size_t>(n) <= table.size();
}

TDateTime EntryDate(Table table, int n, int year)
{
    if (!InTable(table, n))
        return -1.0;
    const DayRule& r = table[static_cast<std::size_t>(n - 1)];
    switch (r.anchor) {
    // EncodeDate throws DateEncodeError for a year outside 1..9999.
    case Anchor::kFixed: return EncodeDate(year, r.month, r.value);
    case Anchor::kEaster: return EasterSunday(year) + r.value;
    // Weekday 6 is Sunday in the Monday-zero numbering of FirstWeekdayOfMonth and
    // LastWeekdayOfMonth.
    case Anchor::kFirstSunday: return FirstWeekdayOfMonth(6, r.month, year) + r.value;
    case Anchor::kLastSunday: return LastWeekdayOfMonth(6, r.month, year);
    }
    return -1.0;
}

std::string_view EntryName(Table table, int n) noexcept
{
    return InTable(table, n) ? DayLabelText(table[static_cast<std::size_t>(n - 1)].label)
                             : std::string_view{};
}

// Day numbers differ from line to line, so no two lines can be equal.
std::vector<std::string> MonthLines(Table table, TDateTime date)
{
    const CivilDate civil = DecodeDateInRange(date);
    const TDateTime first = EncodeDate(civil.year, civil.month, 1);
    const int length = DaysInMonth(civil.year, civil.month);
    std::vector<std::string> lines;
    for (int d = 1; d <= length; ++d) {
        // Each day of the month is decoded and matched on its own, so a day with several entries
        // yields only its lowest-numbered one.
        const int n = EntryOf(table, FactsOf(first + d - 1));
        if (n != 0)
            lines.push_back(SpecialDayLine(d, EntryName(table, n)));
    }
    return lines;
}

}  // namespace

TDateTime FlagDayDate(int n, int year)
{
    return EntryDate(kFlagDays, n, year);
}
TDateTime HolidayDate(int n, int year)
{
    return EntryDate(kHolidays, n, year);
}
TDateTime MarkedDayDate(int n, int year)
{
    return EntryDate(kMarkedDays, n, year);
}

std::string_view FlagDayName(int n) noexcept
{
    return EntryName(kFlagDays, n);
}
std::string_view HolidayName(int n) noexcept
{
    return EntryName(kHolidays, n);
}
std::string_view MarkedDayName(int n) noexcept
{
    return EntryName(kMarkedDays, n);
}

// These lookups throw DateEncodeError for a date outside 1..9999, raised while FactsOf decodes the
// date.
int FlagDayOf(TDateTime date)
{
    return EntryOf(kFlagDays, FactsOf(date));
}
int HolidayOf(TDateTime date)
{
    return EntryOf(kHolidays, FactsOf(date));
}
int MarkedDayOf(TDateTime date)
{
    return EntryOf(kMarkedDays, FactsOf(date));
}

bool IsFlagDay(TDateTime date)
{
    return FlagDayOf(date) != 0;
}
bool IsHoliday(TDateTime date)
{
    return HolidayOf(date) != 0;
}
bool IsMarkedDay(TDateTime date)
{
    return MarkedDayOf(date) != 0;
}

std::vector<std::string> FlagDaysOfMonth(TDateTime date)
{
    return MonthLines(kFlagDays, date);
}
std::vector<std::string> HolidaysOfMonth(TDateTime date)
{
    return MonthLines(kHolidays, date);
}
std::vector<std::string> MarkedDaysOfMonth(TDateTime date)
{
    return MonthLines(kMarkedDays, date);
}

TDateTime FirstWeekdayOfMonth(int weekday, int month, int year)
{
    if (weekday < 0 || weekday > 6)
        return -1.0;
    const TDateTime first = EncodeDate(year, month, 1);
    // DaysFromTo gives the gap between the weekday of the 1st and the wanted weekday, after the
    // wanted one is converted from the Monday-zero numbering.
    return first + DaysFromTo(WeekdayOf(first), WeekdayFromMondayZero(weekday));
}

TDateTime LastWeekdayOfMonth(int weekday, int month, int year)
{
    if (weekday < 0 || weekday > 6)
        return -1.0;
    const TDateTime first = EncodeDate(year, month, 1);
    const TDateTime last = first + DaysInMonth(year, month) - 1;
    // Mirrors the first-weekday search, stepping back from the month's last day instead.
    return last - DaysFromTo(WeekdayFromMondayZero(weekday), WeekdayOf(last));
}

bool IsRedDay(TDateTime date)
{
    // One decode serves both tests; weekday 1 is Sunday.
    const DayFacts facts = FactsOf(date);
    return facts.weekday == 1 || EntryOf(kHolidays, facts) != 0;
}

bool IsRedDay(int year, int month, int day)
{
    // EncodeDate throws DateEncodeError for a date that does not exist.
    return IsRedDay(EncodeDate(year, month, day));
}

}  // namespace rv
