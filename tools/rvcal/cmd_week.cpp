// rvcal week DATE: the ISO 8601 week number of the date.

#include <cstdio>

#include "calendar/iso_week.h"
#include "commands.h"

namespace rvcal {

int CmdWeek(const Args& args)
{
    if (args.size() != 1)
        throw UsageError("expected DATE");
    std::printf("%d\n", rv::IsoWeekNumber(ParseIsoDate(args[0])));
    return 0;
}

}  // namespace rvcal
