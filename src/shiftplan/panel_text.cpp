/*
 * Builds the panel icon's texts from a crew's effective days: DayText and PanelLetter both take
 * the worked shifts that ShiftsOf derives from one day at the working times, and PanelToolTip
 * joins today's and tomorrow's DayText with the free day NextDayOff finds.
 */
#include "shiftplan/panel_text.h"

#include "calendar/calendar_texts.h"
#include "calendar/weekday.h"
#include "shiftplan/reminders.h"

namespace rv {

namespace {

// ASCII letters to small ones; the names here begin with a plain capital.
std::string Lowered(std::string_view text)
{
    // Only bytes A–Z change, so the UTF-8 bytes of letters such as Æ, Ø and Å pass through as they
    // are.
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

}  // namespace

std::string DayText(const EffectiveDay& day, const WorkingTimes& times)
{
    const WorkedShifts shifts = ShiftsOf(day, times);
    if (shifts.empty())
        return day.IsAbsence() ? Lowered(ChangeKindName(day.change->kind)) : "fri";
    std::string text;
    for (const WorkedShift& shift : shifts) {
        if (!text.empty())
            text += " og ";
        text += Lowered(ReminderShiftName(shift.code));
        text +=
            " " + FormatClockTime(shift.times.start) + "\u2013" + FormatClockTime(shift.times.end);
    }
    return text;
}

std::int32_t NextDayOff(const Schedule& schedule, TrvSkift crew, const WorkingTimes& times,
                        std::int32_t today)
{
    // Searches the days after today up to two whole cycles ahead, 70 days; today is the result
    // only when none of them is free.
    for (std::int32_t day = today + 1; day <= today + 2 * kCycleDays; ++day) {
        if (ShiftsOf(schedule.DayOf(crew, day), times).empty())
            return day;
    }
    return today;
}

std::string PanelToolTip(const Schedule& schedule, TrvSkift crew, const WorkingTimes& times,
                         std::int32_t today)
{
    const std::int32_t off = NextDayOff(schedule, crew, times, today);
    std::string text = "I dag: " + DayText(schedule.DayOf(crew, today), times);
    text += " \u00b7 I morgen: " + DayText(schedule.DayOf(crew, today + 1), times);
    text += " \u00b7 Neste fri: ";
    text += DayName(WeekdayOf(off));
    text += " " + std::to_string(DecodeDate(off).day) + ".";
    return text;
}

std::string PanelLetter(const EffectiveDay& day, const WorkingTimes& times)
{
    const WorkedShifts shifts = ShiftsOf(day, times);
    if (shifts.empty())
        return "\u2013";
    // Only the first shift decides, so a day with two shifts shows one letter; every code but
    // Morning, Afternoon and Day12 gives N.
    switch (shifts.items[0].code) {
    case ShiftCode::Morning: return "F";
    case ShiftCode::Afternoon: return "E";
    case ShiftCode::Day12: return "D";
    default: return "N";
    }
}

}  // namespace rv
