/*
 * Turns the shift events into publishable calendar objects and reads back what a server stored.
 * EventResources fingerprints each VEVENT with its DTSTAMP cut out, writes that fingerprint into
 * the event right after its UID line, and wraps the event in the shared calendar head and tail.
 * ReadStoredEvent unfolds a stored object and takes the first VEVENT's UID and fingerprint, so a
 * later run can compare fingerprints. IsOwnUid and DayOfUid recognise UIDs by their domain suffix
 * and their leading eight-digit date.
 */
#include "publish/event_resource.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "storage/intent_record.h"

namespace rv::publish {

namespace {

// A change detector for our own texts (64-bit FNV-1a), not a defence against anyone.
std::string Fingerprint(std::string_view text)
{
    // Sixteen hex digits plus the terminator fit in 20 bytes; "%016llx" zero-pads, so a hash of
    // 0xabc prints as 0000000000000abc.
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx",
                  static_cast<unsigned long long>(ContentHash(text)));
    return buffer;
}

// Cuts the DTSTAMP line, from the CRLF before it up to the next CRLF, so the fingerprint does not
// change with each run's timestamp; a text without that line comes back unchanged.
std::string WithoutStamp(const std::string& vevent)
{
    const std::size_t stamp = vevent.find("\r\nDTSTAMP:");
    if (stamp == std::string::npos)
        return vevent;
    const std::size_t end = vevent.find("\r\n", stamp + 2);
    return vevent.substr(0, stamp) + vevent.substr(end);
}

// The content lines of a text, continuation lines joined, CRLF or LF line ends.
std::vector<std::string> UnfoldedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line starting with a space or tab continues the previous one, minus that one
        // character: "DESCRIPTION:ab" and " cd" join to "DESCRIPTION:abcd". A continuation with
        // nothing before it is kept as a line of its own.
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

// The value of a content line "NAME;PARAMS:VALUE" or "NAME:VALUE" when it is the property name.
std::optional<std::string> ValueOf(const std::string& line, std::string_view name)
{
    // The line must be longer than the name, so line[name.size()] is in range; "UIDX:1" then fails
    // the next test because the name must end at ':' or ';'.
    if (line.size() <= name.size() || line.compare(0, name.size(), name) != 0)
        return std::nullopt;
    const char next = line[name.size()];
    if (next != ':' && next != ';')
        return std::nullopt;
    // With parameters the value starts after the first colon past the name: "UID;X=1:abc" gives
    // "abc".
    return line.substr(line.find(':', name.size()) + 1);
}

}  // namespace

std::vector<EventResource> EventResources(const ShiftIcsOptions& options)
{
    // Built once; every resource starts with this same head.
    const std::string head = IcsCalendarHead({}, false);
    std::vector<EventResource> resources;
    for (IcsEvent& event : ShiftIcsEvents(options)) {
        EventResource r;
        // The fingerprint is taken before the property is inserted, so it never covers itself.
        r.fingerprint = Fingerprint(WithoutStamp(event.text));
        // The fingerprint goes right after the UID line, which is never folded.
        const std::size_t afterUid = event.text.find("\r\n", event.text.find("\r\nUID:") + 2) + 2;
        event.text.insert(afterUid,
                          std::string(kFingerprintProperty) + ":" + r.fingerprint + "\r\n");
        // The UID up to '@' names the resource: "abc@host" gives "abc.ics", and a UID without '@'
        // is used whole.
        r.name = event.uid.substr(0, event.uid.find('@')) + ".ics";
        r.text = head + event.text + std::string(kIcsCalendarTail);
        r.uid = std::move(event.uid);
        r.day = event.day;
        resources.push_back(std::move(r));
    }
    return resources;
}

StoredEvent ReadStoredEvent(const std::string& calendarData)
{
    StoredEvent stored;
    bool inEvent = false;
    int nested = 0;  // components inside the VEVENT (alarms)
    for (const std::string& line : UnfoldedLines(calendarData)) {
        // A second VEVENT ends the read once a UID is known, so only the first event counts.
        if (line == "BEGIN:VEVENT") {
            if (!stored.uid.empty())
                break;
            inEvent = true;
        } else if (line == "END:VEVENT") {
            inEvent = false;
        } else if (inEvent && line.rfind("BEGIN:", 0) == 0) {
            ++nested;
        } else if (inEvent && line.rfind("END:", 0) == 0) {
            --nested;
        } else if (inEvent && nested == 0) {
            if (auto uid = ValueOf(line, "UID"))
                stored.uid = *uid;
            else if (auto fingerprint = ValueOf(line, kFingerprintProperty))
                stored.fingerprint = *fingerprint;
        }
    }
    return stored;
}

bool IsOwnUid(const std::string& uid)
{
    // The UID must be longer than "@" plus the domain, so a bare suffix fails, and it must also
    // start with a valid date.
    const std::string suffix = "@" + std::string(kIcsUidDomain);
    return uid.size() > suffix.size() &&
           uid.compare(uid.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           DayOfUid(uid).has_value();
}

std::optional<TDateTime> DayOfUid(const std::string& uid)
{
    // The first eight characters are read as four digits of year, two of month and two of day, and
    // must be followed by '-'; TryEncodeDate rejects impossible dates such as month 13.
    if (uid.size() < 9 || uid[8] != '-')
        return std::nullopt;
    int parts[3] = {};
    const int widths[3] = {4, 2, 2};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < widths[i]; ++k, ++pos) {
            if (uid[pos] < '0' || uid[pos] > '9')
                return std::nullopt;
            parts[i] = parts[i] * 10 + (uid[pos] - '0');
        }
    }
    TDateTime day = 0;
    if (!TryEncodeDate(parts[0], parts[1], parts[2], day))
        return std::nullopt;
    return day;
}

}  // namespace rv::publish
