/*
 * Tests the text file of changes: parsing it into a ChangesDocument, writing it back, the errors
 * for damaged files, and the read-modify-write done by UpdateChangesFile. Parsing keeps unknown
 * record lines and unknown fields so that writing back loses nothing. It orders the changes by
 * date and drops blank lines, the byte-order mark and CRLF. A damaged file throws ChangesFileError
 * with a line number and a reason, and what() puts the file name in front. UpdateChangesFile hands
 * the file's ChangeSet to a callback, and the tests expect a write only when the file parsed and
 * the callback returned true.
 */
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/iso_date.h"
#include "shiftplan/changes_file.h"
#include "storage/data_lock.h"
#include "storage/file_lock.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;

// Parses an ISO date into a day number. Text that is not accepted fails the calling test, and the
// function then returns 0.
std::int32_t Iso(const char* text)
{
    std::int32_t day = 0;
    EXPECT_TRUE(ParseIsoDate(text, day)) << text;
    return day;
}

// A file written by hand and by a newer program: a comment, a record this version does not
// know, fields it does not know, CRLF line ends, a byte-order mark, blank lines, and the changes
// out of order.
constexpr char kMixedFile[] =
    "\xEF\xBB\xBFRondavik-endringer 1\r\n"
    "# skrevet for hånd\r\n"
    "\r\n"
    "2027-07-05..2027-07-25   ferie kilde=import\r\n"
    "arbeidstid fm=07:00-15:00\r\n"
    "2027-03-15 Ekstravakt vakt=na tekst=\"for \\\"Ola\\\" \\\\ Kari\" varsel=60 merke=\"a b\"\r\n"
    "2027-03-16 byttet-til skift=c start=07:00 slutt=15:00\n"
    "  2027-03-17 byttet-bort skift=D";

TEST(ChangesFile, KeepsWhatItDoesNotKnow)
{
    const ChangesDocument doc = ParseChangesFile(kMixedFile, "Endringer.rvd");
    // Only the comment and the unknown record survive as kept lines, in file order. The blank line
    // and the format line are not kept.
    EXPECT_EQ(doc.keptLines,
              (std::vector<std::string>{"# skrevet for hånd", "arbeidstid fm=07:00-15:00"}));
    const std::vector<Change>& changes = doc.changes.Changes();
    // Four changes, ordered by date even though the vacation comes first in the file.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].kind, ChangeKind::Extra);
    EXPECT_EQ(changes[0].shift, ShiftCode::Night);
    // Escapes are undone: a backslash before a quote gives a quote, and a doubled backslash gives
    // one backslash.
    EXPECT_EQ(changes[0].text, "for \"Ola\" \\ Kari");
    // Unknown fields stay as their raw text, quotes included, in the order they appeared.
    EXPECT_EQ(changes[0].unknownFields, (std::vector<std::string>{"varsel=60", "merke=\"a b\""}));
    EXPECT_EQ(changes[1].kind, ChangeKind::SwappedIn);
    // The lower-case crew letter c is read as crew C.
    EXPECT_EQ(changes[1].crew, C_Skift);
    EXPECT_EQ(changes[1].times, (ShiftTimes{7 * 60, 15 * 60}));
    // The leading spaces and the missing final newline of the last line are both accepted.
    EXPECT_EQ(changes[2].kind, ChangeKind::SwappedAway);
    EXPECT_EQ(changes[3].first, Iso("2027-07-05"));
    EXPECT_EQ(changes[3].last, Iso("2027-07-25"));
    EXPECT_EQ(changes[3].unknownFields, (std::vector<std::string>{"kilde=import"}));

    // Writing normalizes the file. It drops the mark, uses LF line ends and single spaces, writes
    // tokens in lower case and crew letters in upper case, places kept lines before the changes
    // and escapes the text again.
    const std::string written = SerializeChangesFile(doc);
    EXPECT_EQ(written,
              "Rondavik-endringer 1\n"
              "# skrevet for hånd\n"
              "arbeidstid fm=07:00-15:00\n"
              "2027-03-15 ekstravakt vakt=na tekst=\"for \\\"Ola\\\" \\\\ Kari\" varsel=60 "
              "merke=\"a b\"\n"
              "2027-03-16 byttet-til skift=C start=07:00 slutt=15:00\n"
              "2027-03-17 byttet-bort skift=D\n"
              "2027-07-05..2027-07-25 ferie kilde=import\n");
    // The written text must parse to an equal document, so a second read and write gives the same
    // result.
    EXPECT_EQ(ParseChangesFile(written, "Endringer.rvd"), doc);
}

TEST(ChangesFile, EmptyFileIsNoChanges)
{
    // Empty bytes and a lone format line without a newline both mean no changes. Writing an empty
    // document gives only the format line.
    EXPECT_EQ(ParseChangesFile("", "f"), ChangesDocument{});
    EXPECT_EQ(ParseChangesFile("Rondavik-endringer 1", "f"), ChangesDocument{});
    EXPECT_EQ(SerializeChangesFile({}), "Rondavik-endringer 1\n");
}

