/*
 * Works out shift reminders and their texts and stores the reminder rules in the data file.
 * DueReminders walks the days around a window, takes each day's worked shifts from the effective
 * schedule, and places each covered shift's reminder either at the rules' evening time the day
 * before or the lead time before its start, comparing everything in whole minutes from MinutesOf.
 * ReminderSummary and ReminderBody then word a reminder, and Key names it.
 */
#include "shiftplan/reminders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calendar/regional_date.h"
#include "storage/settings.h"
#include "storage/settings_edit.h"
#include "storage/str_convert.h"

namespace rv {

namespace {

// Whole minutes from day 0: every comparison is made on these, so no rounding of fractions
// decides whether a reminder falls inside a window.
std::int64_t MinutesOf(TDateTime moment) noexcept
{
    // Rounds to the nearest minute: a moment of 0.5, noon of day 0, gives 720.
    return std::llround(moment * kMinutesPerDay);
}

TDateTime MomentOf(std::int64_t minutes) noexcept
{
    return static_cast<double>(minutes) / kMinutesPerDay;
}

std::int32_t DayOfMoment(TDateTime moment) noexcept
{
    // floor rather than truncation, so a moment before day 0 such as -0.25 falls on day -1.
    return static_cast<std::int32_t>(std::floor(moment));
}

}  // namespace

std::string FormatReminderShifts(const ReminderRules& rules)
{
    std::string text;
    for (ShiftCode code : kShiftCodes) {
        if (!rules.Covers(code))
            continue;
        if (!text.empty())
            text += ',';
        text += ShiftCodeToken(code);
    }
    return text;
}

bool ParseReminderShifts(std::string_view text, ReminderRules& rules) noexcept
{
    // Codes are collected in a local array and copied only on success, so an unknown code leaves
    // rules as they were; text of only blanks covers no shift.
    std::array<bool, kShiftCodeCount> shifts{};
    while (!TrimBlanks(text).empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = TrimBlanks(text.substr(0, comma));
        ShiftCode code = ShiftCode::None;
        if (!ParseShiftCode(item, code))
            return false;
        shifts[static_cast<std::size_t>(ShiftCodeIndex(code))] = true;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    rules.shifts = shifts;
    return true;
}

ReminderRules ReadReminderRules()
{
    const SettingsFile data = SettingsFile::OfKind(DataFileKind::Data);
    ReminderRules rules;
    int minutes = 0;
    if (ParseClockTime(data.ReadString(kReminderSection, kReminderEveningKey, ""), minutes))
        rules.evening = minutes;
    if (ParseClockTime(data.ReadString(kReminderSection, kReminderLeadKey, ""), minutes))
        rules.lead = minutes;
    // A missing key covers every shift; an empty one covers none.
    const std::string none = "\x01";
    // The marker comes back only when the key is absent, telling a missing key apart from an empty
    // value; an unreadable list leaves every shift covered.
    const std::string shifts = data.ReadString(kReminderSection, kReminderShiftsKey, none);
    if (shifts != none)
        ParseReminderShifts(shifts, rules);
    return rules;
}

void WriteReminderRules(const ReminderRules& rules)
{
    SettingsEdit edit = SettingsEdit::OfKind(DataFileKind::Data);
    edit.WriteString(kReminderSection, kReminderEveningKey, FormatClockTime(rules.evening));
    edit.WriteString(kReminderSection, kReminderLeadKey, FormatClockTime(rules.lead));
    edit.WriteString(kReminderSection, kReminderShiftsKey, FormatReminderShifts(rules));
    edit.Commit();
}

std::string Reminder::Key() const
{
    // The key is built from the shift's start, not its due time, so the same shift keeps its key
    // whatever the rules.
    const DateTimeParts p = SplitDateTime(Start());
    char text[64];
    std::snprintf(text, sizeof text, "%s %04d-%02d-%02dT%02d:%02d %s",
                  std::string(CrewLetter(crew)).c_str(), p.year, p.month, p.day, p.hour, p.minute,
                  std::string(ShiftCodeToken(shift.code)).c_str());
    return text;
}

std::vector<Reminder> DueReminders(const Schedule& schedule, TrvSkift crew,
                                   const WorkingTimes& times, const ReminderRules& rules,
                                   TDateTime from, TDateTime to)
{
    std::vector<Reminder> due;
    if (!(IsDateInRange(from) && IsDateInRange(to)) || !(from < to))
        return due;
    const std::int64_t fromMinutes = MinutesOf(from);
    const std::int64_t toMinutes = MinutesOf(to);
    // A reminder falls due at most a day before its shift starts, and never after it.
    for (std::int32_t day = DayOfMoment(from) - 1; day <= DayOfMoment(to) + 1; ++day) {
        const EffectiveDay effective = schedule.DayOf(crew, day);
        for (const WorkedShift& shift : ShiftsOf(effective, times)) {
            if (!rules.Covers(shift.code))
                continue;
            const std::int64_t start = std::int64_t{day} * kMinutesPerDay + shift.times.start;
            // For example a 06:00 shift (360 < 600) on day d is due at 20:00 on day d-1, and a
            // 22:00 shift with a lead of 120 at 20:00 on day d.
            const std::int64_t at = shift.times.start < kEarlyShiftLimit
                                        ? std::int64_t{day - 1} * kMinutesPerDay + rules.evening
                                        : start - rules.lead;
            // The window is open at from and closed at to, so back-to-back windows never report
            // one reminder twice.
            if (at <= fromMinutes || at > toMinutes)
                continue;
            Reminder reminder;
            reminder.crew = crew;
            reminder.day = day;
            reminder.shift = shift;
            reminder.due = MomentOf(at);
            if (effective.change != nullptr)
                reminder.changeText = effective.change->text;
            due.push_back(std::move(reminder));
        }
    }
    // A stable sort keeps shifts with the same due time in the order of their days.
    std::stable_sort(due.begin(), due.end(),
                     [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
    return due;
}

std::string_view ReminderShiftName(ShiftCode code) noexcept
{
    switch (code) {
    case ShiftCode::Day12: return "Dag (12 t)";
    case ShiftCode::Night12: return "Natt (12 t)";
    default: return ShiftCodeName(code);
    }
}

std::string ReminderSummary(const Reminder& reminder)
{
    const std::int32_t dueDay = DayOfMoment(reminder.due);
    std::string when;
    // The words are relative to the day the reminder falls due: an early shift due the evening
    // before reads "i morgen", a 22:00 shift due at 20:00 the same day "i kveld".
    if (reminder.day == dueDay)
        when = reminder.shift.times.start >= kEveningStart ? "i kveld" : "i dag";
    else if (reminder.day == dueDay + 1)
        when = "i morgen";
    else
        when = FormatLongDate(reminder.day);
    std::string text(ReminderShiftName(reminder.shift.code));
    text.append(" ").append(when).append(" kl. ");
    text.append(FormatClockTime(reminder.shift.times.start));
    text.append("\u2013").append(FormatClockTime(reminder.shift.times.end));
    return text;
}

std::string ReminderBody(const Reminder& reminder)
{
    std::string text = FormatLongDate(reminder.day);
    text.append("\n").append(CrewLetter(reminder.crew)).append("-skift");
    if (!reminder.changeText.empty())
        text.append("\n").append(reminder.changeText);
    return text;
}

}  // namespace rv
