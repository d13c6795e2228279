// rvcal notes stats | count FROM TO | delete FROM TO: the user's notes file, in the data folder.
// stats prints the number of notes and the last change (YYYY-MM-DDTHH:MM:SS) on two lines; count
// and delete print one number. A note counts when its start lies between 00:00 of FROM and 00:00
// of TO, both included.

#include <cstdio>

#include "commands.h"
#include "shiftplan/notes_library.h"
#include "storage/data_folder.h"

namespace rvcal {

namespace {

std::string IsoDateTime(rv::TDateTime moment)
{
    const rv::DateTimeParts p = rv::SplitDateTime(moment);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return buffer;
}

}  // namespace

int CmdNotes(const Args& args)
{
    if (args.empty())
        throw UsageError("expected stats, count or delete");
    const std::string& action = args[0];
    rv::FixNotesFilePath(rv::DataFilePath(rv::DataFileKind::Notes));
    if (action == "stats") {
        if (args.size() != 1)
            throw UsageError("stats takes no arguments");
        const rv::NotesStats statistics = rv::NotesStatistics().value_or(rv::NotesStats{});
        std::printf("%d\n%s\n", statistics.count, IsoDateTime(statistics.modified).c_str());
        return 0;
    }
    if (action == "count" || action == "delete") {
        if (args.size() != 3)
            throw UsageError(action + " expects FROM TO");
        const rv::TDateTime from = ParseIsoDate(args[1]);
        const rv::TDateTime to = ParseIsoDate(args[2]);
        const std::int32_t n =
            action == "count" ? rv::CountNotesBetween(from, to) : rv::DeleteNotesBetween(from, to);
        std::printf("%d\n", n);
        return 0;
    }
    throw UsageError("unknown action " + action);
}

}  // namespace rvcal
