#pragma once

// Another process that holds the data folder's lock until it is let go: a child that takes the
// lock with the library's own DataLock, says so, and waits. Fork it while this process holds no
// lock of its own.

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "storage/data_lock.h"

namespace rvtest {

class LockHolder {
public:
    explicit LockHolder(const std::string& folder)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            char answer = 'n';
            try {
                const rv::DataLock lock(folder);
                answer = lock.Held() ? 'y' : 'n';
                (void)!::write(ready[1], &answer, 1);
                (void)!::read(release[0], &answer, 1);
            } catch (...) {
                (void)!::write(ready[1], &answer, 1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseFd_ = release[1];
        char answer = 'n';
        held_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool Held() const { return held_; }

    // Lets the lock go and waits for the child to end.
    void Release()
    {
        if (releaseFd_ >= 0) {
            ::close(releaseFd_);
            releaseFd_ = -1;
        }
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int releaseFd_ = -1;
    bool held_ = false;
};

}  // namespace rvtest
