/*
 * Formats and parses dd.MM.yyyy dates: parsing trims blanks, reads day, point, month, point and a
 * four-digit year with small digit readers, then leaves TryEncodeDate to refuse days that do not
 * exist.
 */
#include "wallpaper/short_date.h"

#include <cstdio>

namespace rv {

namespace {

// Reads minDigits..maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value)
{
    value = 0;
    int digits = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // Fails when too few digits were read or a digit follows the last one allowed, so "123" as a
    // two-digit day is refused, not split.
    return digits >= minDigits && !(pos < text.size() && text[pos] >= '0' && text[pos] <= '9');
}

bool ReadPoint(std::string_view text, std::size_t& pos)
{
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

namespace {

std::string NotADateMessage(std::string_view text)
{
    std::string message = "'";
    message.append(text).append("' is not a valid date");
    return message;
}

}  // namespace

DateConvertError::DateConvertError(std::string_view text)
    : std::runtime_error(NotADateMessage(text))
{
}

std::string FormatShortDate(TDateTime date)
{
    const CivilDate d = DecodeDateInRange(date);
    char buffer[16];
    // %02d pads single digits: day 5, month 3, year 2026 give "05.03.2026".
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", d.day, d.month, d.year);
    return buffer;
}

TDateTime ParseShortDate(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    // Only blanks are trimmed, not tabs.
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    const std::string_view body = text.substr(first, last - first);

    std::size_t pos = 0;
    int day = 0, month = 0, year = 0;
    TDateTime date = 0;
    if (ReadNumber(body, pos, 1, 2, day) && ReadPoint(body, pos) &&
        ReadNumber(body, pos, 1, 2, month) && ReadPoint(body, pos) &&
        ReadNumber(body, pos, 4, 4, year) && pos == body.size() &&
        TryEncodeDate(year, month, day, date))
        return date;
    // The message quotes the text as given, blanks included.
    throw DateConvertError(text);
}

}  // namespace rv
