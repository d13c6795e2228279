#pragma once

// The notes file Rondavik.rvn: an XML document that the host writes, whose document element
// holds one child element per note. The library reads it for note markers and counts and deletes
// notes in it. Every operation reads the file as it is on disk at that moment, and a changed
// document is saved (atomically) when the operation ends; the library never creates the file.
// A missing file is an empty document: no notes, nothing to change. A change runs under the data
// folder's lock (data_lock.h: our other programs wait for it, or it fails with DataBusyError)
// and is not saved over a file that a program taking no lock changed meanwhile: it is made once
// more on the new file, and a second such change fails with NotesFileError.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_codec.h"

namespace rv {

// One note, as handed to callers.
struct TMURMeetingPost {
    std::int32_t id = 0;
    std::string emne;     // subject, UTF-8
    std::string sted;     // place, UTF-8
    TDateTime dato = 0;   // start
    TDateTime slutt = 0;  // end; 0 when the note has none
    bool alarm = false;
};

struct NotesStats {
    std::int32_t count = 0;  // notes in the file
    TDateTime modified = 0;  // when the file was last changed
};

// How much of the upper bound's day a range takes in: only its first moment, 00:00:00 (the
// rule of the host's interface), or the whole day up to but not including the next midnight
// (for a choice the user reads as "til og med" that day).
enum class UpperDay { Start, Whole };

// An entry of NotesOfMonth: the day of the month in decimal without leading zero, and the note.
struct NoteOfDay {
    std::string day;
    TMURMeetingPost note;
};
using NoteDayList = std::vector<NoteOfDay>;

// A notes file that cannot be read (also: not a regular file, larger than kDataFileLimit), is
// not a well-formed XML document (a second document element, text outside it), or changed
// under a delete; the text is the system's or the XML parser's message, or the reason.
class NotesFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The notes file at one path. Holds no content between operations.
//
// Failures: a note whose id, dato or slutt does not decode to an integer fails with ConvertError
// ("'%s' is not a valid integer value"), an alarm that is not a Boolean with ConvertError
// ("'%s' is not a valid boolean value"), a stamp that names no real moment with DateEncodeError
// or TimeEncodeError, a file that is not XML with NotesFileError, a refused save with
// WriteError. A failed operation changes nothing on disk.
class NotesDocument {
public:
    explicit NotesDocument(std::string path);

    const std::string& Path() const noexcept { return path_; }
    // The clock that stamps "modified"; local time unless a test sets another.
    void SetClock(std::function<TDateTime()> now) { now_ = std::move(now); }

    // Reads the file once, so that a file that is not XML is reported at once.
    void Check();

    // An entry for every note whose start lies in the month of the year, in file order.
    NoteDayList NotesOfMonth(int month, int year);
    // Notes whose start c satisfies whole day of from <= c <= whole day of to (00:00 of the
    // to-date: a note later that day does not count). With UpperDay::Whole, c < the day after
    // the to-date instead. Notes without a start never count.
    std::int32_t CountNotesBetween(TDateTime from, TDateTime to, UpperDay upper = UpperDay::Start);
    // Deletes those notes and returns their number; stamps "modified" even when none matched.
    std::int32_t DeleteNotesBetween(TDateTime from, TDateTime to, UpperDay upper = UpperDay::Start);
    // Count and last change; nothing when the document has no document element (no file).
    std::optional<NotesStats> NotesStatistics();
    // Removes every note, sets "lastid" to 0 and stamps "modified"; false when there is no
    // document element.
    bool DeleteAllNotes();

private:
    std::int32_t WalkBetween(TDateTime from, TDateTime to, UpperDay upper, bool remove);

    std::string path_;
    std::function<TDateTime()> now_;
};

}  // namespace rv
