#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/date_arithmetic.h"
#include "calendar/moon_phases.h"

namespace {

using namespace rv;

std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

TEST(MoonPhases, MonthLists)
{
    const struct {
        int month, year;
        std::string expected;
    } cases[] = {
        {1, 2008, Lines({"8=0", "15=2", "22=4", "30=6"})},
        {12, 2008, Lines({"5=2", "12=4", "19=6", "27=0"})},
        {6, 2009, Lines({"7=4", "15=6", "22=0", "29=2"})},
        // The 1st lies nearer to the new moon of the 17th, so the full moon of the 2nd and the
        // last quarter of the 10th belong to a lunation that is never computed.
        {1, 1980, Lines({"17=0", "24=2"})},
        // Three lunations, none of them datable.
        {1, 1979, Lines({"0=0", "0=2", "0=4", "0=6", "0=0", "0=2", "0=4", "0=6", "0=0", "0=2",
                         "0=4", "0=6"})},
        // The phases from 2108 on cannot be dated either.
        {11, 2107, Lines({"14=0", "22=2", "30=4", "0=6", "0=0", "0=2", "0=4", "0=6"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoonPhasesOfMonth(c.month, c.year), c.expected) << c.year << "-" << c.month;
}

// Hours and minutes of an instant, rounded to the minute.
int MinuteOfDay(TDateTime t)
{
    return static_cast<int>(std::lround((t - std::floor(t)) * 1440));
}

TEST(MoonPhases, InstantsOfJanuary2008)
{
    const MoonPhaseTimes p = MoonPhasesNear(EncodeDate(2008, 1, 1));
    EXPECT_EQ(WholeDays(p.newMoon), EncodeDate(2008, 1, 8));
    EXPECT_EQ(MinuteOfDay(p.newMoon), 11 * 60 + 37);
    EXPECT_EQ(WholeDays(p.fullMoon), EncodeDate(2008, 1, 22));
    EXPECT_EQ(MinuteOfDay(p.fullMoon), 13 * 60 + 35);
    EXPECT_EQ(WholeDays(p.firstQuarter), EncodeDate(2008, 1, 15));
    EXPECT_EQ(WholeDays(p.lastQuarter), EncodeDate(2008, 1, 30));
    // The same lunation from any day up to the middle between its new moons.
    const MoonPhaseTimes q = MoonPhasesNear(EncodeDate(2008, 1, 20) + 0.5);
    EXPECT_EQ(q.newMoon, p.newMoon);
    EXPECT_THROW(MoonPhasesNear(EncodeDate(9999, 12, 31) + 1), DateEncodeError);
}

// Every month of the datable years: days rise, the phases follow each other in their cycle,
// and no phase is reported twice.
TEST(MoonPhases, DatableMonthsAreOrderedCycles)
{
    for (int year = 1980; year <= 2106; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const std::string text = MoonPhasesOfMonth(month, year);
            int previousDay = 0, previousCode = -1, lines = 0;
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = text.find("\r\n", at);
                ASSERT_NE(end, std::string::npos);
                const std::string line = text.substr(at, end - at);
                const int day = std::stoi(line.substr(0, line.find('=')));
                const int code = std::stoi(line.substr(line.find('=') + 1));
                ASSERT_GT(day, previousDay) << year << "-" << month << ": " << text;
                ASSERT_LE(day, DaysInMonth(year, month));
                if (previousCode >= 0) {
                    ASSERT_EQ(code, (previousCode + 2) % 8) << year << "-" << month;
                }
                previousDay = day;
                previousCode = code;
                ++lines;
                at = end + 2;
            }
            ASSERT_GE(lines, 2) << year << "-" << month;
            ASSERT_LE(lines, 5) << year << "-" << month;
        }
    }
}

// Before about 1700 the estimate of the nearest lunation can give the lunation just done
// again; every month still comes back, with whole lunations of four lines.
TEST(MoonPhases, EarlyYearsFinish)
{
    for (int year = 1; year <= 1750; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const std::string text = MoonPhasesOfMonth(month, year);
            ASSERT_FALSE(text.empty()) << year << "-" << month;
            ASSERT_EQ(text.substr(0, 5), "0=0\r\n") << year << "-" << month;
        }
    }
}

struct RecordedErrors {
    static inline std::vector<std::string> messages;
    static void Record(std::string_view message) { messages.emplace_back(message); }
};

class MoonPhaseFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordedErrors::messages.clear();
        previous_ = SetMoonErrorHook(&RecordedErrors::Record);
    }
    void TearDown() override { SetMoonErrorHook(previous_); }

private:
    MoonErrorHook previous_ = nullptr;
};

TEST_F(MoonPhaseFailure, ReportsThroughTheHookAndReturnsWhatWasBuilt)
{
    const struct {
        int month, year;
    } failing[] = {{13, 2008}, {0, 2008}, {-1, 2008}, {1, 0}, {1, 10000}, {11, 9999}, {12, 9999}};
    for (const auto& f : failing) {
        RecordedErrors::messages.clear();
        EXPECT_EQ(MoonPhasesOfMonth(f.month, f.year), "") << f.year << "-" << f.month;
        EXPECT_EQ(RecordedErrors::messages, std::vector<std::string>{"Feil: 800"});
    }
    RecordedErrors::messages.clear();
    EXPECT_FALSE(MoonPhasesOfMonth(10, 9999).empty());
    EXPECT_FALSE(MoonPhasesOfMonth(1, 1).empty());
    EXPECT_TRUE(RecordedErrors::messages.empty());
}

TEST_F(MoonPhaseFailure, WithoutAHookNothingIsReported)
{
    SetMoonErrorHook(nullptr);
    EXPECT_EQ(MoonPhasesOfMonth(13, 2008), "");
}

}  // namespace
