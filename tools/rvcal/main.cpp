// rvcal: the command line over the rvwiz library. One small dispatcher; each subcommand lives
// in its own cmd_*.cpp.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "commands.h"
#include "storage/data_folder.h"
#include "storage/folder_change.h"
#include "storage/ini_file.h"
#include "storage/temporary_files.h"

namespace {

using rvcal::Command;

constexpr Command kCommands[] = {
    {"shifts", "CREW FROM [TO] [--plain]", rvcal::CmdShifts},
    // A command with several forms has one line per form; the first line's function runs.
    {"render",
     "month YYYY-MM [--crew X] [--style N] [--size WxH] [--weeknumbers] [--moon] [--flags] "
     "[--notes] [--vector] [--today] [--plain] -o FILE.png",
     rvcal::CmdRender},
    {"render",
     "wallpaper [--month YYYY-MM] [--screen WxH] [--picture FILE] [--placement "
     "centre|tile|stretch] "
     "[--crew X] [--style 0-8] [--size 0-4|WxH] [--position 0-5|X,Y] [--legend on|off] "
     "[--list on|off] [--plain] -o FILE.bmp",
     rvcal::CmdRender},
    {"render",
     "year YEAR [--crew X] [--week-start 0-6] [--flags] [--print-look] [--plain] [--size WxH] "
     "-o FILE.png",
     rvcal::CmdRender},
    {"easter", "YEAR [YEAR2]", rvcal::CmdEaster},
    {"days", "flag|holiday|marked YEAR", rvcal::CmdDays},
    {"reddays", "YEAR", rvcal::CmdRedDays},
    {"moon", "MONTH YEAR [COUNT]", rvcal::CmdMoon},
    {"lunation", "DATE [COUNT]", rvcal::CmdLunation},
    {"week", "DATE", rvcal::CmdWeek},
    {"month", "YYYY-MM [--crew X] [--plain]", rvcal::CmdMonth},
    {"notes", "stats | count FROM TO | delete FROM TO", rvcal::CmdNotes},
    {"ics",
     "(--crew X | --personal) --from YYYY-MM-DD --to YYYY-MM-DD [--plain] [--days-off] "
     "[--holidays] [-o FILE.ics]",
     rvcal::CmdIcs},
    {"print",
     "--type month|year [--months 1|3|6|12] [--start YYYY-MM] [--year YYYY] [--crew X] "
     "[--style N] [--weeknumbers] [--flags] [--moon] [--twelve-hour] [--legend] [--copies N] "
     "[--landscape] [--plain] (--pdf FILE | --printer NAME)",
     rvcal::CmdPrint},
    {"export",
     "FILE [--only settings,friends,notes,countdowns,wallpaper,changes] [--description TEXT] "
     "[--portable]",
     rvcal::CmdExport},
    {"import", "FILE [--only settings,friends,notes,countdowns,wallpaper,changes] [--portable]",
     rvcal::CmdImport},
    {"import", "--undo [--portable]", rvcal::CmdImport},
    {"change",
     "set FROM [TO] KIND [--shift fm|em|na|fm1|na1] [--crew X] [--start HH:MM --end HH:MM] "
     "[--text T]",
     rvcal::CmdChange},
    {"change", "clear FROM [TO]", rvcal::CmdChange},
    {"change", "list [FROM TO]", rvcal::CmdChange},
    {"hours", "YEAR [--crew X] [--format table|csv|json]", rvcal::CmdHours},
    {"publish",
     "--url URL [--user USER] [--password-file FILE] [--crew X] [--from DATE] [--to DATE] "
     "[--alarm MINUTES] [--holidays] [--days-off] [--ca-file FILE] [--list] [--create NAME]",
     rvcal::CmdPublish},
};

void PrintUsage(std::FILE* out)
{
    std::fprintf(out, "usage:\n");
    for (const Command& c : kCommands)
        std::fprintf(out, "  rvcal %s %s\n", c.name, c.usage);
}

// A command's output counts only when all of it reached standard output: a full disk or a
// closed pipe turns a success into exit 1.
int FlushOutput(const char* name, int code)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return code;
    const int error = errno;
    std::fprintf(stderr, "rvcal %s: Unable to write to standard output: %s\n", name,
                 std::strerror(error));
    return 1;
}

// Before any command reads the data folder: a change that a killed program left is finished or
// undone. --portable names the folder beside rvcal, as the transfer commands read it.
void RecoverAtStart(int argc, char** argv) noexcept
{
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--portable") == 0)
            rv::SetPortableMarker(true);
    try {
        rv::RecoverDataFolder(rv::DataFolder());
    } catch (...) {
        // No data folder: nothing to recover.
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // An interrupted write leaves no temporary file behind.
    rv::RemoveTemporariesOnSignals();
    RecoverAtStart(argc, argv);
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(stdout);
        return FlushOutput("--help", 0);
    }
    for (const Command& c : kCommands) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        const rvcal::Args args(argv + 2, argv + argc);
        try {
            // A command is one operation: each settings file is read once.
            const rv::SettingsReadScope scope;
            return FlushOutput(c.name, c.run(args));
        } catch (const rvcal::UsageError& e) {
            std::fprintf(stderr, "rvcal %s: %s\n", c.name, e.what());
            for (const Command& form : kCommands)
                if (std::strcmp(form.name, c.name) == 0)
                    std::fprintf(stderr, "usage: rvcal %s %s\n", form.name, form.usage);
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "rvcal %s: %s\n", c.name, e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "rvcal: unknown command %s\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
