#pragma once

// The shifts a day can be worked in, by code: the three 8-hour shifts and the two 12-hour shifts.
// A code names the shift, not only its kind: an extra night on a Saturday may be the 8-hour night
// (na, 22:00-06:00 on any weekday) or the 12-hour one (na1). The rotation works the 12-hour
// shifts on Fridays to Sundays; a change may put any code on any day.

#include <array>
#include <cstdint>
#include <string_view>

namespace rv {

enum class ShiftCode : std::uint8_t {
    None = 0,       // no shift: a day off
    Morning = 1,    // "fm", Formiddag
    Afternoon = 2,  // "em", Ettermiddag
    Night = 3,      // "na", Natt
    Day12 = 4,      // "fm1", the 12-hour day
    Night12 = 5,    // "na1", the 12-hour night
};

// The worked codes, Morning..Night12, in this order wherever a table is kept per code.
inline constexpr int kShiftCodeCount = 5;
inline constexpr std::array<ShiftCode, kShiftCodeCount> kShiftCodes = {
    ShiftCode::Morning, ShiftCode::Afternoon, ShiftCode::Night, ShiftCode::Day12,
    ShiftCode::Night12};

// Index 0..4 of a worked code in tables kept per code; None has none.
constexpr int ShiftCodeIndex(ShiftCode code) noexcept
{
    return static_cast<int>(code) - 1;
}

// The shift kind 0..3 of the rotation (0 Fri, 1 Formiddag, 2 Ettermiddag, 3 Natt): the 12-hour
// day is a morning shift and the 12-hour night a night shift, as the rotation counts them.
constexpr std::uint8_t KindOfShift(ShiftCode code) noexcept
{
    // Eight entries, so that any byte masked to three bits has one.
    constexpr std::uint8_t kKinds[8] = {0, 1, 2, 3, 1, 3, 0, 0};
    return kKinds[static_cast<std::size_t>(code) & 7];
}

constexpr bool IsTwelveHourShift(ShiftCode code) noexcept
{
    return code == ShiftCode::Day12 || code == ShiftCode::Night12;
}

// The code of a rotation kind 0..3 on an 8-hour or a 12-hour day.
constexpr ShiftCode ShiftCodeOf(int kind, bool twelveHourDay) noexcept
{
    switch (kind) {
    case 1: return twelveHourDay ? ShiftCode::Day12 : ShiftCode::Morning;
    case 2: return ShiftCode::Afternoon;
    case 3: return twelveHourDay ? ShiftCode::Night12 : ShiftCode::Night;
    default: return ShiftCode::None;
    }
}
static_assert(KindOfShift(ShiftCodeOf(3, true)) == 3 && KindOfShift(ShiftCodeOf(1, false)) == 1);

// "fm", "em", "na", "fm1", "na1"; empty for None.
std::string_view ShiftCodeToken(ShiftCode code) noexcept;

// A token in either case; false for anything else (also the empty text).
bool ParseShiftCode(std::string_view text, ShiftCode& code) noexcept;

// Short label as the calendars print it: "Fm", "Em", "Na", "Fm1", "Na1"; "Fri" for None.
std::string_view ShiftCodeLabel(ShiftCode code) noexcept;

// Name as a calendar entry shows it: "Formiddag", "Ettermiddag", "Natt", "Dag 12 t",
// "Natt 12 t"; "Fri" for None.
std::string_view ShiftCodeName(ShiftCode code) noexcept;

}  // namespace rv
