#pragma once

// An advisory lock that cooperating processes take before they change shared files, and a stamp
// that tells whether a writer that takes no lock changed a file meanwhile.

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "storage/unique_fd.h"

namespace rv {

// The lock could not be had: another holder kept it for the whole wait.
class FileLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An exclusive flock on a lock file, held for the object's life. The file is made (for the user
// alone) when it is missing and never removed, so that every holder locks the same file. Waits
// up to `wait`, then throws FileLockError. Where no lock file can be made or opened (a missing
// or read-only folder) or the file system has no locks, the object holds nothing: a writer
// there fails on its own.
class FileLock {
public:
    FileLock(const std::string& path, std::chrono::milliseconds wait);
    FileLock(FileLock&&) noexcept = default;
    FileLock& operator=(FileLock&&) noexcept = default;

    bool Held() const noexcept { return static_cast<bool>(fd_); }

private:
    UniqueFd fd_;
};

// What tells one version of a file from another without reading it: its device and inode (a
// rename puts a new one in place), size and times of change.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file the path names (following links), or nothing when there is none.
std::optional<FileStamp> FileStampOf(const std::string& path);

}  // namespace rv
