#pragma once

// TmurScrollThread: the worker of a scrolling text. It only waits: while running it hands one
// step to the owner (who posts it to the GUI thread) and then sleeps Delay ms, until it is told
// to end. It never waits for the GUI thread, so ending it takes no longer than waking it.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace rv {

class TmurScrollThread {
public:
    // `step` runs on the worker thread and must only hand the step over (post it).
    TmurScrollThread(std::function<void()> step, std::chrono::milliseconds delay);
    // Tells the thread to end and waits for it.
    ~TmurScrollThread();
    TmurScrollThread(const TmurScrollThread&) = delete;
    TmurScrollThread& operator=(const TmurScrollThread&) = delete;

    // Created suspended.
    void Resume();
    void Suspend();
    bool Running() const;
    void SetDelay(std::chrono::milliseconds delay);

private:
    void Loop();

    std::function<void()> step_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::milliseconds delay_;
    bool running_ = false;
    bool ending_ = false;
    std::thread thread_;  // last, so that it starts with everything above in place
};

}  // namespace rv
