/*
 * Turns an age chosen in the dialog into an AgeLimit. Cutoff steps back from now by calendar
 * arithmetic, and OlderThan raises too early a result to the first day of the year 1 and builds
 * the unit text for the question.
 */
#include "notes/notes_range.h"

#include <stdexcept>

#include "calendar/date_arithmetic.h"

namespace rv {

namespace {

struct UnitWords {
    std::string_view one;  // for a value below 2
    std::string_view many;
};

// Indexed by the AgeUnit value, so its order must follow the enum; it has no row for LightYears.
constexpr std::array<UnitWords, 4> kUnitWords = {{
    {"dag", "dager"},
    {"uke", "uker"},
    {"måned", "måneder"},
    {"år", "år"},
}};

TDateTime Cutoff(TDateTime now, int value, AgeUnit unit)
{
    switch (unit) {
    case AgeUnit::Days: return SubDays(value, now);
    case AgeUnit::Weeks: return SubWeeks(value, now);
    case AgeUnit::Months: return SubMonths(value, now);
    case AgeUnit::Years: return SubYears(value, now);
    case AgeUnit::LightYears: break;
    }
    throw std::invalid_argument("Lysår er ingen alder");
}

}  // namespace

AgeLimit OlderThan(TDateTime now, int value, std::string_view shown, AgeUnit unit)
{
    const TDateTime first = kFirstDayNumber;
    AgeLimit limit;
    try {
        limit.cutoff = Cutoff(now, value, unit);
    } catch (const DateEncodeError&) {
        limit.cutoff = first;  // months or years that reach back before the year 1
    }
    if (limit.cutoff < first)
        limit.cutoff = first;
    // LightYears never reaches this index, because Cutoff throws for it first.
    const UnitWords& words = kUnitWords[static_cast<std::size_t>(unit)];
    // Example: value 2 shown as "2" with Months gives "2 måneder"; value 1 with Days gives "1
    // dag".
    limit.unitText = std::string(shown).append(" ").append(value < 2 ? words.one : words.many);
    return limit;
}

}  // namespace rv
