/*
 * Edits one Change in the day-change dialog. The constructor fills the kind, shift and crew lists
 * and connects every field to Refresh. SetChange loads an existing change, and Result reads the
 * fields back into a new Change. Refresh enables only the fields the chosen kind uses, shows the
 * shift's standard times while own times are off, and displays Problem's text, which also enables
 * OK and guards accept. Fields the dialog does not show pass from SetChange to Result through
 * unknownFields_.
 */
#include "change_dialog.h"

#include <QPushButton>
#include <QTime>

#include <algorithm>

#include "change_problem_text.h"
#include "day_number_qt.h"
#include "shiftplan/rotation.h"
#include "storage/utf8_qt.h"
#include "ui_change_dialog.h"

namespace rv {

namespace {

// The crew list's first entry when the kind allows no crew or the crew is left open.
constexpr int kNoCrew = -1;

// Minutes past midnight, with the hour wrapped into a day: 1500 gives 25 % 24 = 1 and 0 minutes,
// so 01:00.
QTime TimeOf(int minutes)
{
    return QTime(minutes / 60 % 24, minutes % 60);
}

int MinutesOf(QTime time)
{
    // The result lies in 0..1439, since a QTime holds no day.
    return time.hour() * 60 + time.minute();
}

}  // namespace

TfrmEndreDag::TfrmEndreDag(std::optional<TrvSkift> ownCrew, const WorkingTimes& times,
                           QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmEndreDag>()), ownCrew_(ownCrew), times_(times)
{
    ui_->setupUi(this);
    // Each item carries its kind as an int, which the handlers read back through currentData.
    for (ChangeKind kind : kChangeKinds)
        ui_->cbEndring->addItem(FromUtf8(ChangeKindName(kind)), static_cast<int>(kind));
    // A taken shift may leave its code open: then it is the crew's own shift of each day.
    ui_->cbVakt->addItem(QStringLiteral("(skiftets egen vakt)"), static_cast<int>(ShiftCode::None));
    for (ShiftCode code : kShiftCodes)
        ui_->cbVakt->addItem(
            QStringLiteral("%1  (%2)")
                .arg(FromUtf8(ShiftCodeName(code)), FromUtf8(FormatShiftTimes(times_.Of(code)))),
            static_cast<int>(code));
    // The "(ingen)" entry sits at index 0 with kNoCrew as its data, ahead of crews
    // 0..kCrewCount-1.
    ui_->cbSkift->addItem(QStringLiteral("(ingen)"), kNoCrew);
    for (int crew = 0; crew < kCrewCount; ++crew)
        ui_->cbSkift->addItem(FromUtf8(CrewName(crew)), crew);

    const auto refresh = [this] { Refresh(); };
    connect(ui_->dtpFra, &QDateEdit::dateChanged, this, [this](QDate from) {
        // The range follows its start forward, so that a one-day change stays one day.
        if (ui_->dtpTil->date() < from)
            ui_->dtpTil->setDate(from);
        Refresh();
    });
    connect(ui_->dtpTil, &QDateEdit::dateChanged, this, refresh);
    connect(ui_->cbEndring, &QComboBox::currentIndexChanged, this, [this] {
        // An extra shift needs a shift of its own: the first one rather than none.
        if (static_cast<ChangeKind>(ui_->cbEndring->currentData().toInt()) == ChangeKind::Extra &&
            ui_->cbVakt->currentIndex() == 0)
            ui_->cbVakt->setCurrentIndex(1);
        Refresh();
    });
    connect(ui_->cbVakt, &QComboBox::currentIndexChanged, this, refresh);
    connect(ui_->cbSkift, &QComboBox::currentIndexChanged, this, refresh);
    connect(ui_->chkEgenTid, &QCheckBox::toggled, this, refresh);
    connect(ui_->teStart, &QTimeEdit::timeChanged, this, refresh);
    connect(ui_->teSlutt, &QTimeEdit::timeChanged, this, refresh);
    connect(ui_->edtTekst, &QLineEdit::textChanged, this, refresh);
    connect(ui_->bbKnapper, &QDialogButtonBox::accepted, this, [this] {
        // Problem is computed again at the moment of accepting, so OK does nothing while any
        // problem stands.
        if (Problem().isEmpty())
            accept();
    });
    // The first Refresh sets the enabled states and the problem text before the dialog is shown.
    Refresh();
}

TfrmEndreDag::~TfrmEndreDag() = default;

void TfrmEndreDag::SetChange(const Change& change)
{
    ui_->dtpFra->setDate(DateOfDay(change.first));
    ui_->dtpTil->setDate(DateOfDay(change.last));
    ui_->cbEndring->setCurrentIndex(ui_->cbEndring->findData(static_cast<int>(change.kind)));
    ui_->cbVakt->setCurrentIndex(
        std::max(0, ui_->cbVakt->findData(static_cast<int>(change.shift))));
    ui_->cbSkift->setCurrentIndex(
        ui_->cbSkift->findData(change.crew ? static_cast<int>(*change.crew) : kNoCrew));
    // The checkbox is set before the times, which show either the change's own times or its
    // shift's standard times.
    ui_->chkEgenTid->setChecked(change.times.has_value());
    const ShiftTimes times = change.times ? *change.times : times_.Of(change.shift);
    ui_->teStart->setTime(TimeOf(times.start));
    ui_->teSlutt->setTime(TimeOf(times.end));
    ui_->edtTekst->setText(FromUtf8(change.text));
    unknownFields_ = change.unknownFields;
    // Called explicitly because a setter that leaves a value unchanged emits no signal.
    Refresh();
}

Change TfrmEndreDag::Result() const
{
    Change change;
    change.first = DayOfDate(ui_->dtpFra->date());
    change.last = DayOfDate(ui_->dtpTil->date());
    change.kind = static_cast<ChangeKind>(ui_->cbEndring->currentData().toInt());
    const bool works = WorksShift(change.kind);
    // A shift and own times are stored only for kinds that work a shift; for others they keep
    // their defaults.
    if (works) {
        change.shift = static_cast<ShiftCode>(ui_->cbVakt->currentData().toInt());
        if (ui_->chkEgenTid->isChecked())
            change.times = ShiftTimes{static_cast<std::int16_t>(MinutesOf(ui_->teStart->time())),
                                      static_cast<std::int16_t>(MinutesOf(ui_->teSlutt->time()))};
    }
    const int crew = ui_->cbSkift->currentData().toInt();
    // An absence gets no crew whatever the list shows; other kinds get one unless "(ingen)" is
    // chosen.
    if (!IsAbsence(change.kind) && crew != kNoCrew)
        change.crew = static_cast<TrvSkift>(crew);
    change.text = ToUtf8(ui_->edtTekst->text().trimmed());
    change.unknownFields = unknownFields_;
    return change;
}

QString TfrmEndreDag::Problem() const
{
    // Checks the full Result against the own crew and the working times; an empty sentence means
    // the change can be saved.
    return ProblemSentence(NewChangeProblem(Result(), ownCrew_, times_));
}

void TfrmEndreDag::Refresh()
{
    const auto kind = static_cast<ChangeKind>(ui_->cbEndring->currentData().toInt());
    const bool works = WorksShift(kind);
    ui_->cbVakt->setEnabled(works);
    ui_->chkEgenTid->setEnabled(works);
    const bool ownTimes = works && ui_->chkEgenTid->isChecked();
    ui_->teStart->setEnabled(ownTimes);
    ui_->teSlutt->setEnabled(ownTimes);
    // Until the user sets times of their own, the time fields show the shift's.
    if (!ui_->chkEgenTid->isChecked()) {
        const ShiftTimes times =
            times_.Of(static_cast<ShiftCode>(ui_->cbVakt->currentData().toInt()));
        // Blocking the signals keeps these setTime calls from running Refresh again through
        // timeChanged.
        const QSignalBlocker startBlock(ui_->teStart), endBlock(ui_->teSlutt);
        ui_->teStart->setTime(TimeOf(times.start));
        ui_->teSlutt->setTime(TimeOf(times.end));
    }
    ui_->cbSkift->setEnabled(!IsAbsence(kind));
    const QString problem = Problem();
    ui_->lblProblem->setText(problem);
    // OK is enabled only while there is no problem, so the user sees the reason in lblProblem
    // instead.
    ui_->bbKnapper->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace rv
