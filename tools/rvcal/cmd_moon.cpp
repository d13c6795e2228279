// rvcal moon MONTH YEAR: the month's moon phases as "day=code" lines. A month or year that the
// calendar cannot work with prints the calendar's error text on standard error and exits 1.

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

}  // namespace

int CmdMoon(const Args& args)
{
    if (args.size() != 2)
        throw UsageError("expected MONTH YEAR");
    // Any number is handed on: the calendar itself decides which months and years it can do.
    const int month = ParseInt(args[0], -999999, 999999, "MONTH");
    const int year = ParseInt(args[1], -999999, 999999, "YEAR");

    g_failure.clear();
    const rv::MoonErrorHook previous = rv::SetMoonErrorHook(&RememberFailure);
    const std::string text = rv::MoonPhasesOfMonth(month, year);
    rv::SetMoonErrorHook(previous);

    for (char c : text)
        if (c != '\r')
            std::putchar(c);
    if (!g_failure.empty()) {
        std::fprintf(stderr, "%s\n", g_failure.c_str());
        return 1;
    }
    return 0;
}

}  // namespace rvcal
