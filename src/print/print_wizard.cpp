/*
 * Builds the print wizard's pages, reads its controls into one TMURCalSettings and hands that
 * record on as a print job. The constructor sets up the pages from their form file, lists the
 * printers, loads the pictures and fills the choices, then overlays the choices stored by the last
 * run. Each page change reapplies that page's rules, which enable or hide controls depending on
 * whether a month or a year sheet is chosen. On Fullfør the year and copy rules run, Settings()
 * builds the record, a PDF file is asked for when the PDF entry is current, the choices are
 * stored, the job goes to jobPrinter_ under a busy guard, and the wizard closes.
 */
#include "print/print_wizard.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "calendar/calendar_texts.h"
#include "calendar/tdatetime.h"
#include "dialogs/divider_line.h"
#include "dialogs/frame_head.h"
#include "dialogs/message_dialog_qt.h"
#include "platform/xdg_open.h"
#include "print/print_renderer.h"
#include "print/print_texts.h"
#include "print/sheet_preview.h"
#include "print/type_sample.h"
#include "storage/bildpak_qt.h"
#include "storage/data_folder.h"
#include "storage/ini_file.h"
#include "storage/picture_loader_qt.h"
#include "storage/settings.h"
#include "storage/utf8_qt.h"
#include "ui_print_wizard.h"
#include "ui_wizard_template.h"
#include "views/user_schedule.h"

