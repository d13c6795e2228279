/*
 * Runs Loop on its own thread, which waits until running_ or ending_ is set, calls step_ with
 * mutex_ released, then sleeps delay_ and repeats. The public methods only change these under
 * mutex_; the destructor sets ending_ and joins.
 */
#include "controls/scroll_thread.h"

#include <utility>

namespace rv {

TmurScrollThread::TmurScrollThread(std::function<void()> step, std::chrono::milliseconds delay)
    : step_(std::move(step)), delay_(delay), thread_([this] { Loop(); })
{}

TmurScrollThread::~TmurScrollThread()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TmurScrollThread::Resume()
{
    {
        std::lock_guard lock(mutex_);
        running_ = true;
    }
    wake_.notify_all();
}

void TmurScrollThread::Suspend()
{
    std::lock_guard lock(mutex_);
    running_ = false;
}

bool TmurScrollThread::Running() const
{
    std::lock_guard lock(mutex_);
    return running_;
}

void TmurScrollThread::SetDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(mutex_);
    delay_ = delay;
}

void TmurScrollThread::Loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || running_; });
        if (ending_)
            return;
        // Unlocked around the step, so Suspend, SetDelay and the destructor are not blocked while
        // it runs.
        lock.unlock();
        step_();
        lock.lock();
        // Sleeps the delay; only the end cuts it short.
        wake_.wait_for(lock, delay_, [this] { return ending_; });
        if (ending_)
            return;
    }
}

}  // namespace rv
