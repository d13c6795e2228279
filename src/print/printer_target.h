#pragma once

// Where a sheet goes: one of the system's printers (CUPS queues, seen through QPrinterInfo) or
// a PDF file, as a QPrinter set up for one page of the chosen paper, orientation and copies.

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace rv {

// A sheet that cannot be printed: no printer, a job that cannot start, a file that cannot be
// written.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The resolution of a PDF sheet, as of a common laser printer.
inline constexpr int kPdfResolution = 600;

// The installed printers' names in the system's order.
QStringList InstalledPrinterNames();

// The printer that a name selects: the printer of that name when it is installed, else the
// system's default printer, else the first installed printer. PrintError "No printer is
// installed" when there is none at all.
QString ChoosePrinter(const QString& name);

// A printer at its own (high) resolution, chosen by ChoosePrinter.
std::unique_ptr<QPrinter> NewSystemPrinter(const QString& name);
// A PDF writer into the file at the given resolution.
std::unique_ptr<QPrinter> NewPdfPrinter(const QString& fileName, int dpi = kPdfResolution);

// The paper of a paper index: 0 A4, 1 A5, 2 A6; nothing for any other index, which leaves the
// printer's paper as it is.
std::optional<QPageSize::PageSizeId> PaperOfIndex(int index) noexcept;

// Paper, orientation and copies (at least 1) of the coming job.
void SetUpSheet(QPrinter& printer, int paperIndex, bool landscape, int copies);

}  // namespace rv
