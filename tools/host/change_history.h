#pragma once

// The user's edits of Endringer.rvd in this session as steps that can be undone and redone.
// Each step remembers the changes it replaced and the ones it put there over the days it
// touched, and writes only those days back, so that an undo leaves alone what another program
// (rvcal) changed elsewhere in the file meanwhile. Every write goes through the changes file's
// own update under the data folder's lock; a damaged file is refused there and left as it is.

#include <QObject>
#include <QString>

#include <cstdint>

#include "shiftplan/change.h"

class QUndoStack;

namespace rv {

class ChangeHistory : public QObject {
    Q_OBJECT
public:
    explicit ChangeHistory(QUndoStack& stack, QObject* parent = nullptr);

    // Puts the change over its days as one step named label. Throws what the update of the
    // changes file throws (ChangesFileError for a damaged file: nothing is written).
    void Set(const Change& change, const QString& label);
    // Takes the changes off the days first..last as one step; false (and no step) when none of
    // these days had a change.
    bool Clear(std::int32_t first, std::int32_t last, const QString& label);

    QUndoStack& Stack() const { return stack_; }

Q_SIGNALS:
    // The changes file was written (a new step, an undo or a redo).
    void Written();
    // An undo or redo could not write the file (damaged: the file was refused as damaged and
    // left as it is); the step is dropped from the history.
    void Failed(const QString& message, bool damaged);

private:
    friend class ChangeStep;
    QUndoStack& stack_;
};

}  // namespace rv
