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

#include "day_picker.h"
#include "shiftplan/change.h"

class QAction;
class QMenu;
class QUndoStack;

namespace rv {

class ChangeHistory;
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

    TfrmHoved& window_;
    QUndoStack* stack_ = nullptr;
    ChangeHistory* history_ = nullptr;
    DayPicker* gridPicker_ = nullptr;
    DayPicker* yearPicker_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* edit_ = nullptr;
    QAction* swap_ = nullptr;
    QAction* remove_ = nullptr;
};

}  // namespace rv
