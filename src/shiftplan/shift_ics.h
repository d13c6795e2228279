#pragma once

// A crew's shifts as an iCalendar file (RFC 5545), for the calendar of a phone or mail
// program: one event per working shift in local time of Europe/Oslo, optionally all-day events
// for the days off and for the holidays and flag days.

#include <string>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"

namespace rv {

struct ShiftIcsOptions {
    TrvSkift crew = A_Skift;
    TDateTime from = 0;  // first day, inclusive
    TDateTime to = 0;    // last day, inclusive
    bool daysOff = false;
    bool holidays = false;
    // DTSTAMP of every event, UTC, as YYYYMMDDTHHMMSSZ.
    std::string stamp;
};

// The whole file, CRLF line ends, lines folded at 75 octets.
std::string ShiftCalendarIcs(const ShiftIcsOptions& options);

// Text value escaped for a content line (backslash, semicolon, comma, line feed).
std::string EscapeIcsText(const std::string& text);

// One content line folded into lines of at most 75 octets (continuations start with a blank),
// never splitting a UTF-8 sequence, each ended by CRLF.
std::string FoldIcsLine(const std::string& line);

// The current time in UTC as YYYYMMDDTHHMMSSZ.
std::string IcsUtcStampNow();

}  // namespace rv
