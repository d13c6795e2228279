#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/notes_file_fixture.h"
#include "notes/notes_range.h"
#include "notes/notes_texts.h"
#include "shiftplan/notes_codec.h"
#include "shiftplan/notes_store.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::At;
using rvtest::NotesFile;
using rvtest::TempDir;
using rvtest::WriteFile;

const TDateTime kNow = At(2026, 12, 14, 10, 30);

TEST(OlderThan, CutoffAndUnitText)
{
    struct Case {
        int value;
        const char* shown;
        AgeUnit unit;
        TDateTime cutoff;
        const char* unitText;
    };
    const Case cases[] = {
        {2, "2", AgeUnit::Months, At(2026, 10, 14, 10, 30), "2 måneder"},
        {1, "1", AgeUnit::Months, At(2026, 11, 14, 10, 30), "1 måned"},
        {1, "1", AgeUnit::Days, At(2026, 12, 13, 10, 30), "1 dag"},
        {0, "0", AgeUnit::Days, kNow, "0 dag"},
        {2, "2", AgeUnit::Days, At(2026, 12, 12, 10, 30), "2 dager"},
        {1, "1", AgeUnit::Weeks, At(2026, 12, 7, 10, 30), "1 uke"},
        {3, "3", AgeUnit::Weeks, At(2026, 11, 23, 10, 30), "3 uker"},
        {5, "5", AgeUnit::Years, At(2021, 12, 14, 10, 30), "5 år"},
        {1, "1", AgeUnit::Years, At(2025, 12, 14, 10, 30), "1 år"},
        {2, "02", AgeUnit::Months, At(2026, 10, 14, 10, 30), "02 måneder"},  // the text as shown
        // Further back than the year 1: no note is that old, and nothing throws.
        {99999, "99999", AgeUnit::Years, kFirstDayNumber, "99999 år"},
        {999999, "999999", AgeUnit::Months, kFirstDayNumber, "999999 måneder"},
        {2000000000, "2000000000", AgeUnit::Weeks, kFirstDayNumber, "2000000000 uker"},
    };
    for (const Case& c : cases) {
        const AgeLimit limit = OlderThan(kNow, c.value, c.shown, c.unit);
        EXPECT_NEAR(limit.cutoff, c.cutoff, 1e-9) << c.unitText;
        EXPECT_EQ(limit.unitText, c.unitText);
    }
    EXPECT_THROW(OlderThan(kNow, 2, "2", AgeUnit::LightYears), std::invalid_argument);
}

// The default choice on 14 December 2026, asked of a real notes file.
TEST(OlderThan, DefaultChoiceOnARealFile)
{
    TempDir dir;
    const std::string path = dir.File("Rondavik.rvn");
    WriteFile(path, NotesFile({At(2026, 10, 14), At(2026, 10, 14, 0, 0, 2),
                               At(2026, 10, 13, 23, 59), At(2026, 12, 1), At(1990, 1, 1)}));
    NotesDocument doc(path);
    const AgeLimit limit = OlderThan(kNow, 2, "2", AgeUnit::Months);
    const NotesRange range = limit.Range();
    // The 00:00:00 note on the cut-off's day is in, the one two seconds later is not.
    const std::int32_t count = doc.CountNotesBetween(range.lower, range.upper, range.upperDay);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(OlderThanQuestion(count, limit.unitText, limit.cutoff),
              "Du er i ferd med å slette 3 merknader som er eldre enn 2 måneder (onsdag 14. "
              "oktober 2026).\n\nVil du fortsette?");
    EXPECT_EQ(doc.DeleteNotesBetween(range.lower, range.upper, range.upperDay), 3);
    const NotesStats stats = doc.NotesStatistics().value_or(NotesStats{});
    EXPECT_EQ(stats.count, 2);
}

