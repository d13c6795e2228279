/*
 * Edits one note in a modal dialog. The constructor fills the fields from the given note, and each
 * change to the subject, start, end or end checkbox runs Refresh, which shows Problem's text and
 * enables OK only while that text is empty. Result builds the edited note on a copy of the
 * original, and Problem checks that same result. OK accepts only a note without a problem, while
 * the delete button sets delete_ and accepts, so after exec the caller reads DeleteChosen to tell
 * a delete from a save. Times are converted between the day-plus-fraction number and QDateTime to
 * the minute.
 */
#include "note_dialog.h"

#include <QPushButton>

#include <cmath>

#include "day_number_qt.h"
#include "storage/utf8_qt.h"
#include "ui_note_dialog.h"

namespace rv {

namespace {

// The note's clock time on its day. The time is set as a clock reading, not added as seconds
// to midnight: on the days the clocks change that would move it by an hour.
QDateTime DateTimeOf(TDateTime moment)
{
    // floor, not truncation, so a negative moment such as -0.25 falls on day -1 rather than day 0.
    auto day = static_cast<std::int32_t>(std::floor(moment));
    // The day's fraction is rounded to whole minutes: 10.75 gives 0.75 × 1440 = 1080 minutes,
    // 18:00 on day 10.
    auto minutes = static_cast<int>(std::lround((moment - day) * 24 * 60));
    // Rounding close to midnight can reach a full day: 10.9999 gives 1439.856, rounded to 1440, so
    // this becomes day 11 at 00:00 instead of an invalid hour 24.
    if (minutes >= 24 * 60) {
        ++day;
        minutes -= 24 * 60;
    }
    return QDateTime(DateOfDay(day), QTime(minutes / 60, minutes % 60));
}

TDateTime MomentOf(const QDateTime& time)
{
    const QTime clock = time.time();
    // Seconds are dropped; 18:30 gives 1110 / 1440 ≈ 0.7708 added to the day number.
    return DayOfDate(time.date()) + (clock.hour() * 60 + clock.minute()) / (24.0 * 60);
}

}  // namespace

TfrmSkrivMerknad::TfrmSkrivMerknad(const TMURMeetingPost& note, bool existing, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmSkrivMerknad>()), note_(note)
{
    ui_->setupUi(this);
    setWindowTitle(existing ? QStringLiteral("Endre merknad") : QStringLiteral("Ny merknad"));
    ui_->edtEmne->setText(FromUtf8(note.emne));
    ui_->edtSted->setText(FromUtf8(note.sted));
    ui_->dtpStart->setDateTime(DateTimeOf(note.dato));
    ui_->chkSlutt->setChecked(note.slutt != 0);
    // With no end, the end picker starts at the start time, so ticking the box does not put the
    // end before the start.
    ui_->dtpSlutt->setDateTime(DateTimeOf(note.slutt != 0 ? note.slutt : note.dato));
    ui_->chkAlarm->setChecked(note.alarm);
    ui_->btnSlett->setVisible(existing);

    connect(ui_->edtEmne, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(ui_->dtpStart, &QDateTimeEdit::dateTimeChanged, this, [this] { Refresh(); });
    connect(ui_->dtpSlutt, &QDateTimeEdit::dateTimeChanged, this, [this] { Refresh(); });
    connect(ui_->chkSlutt, &QCheckBox::toggled, this, [this] { Refresh(); });
    // Problem is checked again here, so an accept never lets through a note that Refresh would
    // have flagged.
    connect(ui_->bbKnapper, &QDialogButtonBox::accepted, this, [this] {
        if (Problem().isEmpty())
            accept();
    });
    // Deleting skips Problem, so a note whose fields are currently invalid can still be deleted.
    connect(ui_->btnSlett, &QPushButton::clicked, this, [this] {
        delete_ = true;
        accept();
    });
    // Run once so the label and the OK button match the loaded note before any edit.
    Refresh();
}

TfrmSkrivMerknad::~TfrmSkrivMerknad() = default;

TMURMeetingPost TfrmSkrivMerknad::Result() const
{
    // Starts from the original, so the id and any field the form does not show carry over
    // unchanged.
    TMURMeetingPost note = note_;
    note.emne = ToUtf8(ui_->edtEmne->text().trimmed());
    note.sted = ToUtf8(ui_->edtSted->text().trimmed());
    note.dato = MomentOf(ui_->dtpStart->dateTime());
    // 0 stands for no end, the same meaning the constructor reads through note.slutt != 0.
    note.slutt = ui_->chkSlutt->isChecked() ? MomentOf(ui_->dtpSlutt->dateTime()) : 0;
    note.alarm = ui_->chkAlarm->isChecked();
    return note;
}

QString TfrmSkrivMerknad::Problem() const
{
    // Checks the trimmed values that Result returns, so a subject made only of spaces counts as
    // empty.
    const TMURMeetingPost note = Result();
    if (note.emne.empty())
        return QStringLiteral("Skriv hva merknaden gjelder.");
    if (note.slutt != 0 && note.slutt < note.dato)
        return QStringLiteral("Slutten ligger før starten.");
    // The notes file stores its times as file stamps, which hold the years 1980 to 2107.
    const int year = ui_->dtpStart->date().year();
    if (year < 1980 || year > 2107 || (note.slutt != 0 && (ui_->dtpSlutt->date().year() > 2107)))
        return QStringLiteral("Merknader kan ligge i årene 1980 til 2107.");
    return {};
}

void TfrmSkrivMerknad::Refresh()
{
    // The end picker can be edited only while the end is switched on.
    ui_->dtpSlutt->setEnabled(ui_->chkSlutt->isChecked());
    const QString problem = Problem();
    ui_->lblProblem->setText(problem);
    ui_->bbKnapper->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace rv
