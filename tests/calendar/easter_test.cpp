/*
 * Tests the Gregorian Easter Sunday computation by known dates, then year by year from 1583 to
 * 9999 against an independent formula. Each year is also checked to be a Sunday between 22 March
 * and 25 April. Golden numbers and the year range shared with the date encoding are tested too.
 */
#include <gtest/gtest.h>

#include "calendar/date_arithmetic.h"
#include "calendar/easter.h"

namespace {

using namespace rv;

TEST(Easter, KnownDates)
{
    // The known dates include the earliest possible Easter, 22 March, and the latest, 25 April.
    const CivilDate cases[] = {
        {1950, 4, 9},  {2000, 4, 23}, {2008, 3, 23}, {2011, 4, 24}, {2038, 4, 25}, {2100, 3, 28},
        {2285, 3, 22}, {1818, 3, 22}, {1943, 4, 25}, {2018, 4, 1},  {2019, 4, 21}, {1583, 4, 10},
    };
    for (const CivilDate& c : cases) {
        EXPECT_EQ(EasterSunday(c.year), EncodeDate(c.year, c.month, c.day)) << c.year;
        EXPECT_EQ(DecodeDate(EasterSunday(c.year)), c);
    }
}

// The anonymous Gregorian algorithm (Meeus/Jones/Butcher), derived independently of the
// formula under test.
constexpr CivilDate ReferenceEaster(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // The month is the quotient by 31 and the day the remainder plus one, so 114 to 144 covers
    // March and April.
    return {y, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

TEST(Easter, EveryGregorianYearIsASundayBetween22MarchAnd25April)
{
    for (int year = 1583; year <= 9999; ++year) {
        const TDateTime easter = EasterSunday(year);
        ASSERT_TRUE(IsSunday(easter)) << year;
        ASSERT_GE(easter, EncodeDate(year, 3, 22)) << year;
        ASSERT_LE(easter, EncodeDate(year, 4, 25)) << year;
        // EasterDate returns the civil date, which is compared field by field with the reference.
        ASSERT_EQ(EasterDate(year), ReferenceEaster(year)) << year;
    }
}

TEST(Easter, GoldenNumberAndRange)
{
    // The golden number is year mod 19 plus 1: 2008 mod 19 is 13, giving 14, and 1995 is a
    // multiple of 19, giving 1.
    EXPECT_EQ(GoldenNumber(2008), 14);
    EXPECT_EQ(GoldenNumber(1995), 1);
    EXPECT_EQ(GoldenNumber(2013), 19);
    EXPECT_NO_THROW(EasterSunday(1));
    EXPECT_NO_THROW(EasterSunday(9999));
    // Years outside 1 to 9999 fail as the date encoding does.
    EXPECT_THROW(EasterSunday(0), DateEncodeError);
    EXPECT_THROW(EasterSunday(10000), DateEncodeError);
}

}  // namespace
