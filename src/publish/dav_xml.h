#pragma once

// The WebDAV and CalDAV XML the client speaks (RFC 4918, RFC 4791, RFC 5397): the bodies of its
// PROPFIND, REPORT and MKCALENDAR requests and the reading of a 207 multistatus answer.
// Elements are matched by namespace and local name, whatever prefixes the server chose.

#include <string>
#include <vector>

namespace rv::publish {

// What the client reads of one resource in a multistatus answer; only properties the server
// found (a propstat with status 200) are filled.
struct DavResource {
    std::string href;
    bool collection = false;
    bool calendar = false;  // resourcetype holds CALDAV:calendar
    std::string displayName;
    std::string etag;
    std::string calendarData;
    std::string currentUserPrincipal;  // href
    std::string calendarHomeSet;       // href (the first one)
    long status = 200;                 // of the response itself, when it has one
};

// Every response of a multistatus body; PublishError (not CalDAV) when the body is no
// multistatus XML.
std::vector<DavResource> ParseMultistatus(const std::string& body);

// PROPFIND for what discovery needs: resourcetype, displayname, current-user-principal,
// calendar-home-set.
std::string DiscoveryPropfindBody();
// calendar-query REPORT for every VEVENT's ETag and data.
std::string EventsReportBody();
// MKCALENDAR of a calendar for events with a display name.
std::string MkcalendarBody(const std::string& displayName);

}  // namespace rv::publish
