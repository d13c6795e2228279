#pragma once

// The short date text of the Norwegian regional settings, dd.MM.yyyy, as the refresh records
// the day of its last run.

#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"

namespace rv {

// A text that is not a date: "'%s' is not a valid date".
class DateConvertError : public std::runtime_error {
public:
    explicit DateConvertError(std::string_view text);
};

// "05.03.2026". DateEncodeError for a date outside 1..9999.
std::string FormatShortDate(TDateTime date);

// Day, month and four-digit year separated by points, one or two digits for day and month,
// blanks around the whole allowed: "5.3.2026", "05.03.2026". DateConvertError otherwise (also
// for a day that does not exist).
TDateTime ParseShortDate(std::string_view text);

}  // namespace rv
