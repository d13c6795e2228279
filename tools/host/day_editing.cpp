/*
 * Builds the main window's day editing around one undo stack that both ChangeHistory (shift
 * changes) and NoteHistory (notes) push onto, so one undo list covers both in the order they were
 * made. Actions, and the menus and double clicks of the two DayPickers over the month grid and the
 * year view, lead to EditDays, SwapDay, RemoveChanges and EditNote. The first three check through
 * EditedCrew that the crew shown is the user's own. Dialogs open without waiting and delete
 * themselves on close; their accepted signal calls Apply or ApplyNote. After each write a Written
 * signal rereads the schedule or notes into the window, and failures go to Report.
 */
#include "day_editing.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QUndoStack>

#include <exception>

#include "calendar/regional_date.h"
#include "change_dialog.h"
#include "change_history.h"
#include "day_tip.h"
#include "main_window.h"
#include "note_dialog.h"
#include "note_history.h"
#include "shiftplan/changes_file.h"
#include "shiftplan/personal_schedule.h"
#include "storage/utf8_qt.h"
#include "swap_dialog.h"
#include "view_days.h"
#include "views/month_grid.h"
#include "views/notes_source.h"
#include "views/year_view.h"

namespace rv {

namespace {

// One day gives its short date alone; a range gives both ends joined by an en dash (U+2013).
QString DaysText(DayRange days)
{
    QString text = FromUtf8(FormatShortDate(days.first));
    if (!days.Single())
        text += QChar(0x2013) + FromUtf8(FormatShortDate(days.last));
    return text;
}

// What the dialog offers first for days without a change: several days are most often a
// vacation; a working day is given away, a day off gets an extra shift.
Change FirstGuess(DayRange days, const Schedule& schedule, TrvSkift crew)
{
    Change change;
    change.first = days.first;
    change.last = days.last;
    if (!days.Single()) {
        change.kind = ChangeKind::Vacation;
    } else if (schedule.DayOf(crew, days.first).rotation != ShiftCode::None) {
        change.kind = ChangeKind::SwappedAway;
    } else {
        change.kind = ChangeKind::Extra;
        // An extra shift needs a shift; morning is only the starting choice in the dialog.
        change.shift = ShiftCode::Morning;
    }
    return change;
}

}  // namespace

DayEditing::DayEditing(TfrmHoved& window) : QObject(&window), window_(window)
{
    // Both histories and both undo actions are built on this one stack.
    stack_ = new QUndoStack(this);
    history_ = new ChangeHistory(*stack_, this);
    connect(history_, &ChangeHistory::Written, this, [this] { Reload(); });
    // The window is reloaded before the report, so it shows the file as it now stands while the
    // message is read.
    connect(history_, &ChangeHistory::Failed, this, [this](const QString& message, bool damaged) {
        Reload();
        Report(QStringLiteral("Vaktendringene kunne ikke skrives, og steget er tatt ut av "
                              "angrelisten"),
               message, damaged);
    });

    notes_ = new NoteHistory(*stack_, this);
    connect(notes_, &NoteHistory::Written, this, [this] { ReloadNotes(); });
    connect(notes_, &NoteHistory::Failed, this, [this](const QString& message) {
        ReloadNotes();
        Report(QStringLiteral("Merknadene kunne ikke skrives, og steget er tatt ut av "
                              "angrelisten"),
               message, false);
    });

    undo_ = stack_->createUndoAction(this, QStringLiteral("&Angre"));
    undo_->setObjectName(QStringLiteral("actAngre"));
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = stack_->createRedoAction(this, QStringLiteral("&Gjør om"));
    redo_->setObjectName(QStringLiteral("actGjorOm"));
    // Ctrl+Shift+Z is added next to the platform's Redo key, which may differ from it.
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});

    edit_ = new QAction(QStringLiteral("&Endre dag…"), this);
    edit_->setObjectName(QStringLiteral("actEndreDag"));
    edit_->setStatusTip(QStringLiteral("Legg inn ferie, sykdom, ekstravakt eller annen endring"));
    // The window's own actions work on Target(); swap and note use only its first day.
    connect(edit_, &QAction::triggered, this, [this] { EditDays(Target()); });
    swap_ = new QAction(QStringLiteral("&Bytt vakt…"), this);
    swap_->setObjectName(QStringLiteral("actByttVakt"));
    swap_->setStatusTip(QStringLiteral("Ta et annet skifts vakt, eller gi bort din"));
    connect(swap_, &QAction::triggered, this, [this] { SwapDay(Target().first); });
    remove_ = new QAction(QStringLiteral("&Fjern endring"), this);
    remove_->setObjectName(QStringLiteral("actFjernEndring"));
    remove_->setStatusTip(QStringLiteral("Sett dagene tilbake til skiftplanen"));
    connect(remove_, &QAction::triggered, this, [this] { RemoveChanges(Target()); });

    note_ = new QAction(QStringLiteral("Skriv &merknad…"), this);
    note_->setObjectName(QStringLiteral("actSkrivMerknad"));
    note_->setStatusTip(QStringLiteral("Skriv en merknad på dagen"));
    connect(note_, &QAction::triggered, this, [this] { EditNote(Target().first); });

    // Each picker is parented to its view and gets that view's day geometry.
    gridPicker_ = new DayPicker(window_.MonthGrid(), MonthGridDays(window_.MonthGrid()));
    yearPicker_ = new DayPicker(window_.YearView(), YearViewDays(window_.YearView()));
    for (DayPicker* picker : {gridPicker_, yearPicker_}) {
        picker->SetTipText([this](std::int32_t day) { return TipOf(day); });
        connect(picker, &DayPicker::MenuRequested, this, [this](QPoint at, DayRange days) {
            QMenu* menu = MenuFor(days);
            // MenuFor builds a new menu every time, so it must delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(at);
        });
        connect(picker, &DayPicker::Activated, this, [this](DayRange days) { EditDays(days); });
    }
    // A choice in one view is the choice: the other view's is dropped.
    connect(gridPicker_, &DayPicker::ChoiceChanged, this, [this] {
        if (gridPicker_->Chosen())
            yearPicker_->ClearChoice();
    });
    connect(yearPicker_, &DayPicker::ChoiceChanged, this, [this] {
        if (yearPicker_->Chosen())
            gridPicker_->ClearChoice();
    });
}

