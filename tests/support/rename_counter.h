#pragma once

// How often files were renamed into a folder, by the kernel's own account (inotify's
// IN_MOVED_TO): a test sees how often a file was replaced, not what the code says it did.

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>

namespace rvtest {

class RenameCounter {
public:
    explicit RenameCounter(const std::string& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(fd_ >= 0 ? ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO) : -1)
    {}
    ~RenameCounter()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RenameCounter(const RenameCounter&) = delete;
    RenameCounter& operator=(const RenameCounter&) = delete;

    bool Watching() const { return watch_ >= 0; }

    // Renames into the folder under the name since the counter was made.
    int Count(const std::string& name)
    {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    ++counts_[std::string(event->name, ::strnlen(event->name, event->len))];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return counts_[name];
    }

private:
    int fd_;
    int watch_;
    std::map<std::string, int> counts_;
};

}  // namespace rvtest
