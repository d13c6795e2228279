/*
 * Pairs a per-process registry with a flock on the folder's lock file. The registry, keyed by
 * device and inode, counts how often the owning thread has taken a folder's lock, so that thread
 * can take it again. Other threads wait on the condition variable until the count is zero, within
 * the same deadline whose remainder the file lock then gets. The destructor only counts down, and
 * the last release drops the file lock and wakes any waiters.
 */
#include "storage/data_lock.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "storage/file_lock.h"
#include "storage/folder_change.h"

namespace rv {

namespace {

// Who holds a folder's lock in this process, and how often it has taken it.
struct FolderState {
    std::thread::id owner;
    int depth = 0;
    std::optional<FileLock> file;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable freed;
    // By device and inode of the folder, so that two spellings of one folder are one lock.
    std::map<std::string, FolderState> folders;
};

// Never destroyed: a lock may still be let go while the process's static objects are.
Registry& Locks()
{
    // Allocated and never freed, so it outlives every static object.
    static auto* registry = new Registry;
    return *registry;
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

DataLock::DataLock(const std::string& folder, std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    struct stat st {};
    // A missing path or a non-folder leaves key_ empty, so Held() is false and the destructor does
    // nothing.
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    const std::string key = std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    const std::thread::id me = std::this_thread::get_id();

    Registry& registry = Locks();
    std::unique_lock guard(registry.mutex);
    FolderState& state = registry.folders[key];
    // A nested take by the owner only counts up and reports the outer take's file lock.
    if (state.depth > 0 && state.owner == me) {
        ++state.depth;
        key_ = key;
        held_ = state.file.has_value() && state.file->Held();
        return;
    }
    // Times out without changing the folder's state.
    if (!registry.freed.wait_until(guard, deadline, [&] { return state.depth == 0; }))
        throw DataBusyError();
    state.owner = me;
    state.depth = 1;
    // The depth of 1 reserves the folder, so the mutex can be released while the flock is polled.
    guard.unlock();

    const auto giveUp = [&] {
        guard.lock();
        state.depth = 0;
        state.owner = {};
        registry.freed.notify_all();
    };
    std::optional<FileLock> file;
    try {
        // The flock gets what is left of the wait: for 5000 ms with 1200 ms spent waiting here,
        // 3800 ms; zero once the deadline has passed.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::max(deadline - Clock::now(), Clock::duration::zero()));
        file.emplace(WithSlash(folder) + std::string(kDataLockName), left);
    } catch (const FileLockError&) {
        // Undoes the reservation and wakes any waiters before the error goes on.
        giveUp();
        throw DataBusyError();
    } catch (...) {
        giveUp();
        throw;
    }
    held_ = file->Held();
    guard.lock();
    state.file = std::move(file);
    guard.unlock();
    // Only now does the destructor have something to release.
    key_ = key;
    // The interrupted change is finished only when the flock is really held.
    if (held_)
        FinishInterruptedChange(WithSlash(folder));
}

DataLock::~DataLock()
{
    if (key_.empty())
        return;
    Registry& registry = Locks();
    const std::lock_guard guard(registry.mutex);
    FolderState& state = registry.folders[key_];
    if (--state.depth > 0)
        return;
    state.file.reset();
    state.owner = {};
    registry.freed.notify_all();
}

}  // namespace rv
