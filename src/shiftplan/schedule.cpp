/*
 * Works out what a crew works on a day once the user's changes are laid over the rotation, and
 * which timed shifts that day holds. The constructor works out the own crew's days from the first
 * change to the last, once, and packs each day into a 32-bit table entry that the inline DayOf in
 * the header reads. When the span of days or the number of changes is too large, it sets searched_
 * instead, and Searched looks each day's change up in the ChangeSet. ShiftsOf turns an
 * EffectiveDay into at most two timed shifts, and ChangeKindsShown tells a legend which change
 * kinds fall in a range of days.
 */
#include "shiftplan/schedule.h"

#include <utility>

namespace rv {

WorkedShifts ShiftsOf(const EffectiveDay& day, const WorkingTimes& times)
{
    WorkedShifts shifts;
    const auto add = [&shifts](ShiftCode code, ShiftSource source, ShiftTimes hours) {
        shifts.items[shifts.count++] = WorkedShift{code, source, hours};
    };
    // The rotation's shift stays when the day has one and either no change or an extra shift,
    // which joins it; any other change replaces it.
    const bool keepsRotation = day.rotation != ShiftCode::None &&
                               (day.change == nullptr || day.change->kind == ChangeKind::Extra);
    if (keepsRotation)
        add(day.rotation, ShiftSource::Rotation, times.Of(day.rotation));
    if (day.change != nullptr && day.changed != ShiftCode::None)
        add(day.changed,
            day.change->kind == ChangeKind::Extra ? ShiftSource::Extra : ShiftSource::Taken,
            WorkedShiftTimes(*day.change, day.changed, times));
    // Two shifts only arise from a rotation shift plus an extra one, so they are put in order of
    // start minute: an extra morning before a rotation afternoon comes first.
    if (shifts.count == 2 && shifts.items[1].times.start < shifts.items[0].times.start)
        std::swap(shifts.items[0], shifts.items[1]);
    return shifts;
}

namespace {

// Changes that a table entry can number; a set of more is searched.
constexpr std::size_t kTableChanges = (std::size_t{1} << 23) - 1;

}  // namespace

Schedule::Schedule(TrvSkift ownCrew, ChangeSet changes, std::int32_t tableLimitDays)
    : ownCrew_(ownCrew), changes_(std::move(changes))
{
    const std::vector<Change>& list = changes_.Changes();
    if (list.empty())
        return;
    // Days counted inclusively from the first change's first day to the last change's last day, in
    // 64 bits so a wide range cannot overflow: first 10 and last 12 give 3.
    const std::int64_t span = std::int64_t{list.back().last} - list.front().first + 1;
    // The change index is stored as index + 1 from bit 9 of a 32-bit entry, which leaves 23 bits,
    // hence the limit of 2^23 - 1 changes.
    if (span > tableLimitDays || list.size() > kTableChanges) {
        searched_ = true;
        return;
    }
    first_ = list.front().first;
    table_.resize(static_cast<std::size_t>(span));
    const auto code = [](ShiftCode shift) { return static_cast<std::uint32_t>(shift); };
    // Each day starts as the plain rotation: rotation in bits 0-2, changed None, marked equal to
    // rotation, change index 0.
    for (std::size_t i = 0; i < table_.size(); ++i) {
        const ShiftCode rotation = RotationShiftOf(ownCrew, first_ + static_cast<std::int32_t>(i));
        table_[i] = code(rotation) | code(rotation) << kMarkedShiftBit;
    }
    // Each change writes over every day it covers; where two changes share a day, the later one in
    // the list wins.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::int32_t day = list[i].first; day <= list[i].last; ++day) {
            std::uint32_t& entry = table_[static_cast<std::size_t>(day - first_)];
            // The rotation's shift was put in the low three bits by the loop above.
            const auto rotation = static_cast<ShiftCode>(entry & kShiftMask);
            const ShiftCode changed = WorkedShiftCode(list[i], day);
            entry = code(rotation) | code(changed) << kChangedShiftBit |
                    code(MarkedShift(rotation, changed, &list[i])) << kMarkedShiftBit |
                    static_cast<std::uint32_t>(i + 1) << kChangeIndexBit;
        }
}

std::optional<TrvSkift> Schedule::OwnCrew() const noexcept
{
    // A negative value means the default-constructed schedule, which has no own crew.
    if (ownCrew_ < 0)
        return std::nullopt;
    return static_cast<TrvSkift>(ownCrew_);
}

EffectiveDay Schedule::Searched(std::int32_t day) const noexcept
{
    EffectiveDay result;
    result.day = day;
    // Only reached for the own crew when searched_ is set, so ownCrew_ holds a real crew here.
    result.rotation = RotationShiftOf(static_cast<TrvSkift>(ownCrew_), day);
    result.change = changes_.On(day);
    if (result.change != nullptr)
        result.changed = WorkedShiftCode(*result.change, day);
    result.marked = MarkedShift(result.rotation, result.changed, result.change);
    return result;
}

std::array<bool, kChangeKindCount> ChangeKindsShown(const Schedule& schedule, TrvSkift crew,
                                                    std::int32_t first, std::int32_t last)
{
    std::array<bool, kChangeKindCount> shown{};
    // A schedule without an own crew compares nullopt with the crew and so shows nothing; other
    // crews have no changes, and a reversed range yields all false.
    if (schedule.OwnCrew() != crew || last < first)
        return shown;
    for (const Change& change : schedule.Changes().Overlapping(first, last))
        shown[static_cast<std::size_t>(change.kind)] = true;
    return shown;
}

}  // namespace rv
