// rvcal ics (--crew X | --personal) --from YYYY-MM-DD --to YYYY-MM-DD [--plain] [--days-off]
//           [--holidays] [-o FILE.ics]
// A crew's shifts as an iCalendar file, on standard output unless -o names a file. The user's own
// crew (--personal, or --crew naming it) has its changes unless --plain asks for the rotation.

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "commands.h"
#include "shiftplan/personal_schedule.h"
#include "shiftplan/shift_ics.h"
#include "storage/atomic_file.h"

namespace rvcal {

int CmdIcs(const Args& args)
{
    rv::ShiftIcsOptions options;
    std::optional<rv::TrvSkift> crew;
    std::optional<rv::TDateTime> from, to;
    std::string output;
    bool personal = false;
    bool plain = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--crew")
            crew = ParseCrew(OptionValue(args, i));
        else if (a == "--personal")
            personal = true;
        else if (a == "--plain")
            plain = true;
        else if (a == "--from")
            from = ParseIsoDate(OptionValue(args, i));
        else if (a == "--to")
            to = ParseIsoDate(OptionValue(args, i));
        else if (a == "-o")
            output = OptionValue(args, i);
        else if (a == "--days-off")
            options.daysOff = true;
        else if (a == "--holidays")
            options.holidays = true;
        else
            throw UsageError("unknown argument: " + a);
    }
    if (personal && crew)
        throw UsageError("--crew and --personal exclude each other");
    if (!(crew || personal) || !from || !to)
        throw UsageError("--crew (or --personal), --from and --to are required");
    if (*to < *from)
        throw UsageError("--to lies before --from");
    if (!WithinTenYears(*from, *to))
        throw UsageError("the range may cover at most 10 years");

    if (personal) {
        crew = rv::ReadOwnCrew();
        if (!crew)
            throw std::runtime_error("eget skift er ikke valgt (MinSkift i [Oppstart] i Data.rvd)");
    }
    const rv::Schedule schedule = ScheduleFor(*crew, plain);
    options.crew = *crew;
    options.from = *from;
    options.to = *to;
    options.schedule = &schedule;
    options.times = ReadWorkRulesFor("ics").shifts;
    const std::string text = rv::ShiftCalendarIcs(options);
    if (output.empty() || output == "-") {
        // The dispatcher flushes and reports a failed write.
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    rv::WriteFileAtomically(output, text);
    return 0;
}

}  // namespace rvcal
