#pragma once

// The host's own command-line options besides the ones the load steps read (/portable).

#include <QStringList>

#include <cstdint>
#include <optional>

namespace rv {

// "--date YYYY-MM-DD": the day the window opens on (a reminder's day, from the panel program).
// Nothing when the option is absent or its date is not a real one.
std::optional<std::int32_t> ShownDayArgument(const QStringList& arguments);

}  // namespace rv
