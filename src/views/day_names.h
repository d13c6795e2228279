#pragma once

// Full Norwegian weekday names, beside the abbreviated ones of calendar_texts.h, which is
// where both belong once the calendar texts carry them. Lower case, as the regional settings
// give them; a header cell capitalises the first letter.

#include <array>
#include <string_view>

namespace rv {

// Index 0 = Sunday ... 6 = Saturday (DayOfWeek - 1).
inline constexpr std::array<std::string_view, 7> FullDayNames = {
    "søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag",
};

}  // namespace rv
