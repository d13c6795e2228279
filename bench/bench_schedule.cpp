// The effective shift of a day, which every output asks for each day it shows, against the
// rotation's own lookup (ShiftKindOf). Goal: DayOf within twice ShiftKindOf. The change set is a
// user's two years: three summer and winter vacations, sick days, extra shifts, swaps, a course.

#include <benchmark/benchmark.h>

#include "calendar/tdatetime.h"
#include "shiftplan/schedule.h"

namespace {

constexpr rv::TrvSkift kOwnCrew = rv::C_Skift;
constexpr int kWindowDays = 730;

std::int32_t Start()
{
    return rv::WholeDays(rv::EncodeDate(2026, 1, 1));
}

rv::ChangeSet TwoYearsOfChanges()
{
    rv::ChangeSet set;
    const auto add = [&set](int firstOffset, int days, rv::ChangeKind kind,
                            rv::ShiftCode shift = rv::ShiftCode::None,
                            std::optional<rv::TrvSkift> crew = {}) {
        rv::Change c;
        c.first = Start() + firstOffset;
        c.last = c.first + days - 1;
        c.kind = kind;
        c.shift = shift;
        c.crew = crew;
        c.text = "endring";
        set.Set(c);
    };
    for (int year = 0; year < 2; ++year) {
        const int y = 365 * year;
        add(y + 185, 21, rv::ChangeKind::Vacation);  // summer
        add(y + 355, 7, rv::ChangeKind::Vacation);   // Christmas
        add(y + 50, 5, rv::ChangeKind::Vacation);    // winter holiday
        add(y + 120, 2, rv::ChangeKind::Course);
        for (int i = 0; i < 6; ++i)
            add(y + 20 + 53 * i, 1, rv::ChangeKind::Sick);
        for (int i = 0; i < 5; ++i)
            add(y + 33 + 61 * i, 1, rv::ChangeKind::Extra, rv::ShiftCode::Night);
        for (int i = 0; i < 3; ++i) {
            add(y + 70 + 90 * i, 1, rv::ChangeKind::SwappedAway, rv::ShiftCode::None, rv::A_Skift);
            add(y + 72 + 90 * i, 1, rv::ChangeKind::SwappedIn, rv::ShiftCode::None, rv::A_Skift);
        }
        add(y + 300, 1, rv::ChangeKind::TimeOffInLieu);
    }
    return set;
}

// Every day of the two years in turn, for the own crew: the days with changes are met as often
// as a calendar meets them.
void BM_ShiftKindOf(benchmark::State& state)
{
    const std::int32_t start = Start();
    std::int32_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rv::ShiftKindOf(kOwnCrew, start + offset));
        if (++offset == kWindowDays)
            offset = 0;
    }
}
BENCHMARK(BM_ShiftKindOf);
void BM_RotationShiftOf(benchmark::State& state)
{
    const std::int32_t start = Start();
    std::int32_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rv::RotationShiftOf(kOwnCrew, start + offset));
        if (++offset == kWindowDays)
            offset = 0;
    }
}
BENCHMARK(BM_RotationShiftOf);

// With the day table, and with the changes found by search as a schedule spanning more than a
// century does.
void BM_EffectiveDay(benchmark::State& state, std::int32_t tableLimitDays)
{
    const rv::Schedule schedule(kOwnCrew, TwoYearsOfChanges(), tableLimitDays);
    state.counters["changes"] = static_cast<double>(schedule.Changes().Changes().size());
    const std::int32_t start = Start();
    std::int32_t offset = 0;
    for (auto _ : state) {
        const rv::EffectiveDay day = schedule.DayOf(kOwnCrew, start + offset);
        benchmark::DoNotOptimize(day.MarkedKind());
        benchmark::DoNotOptimize(day.change);
        if (++offset == kWindowDays)
            offset = 0;
    }
}
BENCHMARK_CAPTURE(BM_EffectiveDay, table, rv::Schedule::kTableLimitDays);
BENCHMARK_CAPTURE(BM_EffectiveDay, search, 0);

// Another crew than the own, which has the plain rotation.
void BM_EffectiveDayOtherCrew(benchmark::State& state)
{
    const rv::Schedule schedule(kOwnCrew, TwoYearsOfChanges());
    const std::int32_t start = Start();
    std::int32_t offset = 0;
    for (auto _ : state) {
        const rv::EffectiveDay day = schedule.DayOf(rv::A_Skift, start + offset);
        benchmark::DoNotOptimize(day.MarkedKind());
        benchmark::DoNotOptimize(day.change);
        if (++offset == kWindowDays)
            offset = 0;
    }
}
BENCHMARK(BM_EffectiveDayOtherCrew);

// A day with its worked shifts and hours, as the calendar file and the hours ask for it.
void BM_WorkedShifts(benchmark::State& state)
{
    const rv::Schedule schedule(kOwnCrew, TwoYearsOfChanges());
    const rv::WorkingTimes times = rv::WorkingTimes::Defaults();
    const std::int32_t start = Start();
    std::int32_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rv::ShiftsOf(schedule.DayOf(kOwnCrew, start + offset), times));
        if (++offset == kWindowDays)
            offset = 0;
    }
}
BENCHMARK(BM_WorkedShifts);

// Made again after every change the user makes.
void BM_BuildSchedule(benchmark::State& state)
{
    const rv::ChangeSet changes = TwoYearsOfChanges();
    for (auto _ : state)
        benchmark::DoNotOptimize(rv::Schedule(kOwnCrew, changes));
}
BENCHMARK(BM_BuildSchedule);

}  // namespace

BENCHMARK_MAIN();
