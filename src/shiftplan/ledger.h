#pragma once

// The ledger of a crew's year: per month and in total the shifts worked, their hours, the hours
// inside each supplement window (night, weekend, public holiday), the hours of extra shifts, the
// days of each kind of time off, and the vacation used and left of the allowance. Counted from
// the effective schedule (Schedule::DayOf and ShiftsOf), so the own crew's changes count and
// every other crew has its plain rotation.
//
// - A shift counts in the month of the day it starts.
// - Hours are real elapsed time in Oslo time: a night over the switch to summer time is one hour
//   shorter, over the switch back one hour longer. Each window is local wall-clock time, and a
//   shift's hours in it are the part of the shift inside it.
// - A day given away or off has no shift. A taken shift counts like one's own; an extra shift
//   also counts in the extra hours.
// - Vacation days count on Mondays to Fridays that are not public holidays; the other kinds of
//   time off count every calendar day. A day given away counts as no time off.
//
// Hours are kept as whole minutes, so sums are exact.

#include <array>
#include <cstdint>

#include "shiftplan/change.h"
#include "shiftplan/rotation.h"
#include "shiftplan/schedule.h"
#include "shiftplan/work_rules.h"

namespace rv {

// The kinds of time off in the ledger's order: Ferie, Syk, Kurs, Avspasering, Permisjon, Fri.
inline constexpr int kAbsenceKindCount = 6;
inline constexpr std::array<ChangeKind, kAbsenceKindCount> kAbsenceKinds = {
    ChangeKind::Vacation,      ChangeKind::Sick,  ChangeKind::Course,
    ChangeKind::TimeOffInLieu, ChangeKind::Leave, ChangeKind::Off};

constexpr int AbsenceIndex(ChangeKind kind) noexcept
{
    return static_cast<int>(kind) - static_cast<int>(ChangeKind::Vacation);
}
static_assert(kAbsenceKinds[AbsenceIndex(ChangeKind::Off)] == ChangeKind::Off);

struct LedgerCounts {
    int shifts = 0;
    std::int64_t minutes = 0;
    std::int64_t nightMinutes = 0;
    std::int64_t weekendMinutes = 0;
    std::int64_t holidayMinutes = 0;
    std::int64_t extraMinutes = 0;                     // of extra shifts
    std::array<int, kAbsenceKindCount> absenceDays{};  // by AbsenceIndex

    int AbsenceDays(ChangeKind kind) const noexcept
    {
        return IsAbsence(kind) ? absenceDays[static_cast<std::size_t>(AbsenceIndex(kind))] : 0;
    }
    LedgerCounts& operator+=(const LedgerCounts& other) noexcept;
    friend bool operator==(const LedgerCounts&, const LedgerCounts&) = default;
};

struct Ledger {
    int year = 0;
    TrvSkift crew = A_Skift;
    std::array<LedgerCounts, 12> months{};  // January first
    LedgerCounts total;
    int vacationAllowance = 0;

    int VacationUsed() const noexcept { return total.AbsenceDays(ChangeKind::Vacation); }
    // Negative when more vacation was taken than the allowance gives.
    int VacationLeft() const noexcept { return vacationAllowance - VacationUsed(); }
};

// The crew's ledger of the year (1..9999) as the schedule has it, by the rules' shift times,
// windows and vacation allowance.
Ledger YearLedger(const Schedule& schedule, TrvSkift crew, int year, const WorkRules& rules);

}  // namespace rv
