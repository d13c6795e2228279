#pragma once

// The main window's editing of days: the context menu and double-click of a day in the month
// grid and the year planner ("Endre dag…", "Bytt vakt…", "Fjern endring"), the days chosen
// with Shift-click or dragging, the days' tool tips, and the session's undo and redo of every
// edit. Changes belong to the user's own crew; they are written to Endringer.rvd at once, and
// the window rereads its schedule after each write.

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "day_picker.h"
#include "shiftplan/change.h"
#include "shiftplan/notes_store.h"

class QAction;
class QMenu;
class QUndoStack;

namespace rv {

class ChangeHistory;
class NoteHistory;
class TfrmHoved;

class DayEditing : public QObject {
    Q_OBJECT
public:
    explicit DayEditing(TfrmHoved& window);
    ~DayEditing() override;

    QUndoStack& UndoStack() const { return *stack_; }
    QAction* UndoAction() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    QAction* EditAction() const { return edit_; }
    QAction* SwapAction() const { return swap_; }
    QAction* RemoveAction() const { return remove_; }
    QAction* NoteAction() const { return note_; }
    DayPicker& GridPicker() const { return *gridPicker_; }
    DayPicker& YearPicker() const { return *yearPicker_; }

    // The days the edit entries act on: the chosen days of the month grid, else its current day.
    DayRange Target() const;
    // The context menu of the days, as the views show it.
    QMenu* MenuFor(DayRange days);

    // "Endre dag…" over the days (opened, not waited for); "Bytt vakt…" on the first of them;
    // "Fjern endring" of the days.
    void EditDays(DayRange days);
    void SwapDay(std::int32_t day);
    void RemoveChanges(DayRange days);
    // Writes the change as one step that can be undone. A damaged changes file (or a write
    // that fails) is reported and nothing is changed; false then.
    bool Apply(const Change& change);
    // "Skriv merknad…": a new note on the day, or the given one of the file (opened, not
    // waited for). Its outcome is one step that can be undone.
    void EditNote(std::int32_t day, std::optional<TMURMeetingPost> existing = std::nullopt);
    // Writes one note's new state as a step (note_history.h); false when the write failed (said).
    bool ApplyNote(std::optional<TMURMeetingPost> before, std::optional<TMURMeetingPost> after);
    // The notes that start on the day; none when the notes file cannot be read.
    std::vector<TMURMeetingPost> NotesOfDay(std::int32_t day) const;

    // The tool tip of a day of the crew shown.
    QString TipOf(std::int32_t day) const;

private:
    // The own crew when the window shows it; after asking, the crew shown when no own crew is
    // set yet. Nothing when the edit cannot go ahead (the reason has been said).
    std::optional<TrvSkift> EditedCrew();
    // Says in the status bar and a message box (not waited for) that what failed, and why.
    void Report(const QString& what, const std::exception& failure);
    void Report(const QString& what, QString reason, bool damaged);
    // Rereads the schedule into the window; a failure is reported, never thrown.
    void Reload();
    void ReloadNotes();

    TfrmHoved& window_;
    QUndoStack* stack_ = nullptr;
    ChangeHistory* history_ = nullptr;
    NoteHistory* notes_ = nullptr;
    DayPicker* gridPicker_ = nullptr;
    DayPicker* yearPicker_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* edit_ = nullptr;
    QAction* swap_ = nullptr;
    QAction* remove_ = nullptr;
    QAction* note_ = nullptr;
};

}  // namespace rv
