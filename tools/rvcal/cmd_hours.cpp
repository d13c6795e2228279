// rvcal hours YEAR [--crew X] [--format table|csv|json]: the crew's ledger of the year (the own
// crew's with its changes, another crew's plain rotation), month by month and in total, by the
// working times, supplement windows and vacation allowance of section Arbeidstid in Data.rvd.
// Without --crew, the user's own crew.

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/calendar_texts.h"
#include "commands.h"
#include "shiftplan/ledger.h"
#include "shiftplan/ledger_text.h"
#include "shiftplan/personal_schedule.h"

namespace rvcal {

namespace {

// fwrite copies the text byte for byte, with no format string to interpret.
void PrintCsv(const rv::Ledger& ledger)
{
    const std::string text = rv::LedgerCsv(ledger);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// The keys come from kLedgerColumns and the values from LedgerValues with '.' as the decimal sign,
// so the numbers stay valid JSON and go in unquoted. An empty month omits the "month" key, which
// is how the total object is written.
std::string JsonObject(const rv::LedgerCounts& counts, const std::string& month)
{
    std::string text = "{";
    if (!month.empty())
        text += "\"month\":\"" + month + "\",";
    const std::vector<std::string> values = rv::LedgerValues(counts, '.');
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "\"" : ",\"") + std::string(rv::kLedgerColumns[i]) + "\":" + values[i];
    return text + "}";
}

// Writes one object holding the year, the crew letter, twelve month objects keyed by
// LedgerMonthKey for months 1..12, the total, and vacation allowance, used and left, followed by a
// newline.
void PrintJson(const rv::Ledger& ledger)
{
    std::string text = "{\"year\":" + std::to_string(ledger.year) + ",\"crew\":\"" +
                       std::string(rv::CrewLetter(ledger.crew)) + "\",\"months\":[";
    for (int m = 0; m < 12; ++m)
        text += (m == 0 ? "" : ",") + JsonObject(ledger.months[static_cast<std::size_t>(m)],
                                                 rv::LedgerMonthKey(ledger.year, m + 1));
    text += "],\"total\":" + JsonObject(ledger.total, "");
    text += ",\"vacation\":{\"allowance\":" + std::to_string(ledger.vacationAllowance) +
            ",\"used\":" + std::to_string(ledger.VacationUsed()) +
            ",\"left\":" + std::to_string(ledger.VacationLeft()) + "}}\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Characters on the screen: every UTF-8 byte that does not continue a sequence.
std::size_t Width(const std::string& text)
{
    // Only lead bytes are counted. For example, "Måned" is 6 bytes but 5 characters, because the
    // second byte of å has the form 10xxxxxx.
    std::size_t width = 0;
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

void PrintTable(const rv::Ledger& ledger)
{
    // rows[0] holds the headings. Each later row starts with a month name or "Sum", followed by
    // LedgerValues with ',' as the decimal sign.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> headings = {"Måned"};
    for (const std::string_view heading : rv::kLedgerHeadings)
        headings.emplace_back(heading);
    rows.push_back(std::move(headings));
    auto add = [&rows](std::string first, const rv::LedgerCounts& counts) {
        std::vector<std::string> row = {std::move(first)};
        for (std::string& value : rv::LedgerValues(counts, ','))
            row.push_back(std::move(value));
        rows.push_back(std::move(row));
    };
    for (std::size_t m = 0; m < 12; ++m)
        add(std::string(rv::MonthNames[m]), ledger.months[m]);
    add("Sum", ledger.total);

    // Each column is as wide as its widest cell in characters, not bytes, so letters such as å do
    // not shift the alignment.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    std::printf("Timer og fravær %d, %s\n\n", ledger.year,
                std::string(rv::CrewName(ledger.crew)).c_str());
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The pad is never negative, because widths[i] is the maximum over all rows in that
            // column.
            const std::string pad(widths[i] - Width(row[i]), ' ');
            // The month left-aligned, the numbers right-aligned.
            line += i == 0 ? row[i] + pad : "  " + pad + row[i];
        }
        std::printf("%s\n", line.c_str());
    }
    std::printf("\nFerie: %d av %d dager brukt, %d igjen\n", ledger.VacationUsed(),
                ledger.vacationAllowance, ledger.VacationLeft());
}

}  // namespace

int CmdHours(const Args& args)
{
    // The first argument not starting with '-' becomes the year. A second such word falls through
    // to "unknown argument".
    std::optional<int> year;
    std::optional<rv::TrvSkift> crew;
    std::string format = "table";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--crew")
            crew = ParseCrew(OptionValue(args, i));
        else if (a == "--format") {
            format = OptionValue(args, i);
            if (format != "table" && format != "csv" && format != "json")
                throw UsageError("not a format (table, csv or json): " + format);
        } else if (!year && !a.starts_with("-"))
            year = ParseInt(a, 1, 9999, "YEAR");
        else
            throw UsageError("unknown argument: " + a);
    }
    if (!year)
        throw UsageError("YEAR is required");
    // Without --crew, the own crew is read from Data.rvd. If none is chosen, this throws a runtime
    // error rather than a usage error, pointing the user to --crew.
    if (!crew) {
        crew = rv::ReadOwnCrew();
        if (!crew)
            throw std::runtime_error(
                "eget skift er ikke valgt (MinSkift i [Oppstart] i Data.rvd); bruk --crew");
    }
    const rv::WorkRules rules = ReadWorkRulesFor("hours");
    // The second argument of ScheduleFor is the plain flag, the same one cmd_ics passes from
    // --plain. Passing false here lets the own crew's changes count in the ledger.
    const rv::Ledger ledger = rv::YearLedger(ScheduleFor(*crew, false), *crew, *year, rules);
    if (format == "csv")
        PrintCsv(ledger);
    else if (format == "json")
        PrintJson(ledger);
    else
        PrintTable(ledger);
    return 0;
}

}  // namespace rvcal
