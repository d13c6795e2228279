#include "views/notes_source.h"

namespace rv {

namespace {

class UserNotesFile final : public NotesSource {
public:
    void NotesOfMonth(int month, int year, NoteDayList& days) const override
    {
        rv::NotesOfMonth(month, year, days);
    }
};

}  // namespace

const NotesSource& UserNotes() noexcept
{
    static const UserNotesFile notes;
    return notes;
}

}  // namespace rv