namespace rv {

namespace {

// Zero-based index of the printer page in the stacked pages; ApplyPageRules, ValidateAction and
// UpdatePreview compare the current page with it.
constexpr int kPrinterPage = 4;
// The choices of the last run, in Data.rvd.
constexpr const char* kLastRunSection = "PrintWizLast";

// The wait cursor and the disabled wizard while a sheet prints, undone also on failure.
class TBusy {
public:
    // Disables the button panel and the pages and pushes a wait cursor; the destructor undoes this
    // in reverse order. Because Finish declares the guard inside its try block, a throwing print
    // job unwinds the guard before the catch shows the error, so the message appears over an
    // enabled wizard with the normal cursor.
    explicit TBusy(TfrmWizardMal& wizard) : wizard_(wizard)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        wizard_.Controls().pnlKnapper->setEnabled(false);
        wizard_.Pagecontrol1().setEnabled(false);
    }
    ~TBusy()
    {
        wizard_.Pagecontrol1().setEnabled(true);
        wizard_.Controls().pnlKnapper->setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    // A copy would run the destructor twice and pop Qt's override-cursor stack once too often.
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    TfrmWizardMal& wizard_;
};

}  // namespace

// An empty pdfFile sends the sheet to the printer named in the settings; otherwise the path is
// converted to the file system's encoding and written at the default PDF resolution. Exceptions
// from the renderer are not caught here and reach the caller, which is Finish by default.
void PrintJob(const PrintRequest& job, QWidget& owner)
{
    TMURRondavikUtskrift renderer(job.settings);
    renderer.SetOwnerForm(&owner);
    if (job.pdfFile.isEmpty())
        renderer.Print();
    else
        renderer.PrintToPdf(QFile::encodeName(job.pdfFile).toStdString());
    // The sheet is out; a counter that could not be stored does not undo that.
    if (!renderer.CountError().empty())
        std::fprintf(stderr, "rvwiz: the sheet was printed but not counted: %s\n",
                     renderer.CountError().c_str());
}

// The initializers install the default job printer, PDF chooser and PDF notice, which tests can
// replace. BuildPages must run first because every later step uses ui_ controls. FillPrinters must
// precede FillChoices, whose LoadLastChoices looks the stored printer up in printers_.
TfrmWizardPrint::TfrmWizardPrint(QWidget* parent)
    : TfrmWizardMal(parent), ui_(std::make_unique<Ui::TfrmWizardPrint>()),
      schedule_(UserSchedule()), jobPrinter_(PrintJob), pdfChooser_(ChoosePdfFile),
      pdfNotice_([](const QString& file, QWidget& owner) { ShowPdfWritten(file, owner); })
{
    setObjectName(QStringLiteral("TfrmWizardPrint"));
    setWindowTitle(FromUtf8(kProductCaption));
    SetTitle(QStringLiteral("Veiviser for utskrift."));
    BuildPages();
    FillPrinters();
    LoadPictures();
    FillChoices();
    connect(this, &TfrmWizardMal::OnFinish, this, [this] { Guarded([this] { Finish(); }); });
}

TfrmWizardPrint::~TfrmWizardPrint() = default;

void TfrmWizardPrint::BuildPages()
{
    // The form's pages come from their own form file, set up on a holder and moved into the
    // template in place of its pages.
    QWidget holder;
    // The generated form is built on a local holder, and its page stack is then moved into the
    // template.
    ui_->setupUi(&holder);
    ReplacePages(*ui_->printPages);
    ui_->printPages = nullptr;  // goes with the holder
    QStackedWidget& pages = Pagecontrol1();

    // Both edits accept digits only; each up-down control is tied to its edit with the allowed
    // range. Typed text is checked separately by the editingFinished handlers below.
    for (TMUREdit* edit : {ui_->eFromYear, ui_->eAntKopier}) {
        edit->SetAllowed(TMURCustomEdit::acNumber);
        edit->SetAlignment(Qt::AlignRight);
    }
    ui_->udFrom->SetMin(kFirstYear);
    ui_->udFrom->SetMax(kLastYear);
    ui_->udFrom->SetAssociate(ui_->eFromYear);
    ui_->udAntKopier->SetMin(1);
    ui_->udAntKopier->SetMax(kMaxCopies);
    ui_->udAntKopier->SetAssociate(ui_->eAntKopier);
    ui_->eAntKopier->SetValue(1);
    ui_->btnPrinterSetup->ApplyDialogLook();
    ui_->btnPrinterSetup->setText(QStringLiteral("&Oppsett"));

    // The preview is a child of pnlPreview and is sized once to the panel's current rectangle.
    preview_ = new SheetPreview(ui_->pnlPreview);
    preview_->setGeometry(ui_->pnlPreview->rect());

    // Checking the year radio unchecks the month radio, which also emits toggled, so this single
    // connection redraws the sample in both directions.
    connect(ui_->rbKalenderStyleMonth, &QRadioButton::toggled, this, [this] { ShowTypePreview(); });
    connect(ui_->eFromYear, &QLineEdit::editingFinished, this, [this] { ApplyYearRule(); });
    connect(ui_->eAntKopier, &QLineEdit::editingFinished, this, [this] { ApplyCopiesRule(); });
    // On a printer change, UpdatePreview redraws only when the printer page is showing.
    connect(ui_->cbSkrivere, &QComboBox::currentIndexChanged, this, [this] {
        ShowPrinterDescription();
        UpdateActions();
        UpdatePreview();
    });
    connect(ui_->btnPrinterSetup, &TMURButton::OnClick, this,
            [this] { Guarded([this] { SetUpPrinter(); }); });
    // Each newly shown page is adjusted to the choices as they stand when it is reached.
    connect(&pages, &QStackedWidget::currentChanged, this,
            [this](int page) { ApplyPageRules(page); });
}

void TfrmWizardPrint::LoadPictures()
{
    // The dialog's own icon in the header band comes with the library, as in the other wizards.
    FrameHead1().SetIcon(LoadPngResource("PNGPROGRAMICON"));
    // Without bildpak only the header icon is set; the divider lines and the wizard picture stay
    // empty and no error is raised.
    const auto bildpak = OpenBildpak();
    if (!bildpak)
        return;
    ShowDividerLines(bildpak.get(),
                     {ui_->imgSkille1, ui_->imgSkille2, ui_->imgSkille3, ui_->imgSkille4,
                      ui_->imgSkille5, ui_->imgSkille6, ui_->imgSkille7, ui_->imgSkille8});
    Controls().imgWiz->setPixmap(QPixmap::fromImage(LoadJpegResource("WIZARD", bildpak.get())));
}

void TfrmWizardPrint::FillChoices()
{
    // Today's month and year are defaults, which LoadLastChoices may then replace. The month combo
    // is zero-based, so March, month 3, becomes index 2.
    const CivilDate today = DecodeDate(Today());
    for (std::string_view month : MonthNames)
        ui_->cbFromMonth->addItem(FromUtf8(month));
    ui_->cbFromMonth->setCurrentIndex(today.month - 1);
    ui_->eFromYear->SetValue(today.year);
    // The host's own marking style; a value outside the list starts at the first style.
    const int stil = ReadIntSetting("Oppstart", "Mark", 0, DataFileKind::Data);
    ui_->cmbStil->setCurrentIndex(stil >= 0 && stil < kMarkStyleCount ? stil : 0);
    ui_->cmbSkift->setCurrentIndex(0);
    LoadLastChoices();
    ShowTypePreview();
    // setCurrentIndex(0) emits currentChanged only when the index actually changes, so page 0's
    // rules are applied explicitly.
    Pagecontrol1().setCurrentIndex(0);
    ApplyPageRules(0);
}

void TfrmWizardPrint::LoadLastChoices()
{
    const SettingsReadScope scope;
    const SettingsFile file = SettingsFile::OfKind(DataFileKind::Data);
    const char* s = kLastRunSection;
    // A missing Type key gives -1 and leaves every default in place. Type 1 selects the year
    // sheet; any other stored value selects the month sheet.
    const int type = file.ReadInt(s, "Type", -1);
    if (type < 0)
        return;  // no run yet
    (type == 1 ? ui_->rbKalenderStyleYear : ui_->rbKalenderStyleMonth)->setChecked(true);
    // A stored month count other than 1, 3 or 12, or no stored value at all, selects 6 months.
    switch (file.ReadInt(s, "Months", 6)) {
    case 1: ui_->rb1Month->setChecked(true); break;
    case 3: ui_->rb3Month->setChecked(true); break;
    case 12: ui_->rb12Month->setChecked(true); break;
    default: ui_->rb6Month->setChecked(true); break;
    }
    // Out-of-range stored indices are ignored, so the current item stays. For example, a stored
    // Skift of 9 with five entries keeps the current crew.
    const auto select = [](QComboBox& list, int index) {
        if (index >= 0 && index < list.count())
            list.setCurrentIndex(index);
    };
    select(*ui_->cmbSkift, file.ReadInt(s, "Skift", 0));
    select(*ui_->cmbStil, file.ReadInt(s, "Stil", ui_->cmbStil->currentIndex()));
    ui_->cbIconFlaggdager->setChecked(file.ReadBool(s, "Icon Flag", true));
    ui_->cbIconMoon->setChecked(file.ReadBool(s, "Icon Moon", true));
    ui_->cbIcon12Timers->setChecked(file.ReadBool(s, "Icon 12", true));
    ui_->cbInfoLegend->setChecked(file.ReadBool(s, "Info Legend", true));
    // Stored copy counts are clamped, so a stored 80 becomes kMaxCopies, 50.
    ui_->eAntKopier->SetValue(std::clamp(file.ReadInt(s, "Copies", 1), 1, kMaxCopies));
    // A printer that is gone leaves the system's current one.
    const int printer = FindPrinterChoice(printers_, FromUtf8(file.ReadString(s, "Printer", "")));
    // This setCurrentIndex is not blocked, so the combo's change handler runs and refreshes the
    // description, the actions and the preview.
    if (printer >= 0)
        ui_->cbSkrivere->setCurrentIndex(printer);
}

void TfrmWizardPrint::StoreChoices() const
{
    // Values come from Settings(), so the stored year, crew, style and copies are the clamped
    // ones. The key names must match those read by LoadLastChoices.
    const TMURCalSettings r = Settings();
    const char* s = kLastRunSection;
    constexpr DataFileKind kData = DataFileKind::Data;
    WriteStringSetting(s, "Printer", ToUtf8(ui_->cbSkrivere->currentText()), kData);
    WriteIntSetting(s, "Type", r.CalendarType, kData);
    WriteIntSetting(s, "Months", r.Months, kData);
    WriteIntSetting(s, "Skift", r.Crew, kData);
    WriteIntSetting(s, "Stil", r.Stil, kData);
    WriteBoolSetting(s, "Icon Flag", r.ShowFlags, kData);
    WriteBoolSetting(s, "Icon Moon", r.ShowMoon, kData);
    WriteBoolSetting(s, "Icon 12", r.ShowTwelveHour, kData);
    WriteBoolSetting(s, "Info Legend", ui_->cbInfoLegend->isChecked(), kData);
    WriteIntSetting(s, "Copies", r.Copies, kData);
}

void TfrmWizardPrint::FillPrinters()
{
    printers_ = PrinterChoices();
    // While the list is rebuilt, signals are blocked so the change handler does not run once per
    // added item. The blocker releases them at the end of the scope, and the description is then
    // shown explicitly.
    const QSignalBlocker quiet(ui_->cbSkrivere);
    ui_->cbSkrivere->clear();
    for (const PrinterChoice& choice : printers_)
        ui_->cbSkrivere->addItem(choice.name);
    ui_->cbSkrivere->setCurrentIndex(CurrentPrinterChoice(printers_));
    ShowPrinterDescription();
}

bool TfrmWizardPrint::MonthCalendar() const
{
    return ui_->rbKalenderStyleMonth->isChecked();
}

int TfrmWizardPrint::Months() const
{
    // If none of the first three radios is checked, the result is 12.
    if (ui_->rb1Month->isChecked())
        return 1;
    if (ui_->rb3Month->isChecked())
        return 3;
    if (ui_->rb6Month->isChecked())
        return 6;
    return 12;  // "12 måneder", and "12 måneder fordelt på 2 ark"
}

bool TfrmWizardPrint::PdfChosen() const
{
    // An empty combo gives index -1, which counts as no PDF choice.
    const int index = ui_->cbSkrivere->currentIndex();
    return index >= 0 && static_cast<std::size_t>(index) < printers_.size() &&
           printers_[static_cast<std::size_t>(index)].pdfFile;
}

void TfrmWizardPrint::ApplyPageRules(int page)
{
    const bool month = MonthCalendar();
    switch (page) {
    case 1: {
        // A year sheet has no first month and no month count: those choices go.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui_->rb1Month, ui_->rb3Month, ui_->rb6Month, ui_->rb12Month, ui_->cbFromMonth,
                 ui_->lblMonthsPrompt, ui_->imgSkille3}) {
            // For a year sheet the month choices are both hidden and disabled. The prompt's buddy
            // then moves to the year edit, so its mnemonic focuses a visible control.
            w->setEnabled(month);
            w->setVisible(month);
        }
        ui_->lblFromPrompt->setText(
            month ? QStringLiteral("Hvilken &måned og år skal kalenderen begynne med?")
                  : QStringLiteral("Hvilket år skal &kalenderen gjelde for?"));
        ui_->lblFromPrompt->setBuddy(month ? static_cast<QWidget*>(ui_->cbFromMonth)
                                           : ui_->eFromYear);
        break;
    }
    case 2:
        for (QWidget* w :
             std::initializer_list<QWidget*>{ui_->lblStilPrompt, ui_->imgSkille5, ui_->cmbStil})
            w->setEnabled(month);
        break;
    case 3: {
        const std::initializer_list<QCheckBox*> symbols = {ui_->cbIconFlaggdager, ui_->cbIconMoon,
                                                           ui_->cbIcon12Timers};
        // A 12-month sheet never draws symbols: the boxes keep their state, switched off, and
        // say why.
        const bool twelve = month && ui_->rb12Month->isChecked();
        const QString why = !month   ? QStringLiteral("Årskalenderen viser ingen symboler.")
                            : twelve ? QStringLiteral(
                                           "Med 12 måneder på arket er rutene for små "
                                           "til symboler.")
                                     : QString();
        ui_->lblSymbolsPrompt->setEnabled(month && !twelve);
        for (QCheckBox* box : symbols) {
            box->setEnabled(month && !twelve);
            box->setToolTip(why);
            // On a year sheet the boxes are unchecked, so Settings() carries false for all three
            // symbols. They stay unchecked after switching back to a month sheet until the user
            // checks them again.
            if (!month)
                box->setChecked(false);
        }
        break;
    }
    case kPrinterPage: UpdatePreview(); break;
    default: break;
    }
}

