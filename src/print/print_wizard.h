#pragma once

// TfrmWizardPrint: the print wizard. Five pages: the calendar type with a sample picture; the
// first month and the year with the number of months; the crew and the mark style; the symbols
// and the colour legend; the printer (the system's printers and "PDF-fil…") with the number of
// copies and a live preview of the sheet. "Fullfør" fills one TMURCalSettings and prints it
// through the renderer; an error is shown as an error message. The wizard closes with modal
// result 2 in every case, also after printing. It opens with the printer, sheet type, month
// count and choices of its last run (section "PrintWizLast" of Data.rvd) and today's month,
// shows its type samples in the user's shift colours, and after writing a PDF file says where,
// with a button that opens it.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/wizard_template.h"
#include "print/cal_settings.h"
#include "print/printer_choice.h"

namespace Ui {
class TfrmWizardPrint;
}

namespace rv {

class SheetPreview;

// What "Fullfør" hands on: the record, and the PDF file to write instead of a printer (empty
// for a printer).
struct PrintRequest {
    TMURCalSettings settings;
    QString pdfFile;
};

// Prints a job with the renderer, the wizard as its owner form.
void PrintJob(const PrintRequest& job, QWidget& owner);

class TfrmWizardPrint : public TfrmWizardMal {
    Q_OBJECT
public:
    static constexpr int kFirstYear = 1950;
    static constexpr int kLastYear = 2100;
    // A year outside the range becomes this fixed year, not the current one.
    static constexpr int kFallbackYear = 2007;
    static constexpr int kMaxCopies = 50;

    using JobPrinter = std::function<void(const PrintRequest&, QWidget& owner)>;
    // Asks for the PDF file to write; empty when the user cancelled.
    using PdfFileChooser = std::function<QString(QWidget& owner)>;
    // Tells the user where the PDF file went, offering to open it.
    using PdfWrittenNotice = std::function<void(const QString& file, QWidget& owner)>;
    // Opens a file in the desktop's program for it; false when that could not be started.
    using FileOpener = std::function<bool(const QString& file)>;

    explicit TfrmWizardPrint(QWidget* parent = nullptr);
    ~TfrmWizardPrint() override;

    Ui::TfrmWizardPrint& Pages() { return *ui_; }
    SheetPreview& Preview() { return *preview_; }
    const std::vector<PrinterChoice>& PrinterList() const { return printers_; }

    // The record as "Fullfør" fills it from the controls now.
    TMURCalSettings Settings() const;

    // Where the job goes; PrintJob by default. Tests capture the job here.
    void SetJobPrinter(JobPrinter printer) { jobPrinter_ = std::move(printer); }
    // How the PDF file is asked for; a save dialog with the ".pdf" filter by default.
    void SetPdfFileChooser(PdfFileChooser chooser) { pdfChooser_ = std::move(chooser); }
    // How a written PDF file is announced; ShowPdfWritten by default.
    void SetPdfWrittenNotice(PdfWrittenNotice notice) { pdfNotice_ = std::move(notice); }

    // Fullfør: asks for the file of "PDF-fil…", prints and closes. Cancelling the file question
    // keeps the wizard open.
    void Finish();

    // The save dialog for "PDF-fil…".
    static QString ChoosePdfFile(QWidget& owner);
    // The message that a PDF file was written, with a button that opens it through `open`
    // (the desktop's program for PDF files by default); when that fails, it says so.
    static void ShowPdfWritten(const QString& file, QWidget& owner,
                               const FileOpener& open = OpenInDesktop);
    static bool OpenInDesktop(const QString& file);

protected:
    void ValidateAction(QAction& action, QStackedWidget& pages) override;

private:
    void BuildPages();
    void LoadPictures();
    void FillChoices();
    void FillPrinters();
    // The choices of the last run, where there are some.
    void LoadLastChoices();
    void StoreChoices() const;
    void ApplyPageRules(int page);
    void ShowTypePreview();
    void ShowPrinterDescription();
    void ApplyYearRule();
    void ApplyCopiesRule();
    void SetUpPrinter();
    void UpdatePreview();
    bool MonthCalendar() const;
    int Months() const;
    bool PdfChosen() const;

    std::unique_ptr<Ui::TfrmWizardPrint> ui_;
    // The user's schedule as it stood when the wizard opened: the own crew prints its changes.
    std::shared_ptr<const Schedule> schedule_;
    SheetPreview* preview_ = nullptr;
    std::vector<PrinterChoice> printers_;
    JobPrinter jobPrinter_;
    PdfFileChooser pdfChooser_;
    PdfWrittenNotice pdfNotice_;
};

}  // namespace rv
