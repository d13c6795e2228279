// rvcal print --type month|year [--months 1|3|6|12] [--start YYYY-MM] [--year YYYY] [--crew X]
//   [--style N] [--weeknumbers] [--flags] [--moon] [--twelve-hour] [--legend] [--copies N]
//   [--landscape] [--plain] (--pdf FILE | --printer NAME)
// Prints one sheet as the print wizard would: the record starts as the wizard starts it (shift
// colours from "Col", fonts from "SkriftType" of Data.rvd) and the options are the user's
// choices. A year sheet is always landscape, as the wizard makes it. The user's own crew prints
// its changes unless --plain is given.

#include <cstdio>
#include <memory>
#include <optional>

#include "calendar/date_arithmetic.h"
#include "commands.h"
#include "print/cal_settings.h"
#include "print/print_renderer.h"
#include "render_png.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "storage/utf8_qt.h"

namespace rvcal {

namespace {

// The wizard's range of years.
constexpr int kFirstYear = 1950;
constexpr int kLastYear = 2100;

rv::TCalendarType ParseType(const std::string& text)
{
    if (text == "month")
        return rv::ctMonthSheet;
    if (text == "year")
        return rv::ctYearSheet;
    throw UsageError("not a sheet type (month or year): " + text);
}

int ParseMonths(const std::string& text)
{
    const int months = ParseInt(text, 1, 12, "--months");
    if (months != 1 && months != 3 && months != 6 && months != 12)
        throw UsageError("--months must be 1, 3, 6 or 12");
    return months;
}

// The command's options as given.
struct PrintOptions {
    std::optional<rv::TCalendarType> type;
    std::optional<rv::TDateTime> start;
    std::optional<int> year;
    std::optional<std::string> pdf;
    std::optional<std::string> printer;
    int months = 6;
    int copies = 1;
    std::optional<int> style;
    rv::TrvSkift crew = rv::A_Skift;
    bool weeknumbers = false;
    bool flags = false;
    bool moon = false;
    bool twelveHour = false;
    bool legend = false;
    bool landscape = false;
    bool plain = false;
};

PrintOptions ParsePrintOptions(const Args& args)
{
    PrintOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--type")
            o.type = ParseType(OptionValue(args, i));
        else if (a == "--months")
            o.months = ParseMonths(OptionValue(args, i));
        else if (a == "--start")
            o.start = ParseIsoMonth(OptionValue(args, i));
        else if (a == "--year")
            o.year = ParseInt(OptionValue(args, i), kFirstYear, kLastYear, "--year");
        else if (a == "--crew")
            o.crew = ParseCrew(OptionValue(args, i));
        else if (a == "--plain")
            o.plain = true;
        else if (a == "--style")
            o.style = ParseInt(OptionValue(args, i), 0, rv::kMarkStyleCount - 1, "--style");
        else if (a == "--copies")
            o.copies = ParseInt(OptionValue(args, i), 1, 50, "--copies");
        else if (a == "--pdf")
            o.pdf = OptionValue(args, i);
        else if (a == "--printer")
            o.printer = OptionValue(args, i);
        else if (a == "--weeknumbers")
            o.weeknumbers = true;
        else if (a == "--flags")
            o.flags = true;
        else if (a == "--moon")
            o.moon = true;
        else if (a == "--twelve-hour")
            o.twelveHour = true;
        else if (a == "--legend")
            o.legend = true;
        else if (a == "--landscape")
            o.landscape = true;
        else
            throw UsageError("unknown argument: " + a);
    }
    if (!o.type)
        throw UsageError("--type is required");
    if (o.pdf.has_value() == o.printer.has_value())
        throw UsageError("give one of --pdf FILE and --printer NAME");
    if (o.pdf && o.pdf->empty())
        throw UsageError("--pdf needs a file name");
    return o;
}

// The first month of the sheet, as the wizard's year field and month list give it: the year of
// --year or of --start, the month of --start, else this year and this month.
rv::CivilDate SheetStart(const PrintOptions& o)
{
    const rv::CivilDate today = rv::DecodeDate(rv::Today());
    const std::optional<rv::CivilDate> startMonth =
        o.start ? std::optional(rv::DecodeDate(*o.start)) : std::nullopt;
    if (startMonth && o.year && startMonth->year != *o.year)
        throw UsageError("--start and --year name different years");
    const int year = o.year ? *o.year : startMonth ? startMonth->year : today.year;
    if (year < kFirstYear || year > kLastYear)
        throw UsageError("the year must lie between 1950 and 2100");
    return {year, startMonth ? startMonth->month : today.month, 1};
}

// The wizard's record as it starts, with the options as the user's choices.
rv::TMURCalSettings SheetSettings(const PrintOptions& o, const rv::CivilDate& start)
{
    rv::TMURCalSettings s = rv::WizardCalSettings();
    s.CalendarType = *o.type;
    s.Crew = o.crew;
    s.PersonalSchedule = std::make_shared<const rv::Schedule>(ScheduleFor(o.crew, o.plain));
    s.Weeknumbers = o.weeknumbers;
    // The wizard starts at the host's own marking style.
    int stil =
        o.style ? *o.style : rv::ReadIntSetting("Oppstart", "Mark", 0, rv::DataFileKind::Data);
    if (stil < 0 || stil >= rv::kMarkStyleCount)
        stil = rv::stilSirkel;
    s.Stil = static_cast<rv::TStil>(stil);
    s.ShowFlags = o.flags;
    s.ShowMoon = o.moon;
    s.ShowTwelveHour = o.twelveHour;
    s.Months = static_cast<std::uint8_t>(o.months);
    s.Year = static_cast<std::int16_t>(start.year);
    s.StartDate = rv::EncodeDate(start.year, start.month, 1);
    s.Contents = o.legend ? rv::kContentsLegend : 0;
    s.Printer.Name = o.printer ? rv::FromUtf8(*o.printer) : QString();
    s.Printer.Paper = rv::kPaperA4;
    s.Copies = static_cast<std::uint8_t>(o.copies);
    s.Landscape = o.landscape || *o.type == rv::ctYearSheet;
    return s;
}

}  // namespace

int CmdPrint(const Args& args)
{
    const PrintOptions options = ParsePrintOptions(args);
    const rv::CivilDate start = SheetStart(options);

    EnsureOffscreenApplication();

    rv::TMURRondavikUtskrift renderer(SheetSettings(options, start));
    if (options.pdf)
        renderer.PrintToPdf(*options.pdf);
    else
        renderer.Print();
    // The sheet is out; a counter that could not be stored does not undo that.
    if (!renderer.CountError().empty())
        std::fprintf(stderr, "rvcal print: warning: the sheet was not counted: %s\n",
                     renderer.CountError().c_str());
    return 0;
}

}  // namespace rvcal
