/*
 * Edits the reminder rules. The constructor loads the stored rules into the controls. Rules and
 * SetRules translate between ReminderRules and two time edits, which hold minutes since midnight,
 * and one check box per shift code. accept writes the rules and closes only if the write succeeds;
 * otherwise it shows the error and the dialog stays open for another try or Cancel.
 */
#include "reminder_dialog.h"

#include <QMessageBox>
#include <QTime>

#include <exception>

#include "ui_reminder_dialog.h"

namespace rv {

namespace {

// Minutes since midnight to a clock time: 1230 gives 20:30.
QTime TimeOf(int minutes)
{
    return QTime(minutes / 60, minutes % 60);
}

int MinutesOf(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

}  // namespace

TfrmPaminnelser::TfrmPaminnelser(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmPaminnelser>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmPaminnelser"));
    ReminderRules rules;
    try {
        rules = ReadReminderRules();
    } catch (const std::exception&) {
        // Reads give defaults; a data folder that cannot be named shows them too.
    }
    SetRules(rules);
}

TfrmPaminnelser::~TfrmPaminnelser() = default;

// Rules and SetRules pair these boxes with rules.shifts by position, so this order is the shifts'
// index order.
std::array<QCheckBox*, kShiftCodeCount> TfrmPaminnelser::ShiftBoxes() const
{
    return {ui_->cbFormiddag, ui_->cbEttermiddag, ui_->cbNatt, ui_->cbDag12, ui_->cbNatt12};
}

ReminderRules TfrmPaminnelser::Rules() const
{
    ReminderRules rules;
    rules.evening = MinutesOf(ui_->teKveld->time());
    rules.lead = MinutesOf(ui_->teForvarsel->time());
    const auto boxes = ShiftBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        rules.shifts[i] = boxes[i]->isChecked();
    return rules;
}

void TfrmPaminnelser::SetRules(const ReminderRules& rules)
{
    ui_->teKveld->setTime(TimeOf(rules.evening));
    ui_->teForvarsel->setTime(TimeOf(rules.lead));
    const auto boxes = ShiftBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(rules.shifts[i]);
}

void TfrmPaminnelser::accept()
{
    try {
        // Rules() is taken from the controls at the moment OK is pressed.
        WriteReminderRules(Rules());
    } catch (const std::exception& failure) {
        QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(failure.what()));
        return;
    }
    QDialog::accept();
}

}  // namespace rv
