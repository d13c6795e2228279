#include <vector>

#include <gtest/gtest.h>

#include "shiftplan/shift_ics.h"

namespace {

using namespace rv;

TEST(ShiftIcs, FoldingKeepsCharactersWholeAndLinesShort)
{
    // 70 ASCII octets, then "ø" (2 octets) repeatedly: a cut must not fall inside one.
    std::string line = "SUMMARY:" + std::string(62, 'x');
    for (int i = 0; i < 60; ++i)
        line += "ø";
    const std::string folded = FoldIcsLine(line);
    std::string unfolded;
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t end = folded.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string part = folded.substr(start, end - start);
        EXPECT_LE(part.size(), 75u);
        ASSERT_FALSE(part.empty());
        // A part never starts with a continuation byte of a UTF-8 sequence.
        const std::string content = start == 0 ? part : part.substr(1);
        EXPECT_NE(static_cast<unsigned char>(content[0]) & 0xC0, 0x80);
        if (start != 0) {
            EXPECT_EQ(part[0], ' ');
        }
        unfolded += content;
        start = end + 2;
    }
    EXPECT_EQ(unfolded, line);
    EXPECT_EQ(FoldIcsLine("BEGIN:VEVENT"), "BEGIN:VEVENT\r\n");
    EXPECT_EQ(FoldIcsLine(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
}

TEST(ShiftIcs, TextEscapes)
{
    EXPECT_EQ(EscapeIcsText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    EXPECT_EQ(EscapeIcsText("Natt 12 t (A-Skift)"), "Natt 12 t (A-Skift)");
}

TEST(ShiftIcs, EventsAndStableUids)
{
    ShiftIcsOptions o;
    o.crew = A_Skift;
    o.from = EncodeDate(2004, 1, 1);  // A: off, then Friday morning on a 12-hour day
    o.to = EncodeDate(2004, 1, 2);
    o.stamp = "20260101T000000Z";
    const std::string ics = ShiftCalendarIcs(o);
    EXPECT_NE(ics.find("UID:20040102-A-fm@"), std::string::npos);
    EXPECT_NE(ics.find("DTSTART;TZID=Europe/Oslo:20040102T060000\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTEND;TZID=Europe/Oslo:20040102T180000\r\n"), std::string::npos);
    EXPECT_NE(ics.find("SUMMARY:Dag 12 t (A-Skift)\r\n"), std::string::npos);
    EXPECT_EQ(ics.find("20040101-A"), std::string::npos);  // a day off is no event by default
    EXPECT_EQ(ShiftCalendarIcs(o), ics);                   // same input, same file

    o.daysOff = true;
    EXPECT_NE(ShiftCalendarIcs(o).find("UID:20040101-A-fri@"), std::string::npos);
}

// Crew A in January 2004 with changes: an extra night after the own afternoon of the 5th, the
// 6th given away, the 1st (a day off) worked as crew B's night, and sick from the 7th to the 8th.
TEST(ShiftIcs, ChangesOfTheOwnCrew)
{
    const auto day = [](int d) { return WholeDays(EncodeDate(2004, 1, d)); };
    std::vector<Change> list(4);
    list[0].first = list[0].last = day(5);
    list[0].kind = ChangeKind::Extra;
    list[0].shift = ShiftCode::Night;
    list[0].times = Hours(21, 5);
    list[0].text = "for Ola, igjen";
    list[1].first = list[1].last = day(6);
    list[1].kind = ChangeKind::SwappedAway;
    list[2].first = list[2].last = day(1);
    list[2].kind = ChangeKind::SwappedIn;
    list[2].crew = B_Skift;
    list[3].first = day(7);
    list[3].last = day(8);
    list[3].kind = ChangeKind::Sick;
    const Schedule schedule(A_Skift, ChangeSet(list));

    ShiftIcsOptions o;
    o.crew = A_Skift;
    o.from = day(1);
    o.to = day(8);
    o.daysOff = true;
    o.stamp = "20260101T000000Z";
    o.schedule = &schedule;
    const std::string ics = ShiftCalendarIcs(o);
    const auto has = [&ics](const std::string& text) {
        return ics.find(text) != std::string::npos;
    };
    // The own afternoon keeps its event; the extra night is one of its own, at its own times.
    EXPECT_TRUE(has("UID:20040105-A-em@"));
    EXPECT_TRUE(has("UID:20040105-A-endring-ekstravakt-na@"));
    EXPECT_TRUE(
        has("DTSTART;TZID=Europe/Oslo:20040105T210000\r\n"
            "DTEND;TZID=Europe/Oslo:20040106T050000\r\n"
            "SUMMARY:Natt (Ekstravakt)\r\n"
            "CATEGORIES:Natt,Ekstravakt\r\n"
            "DESCRIPTION:for Ola\\, igjen\r\n"));
    // A day given away has no event at all, not even a day off.
    EXPECT_FALSE(has("20040106-A"));
    EXPECT_TRUE(has("UID:20040101-A-endring-byttet-til-na@"));
    EXPECT_TRUE(has("DESCRIPTION:Byttet til: B-Skift\r\n"));
    EXPECT_FALSE(has("UID:20040101-A-fri@"));
    // Sick days are all-day events named by their kind, in place of the day off.
    for (const char* date : {"20040107", "20040108"})
        EXPECT_TRUE(has(std::string("UID:") + date + "-A-endring-syk@"));
    EXPECT_TRUE(has("DTSTART;VALUE=DATE:20040107\r\nDTEND;VALUE=DATE:20040108\r\nSUMMARY:Syk\r\n"));
    EXPECT_FALSE(has("UID:20040107-A-fri@"));

    // Another crew, and the own crew without the schedule, have the plain rotation.
    o.crew = B_Skift;
    EXPECT_EQ(ShiftCalendarIcs(o).find("endring"), std::string::npos);
    o.crew = A_Skift;
    o.schedule = nullptr;
    const std::string plain = ShiftCalendarIcs(o);
    EXPECT_EQ(plain.find("endring"), std::string::npos);
    EXPECT_NE(plain.find("UID:20040106-A-em@"), std::string::npos);
}

// An alarm belongs to worked shifts only: an all-day day off is no reason to wake anyone.
TEST(ShiftIcs, AlarmOnShiftsOnly)
{
    ShiftIcsOptions o;
    o.crew = A_Skift;
    o.from = EncodeDate(2004, 1, 1);  // A: off, then Friday morning
    o.to = EncodeDate(2004, 1, 2);
    o.daysOff = true;
    o.stamp = "20260101T000000Z";
    o.alarmMinutes = 45;
    const std::vector<IcsEvent> events = ShiftIcsEvents(o);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].uid, "20040101-A-fri@rondavik.tindvik.no");
    EXPECT_EQ(events[0].text.find("VALARM"), std::string::npos);
    EXPECT_EQ(events[1].day, EncodeDate(2004, 1, 2));
    EXPECT_NE(events[1].text.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                                  "DESCRIPTION:Dag 12 t (A-Skift)\r\nTRIGGER:-PT45M\r\n"
                                  "END:VALARM\r\nEND:VEVENT\r\n"),
              std::string::npos);
}

}  // namespace
