#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_library.h"
#include "storage/atomic_file.h"
#include "storage/folder_snapshot.h"
#include "storage/str_convert.h"
#include "storage/unprivileged_child.h"
#include "support/note_text.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace rv;
using rvtest::At;
using rvtest::Enc;
using rvtest::ReadFile;
using rvtest::Stamp;
using rvtest::TempDir;
using rvtest::WriteFile;

// One note as the host writes it. Raw texts replace the encoded values where a test needs a
// broken one; kAbsent leaves an element (or the id attribute's value) out.
const std::string kAbsent =
    "\x01"
    "absent";

struct Note {
    Note(int id_ = 0, std::optional<TDateTime> dato_ = {}, std::optional<TDateTime> slutt_ = {})
        : id(id_), dato(dato_), slutt(slutt_)
    {}
    int id;
    std::optional<TDateTime> dato;
    std::optional<TDateTime> slutt;
    std::string emne = kAbsent, sted = kAbsent, alarm = kAbsent;
    std::string rawId = kAbsent, rawDato = kAbsent, rawSlutt = kAbsent;
};

std::string Element(const std::string& name, const std::string& text)
{
    return "<" + name + ">" + text + "</" + name + ">";
}

std::string NoteXml(const Note& n)
{
    const auto given = [](const std::string& s) { return s != kAbsent; };
    std::string xml = "<note " + Enc("id") + "=\"" +
                      (given(n.rawId) ? n.rawId : Enc(std::to_string(n.id))) +
                      "\" farge=\"r\xC3\xB8"
                      "d\">";
    if (given(n.rawDato) || n.dato)
        xml += Element(Enc("dato"), given(n.rawDato) ? n.rawDato : Stamp(*n.dato));
    if (given(n.rawSlutt) || n.slutt)
        xml += Element(Enc("slutt"), given(n.rawSlutt) ? n.rawSlutt : Stamp(*n.slutt));
    if (given(n.emne))
        xml += Element(Enc("emne"), Enc(n.emne));
    if (given(n.sted))
        xml += Element(Enc("sted"), Enc(n.sted));
    if (given(n.alarm))
        xml += Element(Enc("alarm"), n.alarm);
    xml += "<ekstra type=\"host\">kept</ekstra></note>";
    return xml;
}

const TDateTime kWritten = At(2008, 1, 5, 18, 30);  // "modified" in the fixtures
const TDateTime kNow = At(2026, 5, 17, 12, 34) + 56 / 86400.0;

