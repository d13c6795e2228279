#pragma once

// The one lock of the data folder. Every program of ours that changes files in the data folder
// holds it for the whole operation (an import from its first change to its last rename, a
// settings read-modify-write, a notes delete, the logon refresh from reading its settings to
// recording the day), and so does a reader that must see the files agree (the export). It is an
// advisory flock on the file ".Rondavik.lock" in the folder, so one process at a time holds
// it. Within a process the thread that holds it may take it again (an import that writes
// settings while it holds it); another thread waits as another process does. The count is kept
// per copy of this code: the host and the library it loads each have their own, so the host
// must not call into the library while it holds the lock.
//
// Taking it also finishes a change of several files that a killed holder left half done
// (folder_change.h), so every holder finds the folder whole.

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rv {

inline constexpr std::string_view kDataLockName = ".Rondavik.lock";
inline constexpr std::string_view kDataBusyText =
    "Rondavik-dataene brukes av et annet program. Prøv igjen.";
// How long a writer waits for the lock before it gives up and changes nothing.
inline constexpr std::chrono::milliseconds kDataLockWait{5000};

// Another program (or thread) held the lock for the whole wait. The text is kDataBusyText.
class DataBusyError : public std::runtime_error {
public:
    DataBusyError() : std::runtime_error(std::string(kDataBusyText)) {}
};

class DataLock {
public:
    // The lock of the folder (with or without a trailing "/"). A folder that does not exist or
    // cannot hold a lock file is not locked: Held() is false, and what is written there fails on
    // its own. DataBusyError after `wait`.
    explicit DataLock(const std::string& folder, std::chrono::milliseconds wait = kDataLockWait);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    bool Held() const noexcept { return held_; }

private:
    std::string key_;  // the folder's device and inode; empty when nothing is held
    bool held_ = false;
};

}  // namespace rv