TEST(ChangesFile, DamagedFilesNameTheLineAndTheReason)
{
    struct Case {
        std::string body;  // the lines after the format line
        int line;
        const char* reason;  // how the reason starts
    };
    const std::string head = "Rondavik-endringer 1\n";
    const Case cases[] = {
        {"2027-02-30 ferie", 2, "ugyldig dato «2027-02-30»"},
        {"2027-3-1 ferie", 2, "ugyldig dato «2027-3-1»"},
        {"2027-03-01..2027-02-01 ferie", 2, "sluttdatoen ligger før startdatoen"},
        {"2027-03-01... ferie", 2, "ugyldig dato"},
        {"# ok\n2027-03-01 fferie", 3, "ukjent endring «fferie»"},
        {"2027-03-01", 2, "linjen sier ikke hva slags endring"},
        {"2027-03-01 ekstravakt", 2, "en ekstravakt trenger en vakt"},
        {"2027-03-01 ekstravakt vakt=xx", 2, "ugyldig vakt «vakt=xx»"},
        {"2027-03-01 ekstravakt vakt=na start=22:00", 2, "start og slutt må stå sammen"},
        {"2027-03-01 ekstravakt vakt=na start=24:00 slutt=06:00", 2, "ugyldig klokkeslett"},
        {"2027-03-01 ferie vakt=na", 2, "«ferie» har ingen vakt"},
        {"2027-03-01 ferie skift=C", 2, "«ferie» gjelder ikke et annet skift"},
        {"2027-03-01 byttet-bort skift=F", 2, "ugyldig skift «skift=F»"},
        {"2027-03-01 ferie tekst=\"åpen", 2, "anførselstegnet lukkes ikke"},
        {"2027-03-01 ferie tekst=\"a\\nb\"", 2, "ukjent \\-tegn"},
        {"2027-03-01 ferie tekst=\"a\"b", 2, "tegn rett etter anførselstegnet"},
        {"2027-03-01 ferie tekst=a\"b", 2, "anførselstegn på feil sted"},
        {"2027-03-01 ferie tekst=a tekst=b", 2, "feltet «tekst» står to ganger"},
        {"2027-03-01 ferie løs", 2, "ventet felt=verdi, fant «løs»"},
        {"2027-03-01 ferie x.y=1", 2, "ugyldig feltnavn «x.y»"},
        {"2027-03-01 ferie\n\n2027-02-25..2027-03-02 syk", 4, "overlapper endringen på linje 2"},
        {"2027-02-25..2027-03-02 syk\n2027-03-01 ferie", 3, "overlapper endringen på linje 2"},
        {"%% noe", 2, "ukjent linje «%% noe»"},
        {"2027-03-01 ferie tekst=\"\x01\"", 2, "linjen har kontrolltegn"},
        {"2027-03-01 ferie tekst=\"\xC3\"", 2, "linjen er ikke gyldig UTF-8"},
        {"2027-03-01 ferie tekst=\"\xC2\x85\"", 2, "teksten kan ikke ha linjeskift"},
        {std::string("2027-03-01 ferie\0", 17), 2, "linjen har kontrolltegn"},
    };
    // In the two overlap rows, the overlap is reported on whichever line comes later and names the
    // earlier line, whatever their dates.
    for (const Case& c : cases) {
        try {
            ParseChangesFile(head + c.body, "/data/Endringer.rvd");
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const ChangesFileError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.body;
            // Only the start of the reason is fixed, so details after it may vary.
            EXPECT_EQ(e.Reason().rfind(c.reason, 0), 0u) << c.body << " -> " << e.Reason();
            // what() joins the path, the word linje with the number, and the reason.
            EXPECT_EQ(std::string(e.what()),
                      "/data/Endringer.rvd, linje " + std::to_string(c.line) + ": " + e.Reason());
        }
    }
}

TEST(ChangesFile, FormatLine)
{
    struct Case {
        const char* bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"Rondavik-endringer 2\n",
         "filen har formatversjon 2, nyere enn dette programmet kan lese (1)"},
        {"Rondavik-endringer\n", "første linje skal være «Rondavik-endringer 1»"},
        {"Rondavik-endringer 01\n", "første linje skal være"},
        {"Rondavik-endringer 1 \n", "første linje skal være"},
        {"2027-03-01 ferie\n", "første linje skal være"},
        {"[Oppstart]\nMark=7\n", "første linje skal være"},
        {"\xEF\xBB\xBF", "første linje skal være"},
    };
    for (const Case& c : cases) {
        try {
            ParseChangesFile(c.bytes, "f");
            ADD_FAILURE() << "accepted: " << c.bytes;
        } catch (const ChangesFileError& e) {
            EXPECT_EQ(e.Line(), 1) << c.bytes;
            EXPECT_EQ(e.Reason().rfind(c.reason, 0), 0u) << c.bytes << " -> " << e.Reason();
        }
    }
}

