#pragma once

// Whole numbers as the Norwegian regional settings write them: digits in groups of three from
// the right, separated by a no-break space (U+00A0, written here in UTF-8).

#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

inline constexpr std::string_view kThousandsSeparator = "\xC2\xA0";

// "16 314 236" with no-break spaces; "0" for zero.
std::string FormatThousands(std::uint64_t value);

}  // namespace rv