void TfrmWizardPrint::ShowTypePreview()
{
    QLabel& sample = *ui_->imgTypePreview;
    // The first argument is true for a year sheet; the sample is drawn at the label's size and the
    // screen's pixel ratio.
    sample.setPixmap(QPixmap::fromImage(TypeSample(!MonthCalendar(), ReadShiftColorSettings(),
                                                   sample.size(), devicePixelRatioF())));
}

void TfrmWizardPrint::ShowPrinterDescription()
{
    const int index = ui_->cbSkrivere->currentIndex();
    QString text;
    if (index >= 0 && static_cast<std::size_t>(index) < printers_.size()) {
        const PrinterChoice& choice = printers_[static_cast<std::size_t>(index)];
        // The PDF entry shows a fixed text instead of a printer description; an out-of-range index
        // empties the label.
        text =
            choice.pdfFile ? QStringLiteral("Skriver arket til en PDF-fil.") : choice.description;
    }
    ui_->lblPrinterComment->setText(text);
}

void TfrmWizardPrint::ApplyYearRule()
{
    const QString text = ui_->eFromYear->text();
    const int year = ui_->eFromYear->Value();
    // Empty text or a year outside 1950..2100 becomes kFallbackYear; for example, 1949 becomes
    // 2007.
    if (text.isEmpty() || year < kFirstYear || year > kLastYear)
        ui_->eFromYear->SetValue(kFallbackYear);
}

