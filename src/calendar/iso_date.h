#pragma once

// Calendar dates written as ISO 8601 YYYY-MM-DD: what the command line reads and prints and what
// the changes file stores.

#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

// Exactly four, two and two digits separated by "-", naming a real date in the years
// 1..9999; false for anything else, and dayNumber is left as it was.
bool ParseIsoDate(std::string_view text, std::int32_t& dayNumber) noexcept;

// The day number as YYYY-MM-DD; valid for the days of the years 1..9999.
std::string FormatIsoDate(std::int32_t dayNumber);

}  // namespace rv
