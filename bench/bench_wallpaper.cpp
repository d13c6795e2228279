// The wallpaper composer: a whole Render of a 4000 x 3000 JPEG stretched to 1920 x 1080 with
// every feature on, and its parts (decoding, the Lanczos resample alone, composing over a
// picture that already has the screen size).
//
// RVWIZ_BENCH_PICTURE names the JPEG to use (bench/compare_resample.sh passes the one it gives
// ImageMagick and libvips); without it a photo-like picture is made once in a temporary folder.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "storage/data_folder.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/lanczos.h"
#include "wallpaper/picture_file.h"

namespace {

constexpr int kScreenW = 1920;
constexpr int kScreenH = 1080;

QTemporaryDir& WorkDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Smooth gradients, a sharp disc, fine stripes and noise, like a photo for the filter.
QImage PhotoLike(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> noise(-8, 8);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = 255 * x / w, g = 255 * y / h;
            int b = 128 + static_cast<int>(100 * std::sin(x * 0.01 + y * 0.007));
            const int dx = x - w * 3 / 5, dy = y - h * 2 / 5;
            if (dx * dx + dy * dy < h * h / 25)
                r = 250, g = 240, b = 30;
            if (x > w / 8 && x < w / 4)
                g = (x / 3) % 2 ? 220 : 20;
            line[x] = qRgb(std::clamp(r + noise(rng), 0, 255), std::clamp(g + noise(rng), 0, 255),
                           std::clamp(b + noise(rng), 0, 255));
        }
    }
    return image;
}

const std::string& PicturePath()
{
    static const std::string path = [] {
        if (const char* given = std::getenv("RVWIZ_BENCH_PICTURE"); given && *given)
            return std::string(given);
        const std::string made = WorkDir().filePath(QStringLiteral("photo.jpg")).toStdString();
        PhotoLike(4000, 3000).save(QString::fromStdString(made), "JPEG", 90);
        return made;
    }();
    return path;
}

// Every feature on: marks blended, both icon kinds, the legend and the list, in a six-row month.
void ConfigureAllFeatures(rv::TCalDesktopWallpaper& c, const std::string& picture, int placement)
{
    c.SetPictureFileName(picture);
    c.SetPicturePlacement(placement);
    rv::TMURDWTavlundSettings& s = c.Settings();
    s.SetYear(2026);
    s.SetMonth(3);
    s.SetCrew(0);
    s.SetStyle(rv::stilFyltSirkel);
    s.SetShowFlagIcons(true);
    s.SetShowMoonIcons(true);
    s.SetShowLegend(true);
    s.SetShowList(true);
    s.SetShiftColor(0, 0x00008000);
    c.SetLeft(1400);
    c.SetTop(40);
    c.SetWidth(480);
    c.SetHeight(360);
}

void BM_RenderStretchAllFeatures(benchmark::State& state)
{
    const std::string& picture = PicturePath();
    for (auto _ : state) {
        rv::TCalDesktopWallpaper c(QSize(kScreenW, kScreenH));
        ConfigureAllFeatures(c, picture, rv::kPlacementStretch);
        c.Render();
        benchmark::DoNotOptimize(c.Result().constBits());
    }
}
BENCHMARK(BM_RenderStretchAllFeatures)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_ReadJpeg(benchmark::State& state)
{
    const std::string& picture = PicturePath();
    for (auto _ : state) {
        const QImage image = rv::ReadPictureFile(picture);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// The picture as the stretch reads it: decoded at the smallest scale that covers the screen.
void BM_ReadJpegScaled(benchmark::State& state)
{
    const std::string& picture = PicturePath();
    for (auto _ : state) {
        const QImage image = rv::ReadPictureFile(picture, QSize(kScreenW, kScreenH));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadJpegScaled)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's own JPEG reader at full size, as the picture was read before the scaled decode.
void BM_ReadJpegQt(benchmark::State& state)
{
    const QString picture = QString::fromStdString(PicturePath());
    for (auto _ : state) {
        QImageReader reader(picture, "jpeg");
        reader.setAllocationLimit(1024);
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReadJpegQt)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LanczosResample(benchmark::State& state)
{
    const QImage source = rv::ReadPictureFile(PicturePath());
    for (auto _ : state) {
        const QImage out = rv::LanczosResize(source, kScreenW, kScreenH);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_LanczosResample)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The calendar alone: a picture of the screen's size is used as it is.
void BM_ComposeOverScreenSizedPicture(benchmark::State& state)
{
    const std::string picture = WorkDir().filePath(QStringLiteral("screen.bmp")).toStdString();
    PhotoLike(kScreenW, kScreenH).save(QString::fromStdString(picture), "BMP");
    for (auto _ : state) {
        rv::TCalDesktopWallpaper c(QSize(kScreenW, kScreenH));
        ConfigureAllFeatures(c, picture, rv::kPlacementStretch);
        c.Render();
        benchmark::DoNotOptimize(c.Result().constBits());
    }
}
BENCHMARK(BM_ComposeOverScreenSizedPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveBmp(benchmark::State& state)
{
    const QImage result = PhotoLike(kScreenW, kScreenH);
    const std::string target = WorkDir().filePath(QStringLiteral("out.bmp")).toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(rv::WriteBmp24File(result, target));
}
BENCHMARK(BM_SaveBmp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The legend reads Data.rvd: an empty data folder of the benchmark's own.
    qputenv("XDG_DATA_HOME", WorkDir().path().toUtf8());
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
