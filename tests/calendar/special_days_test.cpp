/*
 * Tests the flag-day, holiday and marked-day tables through one Kind record per table, so each
 * test runs the same checks over all three. Entries are numbered 1 to the table's count. A number
 * outside that range gives date -1 and an empty label. Where two entries share a day, the lookup
 * and the month list use the lower number. Sweeps over the years 1 to 9999 compare the lookups and
 * IsRedDay with rules recomputed here from entry dates and from Easter Sunday, and dates outside
 * the calendar must throw DateEncodeError.
 */
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/date_arithmetic.h"
#include "calendar/easter.h"
#include "calendar/special_days.h"

namespace {

using namespace rv;

TDateTime D(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// One expected row: its entry number n, the day it falls on in 2008 and its label.
struct Entry {
    int n;
    int month, day;  // in 2008
    const char* label;
};

// Binds one table's functions so that loops can treat the three tables alike; count is the number
// of entries.
struct Kind {
    const char* name;
    int count;
    // date(n, year) gives entry n's day in that year, or -1 when n is outside 1..count.
    TDateTime (*date)(int, int);
    std::string_view (*label)(int) noexcept;
    // of(day) gives the lowest entry number on that day, or 0 for none; is(day) is true exactly
    // when of is nonzero.
    int (*of)(TDateTime);
    bool (*is)(TDateTime);
    // monthList(date) takes any day of a month and gives "DD label." lines for that month's
    // entries, in day order in every case shown.
    std::vector<std::string> (*monthList)(TDateTime);
};

const Kind kFlag{"flag",    kFlagDayCount, FlagDayDate,    FlagDayName,
                 FlagDayOf, IsFlagDay,     FlagDaysOfMonth};
const Kind kHoliday{"holiday", kHolidayCount, HolidayDate,    HolidayName,
                    HolidayOf, IsHoliday,     HolidaysOfMonth};
const Kind kMarked{"marked",    kMarkedDayCount, MarkedDayDate,    MarkedDayName,
                   MarkedDayOf, IsMarkedDay,     MarkedDaysOfMonth};

// Every entry of the three tables in 2008 (Easter Sunday 23 March).
TEST(SpecialDays, TablesIn2008)
{
    // Numbers follow table order, not date order; Pinsedag, 11 May, is 49 days after Easter Sunday
    // 23 March.
    const Entry flags[] = {
        {1, 1, 1, "Nyttårsdag"},
        {2, 2, 21, "Kongens fødselsdag"},
        {3, 3, 23, "Påskedag"},
        {4, 5, 1, "Offentlig Høytidsdag"},
        {5, 5, 8, "Frigjøringsdag 1945"},
        {6, 5, 17, "Grunnlovsdag"},
        {7, 6, 7, "Unionsoppløsning 1905"},
        {8, 5, 11, "Pinsedag"},
        {9, 7, 4, "Dronningens fødselsdag"},
        {10, 7, 20, "Kronprinsens fødselsdag"},
        {11, 7, 29, "Olsok"},
        {12, 8, 19, "Kronprinsessens fødselsdag"},
        {13, 12, 25, "Juledag"},
        {14, 1, 21, "Prinsessens fødselsdag"},
        {15, 2, 6, "Samefolkets dag"},
    };
    // Kristi himmelfartsdag is Easter plus 39 days, 1 May in 2008, so it shares its day with entry
    // 7.
    const Entry holidays[] = {
        {1, 1, 1, "Nyttårsdag"},
        {2, 3, 16, "Palmesøndag"},
        {3, 3, 20, "Skjærtorsdag"},
        {4, 3, 21, "Langfredag"},
        {5, 3, 23, "Påskedag"},
        {6, 3, 24, "2. påskedag"},
        {7, 5, 1, "Offentlig Høytidsdag"},
        {8, 5, 17, "Grunnlovsdag"},
        {9, 5, 1, "Kristi himmelfartsdag"},
        {10, 5, 11, "Pinsedag"},
        {11, 5, 12, "2. pinsedag"},
        {12, 12, 25, "Juledag"},
        {13, 12, 26, "2. juledag"},
    };
    // Some rows are weekday rules: Morsdag 10 February 2008 is the second Sunday of February,
    // Farsdag 9 November the second Sunday of November, and Bots- og Bededag 26 October the last
    // Sunday of October.
    const Entry marked[] = {
        {1, 2, 14, "St. Valentins dag"},
        {2, 6, 23, "Sankthansaften"},
        {3, 6, 24, "Sankthans"},
        {4, 10, 24, "FN dagen"},
        {5, 10, 31, "Halloween"},
        {6, 11, 2, "Allehelgensdag"},
        {7, 6, 21, "Sommersolverv"},
        {8, 4, 14, "Første sommerdag"},
        {9, 3, 19, "Vårjevndøgn"},
        {10, 9, 23, "Høstjevndøgn"},
        {11, 12, 24, "Julaften"},
        {12, 12, 13, "Lucia"},
        {13, 12, 22, "Vintersolverv"},
        {14, 7, 27, "Syvsoverdagen"},
        {15, 10, 14, "Første vinternatt"},
        {16, 1, 12, "Midtvinterdag"},
        {17, 1, 13, "Tyvendedag jul (Knutsdag)"},
        {18, 4, 1, "Narredagen"},
        {19, 10, 7, "Mannsdagen"},
        {20, 10, 26, "Bots- og Bededag"},
        {21, 2, 10, "Morsdag"},
        {22, 11, 9, "Farsdag"},
    };
    const std::pair<const Kind*, std::vector<Entry>> tables[] = {
        {&kFlag, {std::begin(flags), std::end(flags)}},
        {&kHoliday, {std::begin(holidays), std::end(holidays)}},
        {&kMarked, {std::begin(marked), std::end(marked)}},
    };
    for (const auto& [kind, entries] : tables) {
        // The row count must equal count, so that every number from 1 to count is checked.
        ASSERT_EQ(static_cast<int>(entries.size()), kind->count) << kind->name;
        for (const Entry& e : entries) {
            EXPECT_EQ(kind->date(e.n, 2008), D(2008, e.month, e.day)) << kind->name << " " << e.n;
            EXPECT_EQ(kind->label(e.n), e.label) << kind->name << " " << e.n;
        }
    }
}

TEST(SpecialDays, NumbersOutsideATable)
{
    for (const Kind* kind : {&kFlag, &kHoliday, &kMarked}) {
        for (int n : {0, kind->count + 1, 255, 256, -1}) {
            // Zero, one past the end, large and negative numbers all give the -1 marker and an
            // empty label.
            EXPECT_EQ(kind->date(n, 2008), -1.0) << kind->name << " " << n;
            EXPECT_TRUE(kind->label(n).empty()) << kind->name << " " << n;
        }
    }
}

// Two entries on one day: the lower number wins, in the lookups and the month lists.
TEST(SpecialDays, SharedDaysGiveTheLowerNumber)
{
    // Fractions such as +0.75 and +0.999 are times of day and must not move the lookup to another
    // day.
    const struct {
        const Kind* kind;
        TDateTime date;
        int expected;
    } cases[] = {
        {&kHoliday, D(2008, 5, 1), 7},   // Ascension Day too
        {&kHoliday, D(2007, 5, 17), 8},  // Ascension Day too
        {&kFlag, D(1970, 5, 17), 6},     // Whit Sunday too
        {&kFlag, D(2043, 5, 17) + 0.75, 6}, {&kHoliday, D(1970, 5, 17), 8},
        {&kMarked, D(2010, 2, 14), 1},   // the second Sunday of February: Mother's Day
        {&kMarked, D(2010, 10, 31), 5},  // the last Sunday of October
        {&kMarked, D(2010, 2, 7), 0},    // first Sunday of February, not a marked day
        {&kMarked, D(2010, 11, 7), 6},   // first Sunday of November
        {&kMarked, D(2010, 11, 14), 22},    {&kHoliday, D(2008, 3, 23) + 0.999, 5},
        {&kHoliday, D(2008, 3, 25), 0},
    };
    // On 1 May 2008, entries 7 and 9 coincide, so of gives 7 and is gives true; an expected 0
    // means is must be false.
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind->of(c.date), c.expected) << c.kind->name << " " << c.date;
        EXPECT_EQ(c.kind->is(c.date), c.expected != 0) << c.kind->name << " " << c.date;
    }
    // The month list takes a day late in May and omits Ascension Day, which shares 1 May with the
    // lower-numbered entry.
    EXPECT_EQ(HolidaysOfMonth(D(2008, 5, 20)),
              (std::vector<std::string>{"01 Offentlig Høytidsdag.", "11 Pinsedag.",
                                        "12 2. pinsedag.", "17 Grunnlovsdag."}));
    EXPECT_EQ(FlagDaysOfMonth(D(1970, 5, 1)),
              (std::vector<std::string>{"01 Offentlig Høytidsdag.", "08 Frigjøringsdag 1945.",
                                        "17 Grunnlovsdag."}));
    EXPECT_EQ(FlagDaysOfMonth(D(2008, 1, 31)),
              (std::vector<std::string>{"01 Nyttårsdag.", "21 Prinsessens fødselsdag."}));
    EXPECT_EQ(MarkedDaysOfMonth(D(2010, 2, 1)),
              (std::vector<std::string>{"14 St. Valentins dag."}));
    EXPECT_TRUE(HolidaysOfMonth(D(2008, 8, 1)).empty());
}

