// rvcal easter YEAR [YEAR2]: one line per year, the year and the ISO date of Easter Sunday.

#include <cstdio>

#include "calendar/easter.h"
#include "commands.h"

namespace rvcal {

int CmdEaster(const Args& args)
{
    if (args.empty() || args.size() > 2)
        throw UsageError("expected YEAR [YEAR2]");
    const int from = ParseInt(args[0], 1, 9999, "YEAR");
    const int to = args.size() == 2 ? ParseInt(args[1], 1, 9999, "YEAR2") : from;
    if (to < from)
        throw UsageError("YEAR2 lies before YEAR");
    for (int year = from; year <= to; ++year)
        std::printf("%d %s\n", year, IsoDate(rv::EasterSunday(year)).c_str());
    return 0;
}

}  // namespace rvcal
