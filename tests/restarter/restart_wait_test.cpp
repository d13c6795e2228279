// The restarter's wait: the first look is immediate, looks repeat every 20 ms, and the 5000 ms
// limit holds on a 32-bit millisecond counter that wraps during the wait.

#include <gtest/gtest.h>

#include <cstdint>

#include "restarter/restart_wait.h"

namespace rv {
namespace {

TEST(RestartWait, LimitIsMeasuredWithoutSignAcrossTheWrap)
{
    struct Case {
        std::uint32_t start, now;
        bool passed;
    };
    // With unsigned subtraction, 0xFFFFFFFF to 4999 is 5000 ms, not yet past the limit, and to
    // 5000 is 5001; the start 0xFFFFFF00 likewise counts 5000 across the wrap.
    const Case cases[] = {
        {0, 5000, false},
        {0, 5001, true},
        {0xFFFFFF00u, 0xFFFFFF00u + 5000u, false},  // wraps to 0x1288
        {0xFFFFFF00u, 0xFFFFFF00u + 5001u, true},
        {0xFFFFFFFFu, 4999u, false},
        {0xFFFFFFFFu, 5000u, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimitPassed(c.start, c.now), c.passed) << c.start << " -> " << c.now;
}

// A counter that advances only when the wait sleeps.
struct FakeClock {
    // now has no default, so every test sets it by designated initializer.
    std::uint32_t now;
    int sleeps = 0;
    int looks = 0;
};

WaitServices ServicesFor(FakeClock& clock, std::uint32_t hostClosesAfterMs)
{
    const std::uint32_t start = clock.now;
    return {
        .hostPresent =
            [&clock, start, hostClosesAfterMs] {
                ++clock.looks;
                // The host counts as present while fewer than hostClosesAfterMs have passed since
                // start: 0 makes the first look find it gone, UINT32_MAX keeps it open.
                return static_cast<std::uint32_t>(clock.now - start) < hostClosesAfterMs;
            },
        .tick = [&clock] { return clock.now; },
        .sleep =
            [&clock](std::uint32_t ms) {
                // Every sleep must be exactly one poll interval.
                EXPECT_EQ(ms, kRestartPollMs);
                clock.now += ms;
                ++clock.sleeps;
            },
    };
}

TEST(RestartWait, HostAlreadyGoneMeansNoSleepAtAll)
{
    FakeClock clock{.now = 123};
    EXPECT_EQ(WaitForHostToClose(ServicesFor(clock, 0)), WaitOutcome::HostGone);
    // One look and no sleep shows the first look happens before any sleep.
    EXPECT_EQ(clock.looks, 1);
    EXPECT_EQ(clock.sleeps, 0);
}

TEST(RestartWait, HostClosingWithinTheLimitIsSeenAtTheNextLook)
{
    for (const std::uint32_t start : {0u, 0xFFFFF000u}) {
        FakeClock clock{.now = start};
        // Looks at 0, 20 … 2000 ms still see the host (2000 < 2010); the look at 2020 finds it
        // gone, so the wait ends after 2020 ms.
        EXPECT_EQ(WaitForHostToClose(ServicesFor(clock, 2010)), WaitOutcome::HostGone);
        EXPECT_EQ(static_cast<std::uint32_t>(clock.now - start), 2020u) << start;
    }
}

TEST(RestartWait, HostStayingGivesUpJustAfterTheLimitAlsoWhenTheCounterWraps)
{
    for (const std::uint32_t start : {0u, 0xFFFFF000u, 0xFFFFFFFFu}) {
        FakeClock clock{.now = start};
        // The look at 5000 ms is not yet past the limit and the one at 5020 is, so the wait stops
        // one poll beyond it; both starts near the top wrap the counter before then.
        EXPECT_EQ(WaitForHostToClose(ServicesFor(clock, UINT32_MAX)), WaitOutcome::GaveUp);
        const std::uint32_t waited = clock.now - start;
        EXPECT_GT(waited, kRestartLimitMs) << start;
        EXPECT_LE(waited, kRestartLimitMs + kRestartPollMs) << start;
    }
}

}  // namespace
}  // namespace rv
