#pragma once

// The rows of a picture handed from the thread that decodes it to a thread that uses them while
// the decode goes on: a wallpaper's stretch follows its photo's decoder down the picture instead
// of waiting for the whole of it.

#include <atomic>
#include <cstdint>
#include <mutex>

#include <QImage>

namespace rv {

class RowFeed {
public:
    RowFeed() = default;
    RowFeed(const RowFeed&) = delete;
    RowFeed& operator=(const RowFeed&) = delete;

    // The decoder's side. Begin names the picture the rows go into, top to bottom; the feed
    // shares its pixels, so the decoder writes them through a pointer taken before Begin (a
    // write through the picture would copy them). Arrived says the first `rows` rows are final.
    // End says that no more come: the picture is whole, or its decode failed or never began.
    // End is called exactly once, also without Begin.
    void Begin(const QImage& picture);
    void Arrived(int rows) noexcept;
    void End() noexcept;

    // The user's side. TakePicture waits for Begin and hands over the feed's share of the
    // picture, for reading only (once: the feed then holds no share, so that nothing copies the
    // picture when its owner later changes it); a null image when End came first. Ready(rows)
    // waits until at least `rows` rows are final and gives how many are, all of them once the
    // decode has ended well; -1 when it ended without them.
    QImage TakePicture();
    int Ready(int rows) const noexcept;

    // The user no longer wants the picture: the decoder stops at the next row.
    void Cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    bool Cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

private:
    static constexpr std::uint32_t kBegun = 1u << 30;
    static constexpr std::uint32_t kEnded = 1u << 31;
    static constexpr std::uint32_t kRows = kBegun - 1;

    // The rows arrived, with the two flags above; waited on by the user.
    std::atomic<std::uint32_t> state_ = 0;
    std::atomic<bool> cancelled_ = false;
    std::mutex mutex_;
    QImage picture_;  // under mutex_
};

}  // namespace rv
