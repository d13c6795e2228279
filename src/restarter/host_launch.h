#pragma once

// Starting the host program from the restarter's own folder, detached, with the restarter's
// arguments passed on one for one.

#include <string>
#include <vector>

namespace rv {

// The folder of the running program, ending in "/"; empty when /proc/self/exe cannot be read.
std::string OwnFolder();

// True when there is no argument or every argument is empty or only white space.
bool OnlyBlankArguments(const std::vector<std::string>& arguments) noexcept;

// Starts `program` with the arguments in a session of its own and does not wait for it, so
// the caller may exit at once. Whether the start succeeded is not reported.
void StartDetached(const std::string& program, const std::vector<std::string>& arguments) noexcept;

}  // namespace rv