DayEditing::~DayEditing() = default;

DayRange DayEditing::Target() const
{
    // The month grid's choice comes first, then the year view's. With neither, the month grid's
    // shown date is used as a single day.
    for (const DayPicker* picker : {gridPicker_, yearPicker_})
        if (const std::optional<DayRange> chosen = picker->Chosen())
            return *chosen;
    const std::int32_t day = WholeDays(window_.MonthGrid().ShownDate());
    return {day, day};
}

QMenu* DayEditing::MenuFor(DayRange days)
{
    auto* menu = new QMenu(&window_);
    menu->setObjectName(QStringLiteral("mnuDag"));
    // A single day gets its long date, capitalised; a range gets the short dates of both ends.
    const QString heading =
        days.Single() ? Capitalised(FormatLongDate(days.first)) : DaysText(days);
    QAction* title = menu->addAction(heading);
    title->setEnabled(false);
    menu->addSeparator();
    // Each entry captures the days by value, so it still acts on these days after the choice has
    // moved on.
    menu->addAction(QStringLiteral("&Endre dag…"), this, [this, days] { EditDays(days); })
        ->setObjectName(QStringLiteral("actMenyEndreDag"));
    QAction* swap =
        menu->addAction(QStringLiteral("&Bytt vakt…"), this, [this, days] { SwapDay(days.first); });
    swap->setObjectName(QStringLiteral("actMenyByttVakt"));
    // A swap works on one day only.
    swap->setEnabled(days.Single());
    QAction* remove = menu->addAction(QStringLiteral("&Fjern endring"), this,
                                      [this, days] { RemoveChanges(days); });
    remove->setObjectName(QStringLiteral("actMenyFjernEndring"));
    const std::shared_ptr<const Schedule> schedule = window_.CurrentSchedule();
    // Remove is enabled only when a schedule is loaded, its own crew is the crew shown and at
    // least one change overlaps the days.
    remove->setEnabled(schedule && schedule->OwnCrew() == window_.Crew() &&
                       !schedule->Changes().Overlapping(days.first, days.last).empty());
    menu->addSeparator();
    menu->addAction(QStringLiteral("Skriv &merknad…"), this, [this, days] { EditNote(days.first); })
        ->setObjectName(QStringLiteral("actMenySkrivMerknad"));
    if (days.Single()) {
        for (const TMURMeetingPost& note : NotesOfDay(days.first)) {
            QString subject = FromUtf8(note.emne);
            // A menu text treats & as a shortcut marker, so it is doubled to show the subject as
            // written.
            subject.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // The note is copied into the entry, so EditNote gets the note as it was when the menu
            // was built.
            menu->addAction(QStringLiteral("Endre merknad «%1»…").arg(subject), this,
                            [this, day = days.first, note] { EditNote(day, note); })
                ->setObjectName(QStringLiteral("actMenyEndreMerknad"));
        }
    }
    menu->addSeparator();
    // These are the same action objects the window uses, so their text and enabled state follow
    // the stack.
    menu->addAction(undo_);
    menu->addAction(redo_);
    return menu;
}

