/*
 * Gives the views one NotesSource that forwards every request to the notes library.
 */
#include "views/notes_source.h"

#include "shiftplan/notes_library.h"

namespace rv {

namespace {

class UserNotesFile final : public NotesSource {
public:
    NoteDayList NotesOfMonth(int month, int year) const override
    {
        return rv::NotesOfMonth(month, year);
    }
};

}  // namespace

const NotesSource& UserNotes() noexcept
{
    // Built on the first call and kept for the rest of the program. It holds no state.
    static const UserNotesFile notes;
    return notes;
}

}  // namespace rv
