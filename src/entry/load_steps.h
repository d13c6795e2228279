#pragma once

// What the library does once when it is loaded into a process and once when it is unloaded.
// The shared library's initialiser calls these; tests call them directly.

#include <string>
#include <vector>

namespace rv {

// 1. portable marker from the process's arguments, 2. the data folder made whole (a change
// that a killed program left is finished or undone, its temporary files removed), 3. notes file
// path (after the marker), 4. rotation reference date 2004-01-01.
void RunLoadSteps(const std::vector<std::string>& processArguments);

// The reverse: notes document released, data-folder cache dropped, portable marker cleared.
void RunUnloadSteps() noexcept;

}  // namespace rv
