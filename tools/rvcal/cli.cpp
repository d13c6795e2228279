/*
 * Parses rvcal's command-line values and throws UsageError with a message that names the bad text.
 * Also provides the shared lookups that subcommands make: a crew's schedule, the work rules with
 * their warnings, an option's value and the ten-year range limit. Dates travel as TDateTime day
 * numbers.
 */
#include "cli.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "calendar/iso_date.h"
#include "shiftplan/personal_schedule.h"

namespace rvcal {

namespace {

// Accepts only ASCII digits, at least one. from_chars alone would accept a leading minus, which
// ParseInt handles itself. A value too large for int fails through ec.
bool ParseDigits(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

}  // namespace

rv::TDateTime ParseIsoDate(std::string_view text)
{
    std::int32_t day = 0;
    if (!rv::ParseIsoDate(text, day))
        throw UsageError("not a date (YYYY-MM-DD): " + std::string(text));
    return day;
}

rv::TDateTime ParseIsoMonth(std::string_view text)
{
    int y = 0, m = 0;
    rv::TDateTime date = 0;
    // Exactly YYYY-MM: "2027-7" and "2027-07-01" fail on length, and month 13 fails in
    // TryEncodeDate.
    if (text.size() != 7 || text[4] != '-' || !ParseDigits(text.substr(0, 4), y) ||
        !ParseDigits(text.substr(5, 2), m) || !rv::TryEncodeDate(y, m, 1, date))
        throw UsageError("not a month (YYYY-MM): " + std::string(text));
    return date;
}

rv::TrvSkift ParseCrew(std::string_view text)
{
    rv::TrvSkift crew = rv::A_Skift;
    if (!rv::ParseCrewLetter(text, crew))
        throw UsageError("not a crew (A to E): " + std::string(text));
    return crew;
}

int ParseInt(std::string_view text, int min, int max, std::string_view what)
{
    int value = 0;
    std::string_view digits = text;
    // The sign is removed before ParseDigits, which takes digits only: "-5" becomes -5, while "+5"
    // and "--5" fail.
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative)
        digits.remove_prefix(1);
    if (!ParseDigits(digits, value))
        throw UsageError("not a number for " + std::string(what) + ": " + std::string(text));
    if (negative)
        value = -value;
    if (value < min || value > max)
        throw UsageError(std::string(what) + " must lie between " + std::to_string(min) + " and " +
                         std::to_string(max));
    return value;
}

std::string IsoDate(rv::TDateTime date)
{
    return rv::FormatIsoDate(rv::WholeDays(date));
}

rv::Schedule ScheduleFor(rv::TrvSkift crew, bool plain)
{
    // Plain, no own crew, or a crew other than the own one all give a default Schedule without
    // reading the changes file.
    if (plain)
        return {};
    const std::optional<rv::TrvSkift> own = rv::ReadOwnCrew();
    if (!own || *own != crew)
        return {};
    return rv::LoadPersonalSchedule();
}

rv::WorkRules ReadWorkRulesFor(const char* command)
{
    std::vector<std::string> problems;
    const rv::WorkRules rules = rv::ReadWorkRules(&problems);
    // Each problem is printed as a warning, and the rules are still returned.
    for (const std::string& problem : problems)
        std::fprintf(stderr, "rvcal %s: warning: %s\n", command, problem.c_str());
    return rules;
}

const std::string& OptionValue(const Args& args, std::size_t& i)
{
    // When the value is missing, i stays at the option. Otherwise i is moved onto the value, so
    // the caller's loop goes on after it.
    if (i + 1 >= args.size())
        throw UsageError("missing value after " + args[i]);
    return args[++i];
}

// The longest range one file covers: ten years from the first day. The length is compared, not
// an end date, since ten years after a day near the calendar's end lie past year 9999.
bool WithinTenYears(rv::TDateTime from, rv::TDateTime to)
{
    using namespace std::chrono;
    const rv::CivilDate f = rv::DecodeDate(from);
    const year_month_day first{year(f.year), month(static_cast<unsigned>(f.month)),
                               day(static_cast<unsigned>(f.day))};
    // chrono adds years to the year field alone, keeping the month and the day.
    year_month_day last = first + years(10);
    // 29 February ten years on does not exist: the limit is 28 February then.
    if (!last.ok())
        last = year_month_day{last.year() / last.month() / std::chrono::last};
    // For example, from 2024-03-01 the last day is 2034-03-01, and the allowed length is 3652
    // days, since 29 February of 2028 and of 2032 lie between.
    const auto allowed = (sys_days(last) - sys_days(first)).count();
    // to - from counts days, so a range that ends exactly ten years on is accepted.
    return to - from <= static_cast<double>(allowed);
}

}  // namespace rvcal
