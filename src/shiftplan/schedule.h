#pragma once

// The effective schedule: what a crew works on a day once the user's changes are put over the
// rotation. Every output (the calendars, the printed sheet, the wallpaper, the calendar file,
// the hours) asks Schedule::DayOf for each day it shows, and only that.
//
// A change replaces the rotation's shift of its days, except an extra shift, which joins it: an
// extra shift on a working day makes a day of two shifts. The changes belong to the user's own
// crew; every other crew keeps the plain rotation.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/change_set.h"
#include "shiftplan/rotation.h"
#include "shiftplan/working_times.h"

namespace rv {

// Where a worked shift comes from.
enum class ShiftSource : std::uint8_t {
    Rotation,  // the rotation's own shift of the day
    Extra,     // an extra shift (Ekstravakt)
    Taken,     // another crew's shift worked instead (Byttet til)
};

// A shift worked on a day, with its hours.
struct WorkedShift {
    ShiftCode code = ShiftCode::None;
    ShiftSource source = ShiftSource::Rotation;
    ShiftTimes times;

    // Start and end as local date and time (the end on the next day for a night).
    TDateTime Start(std::int32_t day) const noexcept
    {
        return day + static_cast<double>(times.start) / kMinutesPerDay;
    }
    TDateTime End(std::int32_t day) const noexcept
    {
        return day + static_cast<double>(times.start + times.LengthMinutes()) / kMinutesPerDay;
    }
};

// The shifts of a day in the order they start: none, one, or two.
struct WorkedShifts {
    std::array<WorkedShift, 2> items{};
    std::uint8_t count = 0;

    const WorkedShift* begin() const noexcept { return items.data(); }
    const WorkedShift* end() const noexcept { return items.data() + count; }
    bool empty() const noexcept { return count == 0; }
    std::size_t size() const noexcept { return count; }
};

// The shift whose colour marks a day: the rotation's shift unless the change took it away or
// put another in its place; then the changed shift, or None (a day off, time off, a shift given
// away). On a working day with an extra shift it stays the rotation's; the badge tells of the
// extra one.
constexpr ShiftCode MarkedShift(ShiftCode rotation, ShiftCode changed,
                                const Change* change) noexcept
{
    if (change == nullptr || (change->kind == ChangeKind::Extra && rotation != ShiftCode::None))
        return rotation;
    return changed;
}

// One day of one crew as it is worked.
struct EffectiveDay {
    std::int32_t day = 0;                  // whole day number
    ShiftCode rotation = ShiftCode::None;  // the plain rotation's shift; None on a day off
    ShiftCode changed = ShiftCode::None;   // the shift the change works (extra or taken), if any
    ShiftCode marked = ShiftCode::None;    // MarkedShift of the day
    const Change* change = nullptr;        // the change of the day; null when there is none

    bool HasChange() const noexcept { return change != nullptr; }
    // The shift whose colour marks the day (MarkedShift).
    ShiftCode Marked() const noexcept { return marked; }
    // The kind 0..3 of Marked(), as the shift colours are chosen by.
    std::uint8_t MarkedKind() const noexcept { return KindOfShift(marked); }
    // The badge letter of a changed day (ChangeBadge), or 0 on a day without a change.
    char Badge() const noexcept { return change ? ChangeBadge(change->kind) : '\0'; }
    // A day of time off (Ferie, Syk, Kurs, Avspasering, Permisjon, Fri).
    bool IsAbsence() const noexcept { return change && rv::IsAbsence(change->kind); }
};

// The shifts worked on the day with their hours, in the order they start: the rotation's (unless
// the change replaced it), the extra or taken shift (own times where the change has them).
WorkedShifts ShiftsOf(const EffectiveDay& day, const WorkingTimes& times);

class Schedule {
public:
    // Above this many days from the first change to the last, days are found by a search
    // instead of a table of every day.
    static constexpr std::int32_t kTableLimitDays = 100 * 366;

    // The plain rotation for every crew.
    Schedule() = default;
    // The user's own crew with its changes; tableLimitDays is for tests of the search. The own
    // crew's days from the first change to the last are worked out here, once, against the
    // rotation as it stands (its reference date is fixed at library load).
    Schedule(TrvSkift ownCrew, ChangeSet changes, std::int32_t tableLimitDays = kTableLimitDays);

    std::optional<TrvSkift> OwnCrew() const noexcept;
    const ChangeSet& Changes() const noexcept { return changes_; }

    // The day of the crew. The time of day does not matter; a date without a whole-day value is
    // a day off without a change, as ShiftKindOf has it. The change pointer stays valid as long
    // as this schedule lives unchanged. Inline, since every output asks it for every day it
    // shows: the own crew's days between its first change and its last are one table entry.
    EffectiveDay DayOf(TrvSkift crew, TDateTime date) const noexcept
    {
        if (!(date > -2147483648.0 && date < 2147483648.0))
            return {};
        const std::int32_t day = WholeDays(date);
        if (static_cast<int>(crew) == ownCrew_) {
            const auto offset = static_cast<std::uint64_t>(std::int64_t{day} - first_);
            if (offset < table_.size()) {
                const std::uint32_t entry = table_[offset];
                const std::uint32_t index = entry >> kChangeIndexBit;
                return {day, static_cast<ShiftCode>(entry & kShiftMask),
                        static_cast<ShiftCode>(entry >> kChangedShiftBit & kShiftMask),
                        static_cast<ShiftCode>(entry >> kMarkedShiftBit & kShiftMask),
                        index == 0 ? nullptr : changes_.Changes().data() + (index - 1)};
            }
            if (searched_)
                return Searched(day);
        }
        const ShiftCode rotation = RotationShiftOf(crew, day);
        return {day, rotation, ShiftCode::None, rotation, nullptr};
    }

private:
    static constexpr int kChangedShiftBit = 3;
    static constexpr int kMarkedShiftBit = 6;
    static constexpr int kChangeIndexBit = 9;
    static constexpr std::uint32_t kShiftMask = 7;

    // The own crew's day with its change searched for, when there is no table.
    EffectiveDay Searched(std::int32_t day) const noexcept;

    int ownCrew_ = -1;  // none
    ChangeSet changes_;
    // The own crew's days first_, first_ + 1, ...: each entry holds the rotation's shift, the
    // changed shift and the marked shift (3 bits each from bit 0, 3 and 6) and 1 + the index of
    // the day's change in changes_ (from bit 9; 0 for none). Empty when the changes span more
    // than the limit: DayOf searches then.
    std::int32_t first_ = 0;
    std::vector<std::uint32_t> table_;
    bool searched_ = false;  // changes without a table
};

// Which kinds of change (by ChangeKind value) the crew has on any day of first..last: what a
// legend of the shown days explains. None for a crew other than the schedule's own.
std::array<bool, kChangeKindCount> ChangeKindsShown(const Schedule& schedule, TrvSkift crew,
                                                    std::int32_t first, std::int32_t last);

}  // namespace rv
