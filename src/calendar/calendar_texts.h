#pragma once

// Every Norwegian text of the calendar core: month names, the labels of flag days, public
// holidays and marked days, and the line of a month list. A translation edits this pair only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/weekday.h"

namespace rv {

inline constexpr std::array<std::string_view, 12> MonthNames = {
    "Januar", "Februar", "Mars",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Desember",
};

// Full weekday names in lower case, as the regional settings give them (a heading capitalises
// the first letter), indexed 0 = Sunday ... 6 = Saturday: look them up with DayName.
inline constexpr std::array<std::string_view, 7> FullDayNames = {
    "søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag",
};

// Abbreviated weekday names, indexed 0 = Sunday ... 6 = Saturday: look them up with ShortDayName.
inline constexpr std::array<std::string_view, 7> ShortDayNames = {"søn", "man", "tir", "ons",
                                                                  "tor", "fre", "lør"};

constexpr std::string_view DayName(Weekday weekday) noexcept
{
    return FullDayNames[static_cast<std::size_t>(SundayZeroNumber(weekday))];
}
constexpr std::string_view ShortDayName(Weekday weekday) noexcept
{
    return ShortDayNames[static_cast<std::size_t>(SundayZeroNumber(weekday))];
}

// Labels of the special days. Several days appear in more than one table (New Year's Day is
// both a flag day and a public holiday) and share one label.
enum class DayLabel : std::uint8_t {
    kNewYearsDay,
    kKingsBirthday,
    kEasterSunday,
    kMayDay,
    kLiberationDay,
    kConstitutionDay,
    kUnionDissolutionDay,
    kWhitSunday,
    kQueensBirthday,
    kCrownPrinceBirthday,
    kStOlavsDay,
    kCrownPrincessBirthday,
    kChristmasDay,
    kPrincessBirthday,
    kSamiNationalDay,
    kPalmSunday,
    kMaundyThursday,
    kGoodFriday,
    kEasterMonday,
    kAscensionDay,
    kWhitMonday,
    kBoxingDay,
    kValentinesDay,
    kMidsummerEve,
    kMidsummerDay,
    kUnitedNationsDay,
    kHalloween,
    kAllSaintsDay,
    kSummerSolstice,
    kFirstDayOfSummer,
    kSpringEquinox,
    kAutumnEquinox,
    kChristmasEve,
    kStLucysDay,
    kWinterSolstice,
    kSevenSleepersDay,
    kFirstWinterNight,
    kMidwinterDay,
    kTwentiethDayOfChristmas,
    kAprilFoolsDay,
    kMensDay,
    kDayOfPrayer,
    kMothersDay,
    kFathersDay,
    kCount
};

std::string_view DayLabelText(DayLabel label) noexcept;

// The message and caption shown when the moon phases of a month cannot be worked out.
inline constexpr std::string_view kMoonErrorText = "Feil: 800";
inline constexpr std::string_view kMoonErrorCaption = "Feil";

// One line of a month list of special days: the two-digit day, a blank, the label and a full
// stop ("01 Nyttårsdag.").
std::string SpecialDayLine(int day, std::string_view label);

}  // namespace rv
