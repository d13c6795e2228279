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

}  // namespace
