#include <limits>

#include <gtest/gtest.h>

#include "calendar/oslo_time.h"

namespace {

using namespace rv;

// An instant at a given UTC hour and minute.
TDateTime Utc(int year, int month, int day, int hour, int minute)
{
    return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

TEST(OsloTime, OffsetAroundEachLawsSwitches)
{
    const struct {
        TDateTime utc;
        int hours;
    } cases[] = {
        // No summer time kept before 1980, not even in summer.
        {Utc(1979, 7, 1, 12, 0), 1},
        {Utc(1965, 7, 1, 12, 0), 1},
        {Utc(1, 7, 1, 12, 0), 1},
        // 1980: first Sunday of April to the last Sunday of September.
        {Utc(1980, 4, 6, 0, 59), 1},
        {Utc(1980, 4, 6, 1, 0), 2},
        {Utc(1980, 9, 28, 0, 59), 2},
        {Utc(1980, 9, 28, 1, 0), 1},
        // 1981-1995: last Sunday of March to the last Sunday of September.
        {Utc(1981, 3, 29, 0, 59), 1},
        {Utc(1981, 3, 29, 1, 0), 2},
        {Utc(1995, 9, 24, 0, 59), 2},
        {Utc(1995, 9, 24, 1, 0), 1},
        {Utc(1995, 10, 15, 12, 0), 1},
        // From 1996: last Sunday of March to the last Sunday of October.
        {Utc(1996, 10, 27, 0, 59), 2},
        {Utc(1996, 10, 27, 1, 0), 1},
        {Utc(2026, 3, 29, 0, 59), 1},
        {Utc(2026, 3, 29, 1, 0), 2},
        {Utc(2026, 10, 25, 0, 59), 2},
        {Utc(2026, 10, 25, 1, 0), 1},
        {Utc(9999, 7, 1, 12, 0), 2},
        {Utc(9999, 12, 31, 23, 0), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OsloUtcOffsetHours(c.utc), c.hours) << c.utc;
}

TEST(OsloTime, LocalTimeAndTheYearsWithoutSummerTime)
{
    // 23:11 UTC on 25 November 2000 is 00:11 on the 26th in Norway.
    EXPECT_NEAR(OsloLocalTime(Utc(2000, 11, 25, 23, 11)), Utc(2000, 11, 26, 0, 11), 1e-9);
    EXPECT_NEAR(OsloLocalTime(Utc(2000, 6, 16, 22, 27)), Utc(2000, 6, 17, 0, 27), 1e-9);
    EXPECT_FALSE(OsloSummerTime(1979).has_value());
    EXPECT_FALSE(OsloSummerTime(10000).has_value());
    EXPECT_EQ(OsloUtcOffsetHours(std::numeric_limits<double>::quiet_NaN()), 1);
}

}  // namespace
