/*
 * Reads and writes clock times "HH:MM" and shift times "HH:MM-HH:MM" as minutes after midnight,
 * strictly by their fixed layout.
 */
#include "shiftplan/working_times.h"

#include <cstdio>

namespace rv {

namespace {

bool TwoDigits(char high, char low, int& value) noexcept
{
    if (high < '0' || high > '9' || low < '0' || low > '9')
        return false;
    value = (high - '0') * 10 + (low - '0');
    return true;
}

}  // namespace

bool ParseClockTime(std::string_view text, int& minutes) noexcept
{
    int hour = 0, minute = 0;
    // Needs exactly five characters with two digits on each side of the colon. "6:30" and "24:00"
    // fail, and "06:30" gives 390.
    if (text.size() != 5 || text[2] != ':' || !TwoDigits(text[0], text[1], hour) ||
        !TwoDigits(text[3], text[4], minute) || hour > 23 || minute > 59)
        return false;
    minutes = hour * 60 + minute;
    return true;
}

std::string FormatClockTime(int minutes)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes / 60, minutes % 60);
    return buffer;
}

bool ParseShiftTimes(std::string_view text, ShiftTimes& times) noexcept
{
    int start = 0, end = 0;
    // Needs eleven characters with the dash at index 5, and each half is checked by
    // ParseClockTime. An end before the start is kept as it is, so it reads as a night shift.
    if (text.size() != 11 || text[5] != '-' || !ParseClockTime(text.substr(0, 5), start) ||
        !ParseClockTime(text.substr(6), end))
        return false;
    times = {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end)};
    return true;
}

std::string FormatShiftTimes(ShiftTimes times)
{
    return FormatClockTime(times.start) + "-" + FormatClockTime(times.end);
}

}  // namespace rv
