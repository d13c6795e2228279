#pragma once

// "Bytt vakt…": the five crews' shifts on one date side by side; the user picks a crew and
// either takes its shift (Byttet til) or gives the own shift to it (Byttet bort). The result is
// one change of that day.

#include <QDialog>

#include <memory>

#include "shiftplan/change.h"
#include "shiftplan/schedule.h"

namespace Ui {
class frmByttVakt;
}

namespace rv {

class TfrmByttVakt : public QDialog {
    Q_OBJECT
public:
    TfrmByttVakt(std::int32_t day, TrvSkift ownCrew, const Schedule& schedule,
                 const WorkingTimes& times, QWidget* parent = nullptr);
    ~TfrmByttVakt() override;

    // Picks the crew's row and whether its shift is taken (else the own one given to it).
    void Pick(TrvSkift crew, bool take);
    Change Result() const;
    QString Problem() const;

private:
    void Refresh();

    std::unique_ptr<Ui::frmByttVakt> ui_;
    std::int32_t day_;
    TrvSkift ownCrew_;
    WorkingTimes times_;
};

}  // namespace rv
