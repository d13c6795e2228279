/*
 * Brings one CalDAV collection in line with the published events, using conditional writes.
 * ReadHeld reports the server's events that carry our UIDs. Pass compares them with the published
 * list by fingerprint and PUTs or DELETEs the differences, while Judge turns each write's status
 * into an outcome. SyncCalendar runs Pass, and once more on a fresh read after a 412.
 */
#include "publish/calendar_sync.h"

#include <map>
#include <set>
#include <string_view>

#include "publish/dav_xml.h"

namespace rv::publish {

namespace {

// One of our events as the server holds it.
struct Held {
    // The absolute address of the resource, resolved from the href the server gave.
    std::string url;
    // Sent back in If-Match; when it is empty, the write goes out without that header.
    std::string etag;
    std::string fingerprint;
};

std::map<std::string, Held> ReadHeld(HttpSession& http, const std::string& calendarUrl)
{
    const HttpResponse response =
        http.Send("REPORT", calendarUrl,
                  {"Depth: 1", "Content-Type: application/xml; charset=utf-8"}, EventsReportBody());
    if (response.status != 207) {
        const PublishFailure failure = FailureOfStatus(response.status);
        throw PublishError(failure == PublishFailure::Server ? PublishFailure::NotCalDav : failure,
                           "REPORT " + calendarUrl + ": HTTP " + std::to_string(response.status));
    }
    std::map<std::string, Held> held;
    for (const DavResource& r : ParseMultistatus(response.body)) {
        // Skips resources with a status other than 200 or without calendar data. Events whose UID
        // IsOwnUid rejects are dropped as well.
        if (r.status != 200 || r.calendarData.empty())
            continue;
        const StoredEvent stored = ReadStoredEvent(r.calendarData);
        if (IsOwnUid(stored.uid))
            held.emplace(stored.uid,
                         Held{ResolveHref(calendarUrl, r.href), r.etag, stored.fingerprint});
    }
    return held;
}

enum class Outcome { Done, Gone, Conflict };

// The outcome of a write by its status; any failure but 412 (and a DELETE's 404) throws.
Outcome Judge(const HttpResponse& response, std::string_view method, const std::string& url)
{
    if (response.status >= 200 && response.status < 300)
        return Outcome::Done;
    if (response.status == 412)
        return Outcome::Conflict;
    // A DELETE of an already vanished event is neither counted nor thrown.
    if (response.status == 404 && method == "DELETE")
        return Outcome::Gone;
    throw PublishError(
        FailureOfStatus(response.status),
        std::string(method) + " " + url + ": HTTP " + std::to_string(response.status));
}

// One pass over the events against what the server holds; false when a write met a 412.
bool Pass(HttpSession& http, const std::string& calendarUrl,
          const std::vector<EventResource>& events, TDateTime from, TDateTime to,
          SyncCounts& counts)
{
    const std::map<std::string, Held> held = ReadHeld(http, calendarUrl);
    const std::vector<std::string> icsType = {"Content-Type: text/calendar; charset=utf-8"};
    bool clean = true;
    std::set<std::string> published;
    for (const EventResource& event : events) {
        published.insert(event.uid);
        const auto found = held.find(event.uid);
        std::vector<std::string> headers = icsType;
        std::string url;
        if (found == held.end()) {
            url = calendarUrl + event.name;
            // If-None-Match: * makes the server answer 412 rather than overwrite a resource
            // already at that address.
            headers.push_back("If-None-Match: *");
        } else if (found->second.fingerprint != event.fingerprint) {
            url = found->second.url;
            if (!found->second.etag.empty())
                headers.push_back("If-Match: " + found->second.etag);
        } else {
            // Same fingerprint means the event is unchanged, and nothing is sent.
            continue;
        }
        const Outcome outcome = Judge(http.Send("PUT", url, headers, event.text), "PUT", url);
        if (outcome == Outcome::Conflict)
            clean = false;
        else if (found == held.end())
            ++counts.created;
        else
            ++counts.changed;
    }
    for (const auto& [uid, stored] : held) {
        const std::optional<TDateTime> day = DayOfUid(uid);
        // Only our unpublished events whose UID yields a day within [from, to], both ends
        // inclusive, are deleted; a UID without a day is kept.
        if (published.count(uid) || !day || *day < from || *day > to)
            continue;
        std::vector<std::string> headers;
        if (!stored.etag.empty())
            headers.push_back("If-Match: " + stored.etag);
        const Outcome outcome =
            Judge(http.Send("DELETE", stored.url, headers), "DELETE", stored.url);
        if (outcome == Outcome::Conflict)
            clean = false;
        else if (outcome == Outcome::Done)
            ++counts.deleted;
    }
    return clean;
}

}  // namespace

SyncCounts SyncCalendar(HttpSession& http, const std::string& calendarUrl,
                        const std::vector<EventResource>& events, TDateTime from, TDateTime to)
{
    SyncCounts counts;
    // The second Pass runs only when the first met a 412. Counts are not reset, so they add up the
    // writes of both passes.
    if (!Pass(http, calendarUrl, events, from, to, counts) &&
        !Pass(http, calendarUrl, events, from, to, counts))
        throw PublishError(PublishFailure::Conflict, calendarUrl);
    return counts;
}

}  // namespace rv::publish
