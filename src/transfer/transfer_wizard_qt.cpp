/*
 * Drives the export and import wizard on Qt. The constructor moves the pages and buttons of the
 * form file into the wizard template and connects each control to its handler through Guarded.
 * Next then moves page by page until the Do-it action runs the export or the import on a worker
 * thread, while a local event loop keeps the status page painting. Status lines and progress reach
 * the wizard as queued calls on its own thread, and the import's pause is run there while the
 * worker waits. running_ makes Escape do nothing during a run, and FinishRun turns Avbryt into
 * Lukk.
 */
#include "transfer/transfer_wizard_qt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>

#include <sys/stat.h>

#include <climits>
#include <exception>
#include <stdexcept>
#include <thread>

#include "calendar/tdatetime.h"
#include "controls/mur_button.h"
#include "dialogs/divider_line.h"
#include "dialogs/frame_head.h"
#include "dialogs/message_dialog_qt.h"
#include "storage/bildpak_qt.h"
#include "storage/data_folder.h"
#include "storage/picture_loader_qt.h"
#include "storage/utf8_qt.h"
#include "storage/vector_picture_qt.h"
#include "transfer/export_archive.h"
#include "transfer/import_archive.h"
#include "transfer/restore.h"
#include "transfer/transfer_error.h"
#include "transfer/transfer_texts.h"
#include "transfer/version_info.h"
#include "ui_transfer_wizard_qt.h"

