#pragma once

// Guards for a read-modify-write of a file that other processes also change: an advisory lock
// that cooperating writers (the library in several processes) wait for, and a stamp that tells
// whether a writer that takes no lock changed the file meanwhile.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace rv {

// The lock could not be had: another process held it for the whole wait.
class FileLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An exclusive flock on the file the path names, held for the object's life. A file that another
// holder replaced by rename while this one waited is noticed, and the new file is locked
// instead. A missing file is not locked (there is nothing to update). Waits up to timeoutMs,
// then throws FileLockError.
class FileLock {
public:
    explicit FileLock(const std::string& path, int timeoutMs = 10000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Locked() const noexcept { return fd_ >= 0; }

private:
    int fd_ = -1;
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
