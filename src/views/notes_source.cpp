#include "views/notes_source.h"

namespace rv {

namespace {

class TUserNotes final : public TNotesSource {
public:
    void NotesOfMonth(int month, int year, NoteDayList& days) const override
    {
        rv::NotesOfMonth(month, year, days);
    }
};

}  // namespace

const TNotesSource& UserNotes() noexcept
{
    static const TUserNotes notes;
    return notes;
}

}  // namespace rv
