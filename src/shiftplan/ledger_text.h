#pragma once

// The ledger as text: the figures of a month's counts as the command line and the host show
// them, and the CSV file both write. Hours have up to two decimals with trailing zeros dropped.
//
//   month,shifts,hours,night_hours,weekend_hours,holiday_hours,overtime_hours,ferie,syk,kurs,
//   avspasering,permisjon,fri        (one line)
//   2027-01,15,138,52,40,0,0,0,0,0,0,0,0
//   ...
//   total,...

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shiftplan/ledger.h"

namespace rv {

inline constexpr int kLedgerColumnCount = 12;

// The columns after the month, as the CSV header and JSON keys name them.
inline constexpr std::array<std::string_view, kLedgerColumnCount> kLedgerColumns = {
    "shifts", "hours", "night_hours", "weekend_hours", "holiday_hours", "overtime_hours",
    "ferie",  "syk",   "kurs",        "avspasering",   "permisjon",     "fri"};

// The same columns under their Norwegian headings, for tables a person reads.
inline constexpr std::array<std::string_view, kLedgerColumnCount> kLedgerHeadings = {
    "Vakter", "Timer", "Natt", "Helg",        "Helligdag", "Ekstra",
    "Ferie",  "Syk",   "Kurs", "Avspasering", "Permisjon", "Fri"};

// Minutes as hours with up to two decimals, trailing zeros dropped: "8", "7.5", "0.33" (with
// decimal '.'); rounded half up to the hundredth.
std::string FormatLedgerHours(std::int64_t minutes, char decimal);

// The counts in the order of kLedgerColumns.
std::vector<std::string> LedgerValues(const LedgerCounts& counts, char decimal);

// "2027-01": a month as the CSV and JSON name it (month 1..12).
std::string LedgerMonthKey(int year, int month);

// The whole CSV: the header line, one line a month and the total, each ended by "\n".
std::string LedgerCsv(const Ledger& ledger);

}  // namespace rv
