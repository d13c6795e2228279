// rvcal moon MONTH YEAR [COUNT]: the month's moon phases as "day=code" lines; with COUNT, that
// many months from the given one, each line led by its month ("2000-01 6=2"). A month or year
// that the calendar cannot work with prints the calendar's error text on standard error and
// exits 1.

#include <cstdio>
#include <string>

#include "calendar/moon_phases.h"
#include "commands.h"

namespace rvcal {

namespace {

std::string g_failure;

void RememberFailure(std::string_view message)
{
    g_failure = message;
}

// Longest run of months, a little more than the calendar's 9999 years.
constexpr int kMaxMonths = 120000;

}  // namespace

int CmdMoon(const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        throw UsageError("expected MONTH YEAR [COUNT]");
    // Any number is handed on: the calendar itself decides which months and years it can do.
    int month = ParseInt(args[0], -999999, 999999, "MONTH");
    int year = ParseInt(args[1], -999999, 999999, "YEAR");
    const bool run = args.size() == 3;
    const int count = run ? ParseInt(args[2], 1, kMaxMonths, "COUNT") : 1;

    g_failure.clear();
    const rv::MoonErrorHook previous = rv::SetMoonErrorHook(&RememberFailure);
    for (int i = 0; i < count && g_failure.empty(); ++i) {
        const std::string text = rv::MoonPhasesOfMonth(month, year);
        std::string out;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            if (run) {
                char head[16];
                std::snprintf(head, sizeof head, "%04d-%02d ", year, month);
                out += head;
            }
            out.append(text, at, end - at);
            out += '\n';
            at = end == std::string::npos ? text.size() : end + 2;
        }
        std::fputs(out.c_str(), stdout);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    rv::SetMoonErrorHook(previous);

    if (!g_failure.empty()) {
        std::fprintf(stderr, "%s\n", g_failure.c_str());
        return 1;
    }
    return 0;
}

}  // namespace rvcal
