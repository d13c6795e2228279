// rvcal print --type month|year [--months 1|3|6|12] [--start YYYY-MM] [--year YYYY] [--crew X]
//   [--style N] [--weeknumbers] [--flags] [--moon] [--twelve-hour] [--legend] [--copies N]
//   [--landscape] (--pdf FILE | --printer NAME)
// Prints one sheet as the print wizard would: the record starts as the wizard starts it (shift
// colours from "Col", fonts from "SkriftType" of Data.rvd) and the options are the user's
// choices. A year sheet is always landscape, as the wizard makes it.

#include <QApplication>
#include <cstdio>
#include <optional>

#include "calendar/date_arithmetic.h"
#include "commands.h"
#include "print/cal_settings.h"
#include "print/print_renderer.h"
#include "storage/data_folder.h"
#include "storage/settings.h"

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

}  // namespace

int CmdPrint(const Args& args)
{
    std::optional<rv::TCalendarType> type;
    std::optional<rv::TDateTime> start;
    std::optional<int> year;
    std::optional<std::string> pdf, printer;
    int months = 6;
    int copies = 1;
    std::optional<int> style;
    rv::TrvSkift crew = rv::A_Skift;
    bool weeknumbers = false, flags = false, moon = false, twelveHour = false, legend = false;
    bool landscape = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--type")
            type = ParseType(OptionValue(args, i));
        else if (a == "--months")
            months = ParseMonths(OptionValue(args, i));
        else if (a == "--start")
            start = ParseIsoMonth(OptionValue(args, i));
        else if (a == "--year")
            year = ParseInt(OptionValue(args, i), kFirstYear, kLastYear, "--year");
        else if (a == "--crew")
            crew = ParseCrew(OptionValue(args, i));
        else if (a == "--style")
            style = ParseInt(OptionValue(args, i), 0, rv::kStilCount - 1, "--style");
        else if (a == "--copies")
            copies = ParseInt(OptionValue(args, i), 1, 50, "--copies");
        else if (a == "--pdf")
            pdf = OptionValue(args, i);
        else if (a == "--printer")
            printer = OptionValue(args, i);
        else if (a == "--weeknumbers")
            weeknumbers = true;
        else if (a == "--flags")
            flags = true;
        else if (a == "--moon")
            moon = true;
        else if (a == "--twelve-hour")
            twelveHour = true;
        else if (a == "--legend")
            legend = true;
        else if (a == "--landscape")
            landscape = true;
        else
            throw UsageError("unknown argument: " + a);
    }
    if (!type)
        throw UsageError("--type is required");
    if (pdf.has_value() == printer.has_value())
        throw UsageError("give one of --pdf FILE and --printer NAME");
    if (pdf && pdf->empty())
        throw UsageError("--pdf needs a file name");

    // The wizard's year field and month list: the year of --year or of --start, the month of
    // --start, else this year and this month.
    const rv::CivilDate today = rv::DecodeDate(rv::Today());
    const std::optional<rv::CivilDate> startMonth =
        start ? std::optional(rv::DecodeDate(*start)) : std::nullopt;
    if (startMonth && year && startMonth->year != *year)
        throw UsageError("--start and --year name different years");
    const int sheetYear = year ? *year : startMonth ? startMonth->year : today.year;
    if (sheetYear < kFirstYear || sheetYear > kLastYear)
        throw UsageError("the year must lie between 1950 and 2100");

    // Fonts and drawing need an application object; without a display it draws off-screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "rvcal";
    char* argv[] = {name, nullptr};
    std::optional<QApplication> app;
    if (QApplication::instance() == nullptr)
        app.emplace(argc, argv);

    rv::TMURCalSettings s = rv::WizardCalSettings();
    s.CalendarType = *type;
    s.Crew = crew;
    s.Weeknumbers = weeknumbers;
    // The wizard starts at the host's own marking style.
    int stil = style ? *style
                     : rv::ReadIntSetting("Oppstart", "Mark", 0,
                                          static_cast<int>(rv::DataFileKind::Data));
    if (stil < 0 || stil >= rv::kStilCount)
        stil = rv::stilSirkel;
    s.Stil = static_cast<rv::TStil>(stil);
    s.ShowFlags = flags;
    s.ShowMoon = moon;
    s.ShowTwelveHour = twelveHour;
    s.Months = static_cast<std::uint8_t>(months);
    s.Year = static_cast<std::int16_t>(sheetYear);
    s.StartDate = rv::EncodeDate(sheetYear, startMonth ? startMonth->month : today.month, 1);
    s.Contents = legend ? rv::kContentsLegend : 0;
    s.Printer.Name = printer ? QString::fromStdString(*printer) : QString();
    s.Printer.Paper = rv::kPaperA4;
    s.Copies = static_cast<std::uint8_t>(copies);
    s.Landscape = landscape || *type == rv::ctYearSheet;

    rv::TMURRondavikUtskrift renderer(s);
    if (pdf)
        renderer.PrintToPdf(*pdf);
    else
        renderer.Print();
    // The sheet is out; a counter that could not be stored does not undo that.
    if (!renderer.CountError().empty())
        std::fprintf(stderr, "rvcal print: warning: the sheet was not counted: %s\n",
                     renderer.CountError().c_str());
    return 0;
}

}  // namespace rvcal
