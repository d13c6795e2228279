#pragma once

// When each shift starts and ends. The defaults are the hours the calendar export has always
// written; a caller that stores other working times passes its own WorkingTimes value to every
// function that gives times, so one value decides the hours of every output.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shiftplan/shift_code.h"

namespace rv {

inline constexpr int kMinutesPerDay = 24 * 60;

// Start and end of a shift in minutes after midnight, each 0..1439. An end at or before the
// start lies on the next day (the night 22:00-06:00); an end equal to the start makes a shift of
// 24 hours.
struct ShiftTimes {
    std::int16_t start = 0;
    std::int16_t end = 0;

    constexpr bool EndsNextDay() const noexcept { return end <= start; }
    // Minutes from start to end by the clock on the wall (a change of summer time is the
    // caller's to count).
    constexpr int LengthMinutes() const noexcept
    {
        return EndsNextDay() ? end - start + kMinutesPerDay : end - start;
    }
    friend constexpr bool operator==(const ShiftTimes&, const ShiftTimes&) = default;
};

constexpr ShiftTimes Hours(int startHour, int endHour) noexcept
{
    return {static_cast<std::int16_t>(startHour * 60), static_cast<std::int16_t>(endHour * 60)};
}

class WorkingTimes {
public:
    // fm 06:00-14:00, em 14:00-22:00, na 22:00-06:00, fm1 06:00-18:00, na1 18:00-06:00.
    static constexpr WorkingTimes Defaults() noexcept
    {
        WorkingTimes t;
        t.times_ = {Hours(6, 14), Hours(14, 22), Hours(22, 6), Hours(6, 18), Hours(18, 6)};
        return t;
    }

    // The times of a worked code; None has no times ({0, 0}).
    constexpr ShiftTimes Of(ShiftCode code) const noexcept
    {
        return code == ShiftCode::None
                   ? ShiftTimes{}
                   : times_[static_cast<std::size_t>(ShiftCodeIndex(code)) % kShiftCodeCount];
    }
    // Ignored for None.
    constexpr void Set(ShiftCode code, ShiftTimes times) noexcept
    {
        if (code != ShiftCode::None)
            times_[static_cast<std::size_t>(ShiftCodeIndex(code)) % kShiftCodeCount] = times;
    }

    friend constexpr bool operator==(const WorkingTimes&, const WorkingTimes&) = default;

private:
    constexpr WorkingTimes() = default;
    std::array<ShiftTimes, kShiftCodeCount> times_{};
};

static_assert(WorkingTimes::Defaults().Of(ShiftCode::Night12).LengthMinutes() == 12 * 60);
static_assert(WorkingTimes::Defaults().Of(ShiftCode::Night).EndsNextDay());

// "HH:MM" with two digits each, 00:00..23:59, into minutes after midnight; false otherwise.
bool ParseClockTime(std::string_view text, int& minutes) noexcept;
// Minutes after midnight 0..1439 as "HH:MM".
std::string FormatClockTime(int minutes);

// "HH:MM-HH:MM"; false otherwise.
bool ParseShiftTimes(std::string_view text, ShiftTimes& times) noexcept;
std::string FormatShiftTimes(ShiftTimes times);

}  // namespace rv
