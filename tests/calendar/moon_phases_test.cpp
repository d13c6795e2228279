#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/date_arithmetic.h"
#include "calendar/delta_t.h"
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
        // The first quarter comes first.
        {12, 2008, Lines({"5=2", "12=4", "19=6", "27=0"})},
        // Last quarter at 22:15 UT on the 15th: the 16th in Norwegian summer time.
        {6, 2009, Lines({"7=4", "16=6", "22=0", "29=2"})},
        // Phases in the first days of a month, whichever new moon lies nearest the 1st.
        {1, 1980, Lines({"2=4", "10=6", "17=0", "24=2"})},
        {1, 1979, Lines({"5=2", "13=4", "21=6", "28=0"})},
        {2, 2026, Lines({"1=4", "9=6", "17=0", "24=2"})},
        // Five phases, the full moon twice.
        {5, 2026, Lines({"1=4", "9=6", "16=0", "23=2", "31=4"})},
        // The first quarter of 29 February UT lies on 1 March in Norway.
        {2, 2012, Lines({"7=4", "14=6", "21=0"})},
        {3, 2012, Lines({"1=2", "8=4", "15=6", "22=0", "30=2"})},
        // New moon at 23:11 UT on the 25th.
        {11, 2000, Lines({"4=2", "11=4", "18=6", "26=0"})},
        // Full moon at 22:27 UT on the 16th, in summer time.
        {6, 2000, Lines({"2=0", "9=2", "17=4", "25=6"})},
        // Last quarter at 22:31 UT on the 26th: before 1980 summer is CET too.
        {7, 1978, Lines({"5=0", "13=2", "20=4", "26=6"})},
        // The ends of the calendar.
        {1, 1, Lines({"3=6", "11=0", "19=2", "26=4"})},
        {12, 9999, Lines({"8=2", "14=4", "21=6", "29=0"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoonPhasesOfMonth(c.month, c.year), c.expected) << c.year << "-" << c.month;
}

// Terrestrial time of an instant, as a Julian day.
double JulianEphemerisDay(TDateTime ut)
{
    const double year = 2000 + (ut + 2415018.5 - 2451545.0) / 365.25;
    return ut + 2415018.5 + DeltaTSeconds(year) / 86400;
}

// The worked examples of the book: a new moon with its terms and a last quarter with the
// quarter terms and W, both with the planetary arguments, to the book's five decimals.
TEST(MoonPhases, InstantsOfTheBooksExamples)
{
    EXPECT_NEAR(JulianEphemerisDay(MoonPhaseInstant(-283)), 2443192.65118, 6e-6);
    EXPECT_NEAR(JulianEphemerisDay(MoonPhaseInstant(544.75)), 2467636.49186, 6e-6);
    // k is taken to the nearest quarter.
    EXPECT_EQ(MoonPhaseInstant(544.7), MoonPhaseInstant(544.75));
}

// Minutes of a UT instant from a given UT day and time.
double MinutesFrom(TDateTime instant, int year, int month, int day, int hour, int minute)
{
    return (instant - EncodeDate(year, month, day)) * 1440 - (hour * 60 + minute);
}

TEST(MoonPhases, NearestLunation)
{
    // January 2008 in UT, as the almanacs give it to the minute.
    const MoonPhaseTimes p = MoonPhasesNear(EncodeDate(2008, 1, 1));
    EXPECT_NEAR(MinutesFrom(p.newMoon, 2008, 1, 8, 11, 37), 0, 1);
    EXPECT_NEAR(MinutesFrom(p.firstQuarter, 2008, 1, 15, 19, 46), 0, 1);
    EXPECT_NEAR(MinutesFrom(p.fullMoon, 2008, 1, 22, 13, 35), 0, 1);
    EXPECT_NEAR(MinutesFrom(p.lastQuarter, 2008, 1, 30, 5, 3), 0, 1);

    // The nearer of two new moons: 8 January and 7 February 2008 03:44 UT, the middle
    // between them on 23 January about 07:40.
    EXPECT_EQ(MoonPhasesNear(EncodeDate(2008, 1, 23) + 0.30).newMoon, p.newMoon);
    EXPECT_NEAR(
        MinutesFrom(MoonPhasesNear(EncodeDate(2008, 1, 23) + 0.34).newMoon, 2008, 2, 7, 3, 44), 0,
        1);

    // At the far end, where ΔT is days, still the nearest (issue of a new moon two months off).
    const TDateTime lastDay = EncodeDate(9999, 12, 1);
    EXPECT_LT(std::fabs(MoonPhasesNear(lastDay).newMoon - lastDay), 15);

    EXPECT_THROW(MoonPhasesNear(EncodeDate(9999, 12, 31) + 1), DateEncodeError);
    EXPECT_THROW(MoonPhasesNear(std::nan("")), DateEncodeError);
}

// Over the whole calendar: the new moon found is the nearest one, never more than half a
// lunation away, and the four phases follow each other a week or so apart.
TEST(MoonPhases, NearestLunationSweep)
{
    for (TDateTime d = EncodeDate(1, 1, 1); d < EncodeDate(9999, 12, 1); d += 97.3) {
        const MoonPhaseTimes p = MoonPhasesNear(d);
        ASSERT_LT(std::fabs(p.newMoon - d), 15.0) << d;
        const double gaps[] = {p.firstQuarter - p.newMoon, p.fullMoon - p.firstQuarter,
                               p.lastQuarter - p.fullMoon};
        for (double gap : gaps) {
            ASSERT_GT(gap, 5.5) << d;
            ASSERT_LT(gap, 9.0) << d;
        }
    }
}

struct ListLine {
    int day;
    int code;
};

std::vector<ListLine> Parse(const std::string& text)
{
    std::vector<ListLine> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            break;
        const std::string line = text.substr(at, end - at);
        lines.push_back({std::stoi(line.substr(0, line.find('='))),
                         std::stoi(line.substr(line.find('=') + 1))});
        at = end + 2;
    }
    return lines;
}

