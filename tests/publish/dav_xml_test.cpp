/*
 * Checks the WebDAV XML layer: ParseMultistatus turns a multistatus reply into one DavResource per
 * response and throws PublishError with NotCalDav for anything else, and MkcalendarBody builds the
 * body of a request that creates a calendar.
 */
#include <gtest/gtest.h>

#include "publish/dav_xml.h"
#include "publish/publish_error.h"

namespace {

using namespace rv::publish;

// Servers choose their own prefixes, or none: elements are known by namespace, and properties
// the server did not find (a propstat of 404) are not taken.
TEST(DavXml, MultistatusByNamespaceNotPrefix)
{
    // Each response tests one rule: default namespace with a 200 and a 404 propstat, a calendar
    // element under a prefix declared inline beside an unrelated x:calendar, a response with only
    // a status, and fully D-prefixed elements with CDATA content.
    const std::string body = R"(<?xml version="1.0"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav" xmlns:x="urn:other">
 <response>
  <href>/home/</href>
  <propstat><prop>
   <current-user-principal><href>/principals/ola/</href></current-user-principal>
   <C:calendar-home-set><href>/calendars/ola/</href></C:calendar-home-set>
   <resourcetype><collection/></resourcetype>
  </prop><status>HTTP/1.1 200 OK</status></propstat>
  <propstat><prop><displayname>hidden</displayname></prop>
   <status>HTTP/1.1 404 Not Found</status></propstat>
 </response>
 <response>
  <href>/calendars/ola/skift/</href>
  <propstat><prop>
   <resourcetype><collection/><cal:calendar xmlns:cal="urn:ietf:params:xml:ns:caldav"/></resourcetype>
   <displayname>Skift &amp; fri</displayname>
   <x:calendar/>
  </prop><status>HTTP/1.1 200 OK</status></propstat>
 </response>
 <response><href>/gone.ics</href><status>HTTP/1.1 404 Not Found</status></response>
 <D:response xmlns:D="DAV:"><D:href>/e.ics</D:href><D:propstat><D:prop>
  <D:getetag>"abc"</D:getetag><C:calendar-data><![CDATA[BEGIN:VCALENDAR
END:VCALENDAR]]></C:calendar-data></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
 </D:response>
</multistatus>)";
    const std::vector<DavResource> r = ParseMultistatus(body);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].currentUserPrincipal, "/principals/ola/");
    EXPECT_EQ(r[0].calendarHomeSet, "/calendars/ola/");
    EXPECT_TRUE(r[0].collection);
    // The first response's resourcetype holds only collection; in the second, x:calendar is in
    // urn:other, so only the inline cal: element makes r[1] a calendar.
    EXPECT_FALSE(r[0].calendar);
    // Empty because the only displayname sits in the 404 propstat.
    EXPECT_EQ(r[0].displayName, "");
    EXPECT_TRUE(r[1].calendar);
    EXPECT_EQ(r[1].displayName, "Skift & fri");
    // A response without a propstat still yields a resource, carrying its response-level status as
    // a number.
    EXPECT_EQ(r[2].status, 404);
    EXPECT_EQ(r[3].etag, "\"abc\"");
    // CDATA is taken verbatim, keeping its line break, while &amp; in the displayname above was
    // decoded to &.
    EXPECT_EQ(r[3].calendarData, "BEGIN:VCALENDAR\nEND:VCALENDAR");
}

TEST(DavXml, AnythingButMultistatusIsNoCalDavServer)
{
    // Covers no body, HTML, a multistatus root outside the DAV: namespace, and a root that is
    // never closed.
    for (const char* body : {"", "<html><body>hei</body></html>", "<multistatus/>",
                             "<d:multistatus xmlns:d=\"DAV:\">"}) {
        try {
            ParseMultistatus(body);
            ADD_FAILURE() << body;
        } catch (const PublishError& e) {
            EXPECT_EQ(e.Failure(), PublishFailure::NotCalDav) << body;
        }
    }
}

TEST(DavXml, MkcalendarEscapesTheName)
{
    // The name goes into element text, so <, > and & are escaped while double quotes stay as they
    // are.
    const std::string body = MkcalendarBody("Skift <A> & \"B\"");
    EXPECT_NE(body.find("<d:displayname>Skift &lt;A&gt; &amp; \"B\"</d:displayname>"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("<c:comp name=\"VEVENT\""), std::string::npos);
}

}  // namespace
