/*
 * Formats a span of milliseconds as Norwegian uptime text, leaving out the day part and then the
 * hour part while they are zero.
 */
#include "about/uptime_text.h"

#include <cstdio>

namespace rv {

namespace {

constexpr std::uint32_t kMsPerSecond = 1000;
constexpr std::uint32_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::uint32_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::uint32_t kMsPerDay = 24 * kMsPerHour;

}  // namespace

std::string UptimeText(std::uint32_t ms)
{
    // For example, 90061000 ms gives 1 day, 1 hour, 1 minute and 1 second; a 32-bit span ends near
    // 49.7 days.
    const std::uint32_t days = ms / kMsPerDay;
    const std::uint32_t hours = ms % kMsPerDay / kMsPerHour;
    const std::uint32_t minutes = ms % kMsPerHour / kMsPerMinute;
    const std::uint32_t seconds = ms % kMsPerMinute / kMsPerSecond;
    char text[64];
    if (days > 0)
        std::snprintf(text, sizeof text, "%u Dag(er) %u Timer %u Minutter %u Sekunder", days, hours,
                      minutes, seconds);
    else if (hours > 0)
        std::snprintf(text, sizeof text, "%u Time(r) %u Minutter %u Sekunder", hours, minutes,
                      seconds);
    else
        std::snprintf(text, sizeof text, "%u Minutt(er) %u Sekunder", minutes, seconds);
    return text;
}

std::string HostUptimeText(std::uint32_t now, std::uint32_t hostStart)
{
    // Unsigned subtraction wraps, so the span stays right after the counter passes 2^32: start
    // 4294967000 and now 704 give 1000 ms.
    return UptimeText(static_cast<std::uint32_t>(now - hostStart));
}

}  // namespace rv
