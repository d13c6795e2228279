#pragma once

// "Endre dag…": one change of any kind over a range of days, edited on a copy and handed back
// whole at OK. The kind decides which fields count: a shift for an extra or a taken shift, a
// crew for a swap (or the crew an extra shift covers for), own times for a worked shift. What
// keeps the change from standing is said under the fields, and OK waits until it can.

#include <QDialog>

#include <memory>
#include <optional>

#include "shiftplan/change.h"
#include "shiftplan/working_times.h"

namespace Ui {
class frmEndreDag;
}

namespace rv {

class TfrmEndreDag : public QDialog {
    Q_OBJECT
public:
    // ownCrew: the crew the change belongs to, for the checks against its rotation; times: the
    // working times the shift list shows.
    TfrmEndreDag(std::optional<TrvSkift> ownCrew, const WorkingTimes& times,
                 QWidget* parent = nullptr);
    ~TfrmEndreDag() override;

    // Fills the fields from the change (its days, kind, shift, crew, times and text).
    void SetChange(const Change& change);
    // The change the fields describe.
    Change Result() const;
    // Why the change cannot stand yet; empty when OK may be pressed.
    QString Problem() const;

private:
    void Refresh();

    std::unique_ptr<Ui::frmEndreDag> ui_;
    std::optional<TrvSkift> ownCrew_;
    WorkingTimes times_;
    // Fields that a newer program wrote, kept with the change being edited.
    std::vector<std::string> unknownFields_;
};

}  // namespace rv
