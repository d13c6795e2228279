// One full paint of the year planner at 1200 x 600 pixels: into an image through the double
// buffer with blended day cells, flags and grid lines, and recorded into a picture without the
// buffer, as the print renderer does.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <filesystem>
#include <string>

#include "storage/data_folder.h"
#include "views/year_view.h"

namespace {

constexpr QSize kSize(1200, 600);

void SetUpView(rv::TmurRondavikYear& view)
{
    view.resize(kSize);
    view.SetYear(2026);
    view.SetSkift(rv::C_Skift);
    view.SetShowFlags(true);
    view.SetSeperator(true);
    view.SetFlatCells(false);
    view.SetMonthButtons(true);
    view.SetSoftBorder(true);
}

void BM_YearViewPaintImage(benchmark::State& state)
{
    rv::TmurRondavikYear view;
    SetUpView(view);
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.Paint(painter, kSize);
    }
}
BENCHMARK(BM_YearViewPaintImage)->Unit(benchmark::kMillisecond);

void BM_YearViewRecordPicture(benchmark::State& state)
{
    rv::TmurRondavikYear view;
    SetUpView(view);
    view.SetDoubleBuffer(false);
    view.SetDayAlphaValue(100);
    for (auto _ : state) {
        QPicture picture;
        QPainter painter(&picture);
        view.Paint(painter, kSize);
        painter.end();
        benchmark::DoNotOptimize(picture.size());
    }
}
BENCHMARK(BM_YearViewRecordPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The planner reads the notes file when it builds a year; keep it away from the user's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench_year_view_" + std::to_string(::getpid()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
    rv::DropDataFolderCache();
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
