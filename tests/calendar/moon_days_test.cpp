// The moon list read from the text of MoonPhasesOfMonth: every separator the text may use, and
// entries that are not two whole numbers left out rather than looked up as something else.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/moon_days.h"
#include "calendar/moon_phases.h"

namespace {

using rv::MoonDay;

TEST(MoonDays, ReadsEveryListSeparatorAndSkipsWhatIsNotTwoNumbers)
{
    struct Case {
        const char* text;
        std::vector<MoonDay> want;
    };
    const Case cases[] = {
        {"3=4\r\n11=6;19=0 25=2\r\n", {{3, 4}, {11, 6}, {19, 0}, {25, 2}}},
        {"", {}},
        {";;\r\n  ", {}},
        {"7", {}},   // no code
        {"7=", {}},  // empty code
        {"=4", {}},  // empty day
        {"x=4;8=y;9=4x;10=2", {{10, 2}}},
        {"-1=4", {{-1, 4}}},  // a number, if not a day; lookups never ask for it
    };
    for (const Case& c : cases)
        EXPECT_EQ(rv::ParseMoonDays(c.text), c.want) << '"' << c.text << '"';
}

TEST(MoonDays, LooksUpTheFirstEntryOfADay)
{
    const std::vector<MoonDay> days = rv::ParseMoonDays("2=0;14=4;14=6");
    EXPECT_EQ(rv::MoonCodeOf(days, 14), 4);
    EXPECT_EQ(rv::MoonCodeOf(days, 2), 0);
    EXPECT_EQ(rv::MoonCodeOf(days, 3), std::nullopt);
}

TEST(MoonDays, EveryMonthOfTheCalendarReadsBackWhole)
{
    // Each line of a month's text becomes one entry: nothing of the real output is dropped.
    for (int year = 2000; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const std::string text = rv::MoonPhasesOfMonth(month, year);
            const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '='));
            const std::vector<MoonDay> days = rv::ParseMoonDays(text);
            ASSERT_EQ(days.size(), lines) << year << "-" << month;
            for (const MoonDay& d : days) {
                EXPECT_GE(d.day, 1);
                EXPECT_LE(d.day, 31);
                EXPECT_TRUE(d.code >= 0 && d.code <= 6 && d.code % 2 == 0) << d.code;
            }
        }
    }
}

}  // namespace
