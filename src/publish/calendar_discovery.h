#pragma once

// Finding the calendars behind an address (RFC 4791 section 6, RFC 5397): the address is a
// calendar collection itself, or a server or principal address whose calendar home lists the
// user's calendars. Making a calendar under the home (MKCALENDAR).

#include <string>
#include <vector>

#include "publish/http_session.h"

namespace rv::publish {

struct CalendarInfo {
    std::string url;  // full address of the collection, ending in "/"
    std::string displayName;
};

struct Discovery {
    // The address named a calendar collection: its address and name, else empty.
    std::string calendarUrl;
    std::string displayName;
    // The user's calendar home and the calendars in it (empty when the address is a calendar).
    std::string homeUrl;
    std::vector<CalendarInfo> calendars;
};

// PublishError: 401, 403, 404 by their status; NotCalDav when the server answers no WebDAV
// properties or has no calendar home.
Discovery Discover(HttpSession& http, const std::string& url);

// The calendars of the home (PROPFIND depth 1), by address.
std::vector<CalendarInfo> ListCalendars(HttpSession& http, const std::string& homeUrl);

// Makes a calendar named displayName under the home at the path CalendarSlug gives, and returns
// its address. PublishError CalendarExists when the address is taken.
std::string MakeCalendar(HttpSession& http, const std::string& homeUrl,
                         const std::string& displayName);

// The last path segment of a new calendar: the name in lower case ASCII letters and digits, the
// Norwegian letters spelt out (æ ae, ø o, å a), every other run of characters one "-".
std::string CalendarSlug(const std::string& displayName);

}  // namespace rv::publish
