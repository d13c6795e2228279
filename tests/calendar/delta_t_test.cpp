#include <gtest/gtest.h>

#include "calendar/delta_t.h"

namespace {

using rv::DeltaTSeconds;

// The fits are made to join: a wrong coefficient shows as a jump where two spans meet.
TEST(DeltaT, SpansJoinWithinASecond)
{
    for (double join : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0,
                        1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        EXPECT_NEAR(DeltaTSeconds(join - 1e-9), DeltaTSeconds(join), 0.3) << join;
    }
}

TEST(DeltaT, KnownValues)
{
    const struct {
        double year;
        double seconds;
        double tolerance;
    } cases[] = {
        // Observed values (IERS) and the far parabola −20 + 32 u².
        {1900.0, -2.7, 0.2},
        {1950.0, 29.1, 0.2},
        {1980.0, 50.5, 0.3},
        {2000.0, 63.8, 0.2},
        {2010.0, 66.1, 1.0},
        {2200.0, -20 + 32 * 3.8 * 3.8, 1e-9},
        {-1000.0, -20 + 32 * 28.2 * 28.2, 1e-6},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

}  // namespace
