/*
 * Turns a printer name or a PDF file name into a QPrinter and applies the wizard's sheet settings
 * to it. NewSystemPrinter resolves the name through ChoosePrinter before it builds the printer.
 * SetUpSheet sets paper, orientation and copies on either kind of printer. Every failure to get a
 * usable printer is thrown as a PrintError.
 */
#include "print/printer_target.h"

#include <QPageLayout>
#include <QPrinterInfo>

#include <algorithm>

namespace rv {

QStringList InstalledPrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString ChoosePrinter(const QString& name)
{
    const QStringList installed = InstalledPrinterNames();
    // An empty or uninstalled name falls through to the default printer. A default that is not
    // among the installed names falls through to the first installed one.
    if (!name.isEmpty() && installed.contains(name))
        return name;
    const QString fallback = QPrinterInfo::defaultPrinterName();
    if (!fallback.isEmpty() && installed.contains(fallback))
        return fallback;
    // A CUPS system may have queues but no default one; the first queue serves then.
    if (!installed.isEmpty())
        return installed.front();
    throw PrintError("No printer is installed");
}

std::unique_ptr<QPrinter> NewSystemPrinter(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(ChoosePrinter(name));
    // Guards against a chosen name that still yields a null QPrinterInfo.
    if (info.isNull())
        throw PrintError("No printer is installed");
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        throw PrintError("Printer " + info.printerName().toStdString() + " is not valid");
    return printer;
}

std::unique_ptr<QPrinter> NewPdfPrinter(const QString& fileName, int dpi)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    printer->setResolution(dpi);
    return printer;
}

std::optional<QPageSize::PageSizeId> PaperOfIndex(int index) noexcept
{
    switch (index) {
    case 0: return QPageSize::A4;
    case 1: return QPageSize::A5;
    case 2: return QPageSize::A6;
    default: return std::nullopt;
    }
}

void SetUpSheet(QPrinter& printer, int paperIndex, bool landscape, int copies)
{
    if (const auto paper = PaperOfIndex(paperIndex))
        printer.setPageSize(QPageSize(*paper));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A copy count of zero or less becomes one; for example, -3 gives 1 copy.
    printer.setCopyCount(std::max(1, copies));
}

}  // namespace rv
