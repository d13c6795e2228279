#pragma once

// The user's schedule as the library's dialogs and the logon refresh draw it: the own crew of
// Data.rvd with the changes of Endringer.rvd, read afresh on each call so that the host's
// latest changes are seen.

#include <memory>
#include <string>

#include "shiftplan/schedule.h"

namespace rv {

// The user's schedule. A changes file that cannot be read or is damaged gives the plain
// rotation (the file is left as it is), and its reason in problem when one is asked for;
// problem is cleared otherwise.
std::shared_ptr<const Schedule> UserSchedule(std::string* problem = nullptr);

}  // namespace rv
