#pragma once

// The choices of the print wizard's printer list: the system's printers (CUPS queues, in the
// system's order, each with the description CUPS keeps for it) and one more entry, "PDF-fil…",
// which writes the sheet into a PDF file, so that a user without a printer can still print.

#include <QString>

#include <vector>

namespace rv {

inline constexpr char kPdfFileEntry[] = "PDF-fil…";

struct PrinterChoice {
    QString name;         // the list's text: the printer's name, or kPdfFileEntry
    QString description;  // the printer's description; empty when it has none
    bool pdfFile = false;
};

// The installed printers in the system's order, then the PDF entry.
std::vector<PrinterChoice> PrinterChoices();

// The entry to start with: the system's default printer, else the first printer, else the PDF
// entry; -1 only for a list without entries.
int CurrentPrinterChoice(const std::vector<PrinterChoice>& choices);

// The index of the entry with this name, or -1.
int FindPrinterChoice(const std::vector<PrinterChoice>& choices, const QString& name);

}  // namespace rv
