/*
 * Finds calendars on a CalDAV server with PROPFIND and creates them with MKCALENDAR. Discover asks
 * the address for its properties. A calendar answers directly; otherwise the calendar home comes
 * from the address or its current-user principal, and ListCalendars lists that home. Every
 * PROPFIND updates the working address to where the server answered, and HTTP failures become
 * PublishError values.
 */
#include "publish/calendar_discovery.h"

#include <algorithm>

#include "publish/dav_xml.h"

namespace rv::publish {

namespace {

constexpr const char* kXmlType = "Content-Type: application/xml; charset=utf-8";

std::string WithSlash(std::string url)
{
    // An empty address becomes "/"; one already ending in a slash is kept as it is.
    if (url.empty() || url.back() != '/')
        url += '/';
    return url;
}

// A PROPFIND that must answer 207; other answers become the failure they stand for. url
// becomes the address that answered, after any redirects.
std::vector<DavResource> Propfind(HttpSession& http, std::string& url, const char* depth)
{
    const HttpResponse response = http.Send(
        "PROPFIND", url, {std::string("Depth: ") + depth, kXmlType}, DiscoveryPropfindBody());
    if (response.status == 207) {
        // Keeping the redirected address lets relative hrefs in the body resolve against the
        // server that sent them.
        url = response.url;
        return ParseMultistatus(response.body);
    }
    const PublishFailure failure = FailureOfStatus(response.status);
    // A status that FailureOfStatus maps to Server is reported as NotCalDav; any other failure
    // keeps its own kind.
    throw PublishError(failure == PublishFailure::Server ? PublishFailure::NotCalDav : failure,
                       "PROPFIND " + url + ": HTTP " + std::to_string(response.status));
}

}  // namespace

Discovery Discover(HttpSession& http, const std::string& address)
{
    std::string url = address;
    const std::vector<DavResource> found = Propfind(http, url, "0");
    if (found.empty())
        throw PublishError(PublishFailure::NotCalDav, url);
    const DavResource& self = found.front();
    Discovery discovery;
    if (self.calendar) {
        discovery.calendarUrl = WithSlash(url);
        discovery.displayName = self.displayName;
        return discovery;
    }
    // Without a calendar-home-set on the address itself, the principal is asked for one with a
    // second depth-0 PROPFIND. An empty or missing answer leaves home empty, which ends in
    // NotCalDav.
    std::string home = self.calendarHomeSet;
    if (home.empty() && !self.currentUserPrincipal.empty()) {
        std::string principal = ResolveHref(url, self.currentUserPrincipal);
        const std::vector<DavResource> about = Propfind(http, principal, "0");
        if (!about.empty())
            home = ResolveHref(principal, about.front().calendarHomeSet);
        if (about.empty() || about.front().calendarHomeSet.empty())
            home.clear();
    } else if (!home.empty()) {
        home = ResolveHref(url, home);
    }
    if (home.empty())
        throw PublishError(PublishFailure::NotCalDav, "ingen calendar-home-set på " + url);
    discovery.homeUrl = WithSlash(home);
    discovery.calendars = ListCalendars(http, discovery.homeUrl);
    return discovery;
}

std::vector<CalendarInfo> ListCalendars(HttpSession& http, const std::string& homeUrl)
{
    std::vector<CalendarInfo> calendars;
    std::string url = homeUrl;
    // A depth-1 PROPFIND answers for the home and its members. Only resources marked as calendars
    // are kept, sorted by address so the order does not depend on the server.
    for (const DavResource& r : Propfind(http, url, "1"))
        if (r.calendar)
            calendars.push_back({WithSlash(ResolveHref(url, r.href)), r.displayName});
    std::sort(calendars.begin(), calendars.end(),
              [](const CalendarInfo& a, const CalendarInfo& b) { return a.url < b.url; });
    return calendars;
}

std::string MakeCalendar(HttpSession& http, const std::string& homeUrl,
                         const std::string& displayName)
{
    const std::string url = WithSlash(homeUrl) + CalendarSlug(displayName) + "/";
    const HttpResponse response =
        http.Send("MKCALENDAR", url, {kXmlType}, MkcalendarBody(displayName));
    if (response.status == 201)
        return url;
    // Both 405 and 409 are treated as the address already being taken.
    if (response.status == 405 || response.status == 409)
        throw PublishError(PublishFailure::CalendarExists, url);
    throw PublishError(FailureOfStatus(response.status),
                       "MKCALENDAR " + url + ": HTTP " + std::to_string(response.status));
}

std::string CalendarSlug(const std::string& displayName)
{
    std::string slug;
    bool gap = false;
    const auto add = [&](std::string_view letters) {
        if (gap && !slug.empty())
            slug += '-';
        gap = false;
        slug += letters;
    };
    // Worked example: "Vakt Øst 2" gives "vakt-ost-2". A gap before the first kept letter or after
    // the last adds nothing, and a name with no kept letter at all gives "kalender".
    for (std::size_t i = 0; i < displayName.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(displayName[i]);
        const std::string_view rest(displayName.data() + i, displayName.size() - i);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            add(std::string(1, static_cast<char>(c)));
        } else if (c >= 'A' && c <= 'Z') {
            add(std::string(1, static_cast<char>(c - 'A' + 'a')));
        } else if (rest.rfind("æ", 0) == 0 || rest.rfind("Æ", 0) == 0) {
            add("ae");
            // Each of these letters is two bytes in UTF-8, so ++i steps over the second byte as
            // well.
            ++i;
        } else if (rest.rfind("ø", 0) == 0 || rest.rfind("Ø", 0) == 0) {
            add("o");
            ++i;
        } else if (rest.rfind("å", 0) == 0 || rest.rfind("Å", 0) == 0) {
            add("a");
            ++i;
        } else {
            gap = true;
        }
    }
    return slug.empty() ? "kalender" : slug;
}

}  // namespace rv::publish
