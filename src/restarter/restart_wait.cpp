/*
 * Polls hostPresent, sleeping one interval between looks, until it reports absence or the wrapping
 * tick counter passes the limit.
 */
#include "restarter/restart_wait.h"

namespace rv {

WaitOutcome WaitForHostToClose(const WaitServices& services)
{
    const std::uint32_t start = services.tick();
    for (;;) {
        if (!services.hostPresent())
            return WaitOutcome::HostGone;
        services.sleep(kRestartPollMs);
        if (LimitPassed(start, services.tick()))
            return WaitOutcome::GaveUp;
    }
}

}  // namespace rv
