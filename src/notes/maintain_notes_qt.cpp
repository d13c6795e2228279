/*
 * The notes maintenance dialog: four radio modes pick which notes to delete (older than an age, up
 * to a date, between two dates, or all). Start calls RunMode, which builds a date range, counts
 * the notes, asks for confirmation, deletes under a wait cursor and measures what went by
 * comparing statistics before and after. After a deletion the form enters a one-way state: Start
 * reads "&Lukk" and closes with kCloseResult, Avbryt is disabled and reject is ignored.
 * RefreshHeader writes the notes statistics into the header hint and disables the choices when
 * there are no notes. g_lightYearsGone is shared by every instance while the library is loaded.
 */
#include "notes/maintain_notes_qt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLocale>
#include <QPixmap>
#include <QShowEvent>

#include <algorithm>
#include <exception>
#include <iterator>

#include "calendar/date_arithmetic.h"
#include "controls/date_picker.h"
#include "dialogs/frame_head.h"
#include "dialogs/message_dialog_qt.h"
#include "dialogs/owner_window.h"
#include "notes/notes_range.h"
#include "notes/notes_texts.h"
#include "platform/host_identity.h"
#include "platform/host_message.h"
#include "shiftplan/notes_library.h"
#include "storage/picture_loader_qt.h"
#include "storage/utf8_qt.h"
#include "ui_frame_head.h"
#include "ui_maintain_notes_qt.h"

