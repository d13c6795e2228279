#pragma once

// Where the views read the notes they mark: a small interface handed to them when they are
// made. The library's views read the user's notes file (UserNotes, the default); a caller with
// notes of its own passes its own source.

#include "shiftplan/notes_store.h"

namespace rv {

class NotesSource {
public:
    virtual ~NotesSource() = default;
    // An entry for every note that starts in the month; throws when the notes cannot be read.
    virtual NoteDayList NotesOfMonth(int month, int year) const = 0;
};

// The notes file of the data folder, read on every call so that the host's changes are seen.
const NotesSource& UserNotes() noexcept;

}  // namespace rv
