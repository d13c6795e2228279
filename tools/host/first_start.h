#pragma once

// The settings a new user of Rondavik starts with. The library reads Data.rvd with defaults of
// its own; the host writes, on its first start, what a user expects to see: the shift colours
// marked, readable fonts with Sundays and holidays in red, dialogs that fade in.

namespace rv {

// When Data.rvd does not exist yet: creates the data folder if needed and writes the first
// settings, in one write of the file. Returns true when it wrote them. A refused write fails
// with WriteError, a held lock with DataBusyError, no data folder with NoDataFolderError.
bool WriteFirstStartSettings();

}  // namespace rv
