/*
 * Checks DefaultPublishRange, which turns today's date into the range to publish: from the first
 * of the previous month to the same day a year on.
 */
#include <gtest/gtest.h>

#include "publish/publish_range.h"

namespace {

using namespace rv;
using namespace rv::publish;

TEST(PublishRange, FromLastMonthToAYearAhead)
{
    struct Case {
        CivilDate today, from, to;
    };
    // For 29 February 2028 the next year has no 29 February, so the end falls back to the 28th;
    // the start is 1 January, the month before February.
    const Case cases[] = {
        {{2026, 6, 15}, {2026, 5, 1}, {2027, 6, 15}},
        {{2027, 1, 31}, {2026, 12, 1}, {2028, 1, 31}},  // across the turn of the year
        {{2028, 2, 29}, {2028, 1, 1}, {2029, 2, 28}},   // no 29 February a year on
        {{2026, 3, 1}, {2026, 2, 1}, {2027, 3, 1}},
    };
    for (const Case& c : cases) {
        const PublishRange r =
            DefaultPublishRange(EncodeDate(c.today.year, c.today.month, c.today.day));
        EXPECT_EQ(r.from, EncodeDate(c.from.year, c.from.month, c.from.day)) << c.today.year;
        EXPECT_EQ(r.to, EncodeDate(c.to.year, c.to.month, c.to.day)) << c.today.year;
    }
}

}  // namespace