// When the settings cannot be read, the failure is reported and nothing is returned. When the own
// crew equals the crew shown, it is returned. When a different own crew is set, the user is told
// to show it and nothing is returned. When none is set, the user is asked whether the shown crew
// is theirs; Yes stores it, rereads the schedule and returns it.
std::optional<TrvSkift> DayEditing::EditedCrew()
{
    const TrvSkift shown = window_.Crew();
    std::optional<TrvSkift> own;
    try {
        own = ReadOwnCrew();
    } catch (const std::exception& failure) {
        Report(QStringLiteral("Innstillingene kunne ikke leses"), failure);
        return std::nullopt;
    }
    if (own == shown)
        return own;
    const QString shownName = FromUtf8(CrewName(shown));
    if (own) {
        QMessageBox::information(
            &window_, QStringLiteral("Endre dag"),
            QStringLiteral("Endringene hører til ditt eget skift, %1. Vis %1 for å endre dager.")
                .arg(FromUtf8(CrewName(*own))));
        return std::nullopt;
    }
    const auto answer = QMessageBox::question(
        &window_, QStringLiteral("Endre dag"),
        QStringLiteral("Endringene hører til ditt eget skift, og det er ikke valgt ennå.\n\n"
                       "Er %1 ditt skift?")
            .arg(shownName));
    if (answer != QMessageBox::Yes)
        return std::nullopt;
    try {
        WriteOwnCrew(shown);
    } catch (const std::exception& failure) {
        Report(QStringLiteral("Eget skift kunne ikke lagres"), failure);
        return std::nullopt;
    }
    // The schedule is reread once the own crew is stored, so the window is loaded with that
    // setting before any edit goes on.
    Reload();
    return shown;
}

void DayEditing::EditDays(DayRange days)
{
    const std::optional<TrvSkift> crew = EditedCrew();
    if (!crew)
        return;
    try {
        const std::shared_ptr<const Schedule> schedule = window_.CurrentSchedule();
        // The guess stands unless the days lie inside one change. For example, with a change on
        // 5..20, choosing day 10 opens 5..20 whole, while choosing 10..12 opens that change's kind
        // and fields over 10..12 only.
        Change change = FirstGuess(days, *schedule, *crew);
        // Days that all lie in one change open that change: the whole of it for one day,
        // else over the days chosen.
        const auto existing = schedule->Changes().Overlapping(days.first, days.last);
        // Exactly one overlapping change is needed, and it must cover both ends of the chosen
        // days.
        if (existing.size() == 1 && existing.front().Covers(days.first) &&
            existing.front().Covers(days.last)) {
            change = existing.front();
            if (!days.Single()) {
                change.first = days.first;
                change.last = days.last;
            }
        }
        // The dialog gets the crew from EditedCrew and the shift times from the work rules.
        auto* dialog = new TfrmEndreDag(*crew, ReadWorkRules().shifts, &window_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetChange(change);
        // The result is written only on OK; a cancelled dialog changes nothing.
        connect(dialog, &QDialog::accepted, this, [this, dialog] { Apply(dialog->Result()); });
        dialog->open();
    } catch (const std::exception& failure) {
        Report(QStringLiteral("Dagen kunne ikke endres"), failure);
    }
}

void DayEditing::SwapDay(std::int32_t day)
{
    const std::optional<TrvSkift> crew = EditedCrew();
    if (!crew)
        return;
    try {
        // The swap dialog is given the day, the crew, the current schedule and the shift times.
        auto* dialog = new TfrmByttVakt(day, *crew, *window_.CurrentSchedule(),
                                        ReadWorkRules().shifts, &window_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this, [this, dialog] { Apply(dialog->Result()); });
        dialog->open();
    } catch (const std::exception& failure) {
        Report(QStringLiteral("Vakten kunne ikke byttes"), failure);
    }
}

void DayEditing::RemoveChanges(DayRange days)
{
    if (!EditedCrew())
        return;
    try {
        // The step is labelled "fjern endring" and the days. False means no change lay on these
        // days, which is shown in the status bar for four seconds instead of in a box.
        if (!history_->Clear(days.first, days.last,
                             QStringLiteral("fjern endring %1").arg(DaysText(days))))
            window_.statusBar()->showMessage(QStringLiteral("Dagene har ingen endring."), 4000);
    } catch (const std::exception& failure) {
        Report(QStringLiteral("Endringen kunne ikke fjernes"), failure);
    }
}

bool DayEditing::Apply(const Change& change)
{
    try {
        // The step's label is the change kind's name in small letters, followed by its days.
        history_->Set(change,
                      QStringLiteral("%1 %2").arg(FromUtf8(ChangeKindName(change.kind)).toLower(),
                                                  DaysText({change.first, change.last})));
        return true;
    } catch (const std::exception& failure) {
        Report(QStringLiteral("Endringen ble ikke lagret"), failure);
        return false;
    }
}

void DayEditing::EditNote(std::int32_t day, std::optional<TMURMeetingPost> existing)
{
    // The note's date is set to the day; when an existing note is given, it replaces the whole
    // note, date included.
    TMURMeetingPost note;
    note.dato = day;
    if (existing)
        note = *existing;
    auto* dialog = new TfrmSkrivMerknad(note, existing.has_value(), &window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, existing] {
        // Delete is passed on as a missing after-state; otherwise the dialog's note becomes the
        // new state.
        if (dialog->DeleteChosen())
            ApplyNote(existing, std::nullopt);
        else
            ApplyNote(existing, dialog->Result());
    });
    dialog->open();
}

