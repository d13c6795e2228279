/*
 * Tests the note text codec, which gives the same Base64 as standard Base64 with each "=" pad
 * replaced by "-" and letters rotated by 13, and the packed file time stamp, which holds a date
 * and time in 32 bits. Encode and decode are checked against known strings and random bytes, and
 * packing and unpacking against known stamps and each day of the format's years. Malformed text
 * decodes to empty, impossible stamps throw, and SplitDateTime rounds to the millisecond.
 */
#include <gtest/gtest.h>

#include <random>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_codec.h"

namespace {

using namespace rv;

TEST(NoteText, EncodesWithDashPaddingAndRot13)
{
    struct Case {
        std::string_view text;
        std::string_view encoded;
    };
    // The padding follows the input length mod 3: three bytes need no "-", two bytes need one and
    // one byte needs two.
    const Case cases[] = {
        {"abc", "LJWw"},  // Base64 "YWJj": no padding
        {"ab", "LJV-"},   // "YWI=": one "-"
        {"a", "LD--"},    // "YQ==": two
        {"", ""},
        {"id", "nJD-"},  // the names of the file
        {"dato", "MTS0oj--"},
        {"modified", "oJ9xnJMcMJD-"},
        {"27654912", "Zwp2AGD5ZGV-"},
    };
    // Each case runs both ways, so the encoder and the decoder are each held to the same table.
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeNoteText(c.text), c.encoded) << c.text;
        EXPECT_EQ(DecodeNoteText(c.encoded), c.text) << c.encoded;
    }
}

// Decoding signals failure by returning empty rather than by throwing, and empty input also gives
// empty, so a caller cannot tell the two apart.
TEST(NoteText, MalformedTextDecodesToEmpty)
{
    const std::string_view cases[] = {
        "",     // empty
        "LJW",  // length not a multiple of 4
        "LJWwL",
        "LJV=",  // standard Base64 padding is not the file's
        "LD==",
        "LJ-w",  // padding inside
        "L---",  // three padding characters
        "----",
        "LJ w",  // a character outside the alphabet
        "LJ\xC3\xB8",
    };
    for (std::string_view text : cases)
        EXPECT_EQ(DecodeNoteText(text), "") << text;
}

TEST(NoteText, RoundTripOfArbitraryBytes)
{
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(DecodeNoteText(EncodeNoteText(one)), one) << b;
    }
    // The fixed seed makes the random cases the same on every run.
    std::mt19937 random(20080314);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length = 0; length < 200; ++length) {
        for (int repeat = 0; repeat < 5; ++repeat) {
            std::string bytes(length, '\0');
            for (char& c : bytes)
                c = static_cast<char>(byte(random));
            const std::string encoded = EncodeNoteText(bytes);
            // Every three input bytes, the last group rounded up, give four characters; for
            // example, length 4 gives (4+2)/3*4 = 8.
            ASSERT_EQ(encoded.size(), (length + 2) / 3 * 4);
            ASSERT_EQ(DecodeNoteText(encoded), bytes) << length;
        }
    }
}

// Bits 25..31 year - 1980, 21..24 month, 16..20 day, 11..15 hour, 5..10 minute, 0..4 seconds / 2.
constexpr PackedFileTime Stamp(int y, int mo, int d, int h, int mi, int s)
{
    return static_cast<PackedFileTime>(
        static_cast<std::uint32_t>(y - 1980) << 25 | static_cast<std::uint32_t>(mo) << 21 |
        static_cast<std::uint32_t>(d) << 16 | static_cast<std::uint32_t>(h) << 11 |
        static_cast<std::uint32_t>(mi) << 5 | static_cast<std::uint32_t>(s / 2));
}

