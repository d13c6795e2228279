#pragma once

// One function per rvcal subcommand. Each gets the arguments after its name, writes its
// output to standard output and returns the exit code; a bad argument throws UsageError.

#include "cli.h"

namespace rvcal {

struct Command {
    const char* name;
    const char* usage;  // the arguments, after "rvcal NAME"
    int (*run)(const Args& args);
};

int CmdShifts(const Args& args);
int CmdRender(const Args& args);
int CmdRenderMonth(const Args& args);
int CmdRenderWallpaper(const Args& args);
int CmdRenderYear(const Args& args);
int CmdEaster(const Args& args);
int CmdDays(const Args& args);
int CmdRedDays(const Args& args);
int CmdMoon(const Args& args);
int CmdLunation(const Args& args);
int CmdWeek(const Args& args);
int CmdMonth(const Args& args);
int CmdNotes(const Args& args);
int CmdIcs(const Args& args);
int CmdPrint(const Args& args);
int CmdExport(const Args& args);
int CmdImport(const Args& args);
int CmdChange(const Args& args);
int CmdHours(const Args& args);
int CmdPublish(const Args& args);

}  // namespace rvcal
