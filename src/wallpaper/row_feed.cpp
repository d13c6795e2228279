/*
 * Passes a decoded picture's rows from decoder to user through one atomic word: its low 30 bits
 * count final rows and its two high bits mark Begin and End, and the waiting side sleeps on the
 * word's atomic wait.
 */
#include "wallpaper/row_feed.h"

#include <algorithm>
#include <utility>

namespace rv {

void RowFeed::Begin(const QImage& picture)
{
    {
        const std::lock_guard lock(mutex_);
        picture_ = picture;
    }
    state_.fetch_or(kBegun, std::memory_order_release);
    state_.notify_all();
}

void RowFeed::Arrived(int rows) noexcept
{
    // Clamped to 0..kRows so the count never spills into the flag bits; -3 gives 0.
    const auto n = static_cast<std::uint32_t>(std::clamp(rows, 0, static_cast<int>(kRows)));
    std::uint32_t old = state_.load(std::memory_order_relaxed);
    // Replaces only the row count, keeping any flag that End sets meanwhile.
    while (!state_.compare_exchange_weak(old, (old & ~kRows) | n, std::memory_order_release,
                                         std::memory_order_relaxed)) {
    }
    state_.notify_all();
}

void RowFeed::End() noexcept
{
    state_.fetch_or(kEnded, std::memory_order_release);
    state_.notify_all();
}

QImage RowFeed::TakePicture()
{
    std::uint32_t s = state_.load(std::memory_order_acquire);
    while ((s & (kBegun | kEnded)) == 0) {
        state_.wait(s, std::memory_order_acquire);
        s = state_.load(std::memory_order_acquire);
    }
    if ((s & kBegun) == 0)
        return {};
    const std::lock_guard lock(mutex_);
    return std::exchange(picture_, QImage());
}

int RowFeed::Ready(int rows) const noexcept
{
    std::uint32_t s = state_.load(std::memory_order_acquire);
    for (;;) {
        const int arrived = static_cast<int>(s & kRows);
        if ((s & kEnded) != 0)
            return arrived >= rows ? arrived : -1;
        if (arrived >= rows)
            return arrived;
        state_.wait(s, std::memory_order_acquire);
        s = state_.load(std::memory_order_acquire);
    }
}

}  // namespace rv