bool DayEditing::ApplyNote(std::optional<TMURMeetingPost> before,
                           std::optional<TMURMeetingPost> after)
{
    // No before-state means a new note, no after-state a deleted one, and both an edited one.
    const QString label = !before  ? QStringLiteral("ny merknad")
                          : !after ? QStringLiteral("slett merknad")
                                   : QStringLiteral("endre merknad");
    try {
        notes_->Write(std::move(before), std::move(after), label);
        return true;
    } catch (const std::exception& failure) {
        Report(QStringLiteral("Merknaden ble ikke lagret"), failure);
        return false;
    }
}

std::vector<TMURMeetingPost> DayEditing::NotesOfDay(std::int32_t day) const
{
    try {
        // Notes are read by month, so the day is turned into its month and year and then filtered
        // down to the day by NotesOn.
        const CivilDate date = DecodeDate(day);
        return NotesOn(UserNotes().NotesOfMonth(date.month, date.year), day);
    } catch (const std::exception&) {
        // The notes file is reported where the views read it.
        return {};
    }
}

void DayEditing::ReloadNotes()
{
    try {
        // A failed reread of the notes shows only in the status bar, with no message box.
        window_.ReloadNotes();
    } catch (const std::exception& failure) {
        window_.statusBar()->showMessage(QStringLiteral("Merknadene kunne ikke leses: ") +
                                         QString::fromUtf8(failure.what()));
    }
}

void DayEditing::Reload()
{
    try {
        window_.ReloadSchedule();
    } catch (const std::exception& failure) {
        window_.statusBar()->showMessage(QStringLiteral("Vaktendringene kunne ikke leses: ") +
                                         QString::fromUtf8(failure.what()));
    }
}

void DayEditing::Report(const QString& what, const std::exception& failure)
{
    // The failure counts as a damaged file only when it is a ChangesFileError.
    Report(what, QString::fromUtf8(failure.what()),
           dynamic_cast<const ChangesFileError*>(&failure) != nullptr);
}

void DayEditing::Report(const QString& what, QString reason, bool damaged)
{
    // A damaged file gets advice on what to do, added after the reason.
    if (damaged)
        reason += QStringLiteral(
            "\n\nFilen er skadet og er ikke endret. Rett den, eller flytt "
            "den bort, og prøv igjen.");
    // The status bar takes only the first line of the reason; the box shows all of it.
    window_.statusBar()->showMessage(what + QStringLiteral(": ") + reason.section('\n', 0, 0));
    // The box is opened without waiting and deletes itself on close, so the caller returns at
    // once.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Rondavik"), what + '.',
                                QMessageBox::Ok, &window_);
    box->setObjectName(QStringLiteral("msgEndringFeil"));
    box->setInformativeText(reason);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString DayEditing::TipOf(std::int32_t day) const
{
    DayTipFacts facts;
    facts.date = day;
    facts.crew = window_.Crew();
    const std::shared_ptr<const Schedule> schedule = window_.CurrentSchedule();
    // The raw pointer stays valid while schedule is held, which lasts until DayTip has returned.
    facts.schedule = schedule.get();
    std::vector<std::string> problems;
    // Problems in the work rules are collected here and left out of the tip.
    facts.times = ReadWorkRules(&problems).shifts;
    facts.notes = NotesOfDay(day);
    return DayTip(facts);
}

}  // namespace rv