namespace rv {

namespace {

// Once "Lysår" has been chosen it stays out of the unit list while the library is loaded.
bool g_lightYearsGone = false;

// Index of months in the unit list as it is filled from kAgeUnitNames; used as the default and as
// the fallback after "Lysår".
constexpr int kMonthsIndex = static_cast<int>(AgeUnit::Months);
// The age takes up to 9999 of its unit: a longer number is no age anyone means.
constexpr int kAgeDigits = 4;
// 14 / 7 gives SubWeeks(2, today) for the "frem til" date.
constexpr int kDaysBeforeDefault = 14;  // "frem til": two weeks back
const QDate kBetweenFromDefault(2004, 12, 16);
const QString kLongDateFormat = QStringLiteral("dddd d. MMMM yyyy");
constexpr int kImage2RightGap = 35;  // the header band keeps its picture this far from the edge

QDate ToQDate(TDateTime date)
{
    const CivilDate civil = DecodeDate(date);
    return QDate(civil.year, civil.month, civil.day);
}

TDateTime FromQDate(const QDate& date)
{
    return EncodeDate(date.year(), date.month(), date.day());
}

// The wait cursor over everything while the notes store deletes, put back however it ends.
class WaitCursor {
public:
    // Each override cursor is paired with a restore in the destructor, so the cursor comes back
    // even when a delete throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The failure of a read or a delete, as the user sees it: the store's own message.
void ShowFailure(const std::exception& failure)
{
    ErrorMessage(QString::fromUtf8(failure.what()));
}

}  // namespace

// A caller can pass its own clock; an empty one falls back to Now.
TfrmMaintainNotes::TfrmMaintainNotes(QWidget* parent, Clock now)
    : TfrmFormMal(parent), notes_(std::make_unique<Ui::TfrmMaintainNotes>()),
      now_(now ? std::move(now) : Clock(&Now))
{
    // The generated controls are placed on the template's pnlForm, not on the dialog itself.
    notes_->setupUi(&pnlForm());
    setWindowTitle(QStringLiteral("Vedlikehold"));
    FrameHead1().SetTitle(QStringLiteral("Merknader"));
    FrameHead1().SetIcon(LoadPngResource("PNGPROGRAMICON"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The button IDs are the Mode values, but CheckedMode reads the buttons directly. idToggled
    // fires for both the button turned off and the one turned on, and only the latter refreshes
    // the controls.
    auto* modes = new QButtonGroup(this);
    modes->setObjectName(QStringLiteral("grpModes"));
    modes->addButton(notes_->rbAlleEldreEnn, OlderThan);
    modes->addButton(notes_->rbAlleFremTil, UpTo);
    modes->addButton(notes_->rbAlleFraOgMed, Between);
    modes->addButton(notes_->rbAlle, All);
    connect(modes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            EnableCheckedMode();
    });

    TMUREdit& age = *notes_->eAlleEldreEnn;
    // Digits only and at most 4 of them, so the age is at most 9999.
    age.SetAllowed(TMURCustomEdit::acNumber);
    age.setMaxLength(kAgeDigits);
    age.SetAlignment(Qt::AlignRight);
    age.SetValue(2);
    QComboBox& units = *notes_->cbAlleEldreEnn;
    for (std::string_view unit : kAgeUnitNames)
        units.addItem(FromUtf8(unit));
    // A dialog shown earlier in the same library load already chose "Lysår", so it is removed
    // before the months index is set.
    if (g_lightYearsGone)
        DropLightYears();
    units.setCurrentIndex(kMonthsIndex);
    connect(&units, &QComboBox::activated, this,
            [this](int index) { Guarded([this, index] { UnitChosen(index); }); });

    // Long dates with the Norwegian names, as the regional settings write them; the whole range
    // of the date scale, so that a note of any year can be reached.
    const QLocale norwegian(QLocale::NorwegianBokmal, QLocale::Norway);
    for (QDateEdit* picker :
         {notes_->dtpAlleFremTil, notes_->dtpAlleFraOgMed, notes_->dtpAlleTilOgMed}) {
        picker->setLocale(norwegian);
        picker->setDisplayFormat(kLongDateFormat);
        MakeDropDownDatePicker(*picker);
        picker->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    }
    // The clock is read once, so both default dates come from the same instant.
    const TDateTime today = now_();
    notes_->dtpAlleTilOgMed->setDate(ToQDate(today));
    notes_->dtpAlleFremTil->setDate(ToQDate(SubWeeks(kDaysBeforeDefault / 7, today)));
    notes_->dtpAlleFraOgMed->setDate(kBetweenFromDefault);

    TMURButton& start = *notes_->btnStart;
    start.ApplyDialogLook();
    start.setText(QStringLiteral("&Start"));
    start.setFixedSize(100, 25);
    connect(&start, &TMURButton::OnClick, this, [this] { Guarded([this] { Start(); }); });
    TMURButton& cancel = *notes_->btnCancel;
    cancel.ApplyDialogLook();
    cancel.setText(QStringLiteral("Av&bryt"));
    cancel.setFixedSize(100, 25);
    cancel.SetModalResult(kCancelResult);

    // EnableCheckedMode runs before RefreshHeader, which may then switch every choice off when
    // there are no notes.
    EnableCheckedMode();
    RefreshHeader();
}

TfrmMaintainNotes::~TfrmMaintainNotes() = default;

bool TfrmMaintainNotes::LightYearsGone()
{
    return g_lightYearsGone;
}

void TfrmMaintainNotes::ResetLightYears()
{
    g_lightYearsGone = false;
}

TfrmMaintainNotes::Mode TfrmMaintainNotes::CheckedMode() const
{
    if (notes_->rbAlleFremTil->isChecked())
        return UpTo;
    if (notes_->rbAlleFraOgMed->isChecked())
        return Between;
    if (notes_->rbAlle->isChecked())
        return All;
    return OlderThan;
}

void TfrmMaintainNotes::showEvent(QShowEvent* event)
{
    TfrmFormMal::showEvent(event);
    // Spontaneous show events come from the window system, as when a window is restored, so only
    // showings made by the program load the pictures.
    if (event->spontaneous())
        return;
    Guarded([this] {
        FrameHead1().Controls().iHintBulb->setPixmap(
            QPixmap::fromImage(LoadPngResource("PNGGLYPH_INFO16")));
        // DropLightYears does nothing when the item is already gone, so repeating it here is
        // harmless.
        if (g_lightYearsGone)
            DropLightYears();
        TMURButton& start = *notes_->btnStart;
        start.SetGlyph(LoadBitmapResource("BBOK"));
        start.SetNumGlyphs(2);
        TMURButton& cancel = *notes_->btnCancel;
        cancel.SetGlyph(LoadBitmapResource("BBCANCEL"));
        cancel.SetNumGlyphs(2);
    });
}

void TfrmMaintainNotes::RefreshHeader()
{
    NotesStats statistics;
    QString hint;
    try {
        // No statistics counts as zero notes.
        statistics = NotesStatistics().value_or(NotesStats{});
        hint = statistics.count > 0
                   ? FromUtf8(StatisticsLine(statistics.count, statistics.modified))
                   : FromUtf8(kNoNotesText);
    } catch (const std::exception& failure) {
        // A notes file that cannot be read: its reason in the hint line, nothing to choose.
        statistics.count = 0;
        hint = QString::fromUtf8(failure.what());
    }
    // A read failure also leaves haveNotes_ false.
    haveNotes_ = statistics.count > 0;
    FrameHead1().SetHint(hint);
    FitHint();
    // Start stays enabled only after a deletion, where it reads "&Lukk". When notes exist, nothing
    // is re-enabled here.
    if (!haveNotes_) {
        SetChoicesEnabled(false);
        notes_->btnStart->setEnabled(deleted_);
    }
}

void TfrmMaintainNotes::FitHint()
{
    // The header line with the long date is wider than the band leaves beside its pictures in
    // the template's width: the hint takes the room its text needs and the form grows to keep
    // the band's right-hand picture clear of it.
    Ui::TFrameHead& head = FrameHead1().Controls();
    QLabel& hint = *head.lblHeadHint;
    // The 8 pixels are extra margin. For text 300 px wide, the hint at x 60 and Image2 48 wide,
    // the form needs 60+308+48+35 = 451.
    const int needed = hint.fontMetrics().horizontalAdvance(hint.text()) + 8;
    hint.resize(std::max(hint.width(), needed), hint.height());
    const int formWidth = hint.x() + hint.width() + head.Image2->width() + kImage2RightGap;
    // The form only grows, never shrinks.
    if (width() < formWidth)
        resize(formWidth, height());
}

void TfrmMaintainNotes::SetChoicesEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             notes_->rbAlleEldreEnn, notes_->rbAlleFremTil, notes_->rbAlleFraOgMed, notes_->rbAlle,
             notes_->lblTilOgMed, notes_->eAlleEldreEnn, notes_->cbAlleEldreEnn,
             notes_->dtpAlleFremTil, notes_->dtpAlleFraOgMed, notes_->dtpAlleTilOgMed})
        w->setEnabled(on);
}

