#pragma once

// Permission tests that mean something as root too. Root passes every permission check, so a
// read-only folder stops nobody in CI; these helpers run the code under test in a child process
// that first drops to the unprivileged "nobody" user (uid and gid 65534) when the test runs as
// root, and as the test's own user otherwise.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <string>

namespace rvtest {

struct ChildOutcome {
    bool ran = false;     // false when the child could not drop its privileges
    std::string failure;  // what the child found wrong; empty when all held
};

// check returns an empty text when everything held, else a description of the fault.
inline ChildOutcome RunAsOrdinaryUser(const std::function<std::string()>& check)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {false, "pipe failed"};
    const pid_t pid = ::fork();
    if (pid < 0)
        return {false, "fork failed"};
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string result;
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                                 ::setuid(kNobody) != 0 || ::geteuid() == 0)) {
            result = "\x01";
        } else {
            try {
                result = "\x02" + check();
            } catch (const std::exception& e) {
                result = std::string("\x02unexpected exception: ") + e.what();
            }
        }
        const ssize_t written = ::write(pipeFds[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (output.empty() || output[0] != '\x02')
        return {false, "the child could not give up root"};
    return {true, output.substr(1)};
}

}  // namespace rvtest
