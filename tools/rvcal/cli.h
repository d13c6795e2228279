#pragma once

// Shared pieces of the rvcal subcommands: argument parsing and the usage error.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"
#include "shiftplan/schedule.h"
#include "shiftplan/work_rules.h"

namespace rvcal {

using Args = std::vector<std::string>;

// Thrown for a bad argument: the dispatcher prints the message and the command's usage line
// on standard error and exits with 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// YYYY-MM-DD, a real date in 1..9999.
rv::TDateTime ParseIsoDate(std::string_view text);
// YYYY-MM, the first day of that month.
rv::TDateTime ParseIsoMonth(std::string_view text);
// A crew letter A..E in either case.
rv::TrvSkift ParseCrew(std::string_view text);
// A decimal integer within [min, max].
int ParseInt(std::string_view text, int min, int max, std::string_view what);

// Formats a date as YYYY-MM-DD.
std::string IsoDate(rv::TDateTime date);

// What a command shows of a crew: with the user's changes when the crew is the own crew (section
// Oppstart, key MinSkift of Data.rvd) and plain is not asked for, else the plain rotation.
// Endringer.rvd is read only in the first case; a damaged one throws ChangesFileError (exit 1).
rv::Schedule ScheduleFor(rv::TrvSkift crew, bool plain);

// The working times and the rest of section Arbeidstid of Data.rvd (ReadWorkRules); each value
// that cannot be read is a warning on standard error ("rvcal NAME: warning: ...") and its
// default is used.
rv::WorkRules ReadWorkRulesFor(const char* command);

// The longest range one calendar file or publish covers: ten years from the first day.
bool WithinTenYears(rv::TDateTime from, rv::TDateTime to);

// The value following an option (args[i + 1]); throws UsageError when it is missing.
const std::string& OptionValue(const Args& args, std::size_t& i);

}  // namespace rvcal