void TfrmMaintainNotes::EnableCheckedMode()
{
    // Does nothing after a deletion or while the choices are off (rbAlleEldreEnn stands for the
    // group), so it never re-enables controls that were disabled on purpose.
    if (deleted_ || !notes_->rbAlleEldreEnn->isEnabled())
        return;
    const Mode mode = CheckedMode();
    notes_->eAlleEldreEnn->setEnabled(mode == OlderThan);
    notes_->cbAlleEldreEnn->setEnabled(mode == OlderThan);
    notes_->dtpAlleFremTil->setEnabled(mode == UpTo);
    notes_->dtpAlleFraOgMed->setEnabled(mode == Between);
    notes_->dtpAlleTilOgMed->setEnabled(mode == Between);
}

void TfrmMaintainNotes::UnitChosen(int index)
{
    // The chosen item is recognised by its text, not by its index.
    if (notes_->cbAlleEldreEnn->itemText(index) !=
        FromUtf8(kAgeUnitNames[static_cast<std::size_t>(AgeUnit::LightYears)]))
        return;
    InfoMessage(FromUtf8(kLightYearsText), true);
    g_lightYearsGone = true;
    DropLightYears();
    // Once "Lysår" has been chosen, it stays out of the list for the rest of the library load, and
    // the choice goes back to months.
    notes_->cbAlleEldreEnn->setCurrentIndex(kMonthsIndex);
}

void TfrmMaintainNotes::DropLightYears()
{
    QComboBox& units = *notes_->cbAlleEldreEnn;
    const int at =
        units.findText(FromUtf8(kAgeUnitNames[static_cast<std::size_t>(AgeUnit::LightYears)]));
    if (at >= 0)
        units.removeItem(at);
}

