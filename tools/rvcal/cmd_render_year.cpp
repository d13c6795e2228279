// rvcal render year YEAR [options] [--size WxH] -o FILE.png: the year planner for a crew,
// drawn off-screen in the shift colours of the settings file (section "Col"), written as a
// PNG. With --print-look it is set up as the print renderer sets up a year sheet and drawn
// through a vector picture, as the sheet is printed. The user's own crew shows its changes
// unless --plain is given.

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "render_png.h"
#include "views/shift_color_settings.h"
#include "views/year_view.h"
#include "views/year_view_sheet.h"

namespace rvcal {

namespace {

// The colour behind a printed year sheet.
constexpr rv::ColorValue kSheetBackColor = 0xFFFFFF;

}  // namespace

int CmdRenderYear(const Args& args)
{
    std::optional<int> year;
    std::string output;
    QSize size(700, 500);
    rv::TrvSkift crew = rv::A_Skift;
    int weekStart = rv::ypMonday;
    bool flags = false, printLook = false, plain = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o")
            output = OptionValue(args, i);
        else if (a == "--size")
            size = ParseSize(OptionValue(args, i));
        else if (a == "--crew")
            crew = ParseCrew(OptionValue(args, i));
        else if (a == "--week-start")
            weekStart =
                ParseInt(OptionValue(args, i), rv::ypMonday, rv::ypSunday, "the week start");
        else if (a == "--flags")
            flags = true;
        else if (a == "--print-look")
            printLook = true;
        else if (a == "--plain")
            plain = true;
        else if (!year && !a.starts_with("-"))
            year = ParseInt(a, 1, 9999, "the year");
        else
            throw UsageError("unexpected argument: " + a);
    }
    if (!year)
        throw UsageError("expected YEAR");
    if (output.empty())
        throw UsageError("expected -o FILE.png");

    EnsureOffscreenApplication();

    rv::TmurRondavikYear view;
    view.resize(size);
    if (printLook)
        rv::SetUpYearSheet(view, kSheetBackColor);
    view.SetShiftColors(rv::ReadShiftColorSettings());
    view.SetShowFlags(flags);
    view.SetStartDayOfWeek(static_cast<rv::TypDOW>(weekStart));
    view.SetYear(*year);
    view.SetSkift(crew);
    view.SetSchedule(std::make_shared<const rv::Schedule>(ScheduleFor(crew, plain)));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        if (printLook) {
            QPicture picture;
            {
                QPainter recorder(&picture);
                view.Paint(recorder, size);
            }
            painter.drawPicture(0, 0, picture);
        } else {
            view.Paint(painter, size);
        }
    }
    WritePng(image, output);
    return 0;
}

}  // namespace rvcal
