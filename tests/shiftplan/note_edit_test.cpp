// Writing single notes: what is written reads back through the notes store, everything else in
// the file stays byte for byte, ids never repeat, and a file that is not a document is refused
// and left as it is.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/tdatetime.h"
#include "shiftplan/note_edit.h"
#include "shiftplan/notes_codec.h"
#include "shiftplan/notes_store.h"
#include "support/note_text.h"
#include "support/temp_dir.h"

namespace rv {
namespace {

using rvtest::At;
using rvtest::Enc;
using rvtest::ReadFile;
using rvtest::Stamp;
using rvtest::WriteFile;

std::string Element(std::string_view name, const std::string& text)
{
    return "<" + Enc(name) + ">" + text + "</" + Enc(name) + ">";
}

const TDateTime kNow = At(2027, 3, 2, 9, 15);

// A host's file: declaration, a comment, CRLF and indentation, attributes and an element of
// the host's own that this program does not know.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- notater -->\r\n"
    "<rondavik versjon=\"3\" " +
    Enc("lastid") + "=\"" + Enc("4") + "\" " + Enc("modified") + "=\"" + Stamp(At(2020, 1, 1)) +
    "\">";
const std::string kNoteFour = "\r\n  <note " + Enc("id") + "=\"" + Enc("4") + "\" farge=\"blå\">" +
                              Element("dato", Stamp(At(2027, 3, 8, 10))) +
                              Element("emne", Enc("Tannlege")) +
                              "<ekstra type=\"host\">kept</ekstra></note>";
const std::string kNoteSeven = "\r\n  <note " + Enc("id") + "=\"" + Enc("7") + "\">" +
                               Element("dato", Stamp(At(2027, 3, 9))) +
                               Element("emne", Enc("Foreldremøte")) + "</note>";
const std::string kTail = "\r\n</rondavik>\r\n";

class NoteEditTest : public ::testing::Test {
protected:
    std::vector<TMURMeetingPost> March()
    {
        const NoteDayList list = NotesDocument(path_).NotesOfMonth(3, 2027);
        std::vector<TMURMeetingPost> notes;
        for (const NoteOfDay& entry : list)
            notes.push_back(entry.note);
        return notes;
    }
    std::optional<TMURMeetingPost> NoteById(std::int32_t id)
    {
        for (const TMURMeetingPost& note : March())
            if (note.id == id)
                return note;
        return std::nullopt;
    }

    rvtest::TempDir dir_;
    std::string path_ = dir_.File("Rondavik.rvn");
};

TEST_F(NoteEditTest, AddPutDeleteKeepTheRestOfTheFile)
{
    const std::string original = kHead + kNoteFour + kNoteSeven + kTail;
    WriteFile(path_, original);

    TMURMeetingPost added;
    added.emne = "Vakt\u00ADbytte med Ola";
    added.sted = "Kantina";
    added.dato = At(2027, 3, 15, 13, 30);
    added.slutt = At(2027, 3, 15, 14);
    added.alarm = true;
    // Above lastid (4) and above every id in the file (7).
    const std::int32_t id = AddNote(path_, added, kNow);
    EXPECT_EQ(id, 8);
    std::string bytes = ReadFile(path_);
    EXPECT_TRUE(
        bytes.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- notater "
                          "-->\r\n<rondavik versjon=\"3\" "))
        << bytes;
    EXPECT_NE(bytes.find(kNoteFour + kNoteSeven + "\r\n  <note "), std::string::npos) << bytes;
    EXPECT_TRUE(bytes.ends_with("</note>" + kTail));
    EXPECT_NE(bytes.find(Enc("lastid") + "=\"" + Enc("8") + "\""), std::string::npos);
    EXPECT_NE(bytes.find(Enc("modified") + "=\"" + Stamp(kNow) + "\""), std::string::npos);

