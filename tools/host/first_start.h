#pragma once

// The settings a new user of Rondavik starts with. The library reads Data.rvd with defaults of
// its own; the host writes, on its first start, what a user expects to see: the shift colours
// marked, readable fonts with Sundays and holidays in red, dialogs that fade in, and the crew the
// user works on (asked for first, so that Data.rvd is still written once).

#include <optional>

#include "shiftplan/rotation.h"

namespace rv {

// True while Data.rvd does not exist: the next start is the first.
bool IsFirstStart();

// When Data.rvd does not exist yet: creates the data folder if needed and writes the first
// settings, in one write of the file: with ownCrew, that crew as the user's own (Oppstart,
// MinSkift) and as the crew shown. Returns true when it wrote them. A refused write fails
// with WriteError, a held lock with DataBusyError, no data folder with NoDataFolderError.
bool WriteFirstStartSettings(std::optional<TrvSkift> ownCrew = std::nullopt);

}  // namespace rv
