#pragma once

// The five-crew, 35-day rotation: which shift a crew works on a date, and the crew and shift
// names. Every calendar view asks this file, and only this file, for a crew's shift.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"
#include "shiftplan/shift_code.h"

namespace rv {

enum TrvSkift : std::uint8_t { A_Skift = 0, B_Skift = 1, C_Skift = 2, D_Skift = 3, E_Skift = 4 };

inline constexpr int kCrewCount = 5;
inline constexpr int kCycleDays = 35;

// Shift kinds 0..3.
enum ShiftKind : std::uint8_t { kDayOff = 0, kMorning = 1, kAfternoon = 2, kNight = 3 };

// Position 0 is the reference date for crew A (a Thursday); each row of seven is one week of
// the cycle, Thursday to Wednesday.
inline constexpr std::array<std::uint8_t, kCycleDays> ShiftRotationTable = {
    0, 1, 1, 1, 2, 2, 0,  //
    0, 0, 0, 0, 1, 1, 1,  //
    1, 0, 0, 0, 3, 3, 3,  //
    3, 0, 0, 0, 0, 0, 2,  //
    2, 3, 3, 3, 0, 0, 0,
};

// Day number of 2004-01-01, position 0 of the cycle for crew A.
inline constexpr std::int32_t kRotationReferenceDay = 37987;

// The reference date in force. Set at library load; every caller sees 2004-01-01.
void SetRotationReferenceDate(TDateTime date) noexcept;
TDateTime RotationReferenceDate() noexcept;

// Shift kind 0..3 of a crew on a date. The time of day does not matter; dates before the
// reference continue the cycle backwards. A crew above 4 or a date that has no whole-day value
// (NaN, infinite, beyond 32 bits) gives 0.
std::uint8_t ShiftKindOf(TrvSkift crew, TDateTime date) noexcept;

// Friday, Saturday and Sunday are worked in 12-hour shifts.
bool IsTwelveHourDay(TDateTime date) noexcept;

// The rotation's shift of a crew on a date by code: ShiftKindOf with the 12-hour shifts of
// Fridays to Sundays told apart (fm1, na1); None on a day off and wherever ShiftKindOf gives 0.
ShiftCode RotationShiftOf(TrvSkift crew, TDateTime date) noexcept;
// The same for a whole day number.
ShiftCode RotationShiftOf(TrvSkift crew, std::int32_t day) noexcept;

// Short name of the crew's shift on the date ("Fm", "Em", "Na", "Fri"), upper-cased on request,
// with "1" appended on a working 12-hour day when markTwelveHour is set.
std::string ShiftLabel(TrvSkift crew, TDateTime date, bool upperCase, bool markTwelveHour);

// Crew texts for crew 0..4 and shift texts for kind 0..3; other values are the caller's error
// and give an empty text.
std::string_view CrewLetter(int crew) noexcept;
std::string_view CrewName(int crew) noexcept;
std::string_view ShiftKindName(int kind) noexcept;
std::string_view ShiftKindShortName(int kind) noexcept;

// Parses a crew letter "A".."E" in either case.
bool ParseCrewLetter(std::string_view text, TrvSkift& crew) noexcept;

}  // namespace rv
