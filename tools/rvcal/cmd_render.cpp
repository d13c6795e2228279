// rvcal render KIND ...: draws one of the library's pictures into a file. Each kind has its
// own file; this only routes.

#include "commands.h"

namespace rvcal {

int CmdRender(const Args& args)
{
    if (args.empty())
        throw UsageError("expected what to render: wallpaper");
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "wallpaper")
        return CmdRenderWallpaper(rest);
    throw UsageError("cannot render " + args[0]);
}

}  // namespace rvcal
