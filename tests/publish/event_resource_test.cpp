#include <gtest/gtest.h>

#include "publish/event_resource.h"

namespace {

using namespace rv;
using namespace rv::publish;

ShiftIcsOptions March2026()
{
    ShiftIcsOptions o;
    o.crew = D_Skift;
    o.from = EncodeDate(2026, 3, 27);
    o.to = EncodeDate(2026, 3, 31);
    o.daysOff = true;
    o.stamp = "20260101T000000Z";
    return o;
}

// Each resource is a whole calendar object for a server: one VEVENT with the time zone, no
// METHOD, named by its UID, carrying a fingerprint that a server's copy gives back.
TEST(EventResource, OneEventPerResource)
{
    const std::vector<EventResource> events = EventResources(March2026());
    ASSERT_EQ(events.size(), 5u);
    for (const EventResource& e : events) {
        EXPECT_EQ(e.text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
        EXPECT_NE(e.text.find("TZID:Europe/Oslo\r\n"), std::string::npos);
        EXPECT_EQ(e.text.find("METHOD:"), std::string::npos);
        EXPECT_EQ(e.text.find("BEGIN:VEVENT"), e.text.rfind("BEGIN:VEVENT"));
        EXPECT_EQ(e.name, e.uid.substr(0, e.uid.find('@')) + ".ics");
        EXPECT_TRUE(IsOwnUid(e.uid));
        EXPECT_EQ(DayOfUid(e.uid), e.day);
        const StoredEvent stored = ReadStoredEvent(e.text);
        EXPECT_EQ(stored.uid, e.uid);
        EXPECT_EQ(stored.fingerprint, e.fingerprint);
    }
}

// The fingerprint ignores the stamp of the run and follows everything else.
TEST(EventResource, FingerprintFollowsContentNotStamp)
{
    ShiftIcsOptions o = March2026();
    const std::vector<EventResource> first = EventResources(o);
    o.stamp = "20270101T120000Z";
    const std::vector<EventResource> later = EventResources(o);
    o.alarmMinutes = 30;
    const std::vector<EventResource> alarmed = EventResources(o);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].fingerprint, later[i].fingerprint);
        const bool shift = first[i].uid.find("-fri@") == std::string::npos;
        EXPECT_EQ(first[i].fingerprint != alarmed[i].fingerprint, shift) << first[i].uid;
    }
}

// A server stores an event in its own spelling: LF line ends, other folds, other order, alarms
// with UIDs of their own, more than one event (a foreign recurring series).
TEST(EventResource, ReadsServersSpelling)
{
    const StoredEvent e = ReadStoredEvent(
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nX-RONDAVIK-FINGER\n PRINT:0123\nBEGIN:VALARM\nUID:alarm-1\n"
        "END:VALARM\nUID:20260328-D-na@rondavik.t\n\tindvik.no\nEND:VEVENT\n"
        "BEGIN:VEVENT\nUID:second\nEND:VEVENT\nEND:VCALENDAR\n");
    EXPECT_EQ(e.uid, "20260328-D-na@rondavik.tindvik.no");
    EXPECT_EQ(e.fingerprint, "0123");
    EXPECT_EQ(ReadStoredEvent("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n").uid, "");
}

TEST(EventResource, OwnUids)
{
    EXPECT_TRUE(IsOwnUid("20261231-E-endring-ferie@rondavik.tindvik.no"));
    for (const char* uid : {"tannlege@example.org", "20261231-E-fm@rondavik.tindvik.no.evil",
                            "20261332-E-fm@rondavik.tindvik.no", "2026123-E-fm@rondavik.tindvik.no",
                            "x@rondavik.tindvik.no", "@rondavik.tindvik.no"})
        EXPECT_FALSE(IsOwnUid(uid)) << uid;
}

}  // namespace
