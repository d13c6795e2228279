#pragma once

// The terms the hours are counted by, as section "Arbeidstid" of Data.rvd holds them: the start
// and end of each shift code, the windows in which a worked hour earns a supplement (night,
// weekend, public holiday) and the yearly vacation allowance. Every output that gives shift times
// or counts hours takes one WorkRules value read from that section (ReadWorkRules in
// personal_schedule.h).
//
//   [Arbeidstid]
//   Formiddag=06:00-14:00        the shift codes' times (fm, em, na, fm1, na1)
//   Ettermiddag=14:00-22:00
//   Natt=22:00-06:00
//   Dag12=06:00-18:00
//   Natt12=18:00-06:00
//   Nattillegg=21:00-06:00       every night
//   Helgetillegg=lør 00:00-søn 24:00
//   Helligdagstillegg=00:00-24:00   on each public holiday
//   Ferie=25                     vacation days a year

#include <string>
#include <string_view>

#include "shiftplan/working_times.h"

namespace rv {

inline constexpr int kMinutesPerWeek = 7 * kMinutesPerDay;

// A window of the week in local time: from `start` minutes after Monday 00:00, `length`
// minutes long (1..one week); it may run over Sunday midnight into the next week.
struct WeekWindow {
    int start = 0;
    int length = kMinutesPerWeek;
    friend constexpr bool operator==(const WeekWindow&, const WeekWindow&) = default;
};

struct SupplementWindows {
    // Each day from start to end (the next day when the end is not after the start).
    ShiftTimes night = Hours(21, 6);
    // Saturday 00:00 to Monday 00:00.
    WeekWindow weekend = {5 * kMinutesPerDay, 2 * kMinutesPerDay};
    // Each public holiday from start to end as night has it: 00:00-24:00 is the whole day.
    ShiftTimes holiday = Hours(0, 0);
    friend constexpr bool operator==(const SupplementWindows&, const SupplementWindows&) = default;
};

struct WorkRules {
    WorkingTimes shifts = WorkingTimes::Defaults();
    SupplementWindows windows;
    int vacationDays = 25;  // 0..366
    friend constexpr bool operator==(const WorkRules&, const WorkRules&) = default;
};

inline constexpr int kMaxVacationDays = 366;

// The keys of the section: a shift code's key ("Formiddag", "Ettermiddag", "Natt", "Dag12",
// "Natt12"), and the others.
inline constexpr char kWorkRulesSection[] = "Arbeidstid";
std::string_view ShiftTimesKey(ShiftCode code) noexcept;
inline constexpr char kNightWindowKey[] = "Nattillegg";
inline constexpr char kWeekendWindowKey[] = "Helgetillegg";
inline constexpr char kHolidayWindowKey[] = "Helligdagstillegg";
inline constexpr char kVacationDaysKey[] = "Ferie";

// A daily window "HH:MM-HH:MM" as ParseShiftTimes reads a shift, the end also "24:00" (the
// next midnight); false otherwise. Formatted with an end at midnight as "24:00".
bool ParseDayWindow(std::string_view text, ShiftTimes& window) noexcept;
std::string FormatDayWindow(ShiftTimes window);

// A week window "DAY HH:MM-DAY HH:MM", DAY a Norwegian short weekday name ("man" .. "søn", in
// either case), the end also "24:00": "lør 00:00-søn 24:00", "fre 18:00-man 06:00". Equal
// ends make the whole week. False otherwise. Formatted with an end at midnight as the day before
// at "24:00".
bool ParseWeekWindow(std::string_view text, WeekWindow& window) noexcept;
std::string FormatWeekWindow(WeekWindow window);

}  // namespace rv
