#include <gtest/gtest.h>

#include "calendar/date_arithmetic.h"
#include "calendar/iso_week.h"

namespace {

using namespace rv;

TEST(IsoWeek, KnownWeeks)
{
    const struct {
        int y, m, d, week;
    } cases[] = {
        {2010, 1, 1, 53},                     // a Friday: week 53 of 2009
        {2008, 12, 29, 1},                    // a Monday: week 1 of 2009
        {2009, 1, 4, 1},                      // the Sunday of that week
        {2009, 12, 31, 53},                   // a Thursday: 2009 has 53 weeks
        {2005, 1, 2, 53},                     // a Sunday: week 53 of 2004
        {2006, 1, 1, 52},                     // a Sunday: week 52 of 2005
        {2008, 5, 17, 20},  {2004, 1, 1, 1},  // a Thursday
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsoWeekNumber(EncodeDate(c.y, c.m, c.d) + 0.9), c.week)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

// The definition as a sweep: within a Monday-to-Sunday week the number does not change; on a
// Monday it goes up by one, or starts again at 1 in the week holding 4 January.
TEST(IsoWeek, EveryMondayStartsTheNextWeek)
{
    TDateTime day = EncodeDate(1, 1, 1);
    const TDateTime last = EncodeDate(9999, 12, 31);
    int week = IsoWeekNumber(day);
    for (day += 1; day <= last; day += 1) {
        const int w = IsoWeekNumber(day);
        if (DayOfWeek(day) != 2) {
            ASSERT_EQ(w, week) << day;
            continue;
        }
        const CivilDate c = DecodeDate(day + 3);  // the week's Thursday
        if (c.month == 1 && c.day <= 7)
            ASSERT_EQ(w, 1) << day;
        else
            ASSERT_EQ(w, week + 1) << day;
        ASSERT_TRUE(week == 52 || week == 53 || w == week + 1) << day;
        week = w;
    }
}

}  // namespace