// The lookups against their definition: compute every entry's date of the year and take the
// lowest number on the day. Every day of the years 1..9999, for all three tables.
TEST(SpecialDays, LookupsMatchTheEntryDatesEveryDay)
{
    for (int year = 1; year <= 9999; ++year) {
        for (const Kind* kind : {&kFlag, &kHoliday, &kMarked}) {
            // Filling from count down to 1 lets each lower n overwrite a higher one on the same
            // day, so each key holds the lowest entry.
            std::map<std::int32_t, int> first;
            for (int n = kind->count; n >= 1; --n)
                first[WholeDays(kind->date(n, year))] = n;
            // Every day of the year is checked, and days with no entry must give 0.
            const TDateTime start = D(year, 1, 1), end = D(year, 12, 31);
            for (TDateTime day = start; day <= end; day += 1) {
                const auto it = first.find(WholeDays(day));
                ASSERT_EQ(kind->of(day), it == first.end() ? 0 : it->second)
                    << kind->name << " " << year << " day " << day - start;
            }
        }
    }
}

// Red days by their own rule: the fixed holidays, Sundays, and Easter -3, -2, +1, +39, +50.
TEST(SpecialDays, RedDaysEveryDay)
{
    for (int year = 1; year <= 9999; ++year) {
        const TDateTime easter = EasterSunday(year);
        const TDateTime start = D(year, 1, 1), end = D(year, 12, 31);
        for (TDateTime day = start; day <= end; day += 1) {
            const CivilDate c = DecodeDate(day);
            // md packs month and day: 17 May is 517, 26 December 1226.
            const int md = c.month * 100 + c.day;
            // This is negative before Easter Sunday: Maundy Thursday gives -3 and Whit Monday +50.
            const int fromEaster = DaysBetween(day, easter);
            const bool red = md == 101 || md == 501 || md == 517 || md == 1225 || md == 1226 ||
                             IsSunday(day) || fromEaster == -3 || fromEaster == -2 ||
                             fromEaster == 1 || fromEaster == 39 || fromEaster == 50;
            ASSERT_EQ(IsRedDay(day), red) << year << "-" << c.month << "-" << c.day;
        }
    }
}

