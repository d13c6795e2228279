// rvcal render KIND ...: draws one of the library's pictures into a file. Each kind has its
// own file and function, which reads the arguments after the kind; adding a kind is one line of
// the table below.

#include <string>

#include "commands.h"

namespace rvcal {

namespace {

struct RenderKind {
    const char* name;
    int (*run)(const Args& args);
};

constexpr RenderKind kKinds[] = {
    {"month", CmdRenderMonth},
    {"wallpaper", CmdRenderWallpaper},
    {"year", CmdRenderYear},
};

}  // namespace

int CmdRender(const Args& args)
{
    if (args.empty())
        throw UsageError("expected what to render: month, wallpaper or year");
    const Args rest(args.begin() + 1, args.end());
    for (const RenderKind& kind : kKinds)
        if (args[0] == kind.name)
            return kind.run(rest);
    throw UsageError("cannot render " + args[0]);
}

}  // namespace rvcal
