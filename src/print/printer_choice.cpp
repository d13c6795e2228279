/*
 * Builds the wizard's printer list from QPrinterInfo with the PDF entry last, and finds entries in
 * it by name; every index returned is a position in that vector.
 */
#include "print/printer_choice.h"

#include <QPrinterInfo>

namespace rv {

std::vector<PrinterChoice> PrinterChoices()
{
    std::vector<PrinterChoice> choices;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        choices.push_back({info.printerName(), info.description(), false});
    choices.push_back({QString::fromUtf8(kPdfFileEntry), QString(), true});
    return choices;
}

int CurrentPrinterChoice(const std::vector<PrinterChoice>& choices)
{
    const int fallback = FindPrinterChoice(choices, QPrinterInfo::defaultPrinterName());
    // The PDF entry never serves as the start, even under the default printer's name; index 0 is
    // the first printer, or the PDF entry when none is installed.
    if (fallback >= 0 && !choices[static_cast<std::size_t>(fallback)].pdfFile)
        return fallback;
    return choices.empty() ? -1 : 0;
}

int FindPrinterChoice(const std::vector<PrinterChoice>& choices, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace rv
