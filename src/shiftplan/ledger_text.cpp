/*
 * Turns a Ledger into text: minutes as hours with up to two decimals, one month's counts as
 * figures in kLedgerColumns order, and the whole year as CSV with '.' as the decimal mark.
 */
#include "shiftplan/ledger_text.h"

#include <cstdio>

namespace rv {

std::string FormatLedgerHours(std::int64_t minutes, char decimal)
{
    // Adding 30 before dividing by 60 rounds half up to the hundredth: 20 minutes gives 2030/60 =
    // 33, "0.33"; 90 gives 150, "1.5"; 45 gives 75, "0.75".
    const std::int64_t hundredths = (minutes * 100 + 30) / 60;
    std::string text = std::to_string(hundredths / 100);
    const int fraction = static_cast<int>(hundredths % 100);
    if (fraction != 0) {
        text += decimal;
        text += static_cast<char>('0' + fraction / 10);
        // Once there is a fraction, the tenths digit is always written; the hundredths digit only
        // when it is not zero.
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::vector<std::string> LedgerValues(const LedgerCounts& counts, char decimal)
{
    std::vector<std::string> values = {
        std::to_string(counts.shifts),
        FormatLedgerHours(counts.minutes, decimal),
        FormatLedgerHours(counts.nightMinutes, decimal),
        FormatLedgerHours(counts.weekendMinutes, decimal),
        FormatLedgerHours(counts.holidayMinutes, decimal),
        FormatLedgerHours(counts.extraMinutes, decimal),
    };
    for (const int days : counts.absenceDays)
        values.push_back(std::to_string(days));
    return values;
}

std::string LedgerMonthKey(int year, int month)
{
    char text[16];
    // Zero-padding gives "2027-01", so the keys sort as text in month order.
    std::snprintf(text, sizeof text, "%04d-%02d", year, month);
    return text;
}

std::string LedgerCsv(const Ledger& ledger)
{
    std::string text = "month";
    for (const std::string_view column : kLedgerColumns)
        (text += ',') += column;
    text += '\n';
    auto line = [&text](const std::string& first, const LedgerCounts& counts) {
        text += first;
        for (const std::string& value : LedgerValues(counts, '.'))
            (text += ',') += value;
        text += '\n';
    };
    for (int m = 0; m < 12; ++m)
        line(LedgerMonthKey(ledger.year, m + 1), ledger.months[static_cast<std::size_t>(m)]);
    line("total", ledger.total);
    return text;
}

}  // namespace rv
