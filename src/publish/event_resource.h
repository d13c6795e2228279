#pragma once

// The calendar objects the client publishes: one resource per event, a VCALENDAR with the
// Europe/Oslo VTIMEZONE and one VEVENT, made by the same code as the file `rvcal ics` writes,
// so the UIDs and times are the same. Each event carries a fingerprint of its content (without
// DTSTAMP, which is new on every run): a later run compares fingerprints, not whole texts, since
// a server may store an event in its own spelling.

#include <optional>
#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/shift_ics.h"

namespace rv::publish {

struct EventResource {
    std::string uid;
    std::string name;  // the resource's last path segment, "UIDLOCALPART.ics"
    std::string text;  // the whole calendar object
    std::string fingerprint;
    TDateTime day = 0;
};

// The property holding the fingerprint in each published VEVENT.
inline constexpr std::string_view kFingerprintProperty = "X-RONDAVIK-FINGERPRINT";

std::vector<EventResource> EventResources(const ShiftIcsOptions& options);

// What the client reads of a stored calendar object: the first VEVENT's UID and fingerprint
// (empty when missing), with folded lines joined.
struct StoredEvent {
    std::string uid;
    std::string fingerprint;
};
StoredEvent ReadStoredEvent(const std::string& calendarData);

// A UID this program writes, and the day its leading YYYYMMDD names (none when it has none).
bool IsOwnUid(const std::string& uid);
std::optional<TDateTime> DayOfUid(const std::string& uid);

}  // namespace rv::publish
