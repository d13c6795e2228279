// The weekday of a date against the standard library's own calendar, and the three published
// numberings: each round-trips every weekday and agrees with the others on every date.

#include <gtest/gtest.h>

#include <chrono>

#include "calendar/date_arithmetic.h"
#include "calendar/tdatetime.h"
#include "calendar/weekday.h"

namespace {

using namespace rv;

TEST(Weekday, EveryDateAgreesWithTheStandardCalendarInEveryNumbering)
{
    // 1899-12-30, day 0 of TDateTime, is a Saturday; sweep both sides of it and a wide span.
    const std::chrono::sys_days epoch = std::chrono::year{1899} / 12 / 30;
    for (int day = -800000; day <= 800000; day += 7919) {
        for (int k = 0; k < 7; ++k) {
            const int n = day + k;
            const Weekday expected{epoch + std::chrono::days(n)};
            const Weekday got = WeekdayOf(static_cast<TDateTime>(n));
            ASSERT_EQ(got, expected) << "day " << n;
            ASSERT_EQ(DayOfWeek(n), DayOfWeekNumber(expected)) << "day " << n;
            ASSERT_EQ(WeekdayFromSundayZero(SundayZeroNumber(got)), got);
            ASSERT_EQ(WeekdayFromMondayZero(MondayZeroNumber(got)), got);
            ASSERT_EQ((MondayZeroNumber(got) + 1) % 7, SundayZeroNumber(got));
        }
    }
}

TEST(Weekday, StepsAreModular)
{
    for (unsigned a = 0; a < 7; ++a) {
        for (unsigned b = 0; b < 7; ++b) {
            const Weekday from{a};
            const Weekday to{b};
            const int d = DaysFromTo(from, to);
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 6);
            EXPECT_EQ(WeekdayAfter(from, d), to);
            EXPECT_EQ(WeekdayAfter(to, -d), from);
            EXPECT_EQ(WeekdayAfter(from, d + 7 * 5), to);
        }
    }
}

}  // namespace
