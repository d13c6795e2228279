/*
 * Builds the dialog's texts by joining fixed phrases with std::to_string of the count and
 * long-date or long-time formatting of the dates; nothing is kept between calls.
 */
#include "notes/notes_texts.h"

#include "calendar/regional_date.h"

namespace rv {

std::string OlderThanQuestion(std::int32_t count, std::string_view unitText, TDateTime cutoff)
{
    std::string text =
        "Du er i ferd med å slette " + std::to_string(count) + " merknader som er eldre enn ";
    text.append(unitText).append(" (").append(FormatLongDate(cutoff));
    return text.append(").\n\nVil du fortsette?");
}

std::string UpToQuestion(std::int32_t count, TDateTime date)
{
    return "Du er i ferd med å slette " + std::to_string(count) + " merknader frem til og med " +
           FormatLongDate(date) + "\n\nVil du fortsette?";
}

std::string BetweenQuestion(std::int32_t count, TDateTime from, TDateTime to)
{
    // The "\n" after "fra og med" puts the two dates on a line of their own, below the count.
    return "Du er i ferd med å slette " + std::to_string(count) + " merknader fra og med\n" +
           FormatLongDate(from) + " og til og med " + FormatLongDate(to) + ".\n\nVil du fortsette?";
}

std::string AllQuestion(std::int32_t count)
{
    return "Du har " + std::to_string(count) +
           " merknader.\nEr du sikker på at du vil slette alle?";
}

std::string DeletedText(std::int32_t count)
{
    return std::to_string(count) + " merknader ble slettet.";
}

std::string StatisticsLine(std::int32_t count, TDateTime modified)
{
    // Date and clock from one split, so a moment a hair before midnight cannot show the old day
    // with the new day's 00:00:00.
    const DateTimeParts p = SplitDateTime(modified);
    // EncodeDate from the split parts drops the clock, so the long date is made from the day at
    // 00:00, while FormatLongTime still reads the full moment.
    const TDateTime day = EncodeDate(p.year, p.month, p.day);
    return "Antall merknader: " + std::to_string(count) + ".  Siste endring var " +
           FormatLongDate(day) + " kl " + FormatLongTime(modified);
}

}  // namespace rv
