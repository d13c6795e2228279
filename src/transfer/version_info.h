#pragma once

// The version-info member "VersionInfo.rvi": a few lines of Windows-1252 text ended by CR LF,
//   Rondavik Export Archive
//   Version=1
//   Date=14.12.2026 14:36:37
//   Description=first line of the user's description
//   further lines of it, as typed
// The Description lines are there only when the user wrote one.

#include <optional>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"
#include "transfer/archive_format.h"

namespace rv {

// The member's bytes for an export at the moment (local time) with the description (UTF-8,
// lines ended by LF, CR LF or CR; characters Windows-1252 lacks become "?").
std::string BuildVersionInfo(TDateTime moment, std::string_view description);

// The size of the description as the member stores it: a character per byte (Windows-1252), a
// line break two (CR LF). The member must stay within what the import reads
// (kMaxVersionInfoBytes), which leaves the description kMaxDescriptionSize of them.
std::size_t DescriptionSize(std::string_view description);
inline constexpr std::size_t kMaxDescriptionSize =
    kMaxVersionInfoBytes - std::string_view("Rondavik Export Archive\r\n").size() -
    std::string_view("Version=1\r\n").size() -
    std::string_view("Date=14.12.2026 14:36:37\r\n").size() -
    std::string_view("Description=\r\n").size();

// What the import reads from the member.
struct VersionInfo {
    int version = 0;
    TDateTime saved = 0;
    std::string description;  // the "Description" value, its first line only; UTF-8
};

enum class VersionInfoFault {
    None,
    FirstLine,          // the first line is not exactly the marker
    VersionNotANumber,  // "Version" missing or not a whole number
    OtherVersion,       // a whole number other than 1
    DateNotReadable,    // "Date" missing or not a short date and time
};

struct VersionInfoRead {
    VersionInfoFault fault = VersionInfoFault::None;
    std::string detail;  // for a conversion fault, the runtime's message
    VersionInfo info;    // complete when there is no fault
};

// Reads the member's bytes, Windows-1252 or UTF-8, lines ended by CR LF, LF or CR. Keys are
// matched without regard to letter case; a value is the text after the first "=".
VersionInfoRead ReadVersionInfo(std::string_view bytes);

}  // namespace rv
