/*
 * Tests the day-number date type, a double whose whole part counts days from 30 Dec 1899 and whose
 * fraction is the time of day. It covers encoding and decoding over years 1 to 9999, weekday and
 * month queries, and adding days, weeks, months and years. Results that leave the year range or
 * have no civil date throw DateEncodeError. Month and year arithmetic keep the time of day.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "calendar/date_arithmetic.h"

namespace {

using namespace rv;

// 870 minutes of a 1440-minute day, added to a day number to carry a time of day through the
// operations.
constexpr double kHalfPast2 = (14 * 60 + 30) / 1440.0;  // 14:30

TDateTime D(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// Encoding through std::chrono agrees with the host's day numbers and round-trips every day of
// the encodable range.
TEST(DateEncoding, RoundTripsEveryDay)
{
    // Day 0 is 30 Dec 1899, so 1 Jan 2004 is 37987.
    EXPECT_EQ(D(1899, 12, 30), 0);
    EXPECT_EQ(D(2004, 1, 1), 37987);
    EXPECT_EQ(D(1, 1, 1), kFirstDayNumber);
    EXPECT_EQ(D(9999, 12, 31), kLastDayNumber);
    CivilDate expected{1, 1, 1};
    // Each day number is decoded, compared with a date stepped by hand through DaysInMonth, and
    // re-encoded; ASSERT ends the walk at the first mismatch instead of reporting millions of
    // failures.
    for (std::int32_t n = kFirstDayNumber; n <= kLastDayNumber; ++n) {
        const CivilDate c = DecodeDate(n);
        ASSERT_EQ(c, expected) << n;
        ASSERT_EQ(EncodeDate(c.year, c.month, c.day), n);
        if (++expected.day > DaysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST(DateEncoding, FailsOutsideYearsOneTo9999)
{
    const struct {
        int y, m, d;
    } bad[] = {{0, 12, 31},   {10000, 1, 1}, {2008, 0, 1}, {2008, 13, 1},
               {2009, 2, 29}, {2008, 4, 31}, {2008, 1, 0}, {-1, 1, 1}};
    // Every bad date must throw with this one message; a date that encodes is reported as a
    // failure.
    for (const auto& b : bad) {
        try {
            EncodeDate(b.y, b.m, b.d);
            ADD_FAILURE() << b.y << "-" << b.m << "-" << b.d << " encoded";
        } catch (const DateEncodeError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
}

TEST(DateArithmetic, WeekdayAndMonthTests)
{
    // DayOfWeek counts Sunday as 1; the time of day is ignored, so 0.99 of a Sunday is still
    // Sunday.
    EXPECT_EQ(DayOfWeek(D(2008, 3, 23)), 1);
    EXPECT_TRUE(IsSunday(D(2008, 3, 23) + 0.99));
    EXPECT_FALSE(IsSunday(D(2008, 3, 24)));
    EXPECT_EQ(MonthOf(D(2008, 12, 31) + kHalfPast2), 12);
    // MonthOf returns 0 for NaN and for a day past the last, rather than throwing.
    EXPECT_EQ(MonthOf(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(MonthOf(kLastDayNumber + 1), 0);
    // Only the month number is compared, not the year.
    EXPECT_TRUE(SameMonthNumber(D(2008, 3, 10), D(2009, 3, 2)));
    EXPECT_FALSE(SameMonthNumber(D(2008, 3, 31), D(2008, 4, 1)));
    EXPECT_TRUE(SameDay(D(2008, 3, 10), D(2008, 3, 10) + 0.999));
    EXPECT_FALSE(SameDay(D(2008, 3, 10) + 0.999, D(2008, 3, 11)));
    // The second date's calendar day is subtracted from the first's, ignoring the time: 0.1 of 1
    // Jan minus 0.9 of 31 Dec is still 1 day.
    EXPECT_EQ(DaysBetween(D(2003, 12, 31), D(2004, 1, 1)), -1);
    EXPECT_EQ(DaysBetween(D(2004, 1, 1) + 0.1, D(2003, 12, 31) + 0.9), 1);
    EXPECT_EQ(DaysBetween(D(9999, 12, 31), D(1, 1, 1)), kLastDayNumber - kFirstDayNumber);
}

TEST(DateArithmetic, DaysAndWeeksAreArithmetic)
{
    const TDateTime t = D(2008, 2, 28) + kHalfPast2;
    EXPECT_DOUBLE_EQ(AddDays(1.5, t), t + 1.5);
    EXPECT_DOUBLE_EQ(SubDays(1.5, t), t - 1.5);
    // The amount comes first and the date second: two weeks from 28 Feb 2008 pass the leap day and
    // reach 13 Mar.
    EXPECT_DOUBLE_EQ(AddWeeks(2, t), D(2008, 3, 13) + kHalfPast2);
    EXPECT_DOUBLE_EQ(SubWeeks(0.5, t), t - 3.5);
}

struct MonthCase {
    double amount;
    TDateTime date;
    TDateTime expected;
};

TEST(DateArithmetic, AddMonths)
{
    // A day past the end of the target month is clamped to its last day. Each half month moves 15
    // days from the whole-month result: 1.5 months from 31 Jan 2008 gives 29 Feb, then 15 days to
    // 15 Mar.
    const MonthCase cases[] = {
        {1, D(2008, 1, 31), D(2008, 2, 29)},
        {1, D(2009, 1, 31), D(2009, 2, 28)},
        {-1, D(2008, 3, 31), D(2008, 2, 29)},
        {-1, D(2009, 3, 31), D(2009, 2, 28)},
        {-1, D(2008, 1, 15), D(2007, 12, 15)},
        {-13, D(2008, 1, 15), D(2006, 12, 15)},
        {-12, D(2008, 1, 15), D(2007, 1, 15)},
        {-11, D(2008, 1, 15), D(2007, 2, 15)},
        {11, D(2008, 1, 15), D(2008, 12, 15)},
        {12, D(2008, 1, 15), D(2009, 1, 15)},
        {23, D(2008, 1, 15), D(2009, 12, 15)},
        {25, D(2008, 1, 15), D(2010, 2, 15)},
        {2, D(2008, 12, 31), D(2009, 2, 28)},
        {1, D(2008, 5, 31), D(2008, 6, 30)},
        {0, D(2008, 5, 31), D(2008, 5, 31)},
        {0.5, D(2008, 3, 1), D(2008, 3, 16)},
        {1.5, D(2008, 1, 31), D(2008, 3, 15)},
        {-0.5, D(2008, 3, 16), D(2008, 3, 1)},
        {-1.5, D(2008, 3, 31), D(2008, 2, 14)},
        {1, D(2008, 1, 31) + kHalfPast2, D(2008, 2, 29) + kHalfPast2},
    };
    for (const MonthCase& c : cases) {
        EXPECT_DOUBLE_EQ(AddMonths(c.amount, c.date), c.expected) << c.amount << " " << c.date;
        // SubMonths with the negated amount must match every AddMonths result.
        EXPECT_DOUBLE_EQ(SubMonths(-c.amount, c.date), c.expected) << c.amount << " " << c.date;
    }
}

TEST(DateArithmetic, AddYears)
{
    // A year's fraction is taken as part of 365.25 days (0.5 gives 182.625, 0.25 gives 91.3125).
    // 29 Feb lands on 28 Feb in a non-leap year, including 1900.
    const MonthCase cases[] = {
        {1, D(2008, 2, 29), D(2009, 2, 28)},
        {4, D(2008, 2, 29), D(2012, 2, 29)},
        {-100, D(2000, 2, 29), D(1900, 2, 28)},
        {-1, D(2008, 3, 1) + kHalfPast2, D(2007, 3, 1) + kHalfPast2},
        {0.5, D(2008, 1, 1), D(2008, 1, 1) + 182.625},
        {1.25, D(2008, 1, 1), D(2009, 1, 1) + 91.3125},
    };
    for (const MonthCase& c : cases) {
        EXPECT_DOUBLE_EQ(AddYears(c.amount, c.date), c.expected) << c.amount << " " << c.date;
        EXPECT_DOUBLE_EQ(SubYears(-c.amount, c.date), c.expected) << c.amount << " " << c.date;
    }
}

TEST(DateArithmetic, MonthBoundsKeepTheTimeOfDay)
{
    EXPECT_DOUBLE_EQ(EndOfMonth(D(2008, 2, 10) + kHalfPast2), D(2008, 2, 29) + kHalfPast2);
    // 2100 is not a leap year, so February ends on the 28th.
    EXPECT_DOUBLE_EQ(EndOfMonth(D(2100, 2, 1)), D(2100, 2, 28));
    EXPECT_DOUBLE_EQ(EndOfMonth(D(9999, 12, 1)), D(9999, 12, 31));
    EXPECT_DOUBLE_EQ(StartOfMonth(D(2008, 2, 29) + kHalfPast2), D(2008, 2, 1) + kHalfPast2);
    EXPECT_DOUBLE_EQ(StartOfMonth(D(1, 1, 31)), D(1, 1, 1));
}

// Results that leave the years 1..9999, and dates that have no civil date, fail as the date
// encoding does; nothing wraps around or reads garbage.
TEST(DateArithmetic, ResultsOutsideTheYearRangeFail)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(AddMonths(1, D(9999, 12, 1)), DateEncodeError);
    EXPECT_THROW(AddMonths(-1, D(1, 1, 31)), DateEncodeError);
    EXPECT_THROW(AddMonths(1e300, D(2008, 1, 1)), DateEncodeError);
    EXPECT_THROW(AddMonths(nan, D(2008, 1, 1)), DateEncodeError);
    EXPECT_THROW(AddMonths(1, nan), DateEncodeError);
    EXPECT_THROW(AddYears(1, D(9999, 1, 1)), DateEncodeError);
    // Subtracting 2008 years from 2008 reaches year 0, which is outside the range.
    EXPECT_THROW(SubYears(2008, D(2008, 1, 1)), DateEncodeError);
    EXPECT_THROW(AddYears(-1e18, D(2008, 1, 1)), DateEncodeError);
    EXPECT_THROW(StartOfMonth(kLastDayNumber + 1), DateEncodeError);
    EXPECT_THROW(EndOfMonth(kFirstDayNumber - 1), DateEncodeError);
    EXPECT_THROW(EndOfMonth(1e300), DateEncodeError);
    // One month from 30 Nov 9999 stays inside the range and so succeeds.
    EXPECT_DOUBLE_EQ(AddMonths(1, D(9999, 11, 30)), D(9999, 12, 30));
}

TEST(DateArithmetic, MonthNames)
{
    // The names are indexed from 0 for January.
    EXPECT_EQ(MonthNames[0], "Januar");
    EXPECT_EQ(MonthNames[2], "Mars");
    EXPECT_EQ(MonthNames[11], "Desember");
}

}  // namespace
