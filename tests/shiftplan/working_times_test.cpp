/*
 * Checks shift codes, clock texts and shift times. Each code parses from its lowercase token and
 * its label and maps to a kind number. Clock texts parse to minutes after midnight and format
 * back, and WorkingTimes holds one time pair per code, starting from fixed defaults.
 */
#include <gtest/gtest.h>

#include "shiftplan/shift_code.h"
#include "shiftplan/working_times.h"

namespace {

using namespace rv;

TEST(ShiftCodes, TokensLabelsAndKinds)
{
    struct Case {
        ShiftCode code;
        const char* token;
        const char* label;
        int kind;
    };
    // Morning and Day12 share kind 1, while Night and Night12 share kind 3.
    const Case cases[] = {
        {ShiftCode::Morning, "fm", "Fm", 1},   {ShiftCode::Afternoon, "em", "Em", 2},
        {ShiftCode::Night, "na", "Na", 3},     {ShiftCode::Day12, "fm1", "Fm1", 1},
        {ShiftCode::Night12, "na1", "Na1", 3},
    };
    for (const Case& c : cases) {
        ShiftCode parsed = ShiftCode::None;
        EXPECT_TRUE(ParseShiftCode(c.token, parsed));
        EXPECT_EQ(parsed, c.code);
        EXPECT_TRUE(ParseShiftCode(std::string(c.label), parsed));
        EXPECT_EQ(ShiftCodeLabel(c.code), c.label);
        EXPECT_EQ(KindOfShift(c.code), c.kind);
    }
    ShiftCode code = ShiftCode::None;
    // A lone letter, an unknown digit suffix or an extra digit is refused.
    for (const char* bad : {"", "fri", "fm2", "f", "na11"})
        EXPECT_FALSE(ParseShiftCode(bad, code)) << bad;
}

TEST(WorkingTimes, ClockTexts)
{
    struct Case {
        const char* text;
        int minutes;  // -1: refused
    };
    // Hours and minutes need two digits each, nothing may follow, and 24:00 is refused here. For
    // example, 06:30 is 6*60+30 = 390.
    const Case cases[] = {
        {"00:00", 0}, {"06:30", 390}, {"23:59", 1439}, {"24:00", -1}, {"12:60", -1},
        {"6:30", -1}, {"06.30", -1},  {"06:30 ", -1},  {"", -1},      {"-1:00", -1},
    };
    for (const Case& c : cases) {
        int minutes = -1;
        EXPECT_EQ(ParseClockTime(c.text, minutes), c.minutes >= 0) << c.text;
        if (c.minutes >= 0) {
            EXPECT_EQ(minutes, c.minutes);
            EXPECT_EQ(FormatClockTime(minutes), c.text);
        }
    }
    ShiftTimes t;
    ASSERT_TRUE(ParseShiftTimes("22:00-06:00", t));
    EXPECT_EQ(t, Hours(22, 6));
    EXPECT_EQ(FormatShiftTimes(t), "22:00-06:00");
    EXPECT_FALSE(ParseShiftTimes("22:00–06:00", t));  // an en dash
    EXPECT_FALSE(ParseShiftTimes("22:00-06:0", t));

    // Lengths by the clock; an end equal to the start is a whole day.
    EXPECT_EQ(Hours(22, 6).LengthMinutes(), 8 * 60);
    EXPECT_EQ(Hours(6, 18).LengthMinutes(), 12 * 60);
    EXPECT_EQ(Hours(8, 8).LengthMinutes(), 24 * 60);

    WorkingTimes w = WorkingTimes::Defaults();
    EXPECT_EQ(w.Of(ShiftCode::Morning), Hours(6, 14));
    EXPECT_EQ(w.Of(ShiftCode::Afternoon), Hours(14, 22));
    EXPECT_EQ(w.Of(ShiftCode::Day12), Hours(6, 18));
    // Changing one code makes the set differ from the defaults.
    w.Set(ShiftCode::Morning, Hours(7, 15));
    EXPECT_EQ(w.Of(ShiftCode::Morning), Hours(7, 15));
    EXPECT_NE(w, WorkingTimes::Defaults());
}

}  // namespace
