#pragma once

// A crew's shifts as an iCalendar file (RFC 5545), for the calendar of a phone or mail
// program: one event per worked shift in local time of Europe/Oslo, optionally all-day events
// for the days off and for the holidays and flag days. With a schedule, the user's own crew has
// its changes: an extra or taken shift is an event of its own, a day given away has none, and a
// day of time off is an all-day event named by its kind.
//
// UIDs are stable: the same day, crew and shift give the same UID in every file, so a calendar
// that imports the file again updates its events instead of doubling them. A rotation shift is
// "YYYYMMDD-C-fm@…" (fm, em, na by kind), a day off "YYYYMMDD-C-fri@…", a changed day's event
// "YYYYMMDD-C-endring-KIND[-CODE]@…" (KIND the change's token, CODE the shift's), a holiday
// "YYYYMMDD-dag@…".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"
#include "shiftplan/schedule.h"
#include "shiftplan/working_times.h"

namespace rv {

struct ShiftIcsOptions {
    TrvSkift crew = A_Skift;
    TDateTime from = 0;  // first day, inclusive
    TDateTime to = 0;    // last day, inclusive
    bool daysOff = false;
    bool holidays = false;
    // The changes to put over the rotation; null (or another crew than its own) for the plain
    // rotation. Must outlive the call.
    const Schedule* schedule = nullptr;
    WorkingTimes times = WorkingTimes::Defaults();
    // DTSTAMP of every event, UTC, as YYYYMMDDTHHMMSSZ.
    std::string stamp;
    // A reminder this many minutes before each worked shift; none when empty.
    std::optional<int> alarmMinutes;
};

// One VEVENT, BEGIN to END with their CRLF, and its UID.
struct IcsEvent {
    std::string uid;
    std::string text;
    // The day the UID names (its leading YYYYMMDD), the day the event belongs to.
    TDateTime day = 0;
};

// The events of the file, day by day in the order the file holds them.
std::vector<IcsEvent> ShiftIcsEvents(const ShiftIcsOptions& options);

// The lines that open a calendar object, up to and including the Europe/Oslo VTIMEZONE. A file
// to import says METHOD:PUBLISH and names its calendar; a resource on a calendar server must
// not carry a METHOD and has no name of its own (calendarName empty).
std::string IcsCalendarHead(const std::string& calendarName, bool publishMethod);
inline constexpr std::string_view kIcsCalendarTail = "END:VCALENDAR\r\n";

// The UID domain of the events this program writes: a UID ending in "@" and this is ours.
inline constexpr std::string_view kIcsUidDomain = "rondavik.tindvik.no";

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
