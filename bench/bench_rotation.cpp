// The rotation lookup that every calendar view calls once per visible day.

#include <benchmark/benchmark.h>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"

namespace {

// Each iteration asks for the next crew and the next day together, so crew and date both vary and
// no single lookup repeats back to back.
void BM_ShiftKindOf(benchmark::State& state)
{
    const rv::TDateTime start = rv::EncodeDate(2026, 1, 1);
    rv::TDateTime day = start;
    int crew = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rv::ShiftKindOf(static_cast<rv::TrvSkift>(crew), day));
        day += 1;
        if (++crew == rv::kCrewCount)
            crew = 0;
        // Wraps after day 3650, about ten years from 2026-01-01, keeping every lookup within that
        // range.
        if (day > start + 3650)
            day = start;
    }
}
BENCHMARK(BM_ShiftKindOf);

void BM_ShiftLabel(benchmark::State& state)
{
    rv::TDateTime day = rv::EncodeDate(2026, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rv::ShiftLabel(rv::C_Skift, day, false, true));
        // Unlike above, the day never wraps, so a long run keeps walking forward.
        day += 1;
    }
}
BENCHMARK(BM_ShiftLabel);

}  // namespace

BENCHMARK_MAIN();
