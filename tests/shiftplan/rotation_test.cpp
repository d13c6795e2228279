#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"

namespace {

using namespace rv;

constexpr std::array<TrvSkift, 5> kCrews = {A_Skift, B_Skift, C_Skift, D_Skift, E_Skift};

struct WorkedDay {
    int y, m, d;
    std::array<int, 5> kinds;  // crews A..E
};

TEST(Rotation, WorkedValues)
{
    const WorkedDay days[] = {
        {2004, 1, 1, {0, 3, 0, 2, 1}},    // Thursday, the reference date
        {2004, 1, 2, {1, 0, 0, 3, 0}},    // Friday
        {2003, 12, 29, {0, 3, 2, 0, 1}},  // Monday before the reference
    };
    for (const WorkedDay& w : days) {
        const TDateTime date = EncodeDate(w.y, w.m, w.d);
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(ShiftKindOf(kCrews[c], date), w.kinds[c])
                << w.y << "-" << w.m << "-" << w.d << " crew " << c;
    }
}

// Every day 1900..2100: Monday to Thursday one crew on each of morning, afternoon and night and
// two off; Friday to Sunday one morning, one night and three off. The cycle repeats every 35
// days and crew B follows crew A 14 days later.
TEST(Rotation, InvariantsOverTwoCenturies)
{
    const TDateTime first = EncodeDate(1900, 1, 1);
    const TDateTime last = EncodeDate(2100, 12, 31);
    for (TDateTime day = first; day <= last; day += 1) {
        std::array<int, 4> count{};
        for (TrvSkift crew : kCrews) {
            const int kind = ShiftKindOf(crew, day);
            ASSERT_LE(kind, 3);
            ++count[static_cast<std::size_t>(kind)];
            ASSERT_EQ(kind, ShiftKindOf(crew, day + kCycleDays)) << day;
            if (crew > A_Skift) {
                ASSERT_EQ(kind, ShiftKindOf(static_cast<TrvSkift>(crew - 1), day - 14)) << day;
            }
        }
        const std::array<int, 4> expected =
            IsTwelveHourDay(day) ? std::array<int, 4>{3, 1, 0, 1} : std::array<int, 4>{2, 1, 1, 1};
        ASSERT_EQ(count, expected) << "day number " << day;
    }
}

TEST(Rotation, TimeOfDayAndBadInputs)
{
    const TDateTime ref = EncodeDate(2004, 1, 1);
    for (TrvSkift crew : kCrews)
        EXPECT_EQ(ShiftKindOf(crew, ref + 23.0 / 24 + 59.0 / 1440), ShiftKindOf(crew, ref));

    // Crew values outside A..E give the kind of position 0, which is off.
    EXPECT_EQ(ShiftKindOf(static_cast<TrvSkift>(5), ref + 1), 0);
    EXPECT_EQ(ShiftKindOf(static_cast<TrvSkift>(255), ref + 1), 0);

    // A date without a whole-day value is off, never a crash.
    EXPECT_EQ(ShiftKindOf(A_Skift, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ShiftKindOf(A_Skift, std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(ShiftKindOf(A_Skift, 1e300), 0);
    EXPECT_EQ(ShiftKindOf(A_Skift, -1e300), 0);
}

TEST(Rotation, Labels)
{
    struct Case {
        TrvSkift crew;
        int y, m, d;
        bool upper, mark;
        const char* label;
    };
    const Case cases[] = {
        {A_Skift, 2004, 1, 2, false, true, "Fm1"},  // Friday morning, 12-hour
        {A_Skift, 2004, 1, 2, false, false, "Fm"}, {A_Skift, 2004, 1, 2, true, true, "FM1"},
        {B_Skift, 2004, 1, 3, false, true, "Fri"},  // Saturday off: never marked
        {B_Skift, 2004, 1, 1, true, true, "NA"},    // Thursday night: an 8-hour day
        {D_Skift, 2004, 1, 1, false, true, "Em"},  {A_Skift, 2004, 1, 1, true, false, "FRI"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftLabel(c.crew, EncodeDate(c.y, c.m, c.d), c.upper, c.mark), c.label)
            << c.y << "-" << c.m << "-" << c.d;
}

// The shift by code names the same shift as the label does, 12-hour days included.
TEST(Rotation, ShiftCodesFollowTheLabels)
{
    const TDateTime first = EncodeDate(2003, 12, 1);
    for (TDateTime day = first; day < first + 2 * kCycleDays; day += 1)
        for (TrvSkift crew : kCrews)
            EXPECT_EQ(ShiftCodeLabel(RotationShiftOf(crew, day)),
                      ShiftLabel(crew, day, false, true))
                << day;
    // With the cycle anchored on other weekdays (no caller does that) the 12-hour days still
    // follow the date's weekday.
    for (int shift = 1; shift < 7; ++shift) {
        SetRotationReferenceDate(kRotationReferenceDay + shift);
        for (TDateTime day = first; day < first + 2 * kCycleDays; day += 1)
            for (TrvSkift crew : kCrews)
                EXPECT_EQ(RotationShiftOf(crew, day),
                          ShiftCodeOf(ShiftKindOf(crew, day), IsTwelveHourDay(day)))
                    << day;
    }
    SetRotationReferenceDate(kRotationReferenceDay);
    EXPECT_EQ(RotationShiftOf(A_Skift, std::numeric_limits<double>::quiet_NaN()), ShiftCode::None);
}

TEST(Rotation, Names)
{
    EXPECT_EQ(CrewLetter(0), "A");
    EXPECT_EQ(CrewLetter(4), "E");
    EXPECT_EQ(CrewName(2), "C-Skift");
    EXPECT_EQ(CrewName(5), "");
    EXPECT_EQ(ShiftKindName(0), "Fri");
    EXPECT_EQ(ShiftKindName(2), "Ettermiddag");
    EXPECT_EQ(ShiftKindShortName(3), "Na");
    EXPECT_EQ(ShiftKindShortName(4), "");

    TrvSkift crew = A_Skift;
    EXPECT_TRUE(ParseCrewLetter("c", crew));
    EXPECT_EQ(crew, C_Skift);
    EXPECT_TRUE(ParseCrewLetter("E", crew));
    EXPECT_EQ(crew, E_Skift);
    for (const char* bad : {"", "F", "AB", "1", "å"})
        EXPECT_FALSE(ParseCrewLetter(bad, crew)) << bad;
}

TEST(Rotation, TwelveHourDaysAreFridayToSunday)
{
    const TDateTime monday = EncodeDate(2026, 12, 14);
    const bool expected[7] = {false, false, false, false, true, true, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(IsTwelveHourDay(monday + i), expected[i]) << i;
}

}  // namespace
