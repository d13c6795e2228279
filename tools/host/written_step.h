#pragma once

// A step of the window's undo stack that writes a file: its first doing is written before it is
// pushed (so a refused write makes no step), undo and redo write the state before or after it.
// A write that fails drops the step from the history and says why, through Failed.

#include <QUndoCommand>

#include <exception>

namespace rv {

class WrittenStep : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;

    void undo() final { Run(false); }
    void redo() final
    {
        if (!written_) {
            written_ = true;
            return;
        }
        Run(true);
    }

protected:
    // Writes the state after the step (forward) or before it; throws when it cannot.
    virtual void Write(bool forward) = 0;
    virtual void Written() = 0;
    virtual void Failed(const std::exception& failure) = 0;

private:
    void Run(bool forward)
    {
        try {
            Write(forward);
            Written();
        } catch (const std::exception& failure) {
            setObsolete(true);
            Failed(failure);
        }
    }

    bool written_ = false;
};

}  // namespace rv