// Each test gets its own temporary folder, which holds the changes file.
class ChangesFileUpdate : public ::testing::Test {
protected:
    rvtest::TempDir dir;
    // Initialized after dir because members are initialized in declaration order. Declared above
    // dir, it would use dir before dir exists.
    const std::string path = dir.File("Endringer.rvd");

    static Change Sick(const char* day)
    {
        Change c;
        c.first = c.last = Iso(day);
        c.kind = ChangeKind::Sick;
        return c;
    }
};

TEST_F(ChangesFileUpdate, CreatesRewritesAndKeeps)
{
    // A missing file reads as an empty document, and the first update creates it starting with the
    // format line.
    EXPECT_EQ(ReadChangesFile(path), ChangesDocument{});
    EXPECT_TRUE(UpdateChangesFile(path, [](ChangeSet& set) {
        set.Set(Sick("2027-01-04"));
        return true;
    }));
    EXPECT_EQ(rvtest::ReadFile(path), "Rondavik-endringer 1\n2027-01-04 syk\n");

    // The file has a hand-written comment and an unknown field. Adding a day keeps both as written
    // and puts the new change after the old one.
    rvtest::WriteFile(path, "Rondavik-endringer 1\n# mitt\n2027-01-04 syk x=1\n");
    EXPECT_TRUE(UpdateChangesFile(path, [](ChangeSet& set) {
        set.Set(Sick("2027-01-05"));
        return true;
    }));
    EXPECT_EQ(rvtest::ReadFile(path),
              "Rondavik-endringer 1\n# mitt\n2027-01-04 syk x=1\n2027-01-05 syk\n");

    // An edit that changes nothing leaves the file as it is, not even rewritten.
    const auto stamp = FileStampOf(path);
    // The callback's return value decides whether anything is written. Clear returns false here,
    // so the update returns false and the file's stamp must not change.
    EXPECT_FALSE(UpdateChangesFile(path, [](ChangeSet& set) { return set.Clear(1, 2); }));
    EXPECT_EQ(FileStampOf(path), stamp);
}

TEST_F(ChangesFileUpdate, DamagedFileIsNeverWritten)
{
    const std::string damaged = "Rondavik-endringer 1\n2027-01-04 syk\n2027-01-32 ferie\n";
    rvtest::WriteFile(path, damaged);
    const auto stamp = FileStampOf(path);
    bool called = false;
    try {
        // The callback records whether it ran. It must not run, because the parse error comes
        // first.
        UpdateChangesFile(path, [&called](ChangeSet&) { return called = true; });
        ADD_FAILURE() << "a damaged file was updated";
    } catch (const ChangesFileError& e) {
        EXPECT_EQ(e.Line(), 3);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(rvtest::ReadFile(path), damaged);
    EXPECT_EQ(FileStampOf(path), stamp);
    // Nothing beside it: no temporary file left, only the data folder's lock.
    std::vector<std::string> names;
    // Only the data lock may sit beside the file. Any other entry would be something left over
    // from a write.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename() != kDataLockName)
            names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Endringer.rvd"});
}

TEST_F(ChangesFileUpdate, UnreadableFileIsAnError)
{
    std::filesystem::create_directory(path);
    try {
        ReadChangesFile(path);
        ADD_FAILURE() << "a folder was read";
    } catch (const ChangesFileError& e) {
        EXPECT_EQ(e.Line(), 0);
        EXPECT_EQ(std::string(e.what()), path + ": " + e.Reason());
    }
}

// Two writers at once each add their own days; with the lock none of the updates is lost, also
// while the file does not exist yet.
TEST_F(ChangesFileUpdate, ConcurrentUpdatesLoseNothing)
{
    // Writer 0 takes days 2i and writer 1 takes days 2i+1 after 1 January 2027. The 60 days
    // therefore never collide, and any lost update lowers the final count.
    constexpr int kEach = 30;
    const auto writer = [this](int offset) {
        for (int i = 0; i < kEach; ++i) {
            UpdateChangesFile(path, [&](ChangeSet& set) {
                Change c = Sick("2027-01-01");
                c.first = c.last = c.first + offset + 2 * i;
                set.Set(c);
                return true;
            });
        }
    };
    // Both threads start before the file exists, so creating the file is also raced.
    std::thread one(writer, 0);
    std::thread two(writer, 1);
    one.join();
    two.join();
    // Each of the 2 × 30 updates must survive, one change per day.
    EXPECT_EQ(ReadChangesFile(path).changes.Changes().size(), 2u * kEach);
}

}  // namespace