namespace rv {

namespace {

const QString kArchiveFilter = QStringLiteral("Rondavik Eksport (*.iez)");

std::string LocalPath(const QString& path)
{
    // QFile's local 8-bit encoding is used so that the std::string handed to the archive names the
    // same file that the Qt dialogs chose.
    return QFile::encodeName(path).toStdString();
}

// A control of the template, by its name in the template's form.
template <typename T>
T& TemplatePart(QObject& form, const char* name)
{
    // A missing control throws logic_error while the wizard is being built, instead of leaving a
    // null pointer for later use.
    T* part = form.findChild<T*>(QString::fromLatin1(name));
    if (!part)
        throw std::logic_error(std::string("the wizard template has no ") + name);
    return *part;
}

// Clears the flag when the run ends, also by a failure.
class RunningScope {
public:
    // Sets the flag for the whole run so that reject ignores Escape; the destructor clears it even
    // when the run throws.
    explicit RunningScope(bool& running) : running_(running) { running_ = true; }
    ~RunningScope() { running_ = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    bool& running_;
};

}  // namespace

TfrmWizImportExport::TfrmWizImportExport(QWidget* parent)
    : TfrmWizardMal(parent), ui_(std::make_unique<Ui::TfrmWizImportExport>())
{
    // The form's pages and buttons come from their own form file, set up on a holder and moved
    // into the template: the pages replace the template's, the buttons join its button bar.
    auto* holder = new QWidget(this);
    // setupUi creates the form's widgets under the hidden holder; the pages and buttons are moved
    // into the template before the holder is deleted.
    ui_->setupUi(holder);
    holder->hide();

    cancel_ = &TemplatePart<TMURButton>(*this, "btnAvbryt");
    ReplacePages(*ui_->pages);
    {
        // The blocker keeps this index change from reaching the page control's listeners while the
        // first page is chosen.
        const QSignalBlocker quiet(Pagecontrol1());
        Pagecontrol1().setCurrentIndex(kChoice);
    }
    PlaceButtons();
    SetDefaultButton(*ui_->btnNext);
    delete holder;
    // Cleared so that nothing uses the page stack's pointer from the form once the holder is gone.
    ui_->pages = nullptr;

    // Both arrays follow the order of kDataMembers, so box i stands for bit i of a MemberSet in
    // Ticked and ChooseArchive.
    exportBoxes_ = {ui_->cbExpInnstillinger, ui_->cbExpVenner,    ui_->cbExpMerknader,
                    ui_->cbExpNedtellinger,  ui_->cbExpWallpaper, ui_->cbExpVaktendringer};
    importBoxes_ = {ui_->cbImportInnstillinger, ui_->cbImportVenner,    ui_->cbImportMerknader,
                    ui_->cbImportNedtellinger,  ui_->cbImportWallpaper, ui_->cbImportVaktendringer};
    for (QCheckBox* box : exportBoxes_) {
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this,
                [this] { Guarded([this] { cbExpInnstillingerClick(); }); });
    }
    for (QCheckBox* box : importBoxes_) {
        // The import boxes stay off and disabled until ChooseArchive enables those the archive
        // holds.
        box->setChecked(false);
        box->setEnabled(false);
        connect(box, &QCheckBox::toggled, this,
                [this] { Guarded([this] { cbImportInnstillingerClick(); }); });
    }
    connect(ui_->eExpFilnavn, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { eExpFilnavnChange(); }); });
    connect(ui_->mExpBeskrivelse, &QPlainTextEdit::textChanged, this,
            [this] { Guarded([this] { mExpBeskrivelseChange(); }); });
    // Called once so that the label showing the characters left is filled before the first edit.
    mExpBeskrivelseChange();
    connect(ui_->btnNext, &TMURButton::OnClick, this,
            [this] { Guarded([this] { btnNextClick(); }); });
    connect(ui_->btnBrowse, &TMURButton::OnClick, this,
            [this] { Guarded([this] { btnBrowseClick(); }); });
    connect(ui_->btnBrowse2, &TMURButton::OnClick, this,
            [this] { Guarded([this] { btnBrowse2Click(); }); });
    connect(&actDoIt(), &QAction::triggered, this,
            [this] { Guarded([this] { actDoItExecute(); }); });

    // The archive is chosen with "...": its field shows the name on the grey of a field that
    // cannot be typed in (the button colour, as the dialogs' own edits use when disabled).
    QPalette shown = ui_->eImportFilnavn->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        shown.setColor(group, QPalette::Base, shown.color(QPalette::Disabled, QPalette::Button));
    ui_->eImportFilnavn->setPalette(shown);

    QPalette red = ui_->lblImportNotValid->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    ui_->lblImportNotValid->setPalette(red);
    // The red label and the version-info group stay hidden until ChooseArchive decides what the
    // chosen archive shows.
    ui_->lblImportNotValid->hide();
    ui_->gbImport->hide();

    setWindowTitle(QStringLiteral("Veiviser"));
    SetTitle(QStringLiteral("Import && Eksport"));
    SetHint(QString());
    FrameHead1().SetIcon(LoadPngResource("PNGICON_TRANSFER"));
    importDone_ = 0;
    // The default pause. SetRestorePause may replace it or leave it empty, and RunImport then
    // passes no pause at all.
    restorePause_ = [this] { WaitAMoment(); };
    LoadPictures();
    // The filter lets eventFilter rescale the side picture each time the label is resized.
    TemplatePart<QLabel>(*this, "imgWiz").installEventFilter(this);
}

TfrmWizImportExport::~TfrmWizImportExport() = default;

void TfrmWizImportExport::PlaceButtons()
{
    auto& back = TemplatePart<TMURButton>(*this, "btnTilbake");
    TemplatePart<TMURButton>(*this, "btnNeste").hide();
    back.hide();
    auto& bar = TemplatePart<QHBoxLayout>(*this, "layoutButtons");
    // Prev is inserted where Back stood and Next right after it, which moves the hidden Back one
    // place further on.
    const int at = bar.indexOf(&back);
    for (TMURButton* button : {ui_->btnPrev, ui_->btnNext}) {
        button->ApplyDialogLook();
        button->setFixedSize(100, 25);
    }
    bar.insertWidget(at, ui_->btnPrev);
    bar.insertWidget(at + 1, ui_->btnNext);
    // Prev stays hidden because the wizard never goes back.
    ui_->btnPrev->hide();
    for (TMURButton* button : {ui_->btnBrowse, ui_->btnBrowse2}) {
        button->ApplyDialogLook();
        SetBrowseKey(*button);
    }
}