void TfrmWizardPrint::ApplyCopiesRule()
{
    // Empty text counts as 1, and the value is clamped: 0 becomes 1, and 75 becomes 50.
    const int copies = ui_->eAntKopier->text().isEmpty() ? 1 : ui_->eAntKopier->Value();
    ui_->eAntKopier->SetValue(std::clamp(copies, 1, kMaxCopies));
}

void TfrmWizardPrint::ValidateAction(QAction& action, QStackedWidget& pages)
{
    // The printer is chosen on the last page, so Fullfør waits for a choice there.
    if (&action == &NextTab1() && pages.currentIndex() == kPrinterPage &&
        ui_->cbSkrivere->currentIndex() < 0)
        action.setEnabled(false);
}

TMURCalSettings TfrmWizardPrint::Settings() const
{
    // The record starts from WizardCalSettings(), and every field set below overrides it.
    TMURCalSettings s = WizardCalSettings();
    const bool month = MonthCalendar();
    s.CalendarType = month ? ctMonthSheet : ctYearSheet;
    // A combo index of -1 clamps to 0, the first crew; the style below is handled the same way.
    s.Crew = static_cast<TrvSkift>(std::clamp(ui_->cmbSkift->currentIndex(), 0, kCrewCount - 1));
    s.PersonalSchedule = schedule_;
    s.Stil = static_cast<TStil>(std::clamp(ui_->cmbStil->currentIndex(), 0, kMarkStyleCount - 1));
    s.ShowFlags = ui_->cbIconFlaggdager->isChecked();
    s.ShowMoon = ui_->cbIconMoon->isChecked();
    s.ShowTwelveHour = ui_->cbIcon12Timers->isChecked();
    s.Months = static_cast<std::uint8_t>(Months());
    // The year edit may still hold unchecked text, so the fallback year is applied here as well.
    int year = ui_->eFromYear->Value();
    if (year < kFirstYear || year > kLastYear)
        year = kFallbackYear;
    s.Year = static_cast<std::int16_t>(year);
    // The start date is the first day of the chosen month. For a year sheet the month combo is
    // hidden but is still read here.
    s.StartDate = EncodeDate(year, ui_->cbFromMonth->currentIndex() + 1, 1);
    s.Text1 = MURCalTekst{QString(), QFont(), Qt::black};
    s.Text2 = MURCalTekst{QString(), QFont(), Qt::black};
    s.Contents =
        static_cast<std::uint8_t>((ui_->cbInfoLegend->isChecked() ? kContentsLegend : 0) |
                                  (ui_->cbInfoSpecialDays->isChecked() ? kContentsSpecialDays : 0) |
                                  (ui_->cbInfoNotes->isChecked() ? kContentsNotes : 0));
    s.Printer.Name = ui_->cbSkrivere->currentText();
    // With no paper item selected the index is -1, which is stored as paper 0.
    s.Printer.Paper = static_cast<std::uint8_t>(std::max(0, ui_->cmbPaper->currentIndex()));
    const int copies = ui_->eAntKopier->Value();
    s.Copies = static_cast<std::uint8_t>(std::clamp(copies, 1, kMaxCopies));
    // Year sheets print in landscape, month sheets in portrait.
    s.Landscape = !month;
    return s;
}