// A whole file as the host writes it: declaration, a comment, CRLF line ends, indentation, an
// attribute of its own on the document element. A file the library saved must equal the file
// built from what should remain.
std::string NotesFile(const std::vector<Note>& notes, TDateTime modified = kWritten,
                      const std::string& lastid = "17",
                      const std::string& declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
{
    std::string xml = declaration + "\r\n<!-- Rondavik notes -->\r\n<rondavik " + Enc("lastid") +
                      "=\"" + Enc(lastid) + "\" " + Enc("modified") + "=\"" + Stamp(modified) +
                      "\" versjon=\"3\">";
    for (const Note& n : notes)
        xml += "\r\n  " + NoteXml(n);
    return xml + "\r\n</rondavik>\r\n";
}

class NotesStoreTest : public ::testing::Test {
protected:
    NotesStoreTest()
    {
        doc_.SetClock([] { return kNow; });
    }

    void Write(const std::vector<Note>& notes) { WriteFile(path_, NotesFile(notes)); }

    TempDir dir_;
    std::string path_ = dir_.File("Rondavik.rvn");
    NotesDocument doc_{path_};
};

TEST_F(NotesStoreTest, NotesOfMonth)
{
    Note dentist{1, At(2008, 3, 14, 9, 30), At(2008, 3, 14, 11)};
    dentist.emne = "Tannlege";
    dentist.sted = "Sentrum";
    dentist.alarm = "True";
    Note bare{2, At(2008, 3, 2, 8)};
    Note nextYear{3, At(2009, 3, 14)};
    Note noStart{4};
    Note windows{5, At(2008, 3, 31, 23, 58)};
    windows.emne = "M\xF8te";  // Windows-1252 from a host on Windows
    Write({dentist, bare, nextYear, noStart, windows});

    const NoteDayList list = doc_.NotesOfMonth(3, 2008);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].day, "14");
    const TMURMeetingPost& post = list[0].note;
    EXPECT_EQ(post.id, 1);
    EXPECT_EQ(post.emne, "Tannlege");
    EXPECT_EQ(post.sted, "Sentrum");
    EXPECT_DOUBLE_EQ(post.dato, At(2008, 3, 14, 9, 30));
    EXPECT_DOUBLE_EQ(post.slutt, At(2008, 3, 14, 11));
    EXPECT_TRUE(post.alarm);

    EXPECT_EQ(list[1].day, "2");
    EXPECT_EQ(list[1].note.id, 2);
    EXPECT_EQ(list[1].note.slutt, 0);
    EXPECT_EQ(list[1].note.emne, "");
    EXPECT_FALSE(list[1].note.alarm);
    EXPECT_EQ(list[2].day, "31");
    EXPECT_EQ(list[2].note.emne, "M\xC3\xB8te");

    const NoteDayList other = doc_.NotesOfMonth(3, 2009);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].note.id, 3);
    EXPECT_TRUE(doc_.NotesOfMonth(4, 2008).empty());
}

TEST_F(NotesStoreTest, AlarmTexts)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"0", false}, {"-1", true}, {"TRUE", true}, {"false", false}, {"0.0", false},
    };
    for (const auto& [text, expected] : cases) {
        Note note{1, At(2008, 3, 14)};
        note.alarm = text;
        Write({note});
        const NoteDayList list = doc_.NotesOfMonth(3, 2008);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].note.alarm, expected) << text;
    }
}

