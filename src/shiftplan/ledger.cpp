#include "shiftplan/ledger.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "calendar/oslo_time.h"
#include "calendar/special_days.h"
#include "calendar/tdatetime.h"

namespace rv {

namespace {

using namespace std::chrono;
using Minute = std::int64_t;  // minutes since 1899-12-30 00:00, local or universal

constexpr Minute kPerDay = kMinutesPerDay;

Minute ToMinute(TDateTime instant) noexcept
{
    return static_cast<Minute>(std::llround(instant * kPerDay));
}

// Oslo wall-clock minutes to universal minutes for the instants of one year and the winter days
// on either side of it. A wall-clock time that the switch to summer time skips is read as if the
// clock had not been put forward (02:30 is 03:30 summer time); one that the switch back repeats
// is the first, in summer time.
class OsloClock {
public:
    explicit OsloClock(int year) noexcept
    {
        if (const std::optional<SummerTime> summer = OsloSummerTime(year)) {
            // Summer time runs from 03:00 summer time on its first day (02:00 winter time does
            // not exist) to 03:00 summer time on its last.
            summerFrom_ = ToMinute(summer->start) + 2 * 60;
            summerTo_ = ToMinute(summer->end) + 2 * 60;
        }
    }

    Minute Universal(Minute local) const noexcept
    {
        return local - (local >= summerFrom_ && local < summerTo_ ? 2 * 60 : 60);
    }

private:
    Minute summerFrom_ = 0;
    Minute summerTo_ = 0;
};

struct Span {
    Minute from = 0;  // universal, from <= to
    Minute to = 0;
};

Minute Overlap(Span a, Span b) noexcept
{
    return std::max<Minute>(0, std::min(a.to, b.to) - std::max(a.from, b.from));
}

std::int32_t FirstDayOf(int year, unsigned month) noexcept
{
    return FromSysDays(sys_days{std::chrono::year{year} / std::chrono::month{month} / 1});
}

// Monday 0 .. Sunday 6.
int MondayZeroOf(std::int32_t day) noexcept
{
    return static_cast<int>(weekday{ToSysDays(day)}.iso_encoding()) - 1;
}

// The year's counting: the clock, the public holidays it may touch and the windows.
class YearCounter {
public:
    YearCounter(int year, const WorkRules& rules)
        : clock_(year), rules_(rules), first_(FirstDayOf(year, 1) - 1)
    {
        const std::int32_t last = FirstDayOf(year + 1, 1);
        holidays_.assign(static_cast<std::size_t>(last - first_ + 1), false);
        for (int y = std::max(year - 1, 1); y <= std::min(year + 1, 9999); ++y) {
            for (int n = 1; n <= kHolidayCount; ++n) {
                const std::int32_t day = WholeDays(HolidayDate(n, y));
                if (day >= first_ && day <= last)
                    holidays_[static_cast<std::size_t>(day - first_)] = true;
            }
        }
    }

    bool IsHoliday(std::int32_t day) const noexcept
    {
        const auto offset = static_cast<std::uint64_t>(std::int64_t{day} - first_);
        return offset < holidays_.size() && holidays_[offset];
    }

    void Count(std::int32_t day, const WorkedShift& shift, LedgerCounts& counts) const noexcept
    {
        const Minute start = Minute{day} * kPerDay + shift.times.start;
        const Span worked{clock_.Universal(start),
                          clock_.Universal(start + shift.times.LengthMinutes())};
        const Minute minutes = worked.to - worked.from;
        ++counts.shifts;
        counts.minutes += minutes;
        if (shift.source == ShiftSource::Extra)
            counts.extraMinutes += minutes;

        // A shift lasts at most a day from its start, and each window at most a day (a week for
        // the weekend), so the windows that may touch it begin on the day before to the day
        // after (the week before to the week after).
        const SupplementWindows& windows = rules_.windows;
        for (std::int32_t d = day - 1; d <= day + 1; ++d) {
            counts.nightMinutes += Overlap(worked, DailySpan(d, windows.night));
            if (IsHoliday(d))
                counts.holidayMinutes += Overlap(worked, DailySpan(d, windows.holiday));
        }
        const Minute monday = (Minute{day} - MondayZeroOf(day)) * kPerDay;
        for (int week = -1; week <= 1; ++week) {
            const Minute from = monday + Minute{week} * kMinutesPerWeek + windows.weekend.start;
            counts.weekendMinutes += Overlap(
                worked, {clock_.Universal(from), clock_.Universal(from + windows.weekend.length)});
        }
    }

private:
    Span DailySpan(std::int32_t day, ShiftTimes window) const noexcept
    {
        const Minute from = Minute{day} * kPerDay + window.start;
        return {clock_.Universal(from), clock_.Universal(from + window.LengthMinutes())};
    }

    OsloClock clock_;
    const WorkRules& rules_;
    std::int32_t first_;          // the day before the year
    std::vector<bool> holidays_;  // first_ .. the day after the year
};

}  // namespace

LedgerCounts& LedgerCounts::operator+=(const LedgerCounts& other) noexcept
{
    shifts += other.shifts;
    minutes += other.minutes;
    nightMinutes += other.nightMinutes;
    weekendMinutes += other.weekendMinutes;
    holidayMinutes += other.holidayMinutes;
    extraMinutes += other.extraMinutes;
    for (std::size_t i = 0; i < absenceDays.size(); ++i)
        absenceDays[i] += other.absenceDays[i];
    return *this;
}

Ledger YearLedger(const Schedule& schedule, TrvSkift crew, int year, const WorkRules& rules)
{
    Ledger ledger;
    ledger.year = year;
    ledger.crew = crew;
    ledger.vacationAllowance = rules.vacationDays;
    const YearCounter counter(year, rules);
    for (unsigned month = 1; month <= 12; ++month) {
        LedgerCounts& counts = ledger.months[month - 1];
        const std::int32_t end =
            month == 12 ? FirstDayOf(year + 1, 1) : FirstDayOf(year, month + 1);
        for (std::int32_t d = FirstDayOf(year, month); d < end; ++d) {
            const EffectiveDay day = schedule.DayOf(crew, d);
            for (const WorkedShift& shift : ShiftsOf(day, rules.shifts))
                counter.Count(d, shift, counts);
            if (!day.IsAbsence())
                continue;
            const ChangeKind kind = day.change->kind;
            if (kind == ChangeKind::Vacation && (MondayZeroOf(d) >= 5 || counter.IsHoliday(d)))
                continue;
            ++counts.absenceDays[static_cast<std::size_t>(AbsenceIndex(kind))];
        }
        ledger.total += counts;
    }
    return ledger;
}

}  // namespace rv
