#pragma once

// Dates and times as the Norwegian regional settings write them: short date dd.MM.yyyy, long
// date "dddd d. mmmm yyyy", long time HH:mm:ss. The wallpaper's refresh records the day of its last run this way, and the
// export archive its moment; both are read back with the same rules on any machine.

#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"

namespace rv {

// A text that is not a date, or not a date and time: "'%s' is not a valid date" or
// "'%s' is not a valid date and time".
class DateConvertError : public std::runtime_error {
public:
    enum class Expected { Date, DateTime };
    explicit DateConvertError(std::string_view text, Expected expected = Expected::Date);
};

// "05.03.2026". DateEncodeError for a date outside 1..9999.
std::string FormatShortDate(TDateTime date);

// The long date with the names in small letters, as the regional settings write them:
// "onsdag 14. oktober 2026". The time of day is dropped. DateEncodeError for a date outside
// 1..9999.
std::string FormatLongDate(TDateTime date);

// "09:05:07", the time of day rounded to the millisecond and cut to whole seconds.
std::string FormatLongTime(TDateTime moment);

// The short date, a blank and the long time ("14.12.2026 14:36:37"); at exactly 00:00:00 the
// date alone. DateEncodeError for a date outside 1..9999.
std::string FormatShortDateTime(TDateTime moment);

// Day, month and four-digit year separated by points, one or two digits for day and month,
// blanks around the whole allowed: "5.3.2026", "05.03.2026". DateConvertError otherwise (also
// for a day that does not exist).
TDateTime ParseShortDate(std::string_view text);

// A short date as ParseShortDate reads it, optionally followed by blanks and a time of hours
// and minutes with optional seconds, separated by colons, one or two digits each ("14:36",
// "9:05:07"); hours 0..23, minutes and seconds 0..59. DateConvertError (date and time)
// otherwise.
TDateTime ParseShortDateTime(std::string_view text);

}  // namespace rv
