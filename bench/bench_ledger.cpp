// A year's ledger of the own crew with a user's changes (vacations, sick days, extra shifts,
// swaps, a course): every day of the year through the effective schedule, every shift's hours
// in Oslo time and inside the night, weekend and holiday windows. Goal: under 1 ms a year.

#include <benchmark/benchmark.h>

#include "calendar/tdatetime.h"
#include "shiftplan/ledger.h"

namespace {

constexpr rv::TrvSkift kOwnCrew = rv::C_Skift;

rv::ChangeSet YearOfChanges(int year)
{
    rv::ChangeSet set;
    const std::int32_t start = rv::WholeDays(rv::EncodeDate(year, 1, 1));
    const auto add = [&set, start](int firstOffset, int days, rv::ChangeKind kind,
                                   rv::ShiftCode shift = rv::ShiftCode::None,
                                   std::optional<rv::TrvSkift> crew = {}) {
        rv::Change c;
        c.first = start + firstOffset;
        c.last = c.first + days - 1;
        c.kind = kind;
        c.shift = shift;
        c.crew = crew;
        set.Set(c);
    };
    add(185, 21, rv::ChangeKind::Vacation);  // summer
    add(355, 7, rv::ChangeKind::Vacation);   // Christmas
    add(50, 5, rv::ChangeKind::Vacation);    // winter holiday
    add(120, 2, rv::ChangeKind::Course);
    for (int i = 0; i < 6; ++i)
        add(20 + 53 * i, 1, rv::ChangeKind::Sick);
    for (int i = 0; i < 5; ++i)
        add(33 + 61 * i, 1, rv::ChangeKind::Extra, rv::ShiftCode::Night);
    for (int i = 0; i < 3; ++i) {
        add(70 + 90 * i, 1, rv::ChangeKind::SwappedAway, rv::ShiftCode::None, rv::A_Skift);
        add(72 + 90 * i, 1, rv::ChangeKind::SwappedIn, rv::ShiftCode::None, rv::A_Skift);
    }
    add(300, 1, rv::ChangeKind::TimeOffInLieu);
    return set;
}

void BM_YearLedger(benchmark::State& state)
{
    const rv::Schedule schedule(kOwnCrew, YearOfChanges(2027));
    const rv::WorkRules rules;
    for (auto _ : state)
        benchmark::DoNotOptimize(rv::YearLedger(schedule, kOwnCrew, 2027, rules));
}
BENCHMARK(BM_YearLedger)->Unit(benchmark::kMicrosecond);

// As a view that follows the changes counts again after each one: the schedule put together
// from the changes, then the ledger.
void BM_YearLedgerAfterChange(benchmark::State& state)
{
    const rv::ChangeSet changes = YearOfChanges(2027);
    const rv::WorkRules rules;
    for (auto _ : state) {
        const rv::Schedule schedule(kOwnCrew, changes);
        benchmark::DoNotOptimize(rv::YearLedger(schedule, kOwnCrew, 2027, rules));
    }
}
BENCHMARK(BM_YearLedgerAfterChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
