// rvcal render wallpaper [--month YYYY-MM] [--screen WxH] [options] -o FILE.bmp
//
// Composes the wallpaper as the logon refresh does, from the stored choices of Wallpaper.rvd
// and the fonts and colours of Data.rvd, for this month unless another is given, and writes it
// as a BMP file without installing it. The options replace single stored choices, for trying
// them out.

#include <cstdio>
#include <memory>
#include <string>

#include "calendar/tdatetime.h"
#include "commands.h"
#include "entry/entry_binding.h"
#include "platform/screen_size.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/silent_refresh.h"
#include "wallpaper/stored_wallpaper.h"

namespace rvcal {

namespace {

// "WxH" with both in 1..20000.
QSize ParseScreen(const std::string& text)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        throw UsageError("not a size (WxH): " + text);
    return {ParseInt(text.substr(0, x), 1, rv::kMaxCalendarSide, "the width"),
            ParseInt(text.substr(x + 1), 1, rv::kMaxCalendarSide, "the height")};
}

int ParsePlacement(const std::string& text)
{
    if (text == "centre" || text == "center" || text == "0")
        return rv::kPlacementCentre;
    if (text == "tile" || text == "1")
        return rv::kPlacementTile;
    if (text == "stretch" || text == "2")
        return rv::kPlacementStretch;
    throw UsageError("not a placement (centre, tile or stretch): " + text);
}

bool ParseOnOff(const std::string& text, const std::string& option)
{
    if (text == "on" || text == "1")
        return true;
    if (text == "off" || text == "0")
        return false;
    throw UsageError(option + " takes on or off: " + text);
}

// A size choice 0..4, or WxH for a size of its own (choice 4).
void ParseSize(const std::string& text, rv::PlacementChoice& p)
{
    if (text.find('x') != std::string::npos) {
        const QSize size = ParseScreen(text);
        p.size = 4;
        p.sizeW = size.width();
        p.sizeH = size.height();
    } else {
        p.size = ParseInt(text, 0, 4, "the size");
    }
}

// A position choice 0..5, or X,Y for a position of its own (choice 5).
void ParsePosition(const std::string& text, rv::PlacementChoice& p)
{
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) {
        p.position = 5;
        p.positionX =
            ParseInt(text.substr(0, comma), -rv::kMaxCalendarOffset, rv::kMaxCalendarOffset, "X");
        p.positionY =
            ParseInt(text.substr(comma + 1), -rv::kMaxCalendarOffset, rv::kMaxCalendarOffset, "Y");
    } else {
        p.position = ParseInt(text, 0, 5, "the position");
    }
}

}  // namespace

int CmdRenderWallpaper(const Args& args)
{
    rv::StoredWallpaper stored = rv::ReadStoredWallpaper();
    rv::TDateTime month = rv::Today();
    QSize screen;
    std::string output;
    bool plain = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--month")
            month = ParseIsoMonth(OptionValue(args, i));
        else if (a == "--screen")
            screen = ParseScreen(OptionValue(args, i));
        else if (a == "-o")
            output = OptionValue(args, i);
        else if (a == "--picture")
            stored.picture = OptionValue(args, i);
        else if (a == "--placement")
            stored.picturePlacement = ParsePlacement(OptionValue(args, i));
        else if (a == "--crew")
            stored.crew = ParseCrew(OptionValue(args, i));
        else if (a == "--style")
            stored.style = ParseInt(OptionValue(args, i), 0, 8, "the style");
        else if (a == "--size")
            ParseSize(OptionValue(args, i), stored.placement);
        else if (a == "--position")
            ParsePosition(OptionValue(args, i), stored.placement);
        else if (a == "--legend")
            stored.legend = ParseOnOff(OptionValue(args, i), a);
        else if (a == "--list")
            stored.list = ParseOnOff(OptionValue(args, i), a);
        else if (a == "--plain")
            plain = true;
        else
            throw UsageError("unknown argument " + a);
    }
    if (output.empty())
        throw UsageError("missing -o FILE.bmp");
    stored.placement.legendShown = stored.legend;
    if (stored.picture.empty())
        throw std::runtime_error(
            "no picture: none is stored in Wallpaper.rvd and --picture is not given");

    rv::ChooseQtPlatformForDisplay();
    rv::EnsureApplication();
    // A screen given on the command line is free to its edges; the primary screen has the
    // work area that its panels leave.
    QRect workArea(QPoint(0, 0), screen);
    if (!screen.isValid()) {
        screen = rv::PrimaryScreenSize();
        workArea = rv::PrimaryWorkArea(screen);
    }
    rv::TCalDesktopWallpaper composer(screen);
    composer.SetWorkArea(workArea);
    rv::ConfigureComposer(composer, stored, month);
    composer.SetSchedule(std::make_shared<const rv::Schedule>(
        ScheduleFor(static_cast<rv::TrvSkift>(stored.crew), plain)));
    composer.Render();
    if (!composer.SaveResult(output))
        throw std::runtime_error("Unable to write to " + output);
    return 0;
}

}  // namespace rvcal
