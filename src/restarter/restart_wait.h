#pragma once

// Waiting for the host's main window to close: look at once, then every 20 ms, for at most
// 5000 ms on a 32-bit millisecond counter that wraps (differences are taken without sign, so a
// wrap during the wait changes nothing).

#include <cstdint>
#include <functional>

#include "platform/tick_count.h"

namespace rv {

inline constexpr std::uint32_t kRestartPollMs = 20;
inline constexpr std::uint32_t kRestartLimitMs = 5000;

// True when more than `limit` ms lie between start and now on the wrapping counter.
constexpr bool LimitPassed(std::uint32_t start, std::uint32_t now,
                           std::uint32_t limit = kRestartLimitMs) noexcept
{
    return static_cast<std::uint32_t>(now - start) > limit;
}

enum class WaitOutcome { HostGone, GaveUp };

struct WaitServices {
    std::function<bool()> hostPresent;
    std::function<std::uint32_t()> tick = TickCount;
    std::function<void(std::uint32_t ms)> sleep;
};

// Notes the start tick, then: host gone -> HostGone; else sleep one interval, and when the
// limit has passed -> GaveUp, else look again.
WaitOutcome WaitForHostToClose(const WaitServices& services);

}  // namespace rv
