// rvcal shifts CREW FROM [TO] [--plain]: one line per day, the ISO date, the shift kind and the
// label. For the user's own crew a changed day shows its effective kind and shifts and then the
// change ("2027-03-15 3 Na ekstravakt na 22:00-06:00"); --plain shows the rotation alone.

#include <cstdio>

#include "change_text.h"
#include "commands.h"

namespace rvcal {

int CmdShifts(const Args& args)
{
    Args positional;
    bool plain = false;
    for (const std::string& a : args) {
        if (a == "--plain")
            plain = true;
        else
            positional.push_back(a);
    }
    if (positional.size() < 2 || positional.size() > 3)
        throw UsageError("expected CREW FROM [TO]");
    const rv::TrvSkift crew = ParseCrew(positional[0]);
    const rv::TDateTime from = ParseIsoDate(positional[1]);
    const rv::TDateTime to = positional.size() == 3 ? ParseIsoDate(positional[2]) : from;
    if (to < from)
        throw UsageError("TO lies before FROM");
    const rv::Schedule schedule = ScheduleFor(crew, plain);
    const rv::WorkingTimes times = ReadWorkRulesFor("shifts").shifts;
    for (rv::TDateTime date = from; date <= to; date += 1) {
        const rv::EffectiveDay day = schedule.DayOf(crew, date);
        if (!day.HasChange()) {
            std::printf("%s %d %s\n", IsoDate(date).c_str(), rv::ShiftKindOf(crew, date),
                        rv::ShiftLabel(crew, date, false, true).c_str());
            continue;
        }
        std::printf("%s %d %s %s\n", IsoDate(date).c_str(), day.MarkedKind(),
                    WorkedLabel(day, times).c_str(),
                    ChangeDetails(*day.change, day.day, times).c_str());
    }
    return 0;
}

}  // namespace rvcal
