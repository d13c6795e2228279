#pragma once

// How the notes file stores its names and values: every name and value is Base64 (with "-" as
// the padding character) put through ROT13, and dates are packed file time stamps (the FAT
// date-and-time format) written as signed decimal numbers.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"

namespace rv {

// Base64 of the bytes, "-" for "=", then ROT13.
std::string EncodeNoteText(std::string_view bytes);

// ROT13, then Base64 with "-" padding. A text whose length is 0 or not a multiple of 4, or that
// holds a character outside the alphabet (or padding anywhere but in the last two places),
// decodes to the empty text.
std::string DecodeNoteText(std::string_view text);

// Thrown for a packed time whose time of day does not exist (hour above 23, minute above 59,
// seconds above 58). A day that does not exist throws DateEncodeError.
class TimeEncodeError : public std::runtime_error {
public:
    TimeEncodeError() : std::runtime_error("Invalid argument to time encode") {}
};

// Bits 25..31 year - 1980, 21..24 month, 16..20 day, 11..15 hour, 5..10 minute, 0..4 seconds / 2;
// as a signed number, so years from 2044 on are negative.
using PackedFileTime = std::int32_t;

// The date and time of a stamp; DateEncodeError or TimeEncodeError for a stamp that names no
// real moment (0 among them: month 0).
TDateTime UnpackFileTime(PackedFileTime stamp);

// The stamp of a date and time, the seconds rounded down to even; 0 outside the years
// 1980..2107, which the format cannot hold.
PackedFileTime PackFileTime(TDateTime dateTime) noexcept;

}  // namespace rv
