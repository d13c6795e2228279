/*
 * Reads and writes the text of the Arbeidstid section's values: daily windows "HH:MM-HH:MM", week
 * windows "DAY HH:MM-DAY HH:MM" and the shift codes' keys. The parsers build on ParseClockTime and
 * accept "24:00" only as an end. The formatters write a midnight end back as "24:00", so a value
 * that is read and written again keeps its meaning.
 */
#include "shiftplan/work_rules.h"

#include "calendar/calendar_texts.h"
#include "calendar/weekday.h"

namespace rv {

namespace {

// "HH:MM" as ParseClockTime reads it, or "24:00" (1440).
bool ParseWindowEnd(std::string_view text, int& minutes) noexcept
{
    // ParseClockTime stops at 23:59, so the end of the day has to be matched here first.
    if (text == "24:00") {
        minutes = kMinutesPerDay;
        return true;
    }
    return ParseClockTime(text, minutes);
}

// Lower-cases ASCII letters and the capital Æ, Ø, Å.
std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        char& c = lower[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '\xC3' && i + 1 < lower.size()) {
            char& next = lower[i + 1];
            if (next == '\x86' || next == '\x98' || next == '\x85')
                next = static_cast<char>(next + 0x20);
            // Steps over the second byte, so it is never taken as the start of another letter.
            ++i;
        }
    }
    return lower;
}

// "DAY HH:MM" into minutes after Monday 00:00 (the end may be "24:00").
bool ParseWeekTime(std::string_view text, int& minutes) noexcept
{
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return false;
    // Lower-cased so that "Lør" or "LØR" matches the lower-case short names.
    const std::string day = LowerCase(text.substr(0, space));
    int clock = 0;
    if (!ParseWindowEnd(text.substr(space + 1), clock))
        return false;
    for (int n = 0; n < 7; ++n) {
        if (ShortDayName(WeekdayFromMondayZero(n)) == day) {
            // Monday is 0, so "lør 06:00" gives 5 * 1440 + 360 = 7560, and "søn 24:00" gives
            // 10080, one full week.
            minutes = n * kMinutesPerDay + clock;
            return true;
        }
    }
    return false;
}

std::string FormatWeekTime(int minutes, bool end)
{
    int day = minutes / kMinutesPerDay;
    int clock = minutes % kMinutesPerDay;
    // An end on midnight belongs to the day before. 0 becomes Sunday 24:00, and 7200 becomes "fre
    // 24:00".
    if (end && clock == 0) {
        day = (day + 6) % 7;
        clock = kMinutesPerDay;
    }
    return std::string(ShortDayName(WeekdayFromMondayZero(day))) + " " +
           (clock == kMinutesPerDay ? std::string("24:00") : FormatClockTime(clock));
}

}  // namespace

std::string_view ShiftTimesKey(ShiftCode code) noexcept
{
    switch (code) {
    case ShiftCode::Morning: return "Formiddag";
    case ShiftCode::Afternoon: return "Ettermiddag";
    case ShiftCode::Night: return "Natt";
    case ShiftCode::Day12: return "Dag12";
    case ShiftCode::Night12: return "Natt12";
    case ShiftCode::None: break;
    }
    return {};
}

bool ParseDayWindow(std::string_view text, ShiftTimes& window) noexcept
{
    const std::size_t dash = text.find('-');
    int start = 0, end = 0;
    if (dash == std::string_view::npos || !ParseClockTime(text.substr(0, dash), start) ||
        !ParseWindowEnd(text.substr(dash + 1), end))
        return false;
    // An end of 24:00 is stored as 0, so 00:00-24:00 becomes {0, 0}, which ShiftTimes reads as 24
    // hours.
    window = {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end % kMinutesPerDay)};
    return true;
}

std::string FormatDayWindow(ShiftTimes window)
{
    return FormatClockTime(window.start) + "-" +
           (window.end == 0 ? std::string("24:00") : FormatClockTime(window.end));
}

bool ParseWeekWindow(std::string_view text, WeekWindow& window) noexcept
{
    const std::size_t dash = text.find('-');
    int start = 0, end = 0;
    if (dash == std::string_view::npos || !ParseWeekTime(text.substr(0, dash), start) ||
        !ParseWeekTime(text.substr(dash + 1), end))
        return false;
    // Brings "søn 24:00" (10080) back to 0. With "lør 00:00" (7200) as the start, the length is (0
    // - 7200 + 10080) % 10080 = 2880, two days.
    start %= kMinutesPerWeek;
    end %= kMinutesPerWeek;
    const int length = (end - start + kMinutesPerWeek) % kMinutesPerWeek;
    // Equal ends give a length of 0, which is taken as the whole week rather than an empty window.
    window = {start, length == 0 ? kMinutesPerWeek : length};
    return true;
}

std::string FormatWeekWindow(WeekWindow window)
{
    return FormatWeekTime(window.start, false) + "-" +
           FormatWeekTime((window.start + window.length) % kMinutesPerWeek, true);
}

}  // namespace rv