void TfrmWizardPrint::UpdatePreview()
{
    // Other pages leave the preview untouched, so changes there cost nothing until the printer
    // page is shown.
    if (Pagecontrol1().currentIndex() == kPrinterPage)
        preview_->SetSheet(Settings());
}

QString TfrmWizardPrint::ChoosePdfFile(QWidget& owner)
{
    QFileDialog dialog(&owner, QStringLiteral("Lagre som PDF-fil"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF-filer (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The dialog opens in the Documents folder with Rondavik.pdf proposed; the default suffix adds
    // ".pdf" to a name typed without one.
    dialog.selectFile(QStringLiteral("Rondavik.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

void TfrmWizardPrint::Finish()
{
    // Text still being typed may not have raised editingFinished yet, so both rules run here
    // before the controls are read.
    ApplyYearRule();
    ApplyCopiesRule();
    PrintRequest job{Settings(), QString()};
    if (PdfChosen()) {
        job.pdfFile = pdfChooser_(*this);
        // A cancelled file question returns before anything is stored, and the wizard stays open.
        if (job.pdfFile.isEmpty())
            return;
    }
    bool printed = false;
    try {
        // The choices are the user's whether or not the printer takes the sheet.
        StoreChoices();
        const TBusy busy(*this);
        jobPrinter_(job, *this);
        // printed is set only when the job returns without throwing, so the PDF notice never
        // follows a failed job.
        printed = true;
    } catch (const std::exception& e) {
        ErrorMessage(FromUtf8(e.what()));
    }
    if (printed && !job.pdfFile.isEmpty() && pdfNotice_)
        pdfNotice_(job.pdfFile, *this);
    // The wizard closes with the same result after a success and after a shown error.
    done(kCancelResult);
}

bool TfrmWizardPrint::OpenInDesktop(const QString& file)
{
    // xdg-open tells whether a program took the file; Qt's opener is asked only where there is
    // no xdg-open (a sandbox's portal).
    const QUrl address = QUrl::fromLocalFile(file);
    // XdgOpen receives the file as a fully encoded file URL. Any result other than Opened or
    // NotInstalled counts as a failure and does not fall back to Qt.
    const XdgOpenResult result = XdgOpen(address.toString(QUrl::FullyEncoded).toStdString());
    return result == XdgOpenResult::Opened ||
           (result == XdgOpenResult::NotInstalled && QDesktopServices::openUrl(address));
}

void TfrmWizardPrint::ShowPdfWritten(const QString& file, QWidget& owner, const FileOpener& open)
{
    QMessageBox box(QMessageBox::Information, FromUtf8(kProductCaption),
                    QStringLiteral("Kalenderen er lagret som PDF-fil:"), QMessageBox::NoButton,
                    &owner);
    box.setObjectName(QStringLiteral("PdfWritten"));
    box.setInformativeText(QDir::toNativeSeparators(file));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* openButton =
        box.addButton(QStringLiteral("&Åpne PDF-filen"), QMessageBox::AcceptRole);
    QPushButton* close = box.addButton(QStringLiteral("&Lukk"), QMessageBox::RejectRole);
    // Lukk is both the default and the Escape button, so Enter or Escape only closes the message.
    // The opener runs only when the open button was clicked.
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    box.exec();
    if (box.clickedButton() != openButton || open(file))
        return;
    // This warning appears only when the opener returned false; it repeats the path so the user
    // can find the file.
    QMessageBox failed(QMessageBox::Warning, FromUtf8(kProductCaption),
                       QStringLiteral("Fant ikke noe program som kan åpne PDF-filen. Åpne den "
                                      "selv fra filbehandleren:"),
                       QMessageBox::Ok, &owner);
    failed.setObjectName(QStringLiteral("PdfNotOpened"));
    failed.setInformativeText(QDir::toNativeSeparators(file));
    failed.exec();
}

void TfrmWizardPrint::SetUpPrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog starts at the PDF output or at the combo's printer when that printer is known,
    // with at least one copy.
    if (PdfChosen()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(ui_->cbSkrivere->currentText());
        if (!info.isNull())
            printer.setPrinterName(info.printerName());
    }
    printer.setCopyCount(std::max(1, ui_->eAntKopier->Value()));
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    // After the dialog is accepted, the combo follows the dialog's choice: the PDF entry for PDF
    // output, otherwise the last entry whose name matches. If nothing matches, the combo is
    // unchanged.
    if (dialog.exec() == QDialog::Accepted) {
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
        int index = -1;
        for (std::size_t i = 0; i < printers_.size(); ++i)
            if (toFile ? printers_[i].pdfFile : printers_[i].name == printer.printerName())
                index = static_cast<int>(i);
        if (index >= 0)
            ui_->cbSkrivere->setCurrentIndex(index);
        printer.setPageOrientation(QPageLayout::Portrait);
        // The copy count is taken back only when it lies within 1..kMaxCopies; otherwise the edit
        // keeps its value.
        if (printer.copyCount() >= 1 && printer.copyCount() <= kMaxCopies)
            ui_->eAntKopier->SetValue(printer.copyCount());
    }
    // Focus returns to the printer list whether the dialog was accepted or cancelled.
    ui_->cbSkrivere->setFocus();
}

}  // namespace rv
