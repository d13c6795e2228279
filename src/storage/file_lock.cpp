#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <cerrno>
#include <thread>

namespace rv {

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0600));
    // A lock file that exists in a folder this user may not write to still locks.
    if (!fd && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd.Reset(::open(path.c_str(), O_RDONLY | kFlags));
    if (!fd)
        return;
    // Polled rather than blocking, so that a holder that never lets go ends in an error.
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;  // a file system without locks: go on without one
        if (Clock::now() >= deadline)
            throw FileLockError("The lock " + path + " is held by another program");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    fd_ = std::move(fd);
}

std::optional<FileStamp> FileStampOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(st.st_dev),
                     static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size),
                     st.st_mtim.tv_sec,
                     st.st_mtim.tv_nsec,
                     st.st_ctim.tv_sec,
                     st.st_ctim.tv_nsec};
}

}  // namespace rv
