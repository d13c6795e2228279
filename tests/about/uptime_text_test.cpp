/*
 * Tests the uptime text built from milliseconds, whose largest nonzero unit decides the form:
 * below an hour it shows minutes and seconds, from an hour it adds hours, and from a day it adds
 * days. Leftover milliseconds are dropped, so 999 ms still reads 0 seconds. The host uptime counts
 * from a start tick across the wrap of the 32-bit counter.
 */
#include <gtest/gtest.h>

#include "about/uptime_text.h"

namespace {

using namespace rv;

TEST(UptimeText, LargestUnitDecidesTheForm)
{
    struct Case {
        std::uint32_t ms;
        const char* text;
    };
    for (const Case c : {
             Case{0, "0 Minutt(er) 0 Sekunder"},
             Case{999, "0 Minutt(er) 0 Sekunder"},
             Case{59999, "0 Minutt(er) 59 Sekunder"},
             Case{3599999, "59 Minutt(er) 59 Sekunder"},
             Case{3600000, "1 Time(r) 0 Minutter 0 Sekunder"},
             Case{86399999, "23 Time(r) 59 Minutter 59 Sekunder"},
             Case{86400000, "1 Dag(er) 0 Timer 0 Minutter 0 Sekunder"},
             Case{90061000, "1 Dag(er) 1 Timer 1 Minutter 1 Sekunder"},
             // The counter's last value before it wraps: 49.7 days.
             Case{UINT32_MAX, "49 Dag(er) 17 Timer 2 Minutter 47 Sekunder"},
         })
        EXPECT_EQ(UptimeText(c.ms), c.text) << c.ms;
}

// Across the wrap, the elapsed time is (2^32 − start) + now: 90000 ms + 30000 ms gives 2 minutes.
// A start of UINT32_MAX gives 1 ms + 90060000 ms, whose last millisecond is dropped.
TEST(HostUptimeText, CountsAcrossTheWrapOfTheTickCounter)
{
    struct Case {
        std::uint32_t now, hostStart;
        const char* text;
    };
    for (const Case c : {
             Case{3700000, 100000, "1 Time(r) 0 Minutter 0 Sekunder"},
             Case{5000, 5000, "0 Minutt(er) 0 Sekunder"},
             // The host started 90 s before the counter wrapped; 30 s have passed since.
             Case{30000, UINT32_MAX - 89999, "2 Minutt(er) 0 Sekunder"},
             Case{90061000 - 1000, UINT32_MAX, "1 Dag(er) 1 Timer 1 Minutter 0 Sekunder"},
         })
        EXPECT_EQ(HostUptimeText(c.now, c.hostStart), c.text) << c.now << " " << c.hostStart;
}

}  // namespace
