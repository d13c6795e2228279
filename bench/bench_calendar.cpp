// What the month grid computes on every repaint: for each of its 42 day cells the red-day
// test, the flag-day test and the crew's shift; and once per shown month the moon phases.

#include <array>

#include <benchmark/benchmark.h>

#include "calendar/date_arithmetic.h"
#include "calendar/moon_phases.h"
#include "calendar/special_days.h"
#include "calendar/weekday.h"
#include "shiftplan/rotation.h"

namespace {

constexpr int kCells = 42;
constexpr int kMonths = 120;  // 2020..2029, so Easter months come round too

// First cell of each month: the Monday on or before the 1st.
std::array<rv::TDateTime, kMonths> GridStarts()
{
    std::array<rv::TDateTime, kMonths> starts{};
    for (int i = 0; i < kMonths; ++i) {
        const rv::TDateTime first = rv::EncodeDate(2020 + i / 12, i % 12 + 1, 1);
        starts[static_cast<std::size_t>(i)] =
            first - rv::DaysFromTo(std::chrono::Monday, rv::WeekdayOf(first));
    }
    return starts;
}

void BM_MonthGridRepaint(benchmark::State& state)
{
    const auto starts = GridStarts();
    std::size_t month = 0;
    for (auto _ : state) {
        const rv::TDateTime start = starts[month];
        int marks = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            const rv::TDateTime day = start + cell;
            marks += rv::IsRedDay(day) + rv::IsFlagDay(day) + rv::ShiftKindOf(rv::C_Skift, day);
        }
        benchmark::DoNotOptimize(marks);
        month = (month + 1) % kMonths;
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_MonthGridRepaint);

template <bool (*Test)(rv::TDateTime)>
void BM_DayTest(benchmark::State& state)
{
    const rv::TDateTime first = rv::EncodeDate(2020, 1, 1);
    rv::TDateTime day = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Test(day));
        day = day < first + 3652 ? day + 1 : first;
    }
}
BENCHMARK(BM_DayTest<rv::IsRedDay>)->Name("BM_IsRedDay");
BENCHMARK(BM_DayTest<rv::IsFlagDay>)->Name("BM_IsFlagDay");
BENCHMARK(BM_DayTest<rv::IsMarkedDay>)->Name("BM_IsMarkedDay");

void BM_MoonPhasesOfMonth(benchmark::State& state)
{
    int month = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rv::MoonPhasesOfMonth(month % 12 + 1, 2020 + month / 12));
        month = (month + 1) % kMonths;
    }
}
BENCHMARK(BM_MoonPhasesOfMonth);

void BM_SpecialDayListsOfMonth(benchmark::State& state)
{
    int month = 0;
    for (auto _ : state) {
        const rv::TDateTime date = rv::EncodeDate(2020 + month / 12, month % 12 + 1, 1);
        benchmark::DoNotOptimize(rv::FlagDaysOfMonth(date));
        benchmark::DoNotOptimize(rv::HolidaysOfMonth(date));
        benchmark::DoNotOptimize(rv::MarkedDaysOfMonth(date));
        month = (month + 1) % kMonths;
    }
}
BENCHMARK(BM_SpecialDayListsOfMonth);

}  // namespace

BENCHMARK_MAIN();
