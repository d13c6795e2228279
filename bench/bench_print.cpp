// Printing sheets into PDF files: a 12-month sheet (twelve month grids recorded as vector
// pictures and stretched onto the page) and a year sheet, at 300 and 600 dpi. Each run is the
// whole job: page head with the maker's pictures, calendars, legend, footer, the PDF written
// to disk and the sheet counted in Data.rvd. The counter "pdf_bytes" is the file's size.
// BM_PreviewSheet is the print wizard's live preview of the same sheets: what a change of crew
// costs until the new sheet is in the preview (the renderer on the preview's printer, 600 dpi).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "calendar/tdatetime.h"
#include "print/cal_settings.h"
#include "print/print_renderer.h"
#include "print/sheet_preview.h"
#include "storage/data_folder.h"

namespace {

rv::TMURCalSettings SheetSettings(rv::TCalendarType type)
{
    rv::TMURCalSettings s = rv::WizardCalSettings();
    s.CalendarType = type;
    s.Crew = rv::C_Skift;
    s.Stil = rv::stilStorTrekant;
    s.Months = 12;
    s.Year = 2009;
    s.StartDate = rv::EncodeDate(2009, 1, 1);
    s.ShowFlags = s.ShowMoon = s.ShowTwelveHour = true;
    s.Contents = rv::kContentsLegend;
    s.Copies = 1;
    s.Landscape = type == rv::ctYearSheet;
    return s;
}

void PrintSheet(benchmark::State& state, rv::TCalendarType type)
{
    const int dpi = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    rv::TMURRondavikUtskrift renderer(SheetSettings(type));
    for (auto _ : state)
        renderer.PrintToPdf(QFile::encodeName(file).toStdString(), dpi);
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}

void BM_TwelveMonthSheet(benchmark::State& state)
{
    PrintSheet(state, rv::ctMonthSheet);
}
BENCHMARK(BM_TwelveMonthSheet)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_YearSheet(benchmark::State& state)
{
    PrintSheet(state, rv::ctYearSheet);
}
BENCHMARK(BM_YearSheet)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// Argument 0: the 12-month sheet; 1: the year sheet.
void BM_PreviewSheet(benchmark::State& state)
{
    rv::SheetPreview preview;
    preview.resize(150, 208);
    preview.show();
    rv::TMURCalSettings s = SheetSettings(state.range(0) ? rv::ctYearSheet : rv::ctMonthSheet);
    int crew = 0;
    for (auto _ : state) {
        s.Crew = static_cast<rv::TrvSkift>(++crew % rv::kCrewCount);
        preview.SetSheet(s);
    }
    state.counters["drawings"] = preview.Drawings();
}
BENCHMARK(BM_PreviewSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The sheets are counted in a data folder of the benchmark's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    std::filesystem::create_directories(data.path().toStdString() + "/Tindvik/Rondavik");
    rv::DropDataFolderCache();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
