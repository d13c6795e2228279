#pragma once

// The about box's uptime texts: the time since the system started and since the host started,
// both from the 32-bit millisecond tick counter that wraps after 49.7 days.

#include <cstdint>
#include <string>

namespace rv {

// "1 Dag(er) 1 Timer 1 Minutter 1 Sekunder", "1 Time(r) 0 Minutter 0 Sekunder" or
// "0 Minutt(er) 59 Sekunder": the largest unit that is not zero decides the form; parts of a
// second are cut off.
std::string UptimeText(std::uint32_t ms);

// The host's uptime: the ticks between the host's start and now, taken without sign so that
// the text stays right when the counter has wrapped since the host started.
std::string HostUptimeText(std::uint32_t now, std::uint32_t hostStart);

}  // namespace rv
