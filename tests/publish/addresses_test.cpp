/*
 * Checks ResolveHref, which joins a server's href onto the address it came from, and CalendarSlug,
 * which turns a calendar's display name into a path segment.
 */
#include <gtest/gtest.h>

#include "publish/calendar_discovery.h"
#include "publish/http_session.h"

namespace {

using namespace rv::publish;

TEST(Addresses, HrefsResolveAgainstTheirBase)
{
    struct Case {
        const char* base;
        const char* href;
        const char* want;
    };
    // Traced: "y.ics" replaces the last segment "x.ics", an href starting with "/" keeps only
    // scheme, host and port, and an href with its own scheme replaces the base whole.
    const Case cases[] = {
        {"https://h.no:8443/dav/ola/", "/dav/ola/skift/", "https://h.no:8443/dav/ola/skift/"},
        {"https://h.no/dav/ola/", "skift/", "https://h.no/dav/ola/skift/"},
        {"https://h.no/dav/ola/x.ics", "y.ics", "https://h.no/dav/ola/y.ics"},
        {"http://h.no", "/a/", "http://h.no/a/"},
        {"http://h.no/a/", "https://other.no/b/", "https://other.no/b/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveHref(c.base, c.href), c.want) << c.base << " + " << c.href;
}

TEST(Addresses, CalendarSlugs)
{
    struct Case {
        const char* name;
        const char* want;
    };
    // Letters are lowered, Æ, Ø and Å become ae, o and a, blanks and punctuation become one hyphen
    // or vanish at the ends, and a name with no usable letters gives "kalender".
    const Case cases[] = {
        {"Min skiftplan", "min-skiftplan"},
        {"Skift D", "skift-d"},
        {"Ærlig Øl på Åsen", "aerlig-ol-pa-asen"},
        {"  --Vakter 2027!! ", "vakter-2027"},
        {"../../etc", "etc"},
        {"日本", "kalender"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarSlug(c.name), c.want) << c.name;
}

}  // namespace
