// rvcal render month YYYY-MM [options] [--size WxH] -o FILE.png: the month grid for a crew,
// drawn off-screen in the shift colours of the settings file (section "Col") with the other
// properties at their defaults, today unmarked unless --today is given, written as a PNG. The
// user's own crew shows its changes (badges, the hatch of days off work) unless --plain is
// given.

#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "render_png.h"
#include "views/month_grid.h"
#include "views/shift_color_settings.h"

namespace rvcal {

int CmdRenderMonth(const Args& args)
{
    std::optional<rv::TDateTime> month;
    std::string output;
    QSize size(700, 500);
    rv::TrvSkift crew = rv::C_Skift;
    int style = rv::stilStorTrekant;
    bool weeks = false, moon = false, flags = false, notes = false, vector = false, today = false,
         plain = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o")
            output = OptionValue(args, i);
        else if (a == "--size")
            size = ParseSize(OptionValue(args, i));
        else if (a == "--crew")
            crew = ParseCrew(OptionValue(args, i));
        else if (a == "--style")
            style = ParseInt(OptionValue(args, i), 0, rv::kMarkStyleCount - 1, "the style");
        else if (a == "--weeknumbers")
            weeks = true;
        else if (a == "--moon")
            moon = true;
        else if (a == "--flags")
            flags = true;
        else if (a == "--notes")
            notes = true;
        else if (a == "--vector")
            vector = true;
        else if (a == "--today")
            today = true;
        else if (a == "--plain")
            plain = true;
        else if (!month && !a.starts_with("-"))
            month = ParseIsoMonth(a);
        else
            throw UsageError("unexpected argument: " + a);
    }
    if (!month)
        throw UsageError("expected YYYY-MM");
    if (output.empty())
        throw UsageError("expected -o FILE.png");

    EnsureOffscreenApplication();

    rv::TmurRondavik grid;
    grid.resize(size);
    grid.SetShiftColors(rv::ReadShiftColorSettings());
    grid.SetStil(static_cast<rv::TStil>(style));
    grid.SetWeeknumbers(weeks);
    grid.SetShowMoon(moon);
    grid.SetShowFlags(flags);
    grid.SetShowMerknader(notes);
    grid.SetVectorGlyphs(vector);
    grid.SetShowToday(today);
    grid.SetShownDate(*month);
    grid.SetSkift(crew);
    grid.SetSchedule(std::make_shared<const rv::Schedule>(ScheduleFor(crew, plain)));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        grid.Paint(painter, size);
    }
    WritePng(image, output);
    return 0;
}

}  // namespace rvcal