// From 00:00 of the first day to 00:00 of the last: a note later on the last day is outside.
TEST_F(NotesStoreTest, CountUsesWholeDays)
{
    Write({{1, At(2008, 3, 14)},
           {2, At(2008, 3, 14, 9, 30)},
           {3, At(2008, 3, 1, 23)},
           {4, At(2008, 2, 29, 23, 59)},
           {5, At(2008, 3, 1)},
           {6}});
    struct Case {
        TDateTime from, to;
        int expected;
    };
    const Case cases[] = {
        {At(2008, 3, 1), At(2008, 3, 14), 3},
        {At(2008, 3, 1, 15), At(2008, 3, 14, 23, 59), 3},  // the times of the bounds are dropped
        {At(2008, 3, 1), At(2008, 3, 15), 4},
        {At(2008, 2, 29), At(2008, 3, 1), 2},
        {0, At(2008, 3, 13), 3},
        {At(2008, 3, 14), At(2008, 3, 1), 0},
        {At(2008, 3, 14), At(2008, 3, 14), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc_.CountNotesBetween(c.from, c.to), c.expected) << c.from << " " << c.to;
}

TEST_F(NotesStoreTest, DeleteSavesWhatRemainsAndKeepsTheRest)
{
    const std::vector<Note> notes = {{1, At(2008, 3, 1)},
                                     {2, At(2008, 3, 2)},  // two matches in a row
                                     {3, At(2008, 4, 1)},
                                     {4},  // no start: never matches
                                     {5, At(2008, 3, 20)}};
    WriteFile(path_, NotesFile(notes));
    EXPECT_EQ(doc_.DeleteNotesBetween(At(2008, 3, 1), At(2008, 3, 31)), 3);
    EXPECT_EQ(ReadFile(path_), NotesFile({notes[2], notes[3]}, kNow));
    EXPECT_EQ(doc_.CountNotesBetween(0, At(2100, 1, 1)), 1);
}

TEST_F(NotesStoreTest, DeleteWithoutMatchStillStampsModified)
{
    const std::vector<Note> notes = {{1, At(2008, 3, 1)}, {2, At(2008, 4, 1)}};
    WriteFile(path_, NotesFile(notes));
    EXPECT_EQ(doc_.DeleteNotesBetween(At(2010, 1, 1), At(2010, 12, 31)), 0);
    EXPECT_EQ(ReadFile(path_), NotesFile(notes, kNow));
}

// The deletion restarts its walk at the first note after every deletion; one pass must delete
// exactly the same notes.
TEST_F(NotesStoreTest, OnePassDeletesWhatTheRestartingWalkDeletes)
{
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> day(0, 400);
    std::uniform_int_distribution<int> minute(0, 1439);
    for (int round = 0; round < 10; ++round) {
        std::vector<Note> notes;
        for (int id = 1; id <= 150; ++id) {
            Note n{id};
            if (id % 17 != 0)
                n.dato = At(2008, 1, 1) + day(random) + (id % 3 == 0 ? minute(random) / 1440.0 : 0);
            notes.push_back(n);
        }
        const TDateTime from = At(2008, 1, 1) + day(random) + 0.5;
        const TDateTime to = from + day(random) / 4;

        // The walk as the host's library does it, on the list of notes.
        std::vector<Note> reference = notes;
        int deleted = 0;
        for (std::size_t i = 0; i < reference.size();) {
            const Note& n = reference[i];
            if (n.dato && std::floor(from) <= *n.dato && *n.dato <= std::floor(to)) {
                reference.erase(reference.begin() + static_cast<std::ptrdiff_t>(i));
                ++deleted;
                i = 0;
            } else {
                ++i;
            }
        }

        WriteFile(path_, NotesFile(notes));
        EXPECT_EQ(doc_.DeleteNotesBetween(from, to), deleted);
        EXPECT_EQ(ReadFile(path_), NotesFile(reference, kNow));
    }
}

TEST_F(NotesStoreTest, StatisticsAndDeleteAll)
{
    Write({{1, At(2008, 3, 1)}, {2}, {3, At(2009, 1, 1)}});
    NotesStats stats = doc_.NotesStatistics().value();
    EXPECT_EQ(stats.count, 3);
    EXPECT_DOUBLE_EQ(stats.modified, kWritten);

    EXPECT_TRUE(doc_.DeleteAllNotes());
    EXPECT_EQ(ReadFile(path_), NotesFile({}, kNow, "0"));
    stats = doc_.NotesStatistics().value();
    EXPECT_EQ(stats.count, 0);
    EXPECT_NEAR(stats.modified, kNow, 1e-8);
}

// No notes file: an empty document, and the library never creates the file.
TEST_F(NotesStoreTest, MissingFileIsEmptyAndStaysMissing)
{
    EXPECT_TRUE(doc_.NotesOfMonth(3, 2008).empty());
    EXPECT_EQ(doc_.CountNotesBetween(0, At(2100, 1, 1)), 0);
    EXPECT_EQ(doc_.DeleteNotesBetween(0, At(2100, 1, 1)), 0);
    EXPECT_FALSE(doc_.NotesStatistics().has_value());
    EXPECT_FALSE(doc_.DeleteAllNotes());
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(fs::is_empty(dir_.Path()));

    // Also when the data folder itself is missing.
    NotesDocument nowhere(dir_.File("missing/Rondavik.rvn"));
    EXPECT_EQ(nowhere.DeleteNotesBetween(0, At(2100, 1, 1)), 0);
    EXPECT_FALSE(nowhere.DeleteAllNotes());
    EXPECT_TRUE(fs::is_empty(dir_.Path()));
}

// Every operation reads the file as it is now: what the host wrote in between is seen.
TEST_F(NotesStoreTest, EveryOperationSeesTheFileOnDisk)
{
    EXPECT_EQ(doc_.CountNotesBetween(0, At(2100, 1, 1)), 0);
    Write({{1, At(2008, 3, 1)}});
    EXPECT_EQ(doc_.CountNotesBetween(0, At(2100, 1, 1)), 1);
    Write({{1, At(2008, 3, 1)}, {2, At(2008, 3, 2)}});
    EXPECT_EQ(doc_.CountNotesBetween(0, At(2100, 1, 1)), 2);
    fs::remove(path_);
    EXPECT_EQ(doc_.CountNotesBetween(0, At(2100, 1, 1)), 0);
}

std::string FailureOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(NotesStoreTest, ConversionErrorsReachTheCallerAndChangeNothing)
{
    Note badId{1, At(2008, 3, 1)};
    badId.rawId = Enc("xyz");
    Note noId{1, At(2008, 3, 1)};
    noId.rawId = "";
    Note badDato{2};
    badDato.rawDato = Enc("12ab");
    Note undecodableDato{3};
    undecodableDato.rawDato = "not base64";
    Note badSlutt{4, At(2008, 3, 1)};
    badSlutt.rawSlutt = Enc("x");
    Note badAlarm{5, At(2008, 3, 1)};
    badAlarm.alarm = "kanskje";
    Note impossibleDate{6};
    impossibleDate.rawDato = Enc("0");

    const auto month = [this] { doc_.NotesOfMonth(3, 2008); };
    const auto count = [this] { doc_.CountNotesBetween(0, At(2100, 1, 1)); };
    const auto remove = [this] { doc_.DeleteNotesBetween(0, At(2100, 1, 1)); };
    struct Case {
        Note note;
        std::function<void()> operation;
        std::string message;
    };
    const Case cases[] = {
        {badId, month, "'xyz' is not a valid integer value"},
        {noId, month, "'' is not a valid integer value"},
        {badDato, count, "'12ab' is not a valid integer value"},
        {undecodableDato, remove, "'' is not a valid integer value"},
        {badSlutt, month, "'x' is not a valid integer value"},
        {badAlarm, month, "'kanskje' is not a valid boolean value"},
        {impossibleDate, remove, "Invalid argument to date encode"},
    };
    for (const Case& c : cases) {
        // The broken note comes after one that matches: nothing may be saved all the same.
        const std::string file = NotesFile({{9, At(2008, 3, 5)}, c.note});
        WriteFile(path_, file);
        EXPECT_EQ(FailureOf(c.operation), c.message);
        EXPECT_EQ(ReadFile(path_), file);
    }
}

TEST_F(NotesStoreTest, FileThatIsNotXmlIsReportedAndLeftAlone)
{
    const std::string cases[] = {
        "<rondavik><note></rondavik>",
        "not xml at all",
        "",
        NotesFile({{1, At(2008, 3, 1)}}).substr(0, 200),
        // Well-formed elements, but no well-formed document: a delete would drop the rest.
        NotesFile({{1, At(2008, 3, 1)}}) + "<rondavik><note/></rondavik>\r\n",
        NotesFile({{1, At(2008, 3, 1)}}) + "text after the notes",
        "text before " + NotesFile({{1, At(2008, 3, 1)}}),
        NotesFile({{1, At(2008, 3, 1)}}) + "<![CDATA[x]]>",
    };
    for (const std::string& file : cases) {
        WriteFile(path_, file);
        for (const auto& operation : std::vector<std::function<void()>>{
                 [this] { doc_.Check(); }, [this] { doc_.DeleteNotesBetween(0, At(2100, 1, 1)); },
                 [this] { doc_.DeleteAllNotes(); }, [this] { doc_.NotesStatistics(); }}) {
            try {
                operation();
                ADD_FAILURE() << "no error for: " << file;
            } catch (const NotesFileError& e) {
                EXPECT_NE(std::string(e.what()).find(" at line "), std::string::npos) << e.what();
            }
            EXPECT_EQ(ReadFile(path_), file);
        }
    }
    WriteFile(path_, "<rondavik><note></rondavik>");
    EXPECT_EQ(FailureOf([this] { doc_.Check(); }), "Start-end tags mismatch at line 1, column 19");
}

// A document type whose internal subset holds a quoted ">" or "]", a comment or a processing
// instruction: the bytes around the document element are still written back as they were.
TEST_F(NotesStoreTest, DocumentTypeWithQuotedBracketsKeepsTheLayout)
{
    const std::vector<Note> notes = {{1, At(2008, 3, 1)}, {2, At(2008, 4, 1)}};
    const std::string doctypes[] = {
        "<!DOCTYPE rondavik [<!ENTITY a \"]>\">]>",
        "<!DOCTYPE rondavik [<!ENTITY b '>'>]>",
        "<!DOCTYPE rondavik SYSTEM \"x>y.dtd\">",
        "<!DOCTYPE rondavik [<!-- ] > --><?pi ]>?>]>",
    };
    for (const std::string& doctype : doctypes) {
        const auto withDoctype = [&](std::string file) {
            return file.insert(file.find("\r\n<!--") + 2, doctype + "\r\n");
        };
        WriteFile(path_, withDoctype(NotesFile(notes)));
        EXPECT_EQ(doc_.DeleteNotesBetween(At(2008, 4, 1), At(2008, 4, 1)), 1) << doctype;
        EXPECT_EQ(ReadFile(path_), withDoctype(NotesFile({notes[0]}, kNow))) << doctype;
    }
}

// Another program (the host) writes the file while a delete runs, without taking the lock:
// the delete is made again on the new file, so nothing the other program wrote is lost; if the
// file changes again, the delete fails and leaves the other program's file.
TEST_F(NotesStoreTest, ChangeByAnotherProgramDuringADeleteIsNotLost)
{
    const std::vector<Note> notes = {{1, At(2008, 3, 1)}, {2, At(2008, 4, 1)}};
    const Note added{3, At(2008, 5, 1)};
    WriteFile(path_, NotesFile(notes));
    int writes = 1;
    doc_.SetClock([&] {
        // The stamp is taken after the walk, just before the save.
        if (writes-- > 0)
            WriteFile(path_, NotesFile({notes[0], notes[1], added}));
        return kNow;
    });
    EXPECT_EQ(doc_.DeleteNotesBetween(At(2008, 3, 1), At(2008, 3, 1)), 1);
    EXPECT_EQ(ReadFile(path_), NotesFile({notes[1], added}, kNow));

    // Each write of the other program has the same size, possibly within one tick of the
    // file system's clock: only the content tells them apart.
    WriteFile(path_, NotesFile(notes));
    int version = 0;
    const auto otherVersion = [&] {
        return NotesFile({notes[0], notes[1], added}, At(2009, 1, 1 + version % 9));
    };
    doc_.SetClock([&] {
        ++version;
        WriteFile(path_, otherVersion());
        return kNow;
    });
    for (const auto& operation : std::vector<std::function<void()>>{
             [this] { doc_.DeleteNotesBetween(At(2008, 3, 1), At(2008, 3, 1)); },
             [this] { doc_.DeleteAllNotes(); }}) {
        EXPECT_NE(FailureOf(operation).find("was changed by another program"), std::string::npos);
        EXPECT_EQ(ReadFile(path_), otherVersion());
    }
}

// A delete reads and saves under the data folder's lock, so that another program of ours (an
// import, another delete) cannot change the file between: the lock is held while the delete
// works, by this process and no other, and let go afterwards.
TEST_F(NotesStoreTest, DeleteHoldsTheDataFolderLock)
{
    const std::vector<Note> notes = {{1, At(2008, 3, 1)}, {2, At(2008, 4, 1)}};
    WriteFile(path_, NotesFile(notes));
    const std::string lockFile = dir_.File(".Rondavik.lock");
    // Whether a lock of its own on the lock file is refused: flock locks of two opens conflict,
    // also within one process.
    const auto held = [&] {
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const bool refused = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return refused;
    };
    std::optional<bool> heldWhileWorking;
    doc_.SetClock([&] {
        heldWhileWorking = held();
        return kNow;
    });
    EXPECT_EQ(doc_.DeleteNotesBetween(At(2008, 4, 1), At(2008, 4, 1)), 1);
    EXPECT_EQ(heldWhileWorking, std::optional<bool>(true));
    EXPECT_FALSE(held());
    EXPECT_EQ(ReadFile(path_), NotesFile({notes[0]}, kNow));
}

// What the host chose stays: a declared Latin-1 file stays Latin-1, a byte-order mark stays.
TEST_F(NotesStoreTest, SavingKeepsTheEncoding)
{
    const std::vector<Note> notes = {{1, At(2008, 3, 1)}, {2, At(2008, 4, 1)}};
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    std::string file = NotesFile(notes, kWritten, "17", latin1);
    file.insert(file.find("<rondavik"), "<!-- m\xF8te -->");
    WriteFile(path_, file);
    EXPECT_EQ(doc_.DeleteNotesBetween(At(2008, 4, 1), At(2008, 4, 1)), 1);
    std::string expected = NotesFile({notes[0]}, kNow, "17", latin1);
    expected.insert(expected.find("<rondavik"), "<!-- m\xF8te -->");
    EXPECT_EQ(ReadFile(path_), expected);

    WriteFile(path_, "\xEF\xBB\xBF" + NotesFile(notes));
    EXPECT_TRUE(doc_.DeleteAllNotes());
    EXPECT_EQ(ReadFile(path_), "\xEF\xBB\xBF" + NotesFile({}, kNow, "0"));
}

// A read-only data folder: deleting fails with the path and the file stays as it was. Runs as
// an ordinary user so that the permissions apply also when the tests run as root.
TEST_F(NotesStoreTest, ReadOnlyFolderRefusesTheSave)
{
    const std::string file = NotesFile({{1, At(2008, 3, 1)}, {2, At(2008, 4, 1)}});
    WriteFile(path_, file);
    fs::permissions(dir_.Path(), fs::perms(0555));
    const std::string path = path_;
    const rvtest::ChildOutcome outcome = rvtest::RunAsOrdinaryUser([&]() -> std::string {
        NotesDocument doc(path);
        if (doc.CountNotesBetween(0, At(2100, 1, 1)) != 2)
            return "could not count";
        for (const auto& operation :
             std::vector<std::function<void()>>{[&] { doc.DeleteNotesBetween(0, At(2100, 1, 1)); },
                                                [&] { doc.DeleteAllNotes(); }}) {
            const std::string got = FailureOf(operation);
            if (got != "Unable to write to " + path)
                return got;
        }
        return {};
    });
    ASSERT_TRUE(outcome.ran) << outcome.failure;
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(ReadFile(path_), file);
    EXPECT_EQ(rvtest::SnapshotFolder(dir_.Path()).size(), 1u);
}

TEST_F(NotesStoreTest, TheLibrarysDocument)
{
    Write({{1, At(2008, 3, 1)}, {2, At(2008, 3, 2)}});
    FixNotesFilePath(path_);
    EXPECT_EQ(NotesFilePath(), path_);
    OpenNotes();
    EXPECT_EQ(CountNotesBetween(At(2008, 3, 1), At(2008, 3, 1)), 1);
    EXPECT_EQ(NotesOfMonth(3, 2008).size(), 2u);
    EXPECT_EQ(DeleteNotesBetween(At(2008, 3, 1), At(2008, 3, 1)), 1);
    EXPECT_EQ(NotesStatistics().value().count, 1);
    EXPECT_TRUE(DeleteAllNotes());
    EXPECT_EQ(NotesStatistics().value().count, 0);
    ReleaseNotes();
    EXPECT_EQ(NotesFilePath(), "");

    WriteFile(path_, "<broken>");
    FixNotesFilePath(path_);
    EXPECT_THROW(OpenNotes(), NotesFileError);
    ReleaseNotes();
}

}  // namespace
