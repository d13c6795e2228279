/*
 * Checks the archive version text in both directions: BuildVersionInfo writes a fixed header line,
 * a Version line, a Date line and an optional Description line, each ended by CRLF, and
 * ReadVersionInfo parses such text back into a fault kind, a detail string and the values read.
 * The last test fixes the Norwegian status lines and the saved label shown while copying,
 * verifying and restoring.
 */
#include <gtest/gtest.h>

#include "transfer/transfer_texts.h"
#include "transfer/version_info.h"

namespace {

using namespace rv;

// 14:36:37 is 52597 seconds, so 52597/86400 of a day is added to the whole-day date value; the
// Date line shows this to the second.
const TDateTime kMoment = EncodeDate(2026, 12, 14) + (14 * 3600 + 36 * 60 + 37) / 86400.0;

TEST(VersionInfo, TextLineByLine)
{
    struct Case {
        const char* description;
        const char* text;
    };
    const std::string head = "Rondavik Export Archive\r\nVersion=1\r\nDate=14.12.2026 14:36:37\r\n";
    // Each case adds its expected Description line to the same header; an empty description adds
    // no line at all, and a character the written encoding cannot hold comes out as '?', as the
    // last case shows.
    for (const Case c : {
             Case{"", ""},
             Case{"Før flyttingen", "Description=F\xF8r flyttingen\r\n"},
             // The second line follows as a line of its own, whatever ended the first.
             Case{"Linje en\nLinje to", "Description=Linje en\r\nLinje to\r\n"},
             Case{"Linje en\r\nLinje to", "Description=Linje en\r\nLinje to\r\n"},
             Case{"Linje en\rLinje to", "Description=Linje en\r\nLinje to\r\n"},
             Case{"En\n\nTre", "Description=En\r\n\r\nTre\r\n"},
             Case{"Slutt\n", "Description=Slutt\r\n\r\n"},
             Case{"Euro € og Ω", "Description=Euro \x80 og ?\r\n"},
         })
        EXPECT_EQ(BuildVersionInfo(kMoment, c.description), head + c.text) << c.description;
    // A moment at exactly midnight drops the time part from the Date line.
    EXPECT_EQ(BuildVersionInfo(EncodeDate(2026, 12, 14), ""),
              "Rondavik Export Archive\r\nVersion=1\r\nDate=14.12.2026\r\n");
}

TEST(VersionInfo, ReadsBackWhatIsWritten)
{
    // The description is written with two lines, but only its first line comes back on reading.
    const VersionInfoRead read = ReadVersionInfo(BuildVersionInfo(kMoment, "Før\nandre linje"));
    ASSERT_EQ(read.fault, VersionInfoFault::None) << read.detail;
    EXPECT_EQ(read.info.version, 1);
    EXPECT_DOUBLE_EQ(read.info.saved, kMoment);
    EXPECT_EQ(read.info.description, "Før");  // the first line only, back in UTF-8
}

TEST(VersionInfo, ReadsOtherWritersAndRefusesWhatIsNotInOrder)
{
    struct Case {
        const char* text;
        VersionInfoFault fault;
        const char* detail;
    };
    // The header must be the first line and match exactly, including letter case and trailing
    // space. A missing key reads as an empty value, so it fails as not readable rather than as
    // absent.
    for (const Case c : {
             // Keys in any order and letter case, LF line ends, UTF-8, no description.
             Case{"Rondavik Export Archive\ndate=1.2.2026 7:05\nVERSION=1\n",
                  VersionInfoFault::None, ""},
             Case{"Rondavik Export Archive\r\nVersion= 1\r\nDate=01.02.2026\r\nDescription=a=b",
                  VersionInfoFault::None, ""},
             Case{"", VersionInfoFault::FirstLine, ""},
             Case{"rondavik export archive\r\nVersion=1\r\nDate=01.02.2026\r\n",
                  VersionInfoFault::FirstLine, ""},
             Case{"Rondavik Export Archive \r\nVersion=1\r\nDate=01.02.2026\r\n",
                  VersionInfoFault::FirstLine, ""},
             Case{"Version=1\r\nRondavik Export Archive\r\nDate=01.02.2026\r\n",
                  VersionInfoFault::FirstLine, ""},
             Case{"Rondavik Export Archive\r\nVersion=2\r\nDate=01.02.2026\r\n",
                  VersionInfoFault::OtherVersion, "2"},
             Case{"Rondavik Export Archive\r\nVersion=1.0\r\nDate=01.02.2026\r\n",
                  VersionInfoFault::VersionNotANumber, "'1.0' is not a valid integer value"},
             Case{"Rondavik Export Archive\r\nDate=01.02.2026\r\n",
                  VersionInfoFault::VersionNotANumber, "'' is not a valid integer value"},
             Case{"Rondavik Export Archive\r\nVersion=1\r\nDate=2026-02-01 10:00:00\r\n",
                  VersionInfoFault::DateNotReadable,
                  "'2026-02-01 10:00:00' is not a valid date and time"},
             Case{"Rondavik Export Archive\r\nVersion=1\r\nDate=2/1/2026 10:00:00 AM\r\n",
                  VersionInfoFault::DateNotReadable,
                  "'2/1/2026 10:00:00 AM' is not a valid date and time"},
             Case{"Rondavik Export Archive\r\nVersion=1\r\n", VersionInfoFault::DateNotReadable,
                  "'' is not a valid date and time"},
         }) {
        const VersionInfoRead read = ReadVersionInfo(c.text);
        EXPECT_EQ(read.fault, c.fault) << c.text;
        // The detail holds the offending value as written, or, for an unknown version, just its
        // number.
        EXPECT_EQ(read.detail, c.detail) << c.text;
    }
    // Only the first '=' splits key from value, so 'a=b' comes back whole.
    EXPECT_EQ(ReadVersionInfo("Rondavik Export Archive\r\nVersion=1\r\nDate=01.02.2026\r\n"
                              "Description=a=b")
                  .info.description,
              "a=b");
}

TEST(TransferTexts, StatusLinesAndSavedLabel)
{
    EXPECT_EQ(CopyingLine("Data.rvd"), "Kopierer ...Data.rvd");
    EXPECT_EQ(VerifiedLine(6), "...Alle 6 filer testet OK");
    EXPECT_EQ(VerifyFailedLine(1), "...Feil: 1 filer ble testet og funnet med feil! ");
    EXPECT_EQ(RestoringLine("Buddy.rvb"), "Gjenoppretter ...Buddy.rvb");
    EXPECT_EQ(RestoredCountLine(2), " ...2 filer ble gjenopprettet.");
    // The label shows hours and minutes only, so the seconds of kMoment are dropped.
    EXPECT_EQ(SavedLabel(kMoment), "Lagret mandag 14. desember 2026 kl.14:36");
    // A quarter of a day is six hours, shown zero-padded as 06:00.
    EXPECT_EQ(SavedLabel(EncodeDate(2027, 1, 3) + 0.25), "Lagret søndag 3. januar 2027 kl.06:00");
}

}  // namespace