TEST(SpecialDays, RedDays)
{
    const struct {
        int y, m, d;
        bool red;
    } cases[] = {
        {2018, 3, 30, true},                          // Good Friday in March, Easter Sunday 1 April
        {2018, 3, 29, true},                          // Maundy Thursday
        {2018, 4, 2, true},                           // Easter Monday
        {2018, 4, 7, false},                          // an ordinary Saturday
        {2018, 4, 8, true},                           // an ordinary Sunday
        {2008, 12, 26, true}, {2008, 12, 24, false},  // Christmas Eve is a marked day, not red
        {2008, 5, 1, true},
    };
    for (const auto& c : cases) {
        // The TDateTime overload, at noon, and the year/month/day overload must give the same
        // answer.
        EXPECT_EQ(IsRedDay(D(c.y, c.m, c.d) + 0.5), c.red) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(IsRedDay(c.y, c.m, c.d), c.red) << c.y << "-" << c.m << "-" << c.d;
    }
    // 29 February 2009, year 10000 and one past kLastDayNumber have no day, so each call throws
    // instead of answering false.
    EXPECT_THROW(IsRedDay(2009, 2, 29), DateEncodeError);
    EXPECT_THROW(IsRedDay(10000, 1, 1), DateEncodeError);
    EXPECT_THROW(IsRedDay(kLastDayNumber + 1), DateEncodeError);
    EXPECT_THROW(FlagDayOf(kFirstDayNumber - 1), DateEncodeError);
    EXPECT_THROW(FlagDayDate(1, 0), DateEncodeError);
    EXPECT_THROW(MarkedDaysOfMonth(1e12), DateEncodeError);
}

// The first and last given weekday of every month of 2000..2030, checked day by day.
TEST(SpecialDays, WeekdaysOfMonth)
{
    for (int year = 2000; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int w = 0; w <= 6; ++w) {
                // w counts Monday 0 to Sunday 6, and DayOfWeek counts Sunday 1 to Saturday 7, so
                // w=0 maps to 2 and w=6 to 1.
                const int dow = w == 6 ? 1 : w + 2;
                const TDateTime first = FirstWeekdayOfMonth(w, month, year);
                const TDateTime last = LastWeekdayOfMonth(w, month, year);
                ASSERT_EQ(DayOfWeek(first), dow);
                ASSERT_EQ(DayOfWeek(last), dow);
                ASSERT_EQ(MonthOf(first), month);
                ASSERT_EQ(MonthOf(last), month);
                // A week earlier or later must fall in another month, which proves these are the
                // first and last such weekday.
                ASSERT_NE(MonthOf(first - 7), month);
                ASSERT_NE(MonthOf(last + 7), month);
            }
        }
    }
    EXPECT_EQ(FirstWeekdayOfMonth(6, 11, 2008), D(2008, 11, 2));
    EXPECT_EQ(LastWeekdayOfMonth(6, 10, 2008), D(2008, 10, 26));
    // A weekday outside 0..6 gives -1 without throwing, while month 13 or year 10000 throws.
    EXPECT_EQ(FirstWeekdayOfMonth(7, 11, 2008), -1.0);
    EXPECT_EQ(LastWeekdayOfMonth(-1, 11, 2008), -1.0);
    EXPECT_THROW(FirstWeekdayOfMonth(0, 13, 2008), DateEncodeError);
    EXPECT_THROW(LastWeekdayOfMonth(0, 12, 10000), DateEncodeError);
}

}  // namespace
