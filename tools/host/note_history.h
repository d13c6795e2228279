#pragma once

// The user's edits of single notes in this session as steps of the window's undo stack: a new
// note, a changed one, a deleted one. Each step writes that one note (note_edit.h), so an undo
// leaves the file's other notes as they are now.

#include <QObject>
#include <QString>

#include <optional>

#include "shiftplan/notes_store.h"

class QUndoStack;

namespace rv {

class NoteHistory : public QObject {
    Q_OBJECT
public:
    explicit NoteHistory(QUndoStack& stack, QObject* parent = nullptr);

    // Writes the new state of one note as one step: before nothing and after a note adds it
    // (under a new id), both changes it, after nothing deletes it. Throws what the write throws
    // (nothing is written then, and no step made).
    void Write(std::optional<TMURMeetingPost> before, std::optional<TMURMeetingPost> after,
               const QString& label);

Q_SIGNALS:
    void Written();
    // An undo or redo could not write the notes file; the step is dropped from the history.
    void Failed(const QString& message);

private:
    friend class NoteStep;
    QUndoStack& stack_;
};

}  // namespace rv