    std::vector<TMURMeetingPost> notes = March();
    ASSERT_EQ(notes.size(), 3u);
    added.id = 8;
    EXPECT_EQ(notes[2].id, 8);
    EXPECT_EQ(notes[2].emne, added.emne);
    EXPECT_EQ(notes[2].sted, added.sted);
    EXPECT_DOUBLE_EQ(notes[2].dato, added.dato);
    EXPECT_DOUBLE_EQ(notes[2].slutt, added.slutt);
    EXPECT_TRUE(notes[2].alarm);
    ASSERT_TRUE(NoteById(8).has_value());
    EXPECT_EQ(NoteById(8)->sted, "Kantina");

    // Over note 4: its own attribute and element stay, the fields are the new ones, and a field
    // given as empty goes.
    TMURMeetingPost changed = notes[0];
    ASSERT_EQ(changed.id, 4);
    changed.emne = "Tannlege (flyttet)";
    changed.dato = At(2027, 3, 10, 8);
    PutNote(path_, changed, kNow);
    bytes = ReadFile(path_);
    EXPECT_NE(bytes.find("farge=\"blå\""), std::string::npos);
    EXPECT_NE(bytes.find("<ekstra type=\"host\">kept</ekstra>"), std::string::npos);
    EXPECT_EQ(NoteById(4)->emne, "Tannlege (flyttet)");
    EXPECT_DOUBLE_EQ(NoteById(4)->dato, At(2027, 3, 10, 8));

    // Deleting what was added gives the notes back as they were, only stamped.
    EXPECT_TRUE(DeleteNote(path_, 8, kNow));
    EXPECT_EQ(March().size(), 2u);
    EXPECT_FALSE(NoteById(8).has_value());
    const std::string before = ReadFile(path_);
    EXPECT_FALSE(DeleteNote(path_, 8, kNow)) << "no note 8 any more";
    EXPECT_EQ(ReadFile(path_), before);
    // Put back under its id (an undo of the delete): the same note again.
    PutNote(path_, added, kNow);
    EXPECT_EQ(NoteById(8)->emne, added.emne);
    // A new note after that still gets an id of its own.
    EXPECT_EQ(AddNote(path_, added, kNow), 9);
}

// A note of the host's without a readable id is never taken for note 0.
TEST_F(NoteEditTest, ANoteWithoutAnIdIsNeverTheOneMeant)
{
    const std::string noId = "\r\n  <note>" + Element("dato", Stamp(At(2027, 3, 9))) +
                             Element("emne", Enc("Uten id")) + "</note>";
    const std::string original = kHead + kNoteFour + noId + kTail;
    WriteFile(path_, original);
    EXPECT_FALSE(DeleteNote(path_, 0, kNow));
    EXPECT_EQ(ReadFile(path_), original);
}

TEST_F(NoteEditTest, AMissingFileIsMade)
{
    TMURMeetingPost note;
    note.emne = "Første";
    note.dato = At(2027, 3, 1);
    EXPECT_EQ(AddNote(path_, note, kNow), 1);
    const std::vector<TMURMeetingPost> notes = March();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].emne, "Første");
    const std::optional<NotesStats> stats = NotesDocument(path_).NotesStatistics();
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->count, 1);
    EXPECT_DOUBLE_EQ(stats->modified, kNow);
}

TEST_F(NoteEditTest, ADamagedFileIsLeftAsItIs)
{
    const std::string damaged = kHead + kNoteFour + "\r\n  <note>";
    WriteFile(path_, damaged);
    TMURMeetingPost note;
    note.id = 4;
    note.emne = "x";
    note.dato = At(2027, 3, 1);
    EXPECT_THROW(AddNote(path_, note, kNow), NotesFileError);
    EXPECT_THROW(PutNote(path_, note, kNow), NotesFileError);
    EXPECT_THROW(DeleteNote(path_, 4, kNow), NotesFileError);
    EXPECT_EQ(ReadFile(path_), damaged);
}

}  // namespace
}  // namespace rv