// Up to and between take in the whole last day ("til og med"), but not the next midnight; a
// from date after the to date finds nothing. Each case counts, then deletes on a fresh copy.
TEST(UpToAndBetween, WholeLastDayOnARealFile)
{
    const std::vector<TDateTime> starts = {At(2026, 10, 13, 23, 59),  At(2026, 10, 14),
                                           At(2026, 10, 14, 0, 0, 2), At(2026, 10, 14, 23, 59, 58),
                                           At(2026, 10, 15),          At(2026, 9, 1, 12)};
    struct Case {
        const char* name;
        NotesRange range;
        int expected;
    };
    const Case cases[] = {
        {"up to 14.10", UpTo(At(2026, 10, 14)), 5},
        {"up to 14.10 at noon", UpTo(At(2026, 10, 14, 12)), 5},
        {"up to 13.10", UpTo(At(2026, 10, 13)), 2},
        {"between 14.10 and 14.10", Between(At(2026, 10, 14), At(2026, 10, 14)), 3},
        {"between 2.9 and 15.10", Between(At(2026, 9, 2), At(2026, 10, 15)), 5},
        {"between 15.10 and 14.10", Between(At(2026, 10, 15), At(2026, 10, 14)), 0},
    };
    TempDir dir;
    const std::string path = dir.File("Rondavik.rvn");
    for (const Case& c : cases) {
        WriteFile(path, NotesFile(starts));
        NotesDocument doc(path);
        const NotesRange& r = c.range;
        EXPECT_EQ(doc.CountNotesBetween(r.lower, r.upper, r.upperDay), c.expected) << c.name;
        EXPECT_EQ(doc.DeleteNotesBetween(r.lower, r.upper, r.upperDay), c.expected) << c.name;
        const NotesStats stats = doc.NotesStatistics().value_or(NotesStats{});
        EXPECT_EQ(stats.count, static_cast<int>(starts.size()) - c.expected) << c.name;
    }
}

TEST(NotesTexts, QuestionsAndStatusLines)
{
    EXPECT_EQ(UpToQuestion(4, At(2026, 10, 14, 15)),
              "Du er i ferd med å slette 4 merknader frem til og med onsdag 14. oktober "
              "2026\n\nVil du fortsette?");
    EXPECT_EQ(BetweenQuestion(2, At(2004, 12, 16), At(2026, 12, 14)),
              "Du er i ferd med å slette 2 merknader fra og med\ntorsdag 16. desember 2004 og "
              "til og med mandag 14. desember 2026.\n\nVil du fortsette?");
    EXPECT_EQ(AllQuestion(7), "Du har 7 merknader.\nEr du sikker på at du vil slette alle?");
    EXPECT_EQ(DeletedText(3), "3 merknader ble slettet.");
    EXPECT_EQ(StatisticsLine(12, At(2026, 12, 3, 14, 5, 33)),
              "Antall merknader: 12.  Siste endring var torsdag 3. desember 2026 kl 14:05:33");
    // Half a millisecond before midnight rounds to the next day's 00:00:00, date and clock both.
    EXPECT_EQ(StatisticsLine(1, At(2026, 12, 3) + 1 - 0.0004 / 86400),
              "Antall merknader: 1.  Siste endring var fredag 4. desember 2026 kl 00:00:00");
}

// The header line of a real file: the count and the "modified" stamp the host wrote.
TEST(NotesTexts, StatisticsLineOfARealFile)
{
    TempDir dir;
    const std::string path = dir.File("Rondavik.rvn");
    WriteFile(path, NotesFile({At(2026, 1, 1), At(2026, 2, 1)}));
    NotesDocument doc(path);
    const NotesStats stats = doc.NotesStatistics().value_or(NotesStats{});
    // The stamp keeps even seconds: 14:05:33 was written as 14:05:32.
    EXPECT_EQ(StatisticsLine(stats.count, stats.modified),
              "Antall merknader: 2.  Siste endring var torsdag 3. desember 2026 kl 14:05:32");
}

}  // namespace
