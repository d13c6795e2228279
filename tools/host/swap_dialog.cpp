/*
 * Builds the swap dialog: one table row per crew, where the row index equals the crew value, shows
 * that crew's shifts and times on the day. The own crew's row is bold and cannot be selected. The
 * selected row and the take or give radio buttons form the Change that Result returns. Problem
 * checks it. Refresh runs on each change of selection, radio button or text; it shows the problem
 * and enables OK only when there is none.
 */
#include "swap_dialog.h"

#include <QHeaderView>
#include <QPushButton>

#include "calendar/regional_date.h"
#include "change_problem_text.h"
#include "shiftplan/rotation.h"
#include "storage/utf8_qt.h"
#include "ui_swap_dialog.h"

namespace rv {

TfrmByttVakt::TfrmByttVakt(std::int32_t day, TrvSkift ownCrew, const Schedule& schedule,
                           const WorkingTimes& times, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmByttVakt>()), day_(day), ownCrew_(ownCrew),
      times_(times)
{
    ui_->setupUi(this);
    ui_->lblDato->setText(QStringLiteral("<b>%1</b>").arg(Capitalised(FormatLongDate(day))));

    ui_->tblSkift->setRowCount(kCrewCount);
    ui_->tblSkift->verticalHeader()->hide();
    for (int crew = 0; crew < kCrewCount; ++crew) {
        // Rows and crews match one to one from 0 to kCrewCount - 1; Result reads the crew back
        // from the selected row.
        const EffectiveDay effective = schedule.DayOf(static_cast<TrvSkift>(crew), day);
        const WorkedShifts shifts = ShiftsOf(effective, times_);
        QStringList names, hours;
        for (const WorkedShift& shift : shifts) {
            names << FromUtf8(ShiftCodeName(shift.code));
            hours << FromUtf8(FormatShiftTimes(shift.times));
        }
        // A day without worked shifts shows the kind name of its absence when it is one, else
        // "Fri"; its hours cell stays empty.
        if (names.isEmpty())
            names << (effective.IsAbsence() ? FromUtf8(ChangeKindName(effective.change->kind))
                                            : QStringLiteral("Fri"));
        QString name = FromUtf8(CrewName(crew));
        if (crew == ownCrew_)
            name += QStringLiteral(" (ditt)");
        // Several shifts on one day are joined with " + " in both columns, in the order ShiftsOf
        // gives them.
        const QString cells[3] = {name, names.join(QStringLiteral(" + ")),
                                  hours.join(QStringLiteral(" + "))};
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (crew == ownCrew_) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                // Clearing the selectable flag keeps the user from picking the own crew's row.
                item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            }
            ui_->tblSkift->setItem(crew, col, item);
        }
    }
    ui_->tblSkift->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_->tblSkift->horizontalHeader()->setStretchLastSection(true);
    ui_->tblSkift->setMinimumWidth(380);

    // Working that day, the user most likely gives the shift away; off, takes one.
    const bool working = !ShiftsOf(schedule.DayOf(ownCrew_, day), times_).empty();
    (working ? ui_->rbGir : ui_->rbTar)->setChecked(true);

    connect(ui_->tblSkift, &QTableWidget::itemSelectionChanged, this, [this] { Refresh(); });
    // Only rbTar is watched: the pair's buttons exclude each other, so rbTar toggles whichever of
    // the two is checked.
    connect(ui_->rbTar, &QRadioButton::toggled, this, [this] { Refresh(); });
    connect(ui_->edtTekst, &QLineEdit::textChanged, this, [this] { Refresh(); });
    // The problem is checked again on accept, so an OK that arrives while a problem stands does
    // not close the dialog.
    connect(ui_->bbKnapper, &QDialogButtonBox::accepted, this, [this] {
        if (Problem().isEmpty())
            accept();
    });
    // Sets the problem label and the OK state before the first show; with no row selected, the
    // problem is the prompt to choose a crew.
    Refresh();
}

TfrmByttVakt::~TfrmByttVakt() = default;

void TfrmByttVakt::Pick(TrvSkift crew, bool take)
{
    ui_->tblSkift->selectRow(crew);
    (take ? ui_->rbTar : ui_->rbGir)->setChecked(true);
    // Refresh is called directly as well: when the row and the button are already set, neither
    // signal fires.
    Refresh();
}

Change TfrmByttVakt::Result() const
{
    Change change;
    // A swap always covers exactly the one day.
    change.first = change.last = day_;
    change.kind = ui_->rbTar->isChecked() ? ChangeKind::SwappedIn : ChangeKind::SwappedAway;
    const QList<QTableWidgetItem*> picked = ui_->tblSkift->selectedItems();
    // With nothing selected, crew keeps the value a default Change has, which Problem reports
    // first.
    if (!picked.isEmpty())
        change.crew = static_cast<TrvSkift>(picked.front()->row());
    // The note is trimmed before it is stored, so text of spaces alone becomes empty.
    change.text = ToUtf8(ui_->edtTekst->text().trimmed());
    return change;
}

QString TfrmByttVakt::Problem() const
{
    const Change change = Result();
    if (!change.crew)
        return QStringLiteral("Velg skiftet du bytter med.");
    // Once a crew is picked, NewChangeProblem is given the dialog's own crew and working times.
    return ProblemSentence(NewChangeProblem(change, ownCrew_, times_));
}

void TfrmByttVakt::Refresh()
{
    const QString problem = Problem();
    ui_->lblProblem->setText(problem);
    ui_->bbKnapper->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace rv
