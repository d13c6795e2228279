#pragma once

// A month's moon list as the calendars look it up: the text of MoonPhasesOfMonth read into
// (day, phase code) entries once, for the month grid, the wallpaper and print alike.

#include <optional>
#include <string_view>
#include <vector>

namespace rv {

struct MoonDay {
    int day = 0;   // day of the month
    int code = 0;  // 0 new moon, 2 first quarter, 4 full moon, 6 last quarter
    friend constexpr bool operator==(const MoonDay&, const MoonDay&) = default;
};

// Entries "day=code" separated by ';', line breaks or spaces. An entry whose day or code is not
// a whole number is left out.
std::vector<MoonDay> ParseMoonDays(std::string_view text);

// The phase code of the first entry for the day, or nothing.
std::optional<int> MoonCodeOf(const std::vector<MoonDay>& moonDays, int day) noexcept;

}  // namespace rv
