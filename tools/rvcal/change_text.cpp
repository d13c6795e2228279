/*
 * Builds the command-line text of a change. It starts from the kind's token and appends the crew,
 * the shift with its times and the quoted text, each only when present. ChangeLine puts the days
 * in front, and WorkedLabel names the shifts of a day.
 */
#include "change_text.h"

#include "calendar/iso_date.h"

namespace rvcal {

std::string ChangeDetails(const rv::Change& change, std::optional<std::int32_t> day,
                          const rv::WorkingTimes& times)
{
    std::string text(rv::ChangeKindToken(change.kind));
    if (change.crew)
        text += " " + std::string(rv::CrewName(*change.crew));
    // With a day, the shift comes from WorkedShiftCode for that day; without one, it comes from
    // the change's own shift field. A shift code takes precedence over change.times, which are
    // printed only when there is no code.
    const rv::ShiftCode code = day ? rv::WorkedShiftCode(change, *day) : change.shift;
    if (code != rv::ShiftCode::None)
        text += " " + std::string(rv::ShiftCodeToken(code)) + " " +
                rv::FormatShiftTimes(rv::WorkedShiftTimes(change, code, times));
    else if (change.times)
        text += " " + rv::FormatShiftTimes(*change.times);
    if (!change.text.empty())
        text += " " + rv::QuotedChangeText(change.text);
    return text;
}

std::string ChangeLine(const rv::Change& change, const rv::WorkingTimes& times)
{
    std::string days = rv::FormatIsoDate(change.first);
    std::optional<std::int32_t> day = change.first;
    // For a range, no single day is passed, so ChangeDetails uses change.shift.
    if (change.last != change.first) {
        days += ".." + rv::FormatIsoDate(change.last);
        day.reset();
    }
    return days + " " + ChangeDetails(change, day, times);
}

std::string WorkedLabel(const rv::EffectiveDay& day, const rv::WorkingTimes& times)
{
    std::string label;
    for (const rv::WorkedShift& shift : rv::ShiftsOf(day, times)) {
        if (!label.empty())
            label += "+";
        label += rv::ShiftCodeLabel(shift.code);
    }
    // With no shift worked, the label of ShiftCode::None is used.
    return label.empty() ? std::string(rv::ShiftCodeLabel(rv::ShiftCode::None)) : label;
}

}  // namespace rvcal
