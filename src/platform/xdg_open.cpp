#include "platform/xdg_open.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

extern char** environ;

namespace rv {

namespace {

// xdg-open runs in a background subshell that reports its exit status on descriptor 3; the
// shell that starts it returns at once, so the subshell belongs to the system, not to this
// process, and no child is left behind however long the opened program runs. xdg-open and what
// it starts do not get descriptor 3, so the answer ends when the subshell does.
constexpr char kScript[] =
    "( xdg-open \"$1\" </dev/null >/dev/null 2>&1 3>&-; echo $? >&3 ) & exit 0";
constexpr int kNotFound = 127;  // the shell's status for a command it cannot find

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    void Close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

}  // namespace

XdgOpenResult XdgOpen(const std::string& address, std::chrono::milliseconds wait)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return XdgOpenResult::Failed;
    Fd readEnd(ends[0]);
    Fd writeEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return XdgOpenResult::Failed;
    posix_spawn_file_actions_adddup2(&actions, writeEnd.Get(), 3);
    std::string shell = "sh";
    std::string dashC = "-c";
    std::string script = kScript;
    std::string name = "rondavik-open";
    std::string argument = address;
    char* argv[] = {shell.data(), dashC.data(),    script.data(),
                    name.data(),  argument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    writeEnd.Close();
    if (spawned != 0)
        return XdgOpenResult::Failed;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return XdgOpenResult::Opened;  // still running the program it chose
        pollfd ready{readEnd.Get(), POLLIN, 0};
        const int n = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            continue;
        char buffer[16];
        const ssize_t got = ::read(readEnd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(got));
        if (answer.find('\n') != std::string::npos)
            break;
    }
    if (answer.empty())
        return XdgOpenResult::Failed;
    const int code = std::atoi(answer.c_str());
    if (code == 0)
        return XdgOpenResult::Opened;
    return code == kNotFound ? XdgOpenResult::NotInstalled : XdgOpenResult::Failed;
}

}  // namespace rv
