/*
 * Tests the Norwegian day.month.year text forms. The Format functions write TDateTime values, and
 * ParseShortDate and ParseShortDateTime read them back, throwing DateConvertError with the
 * rejected text quoted. Reading allows a one-digit day, month or hour and surrounding blanks, but
 * only a four-digit year and the exact separators. Writing drops the fraction of the day for a
 * date and leaves out the time at midnight.
 */
#include <gtest/gtest.h>

#include "calendar/regional_date.h"

namespace {

using namespace rv;

TEST(ShortDate, FormatAndRead)
{
    // The 0.9 fraction is a time of day; the short date ignores it rather than rounding on to the
    // 6th.
    EXPECT_EQ(FormatShortDate(EncodeDate(2026, 3, 5) + 0.9), "05.03.2026");
    EXPECT_EQ(FormatShortDate(EncodeDate(2026, 12, 31)), "31.12.2026");
    struct Case {
        const char* text;
        int year, month, day;
    };
    for (const Case c : {Case{"05.03.2026", 2026, 3, 5}, Case{"5.3.2026", 2026, 3, 5},
                         Case{" 29.02.2028 ", 2028, 2, 29}, Case{"31.12.0001", 1, 12, 31}})
        EXPECT_EQ(ParseShortDate(c.text), EncodeDate(c.year, c.month, c.day)) << c.text;
    // Rejected are other separators and layouts, a two-digit year, a three-digit day, 29 February
    // in a common year, month 13, day 0 and trailing text.
    for (const char* bad : {"", "2026-03-05", "05.03.26", "05/03/2026", "29.02.2027", "5.3.2026x",
                            "005.03.2026", "05.13.2026", "0.3.2026"}) {
        EXPECT_THROW(ParseShortDate(bad), DateConvertError) << bad;
    }
    try {
        ParseShortDate("mars");
        ADD_FAILURE() << "no error";
    } catch (const DateConvertError& e) {
        EXPECT_STREQ(e.what(), "'mars' is not a valid date");
    }
}

// Small letters for both names, every weekday once, the time of day dropped.
TEST(LongDate, WeekdayAndMonthInSmallLetters)
{
    struct Case {
        int year, month, day;
        const char* text;
    };
    for (const Case c :
         {Case{2026, 10, 14, "onsdag 14. oktober 2026"},
          Case{2026, 12, 3, "torsdag 3. desember 2026"}, Case{2027, 1, 1, "fredag 1. januar 2027"},
          Case{2027, 2, 6, "lørdag 6. februar 2027"}, Case{2027, 3, 7, "søndag 7. mars 2027"},
          Case{2027, 4, 5, "mandag 5. april 2027"}, Case{2027, 5, 4, "tirsdag 4. mai 2027"},
          Case{1899, 12, 30, "lørdag 30. desember 1899"}})
        EXPECT_EQ(FormatLongDate(EncodeDate(c.year, c.month, c.day) + 0.99), c.text) << c.text;
    // One past the last day number has no date, so formatting throws instead of writing text.
    EXPECT_THROW(FormatLongDate(kLastDayNumber + 1.0), DateEncodeError);
}

TEST(ShortDateTime, FormatLeavesOutMidnight)
{
    const TDateTime day = EncodeDate(2026, 12, 14);
    struct Case {
        TDateTime moment;
        const char* text;
    };
    // Seconds are rounded, not cut: 0.9999 s after midnight prints as 00:00:01.
    for (const Case c : {
             // A time is a fraction of 86400 seconds: 14:36:37 is 52597/86400 of the day.
             Case{day + (14 * 3600 + 36 * 60 + 37) / 86400.0, "14.12.2026 14:36:37"},
             Case{day + (9 * 3600 + 5 * 60 + 7) / 86400.0, "14.12.2026 09:05:07"},
             Case{day, "14.12.2026"},
             Case{day + 1 / 86400.0, "14.12.2026 00:00:01"},
             // A hair before midnight rounds to the next day's midnight, never to 24:00:00.
             Case{day + 1 - 0.0001 / 86400.0, "15.12.2026"},
             Case{day + 0.9999 / 86400.0, "14.12.2026 00:00:01"},
         })
        EXPECT_EQ(FormatShortDateTime(c.moment), c.text) << c.text;
    EXPECT_EQ(FormatLongTime(day + 0.5), "12:00:00");
}

TEST(ShortDateTime, ReadsWhatTheFormatWritesAndRefusesOtherFormats)
{
    const TDateTime day = EncodeDate(2026, 12, 14);
    struct Case {
        const char* text;
        TDateTime moment;
    };
    for (const Case c : {
             Case{"14.12.2026 14:36:37", day + (14 * 3600 + 36 * 60 + 37) / 86400.0},
             Case{"14.12.2026", day},
             Case{"14.12.2026 14:36", day + (14 * 3600 + 36 * 60) / 86400.0},
             Case{" 14.12.2026  9:05:07 ", day + (9 * 3600 + 5 * 60 + 7) / 86400.0},
             Case{"1.2.2026 0:00:00", EncodeDate(2026, 2, 1)},
             // Before 30 December 1899 the day counts back and the time of day forward.
             Case{"14.12.1795 18:05:09",
                  EncodeDate(1795, 12, 14) - (18 * 3600 + 5 * 60 + 9) / 86400.0},
         }) {
        EXPECT_DOUBLE_EQ(ParseShortDateTime(c.text), c.moment) << c.text;
        // The round trip also checks that the parsed value prints as the same text as the expected
        // one.
        EXPECT_EQ(FormatShortDateTime(ParseShortDateTime(c.text)), FormatShortDateTime(c.moment))
            << c.text;
    }
    // Day 29.12.1899 is day -1, so 06:00 is -1.25, which must print back as 06:00 on the 29th, not
    // 18:00 or the 28th.
    EXPECT_EQ(FormatShortDateTime(ParseShortDateTime("29.12.1899 06:00:00")),
              "29.12.1899 06:00:00");
    // Refused are ISO and US layouts, a T separator, hour 24, minute 60, an hour alone, an AM/PM
    // suffix, a two-digit year, 31 November and a date run into the time.
    for (const char* bad :
         {"", "2026-12-14 14:36:37", "12/14/2026 2:36:37 PM", "14.12.2026T14:36:37",
          "14.12.2026 24:00:00", "14.12.2026 14:60", "14.12.2026 14", "14.12.2026 14:36:37 PM",
          "14.12.26 14:36:37", "31.11.2026 10:00", "14.12.202614:36"}) {
        EXPECT_THROW(ParseShortDateTime(bad), DateConvertError) << bad;
    }
    try {
        ParseShortDateTime("2026-12-14");
        ADD_FAILURE() << "read an ISO date";
    } catch (const DateConvertError& e) {
        EXPECT_STREQ(e.what(), "'2026-12-14' is not a valid date and time");
    }
}

}  // namespace
