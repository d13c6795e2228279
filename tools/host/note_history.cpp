/*
 * Records single-note edits as steps of a QUndoStack, each rewriting only its one note in the
 * notes file. Write does the first write itself (add, replace or delete) and only then pushes a
 * NoteStep that holds the note's before and after states. The step's Write puts the after state
 * back for a forward step and the before state for a backward one, and it reports through the
 * history's Written and Failed signals. A missing state means no note of that id.
 */
#include "note_history.h"

#include <QUndoStack>

#include <exception>

#include "calendar/tdatetime.h"
#include "shiftplan/note_edit.h"
#include "shiftplan/notes_library.h"
#include "storage/data_folder.h"
#include "written_step.h"

namespace rv {

namespace {

// The notes file the views read.
std::string HostNotesPath()
{
    std::string path = NotesFilePath();
    // When NotesFilePath is empty, the data folder's notes file is used instead.
    return path.empty() ? DataFilePath(DataFileKind::Notes) : path;
}

// Puts one note's state into the file: the note under its id, or no note of that id.
void WriteState(const std::optional<TMURMeetingPost>& state, std::int32_t id)
{
    const std::string path = HostNotesPath();
    if (state)
        PutNote(path, *state, Now());
    else
        DeleteNote(path, id, Now());
}

}  // namespace

class NoteStep : public WrittenStep {
public:
    NoteStep(NoteHistory& history, const QString& label, std::optional<TMURMeetingPost> before,
             std::optional<TMURMeetingPost> after)
        : WrittenStep(label), history_(history), before_(std::move(before)),
          after_(std::move(after))
    {}

protected:
    void Write(bool forward) override
    {
        // The id comes from before when there is one, otherwise from after; for an added note,
        // after's id was already set from AddNote, so undo deletes exactly that note.
        WriteState(forward ? after_ : before_, before_ ? before_->id : after_->id);
    }
    void Written() override { Q_EMIT history_.Written(); }
    void Failed(const std::exception& failure) override
    {
        Q_EMIT history_.Failed(QString::fromUtf8(failure.what()));
    }

private:
    NoteHistory& history_;
    std::optional<TMURMeetingPost> before_;
    std::optional<TMURMeetingPost> after_;
};

NoteHistory::NoteHistory(QUndoStack& stack, QObject* parent) : QObject(parent), stack_(stack)
{}

void NoteHistory::Write(std::optional<TMURMeetingPost> before, std::optional<TMURMeetingPost> after,
                        const QString& label)
{
    // Neither state means nothing changed, so no write and no step.
    if (!before && !after)
        return;
    const std::string path = HostNotesPath();
    // A new note gets its id from AddNote, and that id is stored in after so later undo and redo
    // target the same note.
    if (!before)
        after->id = AddNote(path, *after, Now());
    else
        WriteState(after, before->id);
    // Reached only when the write above did not throw, so a failed write leaves the stack
    // unchanged.
    stack_.push(new NoteStep(*this, label, std::move(before), std::move(after)));
    Q_EMIT Written();
}

}  // namespace rv
