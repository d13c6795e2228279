#pragma once

// Reminders before work: which of a crew's shifts fall due for a reminder between two moments,
// and what the reminder says. A shift that starts early (before kEarlyShiftLimit) is reminded of
// the evening before at a fixed time; any other shift some time before it starts. What is
// reminded of is the effective schedule at the stored working times, so a changed shift is
// reminded of at its new time and a day off or a vacation day has nothing to remind of.
//
//   [Påminnelser]
//   Kveld=20:00              the evening before an early shift
//   Forvarsel=02:00          before any other shift (hours and minutes, up to 23:59)
//   Skift=fm,em,na,fm1,na1   the shift codes reminded of (empty: none)

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"
#include "shiftplan/schedule.h"

namespace rv {

inline constexpr char kReminderSection[] = "Påminnelser";
inline constexpr char kReminderEveningKey[] = "Kveld";
inline constexpr char kReminderLeadKey[] = "Forvarsel";
inline constexpr char kReminderShiftsKey[] = "Skift";

// A shift that starts before this time of day (minutes) is reminded of the evening before.
inline constexpr int kEarlyShiftLimit = 10 * 60;
// A shift starting at this time of day or later is "i kveld" rather than "i dag".
inline constexpr int kEveningStart = 17 * 60;
// How late a reminder may still be sent (after a sleep, or a program that was not running).
inline constexpr int kReminderGraceMinutes = 30;

struct ReminderRules {
    int evening = 20 * 60;  // minutes after midnight, the evening before an early shift
    int lead = 2 * 60;      // minutes before any other shift, 0..1439
    std::array<bool, kShiftCodeCount> shifts = {true, true, true, true, true};

    bool Covers(ShiftCode code) const noexcept
    {
        return code != ShiftCode::None &&
               shifts[static_cast<std::size_t>(ShiftCodeIndex(code)) % kShiftCodeCount];
    }
    friend bool operator==(const ReminderRules&, const ReminderRules&) = default;
};

// "fm,em,na,fm1,na1" for the covered codes, in that order; empty for none.
std::string FormatReminderShifts(const ReminderRules& rules);
// A list of codes separated by commas (blanks around them allowed, empty for none); false for
// an unknown code.
bool ParseReminderShifts(std::string_view text, ReminderRules& rules) noexcept;

// Section Påminnelser of Data.rvd; a missing or unreadable key keeps its default.
ReminderRules ReadReminderRules();
// Writes the section in one edit; WriteError, DataBusyError as SettingsEdit::Commit.
void WriteReminderRules(const ReminderRules& rules);

// One reminder of one shift.
struct Reminder {
    TrvSkift crew = A_Skift;
    std::int32_t day = 0;  // the day the shift starts on
    WorkedShift shift;
    TDateTime due = 0;       // local date and time to remind at
    std::string changeText;  // the text of the day's change, if any

    TDateTime Start() const noexcept { return shift.Start(day); }
    // What identifies it in the record of reminders sent: crew, start and code
    // ("A 2027-03-03T22:00 na").
    std::string Key() const;
};

// The crew's reminders that fall due after `from` and at or before `to` (local date and time),
// in the order they fall due.
std::vector<Reminder> DueReminders(const Schedule& schedule, TrvSkift crew,
                                   const WorkingTimes& times, const ReminderRules& rules,
                                   TDateTime from, TDateTime to);

// "Natt i kveld kl. 22:00–06:00": the shift's name ("Formiddag", "Ettermiddag", "Natt",
// "Dag (12 t)", "Natt (12 t)"), when it starts as seen at the moment the reminder falls due
// ("i dag", "i kveld" from 17:00, "i morgen", else the weekday and date) and its hours.
std::string ReminderSummary(const Reminder& reminder);
// The long date, the crew ("A-skift") and the change's text when there is one, a line each.
std::string ReminderBody(const Reminder& reminder);

// The name of a shift code as a reminder and the panel write it: "Formiddag", ..., "Dag (12 t)",
// "Natt (12 t)"; "Fri" for None.
std::string_view ReminderShiftName(ShiftCode code) noexcept;

}  // namespace rv
