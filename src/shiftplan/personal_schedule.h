#pragma once

// The user's own schedule as the data folder holds it: the own crew in Data.rvd (section
// "Oppstart", key "MinSkift", a letter A..E) and the changes in Endringer.rvd. Each call reads
// the files as they are at that moment.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shiftplan/change_set.h"
#include "shiftplan/rotation.h"
#include "shiftplan/schedule.h"
#include "shiftplan/work_rules.h"

namespace rv {

// Where Data.rvd keeps the own crew.
inline constexpr std::string_view kOwnCrewSection = "Oppstart";
inline constexpr std::string_view kOwnCrewKey = "MinSkift";

// The own crew; nothing when the key is missing or holds anything but one letter A..E.
std::optional<TrvSkift> ReadOwnCrew();
// Stores the own crew's letter; WriteError when Data.rvd cannot be written.
void WriteOwnCrew(TrvSkift crew);

// The section "Arbeidstid" of Data.rvd. A missing key gives its default, and so does a value
// that cannot be read; then problems, when given, gets a line that names the key, the value and
// the default used instead.
WorkRules ReadWorkRules(std::vector<std::string>* problems = nullptr);

// DataFilePath of Endringer.rvd.
std::string ChangesFilePath();

// The own crew with the changes of Endringer.rvd; the plain rotation for every crew when no own
// crew is set (the changes file is then not read). ChangesFileError for a damaged file.
Schedule LoadPersonalSchedule();

// One update of Endringer.rvd (UpdateChangesFile). When a first run has no data folder yet, edit
// is first tried on no changes: the folder is made only when there is something to write, and
// edit is then called again on the file's changes, so it must do the same each time.
bool UpdatePersonalChanges(const std::function<bool(ChangeSet&)>& edit);

}  // namespace rv