// Month after month the lists join into one unbroken cycle of phases: none missing at a
// month's edge, none twice, days rising within the month. Every month 1800..2200 and every
// seventh year of the rest of the calendar.
TEST(MoonPhases, MonthsJoinIntoOneCycle)
{
    int previousCode = -1;
    for (int year = 1; year <= 9999; ++year) {
        if ((year < 1800 || year > 2200) && year % 7 != 0) {
            previousCode = -1;
            continue;
        }
        for (int month = 1; month <= 12; ++month) {
            const std::string text = MoonPhasesOfMonth(month, year);
            const std::vector<ListLine> lines = Parse(text);
            ASSERT_GE(lines.size(), 3u) << year << "-" << month << ": " << text;
            ASSERT_LE(lines.size(), 5u) << year << "-" << month << ": " << text;
            int previousDay = 0;
            for (const ListLine& line : lines) {
                ASSERT_GT(line.day, previousDay) << year << "-" << month << ": " << text;
                ASSERT_LE(line.day, DaysInMonth(year, month)) << year << "-" << month;
                if (previousCode >= 0) {
                    ASSERT_EQ(line.code, (previousCode + 2) % 8)
                        << year << "-" << month << ": " << text;
                }
                previousDay = line.day;
                previousCode = line.code;
            }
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

TEST_F(MoonPhaseFailure, ReportsThroughTheHookAndReturnsNothing)
{
    const struct {
        int month, year;
    } failing[] = {{13, 2008}, {0, 2008}, {-1, 2008}, {1, 0}, {1, 10000}, {1, -5}};
    for (const auto& f : failing) {
        RecordedErrors::messages.clear();
        EXPECT_EQ(MoonPhasesOfMonth(f.month, f.year), "") << f.year << "-" << f.month;
        EXPECT_EQ(RecordedErrors::messages, std::vector<std::string>{"Feil: 800"});
    }
}

TEST_F(MoonPhaseFailure, WithoutAHookNothingIsReported)
{
    SetMoonErrorHook(nullptr);
    EXPECT_EQ(MoonPhasesOfMonth(13, 2008), "");
}

}  // namespace
