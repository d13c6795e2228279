// One full paint of the month grid: 700 x 500 pixels into an image, with the week numbers,
// every glyph switched on (notes from a small notes file, flags, moon phases, twelve-hour
// days, today) and the filled marks blended. May 2026 has flag days and four moon phases.
// BM_MonthGridPaintChanges paints the same grid with 20 changed days of the own crew against
// the same grid without a schedule. Goal: within 10 % of the plain paint.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_codec.h"
#include "shiftplan/notes_library.h"
#include "shiftplan/schedule.h"
#include "views/month_grid.h"

namespace {

constexpr QSize kSize(700, 500);

// A notes file with a note on a few days of May 2026, made the library's notes file.
class NotesFixture {
public:
    NotesFixture()
        : path_(std::filesystem::temp_directory_path() /
                ("bench_month_grid_" + std::to_string(::getpid()) + ".rvn"))
    {
        using rv::EncodeNoteText;
        std::string xml = "<rondavik>";
        int id = 0;
        for (const int day : {4, 8, 17, 21, 29}) {
            const std::string stamp =
                std::to_string(rv::PackFileTime(rv::EncodeDate(2026, 5, day) + 0.5));
            xml += "<note " + EncodeNoteText("id") + "=\"" + EncodeNoteText(std::to_string(++id)) +
                   "\"><" + EncodeNoteText("dato") + ">" + EncodeNoteText(stamp) + "</" +
                   EncodeNoteText("dato") + "></note>";
        }
        xml += "</rondavik>";
        std::ofstream(path_) << xml;
        rv::FixNotesFilePath(path_.string());
    }
    ~NotesFixture()
    {
        rv::ReleaseNotes();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

void SetUpGrid(rv::TmurRondavik& grid, int style)
{
    grid.resize(kSize);
    grid.SetStil(static_cast<rv::TStil>(style));
    grid.SetWeeknumbers(true);
    grid.SetShowMoon(true);
    grid.SetShowFlags(true);
    grid.SetShowMerknader(true);
    grid.SetMarkere12Timers(true);
    grid.SetShowToday(true);
    grid.SetMarkeringAlphaBlend(true);
    grid.SetShownDate(rv::EncodeDate(2026, 5, 15));
}

void BM_MonthGridPaintImage(benchmark::State& state)
{
    const NotesFixture notes;
    rv::TmurRondavik grid;
    SetUpGrid(grid, static_cast<int>(state.range(0)));
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid.Paint(painter, kSize);
    }
    state.SetLabel(
        std::string(state.range(0) == rv::stilTekst
                        ? "Ren tekst"
                        : rv::kFigureStyleNames[static_cast<std::size_t>(state.range(0))]));
}
BENCHMARK(BM_MonthGridPaintImage)
    ->DenseRange(0, rv::kMarkStyleCount - 1)
    ->Unit(benchmark::kMillisecond);

// Crew C's 20 changed days in May 2026: a week's vacation, three sick days, four extra shifts,
// two swaps each way, a course, avspasering, permisjon and a day off.
std::shared_ptr<const rv::Schedule> TwentyChangedDays()
{
    rv::ChangeSet set;
    const auto add = [&set](int first, int last, rv::ChangeKind kind,
                            rv::ShiftCode shift = rv::ShiftCode::None,
                            std::optional<rv::TrvSkift> crew = {}) {
        rv::Change c;
        c.first = rv::WholeDays(rv::EncodeDate(2026, 5, first));
        c.last = rv::WholeDays(rv::EncodeDate(2026, 5, last));
        c.kind = kind;
        c.shift = shift;
        c.crew = crew;
        set.Set(c);
    };
    add(4, 10, rv::ChangeKind::Vacation);
    for (const int day : {12, 13, 14})
        add(day, day, rv::ChangeKind::Sick);
    for (const int day : {16, 17, 18, 19})
        add(day, day, rv::ChangeKind::Extra, rv::ShiftCode::Night);
    add(21, 21, rv::ChangeKind::SwappedAway, rv::ShiftCode::None, rv::A_Skift);
    add(22, 22, rv::ChangeKind::SwappedAway);
    add(23, 23, rv::ChangeKind::SwappedIn, rv::ShiftCode::Morning);
    add(24, 24, rv::ChangeKind::SwappedIn, rv::ShiftCode::Afternoon);
    add(26, 26, rv::ChangeKind::Course);
    add(27, 27, rv::ChangeKind::TimeOffInLieu);
    add(28, 28, rv::ChangeKind::Leave);
    add(29, 29, rv::ChangeKind::Off);
    return std::make_shared<const rv::Schedule>(rv::C_Skift, set);
}

// Argument 0: no schedule (the plain rotation); 1: the 20 changed days.
void BM_MonthGridPaintChanges(benchmark::State& state)
{
    const NotesFixture notes;
    rv::TmurRondavik grid;
    SetUpGrid(grid, rv::stilStorTrekant);
    grid.SetSkift(rv::C_Skift);
    if (state.range(0) == 1)
        grid.SetSchedule(TwentyChangedDays());
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid.Paint(painter, kSize);
    }
    state.SetLabel(state.range(0) == 1 ? "20 endrede dager" : "uten endringer");
}
BENCHMARK(BM_MonthGridPaintChanges)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The print renderer's path: vector glyphs recorded into a picture.
void BM_MonthGridRecordPicture(benchmark::State& state)
{
    const NotesFixture notes;
    rv::TmurRondavik grid;
    SetUpGrid(grid, rv::stilStorTrekant);
    grid.SetVectorGlyphs(true);
    grid.SetMarkeringAlphaBlend(false);
    for (auto _ : state) {
        QPicture picture;
        QPainter painter(&picture);
        grid.Paint(painter, kSize);
        painter.end();
        benchmark::DoNotOptimize(picture.size());
    }
}
BENCHMARK(BM_MonthGridRecordPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
