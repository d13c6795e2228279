/*
 * Converts between YYYY-MM-DD text and whole day numbers. Parsing checks the fixed layout and the
 * digits first and leaves the calendar check to TryEncodeDate. Formatting decodes the day number
 * and pads each field with zeros.
 */
#include "calendar/iso_date.h"

#include <cstdio>

#include "calendar/tdatetime.h"

namespace rv {

namespace {

// The digits of text as a number; false when text is empty or holds anything but digits.
bool ParseDigits(std::string_view text, int& value) noexcept
{
    if (text.empty())
        return false;
    int result = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        // Fields here are at most four digits long, so the value stays far below the int limit.
        result = result * 10 + (c - '0');
    }
    value = result;
    return true;
}

}  // namespace

bool ParseIsoDate(std::string_view text, std::int32_t& dayNumber) noexcept
{
    int year = 0, month = 0, day = 0;
    TDateTime date = 0;
    // The length and separator checks come first, so each substring has its fixed width; a
    // well-formed but impossible date such as 2009-02-29 is left for TryEncodeDate to refuse.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !ParseDigits(text.substr(0, 4), year) || !ParseDigits(text.substr(5, 2), month) ||
        !ParseDigits(text.substr(8, 2), day) || !TryEncodeDate(year, month, day, date))
        return false;
    dayNumber = WholeDays(date);
    return true;
}

std::string FormatIsoDate(std::int32_t dayNumber)
{
    const CivilDate c = DecodeDate(dayNumber);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buffer;
}

}  // namespace rv