void TfrmMaintainNotes::Start()
{
    // After a deletion Start reads "&Lukk" and closes the dialog with kCloseResult.
    if (deleted_) {
        done(kCloseResult);
        return;
    }
    SetChoicesEnabled(false);
    notes_->btnStart->setEnabled(false);
    RunMode();
    // Afterwards Start is enabled if it now reads "&Lukk" or if notes remain.
    notes_->btnStart->setEnabled(deleted_ || haveNotes_);
}

void TfrmMaintainNotes::RunMode()
{
    NotesStats before;
    // -1 marks a failed read: then neither a message nor a question follows.
    std::int32_t count = 0;
    NotesRange range;
    std::string question;
    const Mode mode = CheckedMode();
    try {
        before = NotesStatistics().value_or(NotesStats{});
        const TDateTime now = now_();
        switch (mode) {
        case OlderThan: {
            // A currentIndex of -1 (no selection) is clamped to 0 before it is cast to AgeUnit.
            const int index = std::max(0, notes_->cbAlleEldreEnn->currentIndex());
            // The rv:: prefix is needed because OlderThan, UpTo and Between are also Mode
            // enumerators in the class scope, which hide the namespace functions.
            const AgeLimit limit = rv::OlderThan(now, notes_->eAlleEldreEnn->Value(),
                                                 notes_->eAlleEldreEnn->text().toStdString(),
                                                 static_cast<AgeUnit>(index));
            range = limit.Range();
            count = CountNotesBetween(range.lower, range.upper, range.upperDay);
            question = OlderThanQuestion(count, limit.unitText, limit.cutoff);
            break;
        }
        case UpTo: {
            const TDateTime date = FromQDate(notes_->dtpAlleFremTil->date());
            range = rv::UpTo(date);
            count = CountNotesBetween(range.lower, range.upper, range.upperDay);
            question = UpToQuestion(count, date);
            break;
        }
        case Between: {
            const TDateTime from = FromQDate(notes_->dtpAlleFraOgMed->date());
            const TDateTime to = FromQDate(notes_->dtpAlleTilOgMed->date());
            range = rv::Between(from, to);
            count = CountNotesBetween(range.lower, range.upper, range.upperDay);
            question = BetweenQuestion(count, from, to);
            break;
        }
        // All uses the count from the statistics already read, and needs no range.
        case All:
            count = before.count;
            question = AllQuestion(count);
            break;
        }
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        count = -1;
    }

    bool confirmed = false;
    // Zero notes gives an information message, a positive count asks the question, and a failed
    // read (-1) does nothing more.
    if (count == 0)
        InfoMessage(FromUtf8(kNothingToDeleteText), false);
    else if (count > 0)
        confirmed = AskYesNo(FromUtf8(question)) == mrYes;

    std::int32_t gone = 0;
    if (confirmed) {
        try {
            NotesStats after;
            {
                // The scope ends before any message, so the normal cursor is back before the
                // result is shown.
                const WaitCursor wait;
                if (mode == All)
                    DeleteAllNotes();
                else
                    DeleteNotesBetween(range.lower, range.upper, range.upperDay);
                after = NotesStatistics().value_or(NotesStats{});
            }
            // The deleted count comes from the difference in statistics, not from the earlier
            // count: before 120 and after 85 gives 35.
            gone = before.count - after.count;
        } catch (const std::exception& failure) {
            // The notes store changes nothing on disk when a delete fails.
            ShowFailure(failure);
        }
    }

    // Once anything has been deleted, the form goes into its one-way state.
    if (gone > 0) {
        deleted_ = true;
        notes_->btnStart->setText(QStringLiteral("&Lukk"));
        notes_->btnCancel->setEnabled(false);
        InfoMessage(FromUtf8(DeletedText(gone)), false);
    } else {
        // When nothing went (declined, none found, or a failure), the choices come back.
        SetChoicesEnabled(true);
        EnableCheckedMode();
    }
    // Runs after the choices are restored, so they are disabled again if no notes remain.
    RefreshHeader();
    // Posted after every run that gets this far, including when nothing was deleted.
    PostHostMessage(OwnerWindow(), kNotesChangedMessage);
}

void TfrmMaintainNotes::reject()
{
    // After a deletion the only way out is "&Lukk", which tells the host that notes went.
    if (deleted_)
        return;
    TfrmFormMal::reject();
}

}  // namespace rv
