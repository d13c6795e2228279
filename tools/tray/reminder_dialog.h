#pragma once

// "Påminnelser…": the time of the evening reminder, how long before other shifts, and which
// shifts are reminded of, read from section Påminnelser of Data.rvd when shown and written there
// in one edit at OK.

#include <QCheckBox>
#include <QDialog>

#include <array>
#include <memory>

#include "shiftplan/reminders.h"

namespace Ui {
class TfrmPaminnelser;
}

namespace rv {

class TfrmPaminnelser : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPaminnelser(QWidget* parent = nullptr);
    ~TfrmPaminnelser() override;

    // The rules as the controls hold them.
    ReminderRules Rules() const;
    void SetRules(const ReminderRules& rules);

    void accept() override;

private:
    std::array<QCheckBox*, kShiftCodeCount> ShiftBoxes() const;
    std::unique_ptr<Ui::TfrmPaminnelser> ui_;
};

}  // namespace rv