void TfrmWizImportExport::LoadPictures()
{
    // Pictures of the maker's library are optional: without it the images stay empty.
    const auto bildpak = OpenBildpak();
    if (!bildpak)
        return;
    ShowDividerLines(bildpak.get(), {ui_->imgSkille1, ui_->imgSkille2, ui_->imgSkille3,
                                     ui_->imgSkille4, ui_->imgSkille5});
    wizardPicture_ = LoadJpegResource("WIZARD", bildpak.get());
}

bool TfrmWizImportExport::eventFilter(QObject* watched, QEvent* event)
{
    // The side picture, stretched proportionally into its column and centred there.
    auto* side = qobject_cast<QLabel*>(watched);
    if (side && side->objectName() == QLatin1String("imgWiz") && event->type() == QEvent::Resize &&
        !wizardPicture_.isNull()) {
        // Scaling to the size times the device pixel ratio, then setting that ratio on the pixmap,
        // keeps the picture sharp on high-density screens.
        const qreal ratio = side->devicePixelRatioF();
        QPixmap picture = QPixmap::fromImage(wizardPicture_.scaled(
            side->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture.setDevicePixelRatio(ratio);
        side->setPixmap(picture);
    }
    // The event is always passed on, so the label still handles its own resize.
    return TfrmWizardMal::eventFilter(watched, event);
}

void TfrmWizImportExport::ShowPage(Page page, const QString& hint)
{
    SetHint(hint);
    Pagecontrol1().setCurrentIndex(page);
}

void TfrmWizImportExport::btnNextClick()
{
    switch (Pagecontrol1().currentIndex()) {
    case kChoice:
        if (ui_->rbExport->isChecked()) {
            ShowPage(kExportFiles, QStringLiteral("Velg hvilke innstillinger du vil lagre."));
            OfferExistingFiles();
            cbExpInnstillingerClick();
            ui_->cbExpInnstillinger->setFocus();
        } else {
            ShowPage(kImportArchive, QStringLiteral("Åpne tidligere lagret innstillinger."));
            // Next stays off on the archive page until ChooseArchive has kept a valid archive.
            ui_->btnNext->setEnabled(archive_ != nullptr);
            ui_->eImportFilnavn->setFocus();
        }
        break;
    case kExportFiles:
        ShowPage(kExportTarget, QStringLiteral("Velg hvilket filnavn du vil bruke."));
        // From the target page on, Next reads Fullfør and starts the run.
        ui_->btnNext->setText(QStringLiteral("&Fullfør"));
        eExpFilnavnChange();
        ui_->eExpFilnavn->setFocus();
        break;
    case kImportArchive:
        ShowPage(kImportFiles,
                 QStringLiteral("Velg hvilke tidligere lagret innstillinger du vil laste inn."));
        cbImportInnstillingerClick();
        ui_->cbImportInnstillinger->setFocus();
        break;
    case kExportTarget:
        // A refusal leaves the wizard on the target page, so the name can be changed.
        if (MayReplaceTarget())
            actDoIt().trigger();
        break;
    case kImportFiles: actDoIt().trigger(); break;
    default: break;
    }
}

void TfrmWizImportExport::cbExpInnstillingerClick()
{
    // Ticked counts only boxes that are both ticked and enabled.
    ui_->btnNext->setEnabled(Ticked(exportBoxes_).any());
}

void TfrmWizImportExport::cbImportInnstillingerClick()
{
    const MemberSet chosen = Ticked(importBoxes_);
    ui_->btnNext->setEnabled(chosen.any());
    ui_->lblImportErstattes->setText(FromUtf8(ReplacedText(chosen)));
}

std::string TfrmWizImportExport::ReplacedText(MemberSet chosen) const
{
    if (chosen.none())
        return {};
    MemberSet replaced;
    try {
        // Without a data folder there is nothing to compare with, so the error's text takes the
        // place of the list.
        replaced = ReplacedFiles(chosen, DataFolder());
    } catch (const NoDataFolderError& e) {
        return e.what();
    }
    if (replaced.none())
        return "Ingen filer blir erstattet; de valgte filene legges til. Importen kan angres.";
    std::string names;
    // Names follow the order of kDataMembers and are joined by commas; replaced bits 0 and 2 give
    // the two members' names separated by ", ".
    for (const DataMemberInfo& info : kDataMembers) {
        if (!replaced.test(IndexOf(info.member)))
            continue;
        names += names.empty() ? "" : ", ";
        names += MemberName(info.member);
    }
    return "Disse filene blir erstattet: " + names +
           ".\nFilene du har nå, tas vare på i mappen Sikkerhetskopier, så importen kan angres.";
}

void TfrmWizImportExport::OfferExistingFiles()
{
    for (std::size_t i = 0; i < exportBoxes_.size(); ++i) {
        bool exists = false;
        try {
            struct stat st {};
            // Box i is tested by kDataMembers[i].kind, which relies on the shared order; a missing
            // data folder counts as no file.
            exists = ::stat(DataFilePath(kDataMembers[i].kind).c_str(), &st) == 0;
        } catch (const NoDataFolderError&) {
            exists = false;
        }
        // Blocking stops each setChecked from calling cbExpInnstillingerClick; btnNextClick calls
        // it once after all the boxes are set.
        const QSignalBlocker quiet(exportBoxes_[i]);
        exportBoxes_[i]->setChecked(exists);
        exportBoxes_[i]->setEnabled(exists);
    }
}

bool TfrmWizImportExport::MayReplaceTarget()
{
    const QString target = ui_->eExpFilnavn->text();
    // The save dialog has asked already about the name it gave.
    if (target == confirmedTarget_ || !QFileInfo::exists(target))
        return true;
    return AskYesNo(QStringLiteral("Filen finnes fra før. Vil du erstatte den?")) == mrYes;
}

void TfrmWizImportExport::mExpBeskrivelseChange()
{
    QPlainTextEdit& memo = *ui_->mExpBeskrivelse;
    // The size is measured the way the stored text counts it, not in QString characters.
    std::size_t size = DescriptionSize(memo.toPlainText().toStdString());
    // Each pass cuts the excess from before the cursor and then measures again, because the cut,
    // which steps over a surrogate pair as one, may not match the count exactly.
    while (size > kMaxDescriptionSize) {
        // What went in last goes again: the characters just before the cursor, or at the end.
        QTextCursor cursor = memo.textCursor();
        if (cursor.position() == 0)
            cursor.movePosition(QTextCursor::End);
        const QString text = memo.toPlainText();
        const int end = cursor.position();
        int from = end;
        // A character is one byte of the stored text, a line break two (CR LF).
        for (std::size_t excess = size - kMaxDescriptionSize; excess > 0 && from > 0;) {
            --from;
            if (from > 0 && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
                --from;
            excess -= std::min<std::size_t>(excess, text.at(from) == QLatin1Char('\n') ? 2 : 1);
        }
        // Stops when nothing before the cursor could be removed, so the loop cannot run forever.
        if (from == end)
            break;
        cursor.setPosition(end);
        cursor.setPosition(from, QTextCursor::KeepAnchor);
        {
            // Blocked so that the removal does not come back into this method through textChanged.
            const QSignalBlocker quiet(memo);
            cursor.removeSelectedText();
        }
        memo.setTextCursor(cursor);
        size = DescriptionSize(memo.toPlainText().toStdString());
    }
    // std::min keeps the unsigned subtraction from wrapping when the loop stopped with the text
    // still too long.
    ui_->lblBeskrivelseIgjen->setText(
        QStringLiteral("%1 tegn igjen")
            .arg(static_cast<qulonglong>(kMaxDescriptionSize -
                                         std::min(size, kMaxDescriptionSize))));
}

void TfrmWizImportExport::eExpFilnavnChange()
{
    ui_->btnNext->setEnabled(!ui_->eExpFilnavn->text().isEmpty());
}

MemberSet TfrmWizImportExport::Ticked(const std::array<QCheckBox*, kDataMemberCount>& boxes) const
{
    MemberSet ticked;
    // A box that is ticked but disabled does not count, so a member the archive or the data folder
    // lacks is never chosen.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        ticked.set(i, boxes[i]->isChecked() && boxes[i]->isEnabled());
    return ticked;
}

void TfrmWizImportExport::btnBrowseClick()
{
    QFileDialog dialog(this, QStringLiteral("Eksport"), QDir::homePath(), kArchiveFilter);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("iez"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // Remembered so that MayReplaceTarget does not ask again about the name the dialog
        // confirmed; editing the field makes the two differ.
        confirmedTarget_ = dialog.selectedFiles().constFirst();
        ui_->eExpFilnavn->setText(confirmedTarget_);
    }
}

void TfrmWizImportExport::btnBrowse2Click()
{
    QFileDialog dialog(this, QStringLiteral("Import"), QDir::homePath(), kArchiveFilter);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ChooseArchive(dialog.selectedFiles().constFirst());
}

void TfrmWizImportExport::ChooseArchive(const QString& path)
{
    ui_->eImportFilnavn->setText(path);
    // The page shows the name before the check, which reads the whole archive.
    QCoreApplication::processEvents();

    // The previous archive is dropped first, so a failed check leaves none chosen and Next stays
    // off.
    archive_.reset();
    auto archive = std::make_unique<ImportArchive>(LocalPath(path));
    const ArchiveCheck& check = archive->Check();
    // A conversion fault is also shown in a message box; the label and boxes below are set up for
    // it as for any other result.
    if (check.IsConversionFault())
        ErrorMessage(FromUtf8(check.reason));

    if (check.hasVersionInfo) {
        ui_->lblImportDato->setText(FromUtf8(SavedLabel(check.info.saved)));
        ui_->Memo1->setPlainText(FromUtf8(check.info.description));
        ui_->gbImport->show();
    } else {
        ui_->lblImportDato->clear();
        ui_->Memo1->clear();
        ui_->gbImport->hide();
    }
    for (std::size_t i = 0; i < importBoxes_.size(); ++i) {
        // Each box is ticked and enabled exactly when the archive holds that member.
        importBoxes_[i]->setChecked(check.members.test(i));
        importBoxes_[i]->setEnabled(check.members.test(i));
    }

    const bool valid = check.Valid();
    ui_->lblImportNotValid->setText(FromUtf8(kArchiveNotValidText));
    // Why, for whoever wants to know: the label's text itself is the same for every fault.
    ui_->lblImportNotValid->setToolTip(valid ? QString() : FromUtf8(check.reason));
    // Under the information when it shows, else in its place.
    QLabel& message = *ui_->lblImportNotValid;
    const QRect info = ui_->gbImport->geometry();
    // The label is placed 8 pixels below the information group when the group shows, else at the
    // group's top.
    message.move(message.x(), check.hasVersionInfo ? info.bottom() + 8 : info.top());
    message.setVisible(!valid);
    // Only a valid archive is kept; an invalid one is destroyed when this method returns.
    if (valid)
        archive_ = std::move(archive);
    ui_->btnNext->setEnabled(valid);
}

void TfrmWizImportExport::actDoItExecute()
{
    // The flag stays set until this method returns, after FinishRun, so Escape is ignored for the
    // whole run.
    const RunningScope running(running_);
    ui_->btnNext->setEnabled(false);
    ui_->btnNext->hide();
    // Next and Avbryt stay off during the run because it cannot be stopped half-way.
    cancel_->setEnabled(false);
    Pagecontrol1().setCurrentIndex(kStatus);
    if (ui_->rbExport->isChecked())
        RunExport();
    else
        RunImport();
    FinishRun();
}

void TfrmWizImportExport::RunAside(const std::function<void(const TransferEvents&)>& work)
{
    // The lines and the bar's moves are posted to the wizard, where they come in their order and
    // before the loop's end, which is posted after them.
    TransferEvents events;
    // The line is copied into the posted call, since the text the view points to may be gone by
    // the time the wizard's thread runs it.
    events.status = [this](std::string_view line) {
        QMetaObject::invokeMethod(
            this, [this, text = std::string(line)] { AppendStatus(text); }, Qt::QueuedConnection);
    };
    events.progress = [this](std::uint64_t done, std::uint64_t total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { SetProgress(done, total); }, Qt::QueuedConnection);
    };
    QEventLoop loop;
    std::exception_ptr failure;
    // Everything is caught, because an exception leaving a std::thread ends the program; it is
    // thrown again here after join.
    std::thread worker([&] {
        try {
            work(events);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Handles the wizard's events, the posted lines included, until the worker's quit arrives.
    loop.exec();
    // The worker must be joined before loop, failure and events, which it uses by reference, go
    // out of scope.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmWizImportExport::RunExport()
{
    try {
        ExportRequest request;
        request.target = LocalPath(ui_->eExpFilnavn->text());
        request.dataFolder = DataFolder();
        request.members = Ticked(exportBoxes_);
        request.description = ui_->mExpBeskrivelse->toPlainText().toStdString();
        request.moment = Now();
        ExportResult result;
        // result is written on the worker thread and read here only after RunAside has joined it.
        RunAside([&](const TransferEvents& events) { result = ExportArchive(request, events); });
        for (DataMember m : result.missing)
            AppendStatus(std::string(MemberName(m)) + " finnes ikke og er ikke med i arkivet");
    } catch (const std::runtime_error& e) {
        // Nothing was replaced; the reason stands where the count line would have come.
        AppendStatus(e.what());
    }
}

void TfrmWizImportExport::RunImport()
{
    const MemberSet chosen = Ticked(importBoxes_);
    try {
        const std::string folder = DataFolder();
        // The pause is the wizard's: the run's thread waits while the wizard's thread pauses.
        std::function<void()> pause;
        if (restorePause_)
            pause = [this] {
                // BlockingQueuedConnection makes the worker wait until the pause has ended on the
                // wizard's thread; with the default pause that is one second of event handling.
                QMetaObject::invokeMethod(
                    this, [this] { restorePause_(); }, Qt::BlockingQueuedConnection);
            };
        RestoreResult result;
        RunAside([&](const TransferEvents& events) {
            // archive_ is set here, because the archive page's Next is enabled only after
            // ChooseArchive has kept a valid archive.
            result = RestoreMembers(*archive_, chosen, folder, events, pause);
        });
        // The failures follow the lines RestoreMembers wrote itself; a successful run has none.
        for (const std::string& failure : result.failures)
            AppendStatus(failure);
    } catch (const NoDataFolderError& e) {
        AppendStatus(e.what());
    }
    // Set even when the import failed or had no data folder.
    importDone_ = 1;
}

void TfrmWizImportExport::FinishRun()
{
    TMURButton& close = *cancel_;
    // kCloseResult, 1, is what the window returns once it is closed after a run.
    close.SetModalResult(kCloseResult);
    close.setText(QStringLiteral("&Lukk"));
    // Nothing is left to cancel: the door, not the red cross.
    close.SetGlyph(LoadBitmapResource("BBCLOSE"));
    close.SetNumGlyphs(2);
    close.setEnabled(true);
    close.setFocus();
}

void TfrmWizImportExport::AppendStatus(std::string_view line)
{
    ui_->mStatus->appendPlainText(FromUtf8(line));
}

void TfrmWizImportExport::SetProgress(std::uint64_t done, std::uint64_t total)
{
    // The bar counts in int; larger totals are scaled down alike.
    while (total > static_cast<std::uint64_t>(INT_MAX)) {
        total >>= 1;
        done >>= 1;
    }
    ui_->ProgressBar1->setMaximum(static_cast<int>(total));
    ui_->ProgressBar1->setValue(static_cast<int>(done));
}

void TfrmWizImportExport::WaitAMoment()
{
    // A local loop handles events for kRestorePauseMs, so the wizard keeps painting while it
    // waits.
    QEventLoop loop;
    QTimer::singleShot(kRestorePauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void TfrmWizImportExport::reject()
{
    // Ignored during a run, since nothing may close the wizard before FinishRun.
    if (running_)
        return;
    // Closes with the result the cancel button holds, which FinishRun sets to kCloseResult.
    done(cancel_->ModalResult());
}

}  // namespace rv
