/*
 * Builds the Norwegian status lines and labels that the export and import print, by joining fixed
 * text with a file name, a count, a reason or a limit. SavedLabel does more: it splits a TDateTime
 * into parts, encodes the day alone, formats it as a long date and appends the clock as hours and
 * minutes.
 */
#include "transfer/transfer_texts.h"

#include <cstdio>

#include "calendar/regional_date.h"
#include "transfer/version_info.h"

namespace rv {

std::string CopyingLine(std::string_view fileName)
{
    return "Kopierer ..." + std::string(fileName);
}

std::string VerifiedLine(int members)
{
    return "...Alle " + std::to_string(members) + " filer testet OK";
}

std::string VerifyFailedLine(int failures)
{
    return "...Feil: " + std::to_string(failures) + " filer ble testet og funnet med feil! ";
}

std::string NotImportableLine(std::string_view reason)
{
    return "...Feil: arkivet kan ikke importeres: " + std::string(reason);
}

std::string DescriptionTooLongText(std::size_t size)
{
    return "Beskrivelsen er " + std::to_string(size) + " tegn; den kan være på høyst " +
           std::to_string(kMaxDescriptionSize) + " tegn (et linjeskift teller som to)";
}

std::string RestoringLine(std::string_view fileName)
{
    return "Gjenoppretter ..." + std::string(fileName);
}

std::string RestoredCountLine(int restored)
{
    return " ..." + std::to_string(restored) + " filer ble gjenopprettet.";
}

std::string SavedLabel(TDateTime saved)
{
    const DateTimeParts p = SplitDateTime(saved);
    TDateTime day = 0;
    // The day is encoded again from its parts so that the long date carries no time of day; parts
    // that form no valid date throw DateEncodeError instead of giving a label.
    if (!TryEncodeDate(p.year, p.month, p.day, day))
        throw DateEncodeError();
    // Eight bytes hold "14:36" and its terminator; snprintf truncates rather than overflowing if a
    // part has more digits.
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", p.hour, p.minute);
    std::string text = "Lagret ";
    text.append(FormatLongDate(day)).append(" kl.").append(clock);
    return text;
}

}  // namespace rv
