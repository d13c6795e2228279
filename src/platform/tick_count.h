#pragma once

// The system's millisecond tick counter: milliseconds since boot (CLOCK_BOOTTIME, which keeps
// counting during suspend), cut to 32 bits so that it wraps after 49.7 days. Differences of two
// ticks are taken without sign. Plain C++: the restarter uses it without Qt.

#include <time.h>

#include <cstdint>

namespace rv {

inline std::uint32_t TickCount() noexcept
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

}  // namespace rv
