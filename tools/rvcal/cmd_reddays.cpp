// rvcal reddays YEAR: every red day of the year (Sundays and public holidays), one ISO date a
// line.

#include <cstdio>

#include "calendar/special_days.h"
#include "commands.h"

namespace rvcal {

int CmdRedDays(const Args& args)
{
    if (args.size() != 1)
        throw UsageError("expected YEAR");
    const int year = ParseInt(args[0], 1, 9999, "YEAR");
    const rv::TDateTime last = rv::EncodeDate(year, 12, 31);
    for (rv::TDateTime day = rv::EncodeDate(year, 1, 1); day <= last; day += 1)
        if (rv::IsRedDay(day))
            std::printf("%s\n", IsoDate(day).c_str());
    return 0;
}

}  // namespace rvcal
