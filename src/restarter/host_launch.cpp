/*
 * Finds the running program's folder, checks whether the restarter got any non-blank argument, and
 * starts a program detached, without waiting for it. StartDetached builds an execve-style argv
 * whose pointers point into the caller's strings, which stay alive for the whole posix_spawn call.
 */
#include "restarter/host_launch.h"

#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

extern char** environ;

namespace rv {

std::string OwnFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminating NUL, so the string is built from the returned length rather
    // than from a terminator.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string exe(path, static_cast<std::size_t>(length));
    const std::size_t slash = exe.rfind('/');
    // The slash is kept so that a file name can be appended directly: "/usr/lib/app/restarter"
    // gives "/usr/lib/app/".
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

bool OnlyBlankArguments(const std::vector<std::string>& arguments) noexcept
{
    // An empty vector and an empty string both make all_of true, so no arguments and "" count as
    // blank.
    return std::all_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return std::all_of(a.begin(), a.end(),
                           [](unsigned char c) { return std::isspace(c) != 0; });
    });
}

void StartDetached(const std::string& program, const std::vector<std::string>& arguments) noexcept
{
    try {
        std::vector<char*> argv;
        // The program name comes first, then one slot per argument, then the terminating null:
        // size + 2.
        argv.reserve(arguments.size() + 2);
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);

        posix_spawnattr_t attributes;
        if (posix_spawnattr_init(&attributes) != 0)
            return;
        // A session of its own: the host outlives the restarter and its terminal.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        pid_t child = 0;
        // Neither the result nor the child id is examined, so a failed start leaves nothing
        // running and is not reported.
        posix_spawn(&child, program.c_str(), nullptr, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
    } catch (...) {
        // Out of memory building the argument list: nothing is started, nothing reported.
    }
}

}  // namespace rv
