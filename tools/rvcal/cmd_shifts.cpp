// rvcal shifts CREW FROM [TO]: one line per day, the ISO date, the shift kind and the label.

#include <cstdio>

#include "commands.h"

namespace rvcal {

int CmdShifts(const Args& args)
{
    if (args.size() < 2 || args.size() > 3)
        throw UsageError("expected CREW FROM [TO]");
    const rv::TrvSkift crew = ParseCrew(args[0]);
    const rv::TDateTime from = ParseIsoDate(args[1]);
    const rv::TDateTime to = args.size() == 3 ? ParseIsoDate(args[2]) : from;
    if (to < from)
        throw UsageError("TO lies before FROM");
    for (rv::TDateTime day = from; day <= to; day += 1) {
        std::printf("%s %d %s\n", IsoDate(day).c_str(), rv::ShiftKindOf(crew, day),
                    rv::ShiftLabel(crew, day, false, true).c_str());
    }
    return 0;
}

}  // namespace rvcal
