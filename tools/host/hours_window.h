#pragma once

// TfrmTimer, "Timer og fravær": the ledger of the crew and year the main window shows, month by
// month as a table (shifts, hours, supplement hours, extra hours, days off of each kind, and the
// vacation used and left) and as a chart of planned hours (the plain rotation) against worked
// hours (the schedule with the user's changes). It follows the main window: a change to the
// schedule, another crew or another year shown there is shown here at once. The year can also
// be stepped here, and the figures saved as the same CSV file as `rvcal hours --format csv`.

#include <QDialog>
#include <QString>

#include <memory>

#include "shiftplan/ledger.h"
#include "shiftplan/rotation.h"

class QBarSet;

namespace Ui {
class TfrmTimer;
}

namespace rv {

class TfrmHoved;

class TfrmTimer : public QDialog {
    Q_OBJECT
public:
    // Shows host's crew and year; a window of its own, owned by host.
    explicit TfrmTimer(TfrmHoved& host);
    ~TfrmTimer() override;

    TrvSkift Crew() const { return crew_; }
    int Year() const { return year_; }
    void SetYear(int year);
    // The ledgers shown: worked from the host's schedule, planned from the plain rotation.
    const Ledger& Worked() const { return worked_; }
    const Ledger& Planned() const { return planned_; }
    QBarSet* PlannedBars() const { return plannedBars_; }
    QBarSet* WorkedBars() const { return workedBars_; }

    // Writes the worked ledger as CSV to path, atomically; WriteError when it cannot.
    void ExportCsv(const QString& path) const;

private:
    // Recounts both ledgers from the host's schedule and the working rules of Data.rvd, and
    // shows them. A failure is shown in the window in place of the vacation line.
    void Refresh();
    void FillTable();
    void FillChart();
    // Asks for a file and exports to it; a failure is shown in a message box.
    void AskAndExport();

    std::unique_ptr<Ui::TfrmTimer> ui_;
    TfrmHoved& host_;
    TrvSkift crew_ = A_Skift;
    int year_ = 0;
    int hostYear_ = 0;  // the year the host showed last, so a step there is followed here
    Ledger worked_;
    Ledger planned_;
    QBarSet* plannedBars_ = nullptr;
    QBarSet* workedBars_ = nullptr;
};

}  // namespace rv
