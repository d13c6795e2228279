/*
 * Reads a month's moon text into (day, code) entries and looks a day up in them by linear search,
 * so the first entry for a day wins.
 */
#include "calendar/moon_days.h"

#include <charconv>

namespace rv {

namespace {

// The whole text must be one number: "12a" leaves from_chars short of the end and "+3" is refused,
// so both give nothing, while "-3" is accepted.
std::optional<int> WholeNumber(std::string_view text) noexcept
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::vector<MoonDay> ParseMoonDays(std::string_view text)
{
    std::vector<MoonDay> entries;
    std::size_t start = 0;
    // The <= admits one last empty item after a trailing separator, as in "1=0;". Like the empty
    // item in "1=0;;2=4", it has no '=' and is skipped.
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("; \r\n", start);
        const std::string_view item = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Splits at the first '=', so in "3=4=5" the code text "4=5" fails to parse and the entry
        // is dropped.
        const std::size_t eq = item.find('=');
        if (eq != std::string_view::npos) {
            const std::optional<int> day = WholeNumber(item.substr(0, eq));
            const std::optional<int> code = WholeNumber(item.substr(eq + 1));
            if (day && code)
                entries.push_back({*day, *code});
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return entries;
}

std::optional<int> MoonCodeOf(const std::vector<MoonDay>& moonDays, int day) noexcept
{
    for (const MoonDay& entry : moonDays)
        if (entry.day == day)
            return entry.code;
    return std::nullopt;
}

}  // namespace rv
