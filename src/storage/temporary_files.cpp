#include "storage/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace rv {

namespace {

// Fixed slots that a signal handler can walk without taking a lock or allocating: a slot's
// path is written while it is free and published by setting `used`.
struct Slot {
    std::atomic<bool> used{false};
    std::atomic<bool> claimed{false};
    char path[4096] = {};
};

std::array<Slot, kMaxTemporaries> g_slots;

void RemoveAndEnd(int signal)
{
    for (Slot& slot : g_slots)
        if (slot.used.load(std::memory_order_acquire))
            ::unlink(slot.path);
    // Ends the process as the signal would have, with its default action.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

}  // namespace

void RememberTemporary(const std::string& path) noexcept
{
    if (path.size() >= sizeof(Slot::path))
        return;
    for (Slot& slot : g_slots) {
        bool expected = false;
        if (!slot.claimed.compare_exchange_strong(expected, true))
            continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used.store(true, std::memory_order_release);
        return;
    }
}

void ForgetTemporary(const std::string& path) noexcept
{
    for (Slot& slot : g_slots) {
        if (slot.used.load(std::memory_order_acquire) && path == slot.path) {
            slot.used.store(false, std::memory_order_release);
            slot.claimed.store(false, std::memory_order_release);
            return;
        }
    }
}

void RemoveTemporariesOnSignals() noexcept
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction present {};
        if (::sigaction(signal, nullptr, &present) != 0 || present.sa_handler != SIG_DFL ||
            (present.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        ::sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace rv
