#pragma once

// Every text of the notes maintenance dialog that carries a number or a date, and its fixed
// messages. Lines are broken with "\n": the texts are shown in Qt labels and message boxes,
// which break plain text at "\n" and do not treat a lone carriage return as a line break.

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"

namespace rv {

inline constexpr std::string_view kNothingToDeleteText = "Fant ingen merknader å slette.";
inline constexpr std::string_view kNoNotesText = "Det er ingen merknader registrert.";
// Seven question marks and "!": split so that "??!" is not read as a trigraph.
inline constexpr std::string_view kLightYearsText =
    "???????"
    "!\n\nLysår er nok ikke betegnelsen på tid, MENN avstand.";

// The questions before a deletion. Dates are written as long dates ("onsdag 14. oktober 2026");
// DateEncodeError for a date outside 1..9999.
std::string OlderThanQuestion(std::int32_t count, std::string_view unitText, TDateTime cutoff);
std::string UpToQuestion(std::int32_t count, TDateTime date);
std::string BetweenQuestion(std::int32_t count, TDateTime from, TDateTime to);
std::string AllQuestion(std::int32_t count);

// After a deletion: "3 merknader ble slettet."
std::string DeletedText(std::int32_t count);

// The header's hint line: "Antall merknader: 12.  Siste endring var torsdag 3. desember 2026 kl
// 14:05:33" (two blanks after the count's full stop).
std::string StatisticsLine(std::int32_t count, TDateTime modified);

}  // namespace rv