TEST(PackedFileTime, KnownStamps)
{
    struct Case {
        PackedFileTime stamp;
        int y, mo, d, h, mi, s;
    };
    // 2162688 is 0x00210000: year offset 0, month 1 shifted by 21 gives 0x200000, and day 1
    // shifted by 16 gives 0x10000.
    const Case cases[] = {
        {2162688, 1980, 1, 1, 0, 0, 0},  // 0x00210000, the first day
        {Stamp(2008, 3, 14, 9, 30, 0), 2008, 3, 14, 9, 30, 0},
        {946752448, 2008, 3, 14, 9, 30, 0},  // the same, as the file holds it
        {Stamp(2043, 12, 31, 23, 59, 58), 2043, 12, 31, 23, 59, 58},
        {Stamp(2044, 1, 1, 0, 0, 0), 2044, 1, 1, 0, 0, 0},  // negative from here on
        {Stamp(2107, 12, 31, 23, 59, 58), 2107, 12, 31, 23, 59, 58},
    };
    // From 2044 the year offset is 64, which sets bit 31, so the signed stamp is negative and must
    // still unpack.
    EXPECT_LT(Stamp(2044, 1, 1, 0, 0, 0), 0);
    for (const Case& c : cases) {
        const TDateTime expected =
            EncodeDate(c.y, c.mo, c.d) + (c.h * 3600 + c.mi * 60 + c.s) / 86400.0;
        EXPECT_DOUBLE_EQ(UnpackFileTime(c.stamp), expected) << c.stamp;
        EXPECT_EQ(PackFileTime(expected), c.stamp) << c.y;
    }
}

TEST(PackedFileTime, RoundTripOverTheRange)
{
    // 13:07:42 has an even second count, so no second is lost to the halving and the round trip
    // must be exact.
    for (TDateTime day = EncodeDate(1980, 1, 1); day <= EncodeDate(2107, 12, 31); day += 1) {
        const TDateTime moment = day + (13 * 3600 + 7 * 60 + 42) / 86400.0;
        ASSERT_DOUBLE_EQ(UnpackFileTime(PackFileTime(moment)), moment) << day;
    }
    // Odd seconds go down to the even second before.
    const TDateTime odd = EncodeDate(2026, 5, 17) + 43 / 86400.0;
    EXPECT_DOUBLE_EQ(UnpackFileTime(PackFileTime(odd)), odd - 1 / 86400.0);
    // Outside the format's years.
    EXPECT_EQ(PackFileTime(EncodeDate(1979, 12, 31)), 0);
    EXPECT_EQ(PackFileTime(EncodeDate(2108, 1, 1)), 0);
}

TEST(PackedFileTime, StampsOfNoRealMomentFail)
{
    EXPECT_THROW(UnpackFileTime(0), DateEncodeError);  // month 0
    EXPECT_THROW(UnpackFileTime(Stamp(2008, 13, 1, 0, 0, 0)), DateEncodeError);
    EXPECT_THROW(UnpackFileTime(Stamp(2007, 2, 29, 0, 0, 0)), DateEncodeError);
    EXPECT_THROW(UnpackFileTime(Stamp(2008, 3, 14, 24, 0, 0)), TimeEncodeError);
    EXPECT_THROW(UnpackFileTime(Stamp(2008, 3, 14, 9, 60, 0)), TimeEncodeError);
    EXPECT_THROW(UnpackFileTime(Stamp(2008, 3, 14, 9, 0, 60)), TimeEncodeError);
    // The message text is checked as well as the exception type.
    try {
        UnpackFileTime(Stamp(2008, 3, 14, 25, 0, 0));
        ADD_FAILURE() << "no error";
    } catch (const TimeEncodeError& e) {
        EXPECT_STREQ(e.what(), "Invalid argument to time encode");
    }
}

TEST(SplitDateTime, RoundsToTheMillisecond)
{
    // This moment is 0.4 ms before midnight, so rounding to the millisecond carries it into 00:00
    // of the 15th.
    const TDateTime almostMidnight = EncodeDate(2008, 3, 14) + (86400 - 0.0004) / 86400.0;
    const DateTimeParts p = SplitDateTime(almostMidnight);
    EXPECT_EQ(p.day, 15);
    EXPECT_EQ(p.hour, 0);
    // A day fraction of 0.75 is 18:00 exactly.
    const DateTimeParts q = SplitDateTime(EncodeDate(2008, 3, 14) + 0.75);
    EXPECT_EQ(q.year, 2008);
    EXPECT_EQ(q.hour, 18);
    EXPECT_EQ(q.minute, 0);
}

}  // namespace
