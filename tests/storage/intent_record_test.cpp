// The intent record reads back what was written, and nothing else: a record that names a file
// other than a data file, or that is cut short or padded, is no record.

#include <gtest/gtest.h>

#include "storage/intent_record.h"

namespace {

using rv::IntentEntry;
using rv::IntentRecord;
using rv::ParseIntentRecord;

// Shows the written form. One header line, one line per entry, then "end". The flag writes "saved"
// or "new", the number is written in decimal, and the 64-bit value is written as sixteen lowercase
// hex digits, zero-padded: 0 becomes 0000000000000000. A remove line carries only the name and the
// token.
TEST(IntentRecord, WhatIsWrittenReadsBack)
{
    const IntentRecord record{{
        {IntentEntry::Action::Replace, "Data.rvd", "k3x9a0qz", true, 1234, 0x9f0c2b7e4d6a8c10},
        {IntentEntry::Action::Replace, "Rondavik.rvn", "7gh2m4pq", false, 0, 0},
        {IntentEntry::Action::Remove, "Buddy.rvb", "q8w7e6r5", false, 0, 0},
    }};
    const std::string text = rv::FormatIntentRecord(record);
    EXPECT_EQ(text,
              "Rondavik intent 1\n"
              "replace Data.rvd k3x9a0qz saved 1234 9f0c2b7e4d6a8c10\n"
              "replace Rondavik.rvn 7gh2m4pq new 0 0000000000000000\n"
              "remove Buddy.rvb q8w7e6r5\n"
              "end\n");
    // Parsing the formatted text must give back an equal record, entries in the same order.
    EXPECT_EQ(ParseIntentRecord(text), record);
    // An empty record is still the header and "end". The empty string is in the rejected list
    // below.
    EXPECT_EQ(ParseIntentRecord("Rondavik intent 1\nend\n"), IntentRecord{});
}

TEST(IntentRecord, AnythingElseIsNoRecord)
{
    const std::string head = "Rondavik intent 1\n";
    const std::string line = "replace Data.rvd k3x9a0qz saved 12 9f0c2b7e4d6a8c10\n";
    // Each of these is rejected as a whole. The cases cover framing (missing end, no final
    // newline, trailing blank line, other version, CRLF), names (parent path, absolute path,
    // hidden file, wrong case), the token (uppercase, seven characters), the state word, the
    // number (sign, leading zero, too large), the hex value (uppercase, fifteen digits), extra or
    // doubled spaces, a remove line with replace fields, an empty name and an unknown action.
    const char* const bad[] = {
        "",
        "Rondavik intent 1\n",           // no end
        "Rondavik intent 1\nend",        // the last line end missing
        "Rondavik intent 1\nend\n\n",    // something after the end
        "Rondavik intent 2\nend\n",      // another version
        "Rondavik intent 1\r\nend\r\n",  // other line ends
        "Rondavik intent 1\nreplace ../Data.rvd k3x9a0qz saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace /etc/passwd k3x9a0qz saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace .Rondavik.lock k3x9a0qz saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace data.rvd k3x9a0qz saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd ../../x saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd K3X9A0QZ saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0q saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0qz kept 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0qz saved -12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0qz saved 012 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0qz saved 99999999999 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0qz saved 12 9F0C2B7E4D6A8C10\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0qz saved 12 9f0c2b7e4d6a8c1\nend\n",
        "Rondavik intent 1\nreplace Data.rvd k3x9a0qz saved 12 9f0c2b7e4d6a8c10 x\nend\n",
        "Rondavik intent 1\nreplace Data.rvd  k3x9a0qz saved 12 9f0c2b7e4d6a8c10\nend\n",
        "Rondavik intent 1\nremove Data.rvd k3x9a0qz saved\nend\n",
        "Rondavik intent 1\nremove  k3x9a0qz\nend\n",  // no name: the folder itself
        "Rondavik intent 1\nrename Data.rvd k3x9a0qz\nend\n",
    };
    for (const char* text : bad)
        EXPECT_EQ(ParseIntentRecord(text), std::nullopt) << text;
    // Each line alone parses, as the next check shows, so the rejection here comes only from
    // naming the same file twice.
    EXPECT_EQ(ParseIntentRecord(head + line + line + "end\n"), std::nullopt) << "a file twice";
    EXPECT_NE(ParseIntentRecord(head + line + "end\n"), std::nullopt);
}

}  // namespace
