/*
 * Checks YearLedger, the per-month counts of shifts, worked, night, weekend, holiday and extra
 * minutes and absence days, against an independent model built in this file with std::chrono. The
 * model walks each day of the year and lays the changes over the crew's plain rotation from
 * RotationShiftOf. It then classifies every worked minute by converting universal time to the Oslo
 * wall clock and checking its own holiday list. MatchesTheModel compares whole years, and the
 * other tests check single changed days, vacation counting and custom WorkRules against
 * hand-worked numbers. Model days start at 30 December 1899 and are passed unchanged into Change
 * and RotationShiftOf, so both sides must use the same day count.
 */
#include "shiftplan/ledger.h"

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/tdatetime.h"
#include "shiftplan/change_set.h"

namespace rv {

// Lets googletest print a LedgerCounts in failure messages. It sits in namespace rv so that
// argument-dependent lookup finds it.
void PrintTo(const LedgerCounts& c, std::ostream* out)
{
    *out << "{shifts " << c.shifts << ", minutes " << c.minutes << ", night " << c.nightMinutes
         << ", weekend " << c.weekendMinutes << ", holiday " << c.holidayMinutes << ", extra "
         << c.extraMinutes << ", absence";
    for (const int days : c.absenceDays)
        *out << " " << days;
    *out << "}";
}

}  // namespace rv

namespace {

using namespace rv;
namespace chr = std::chrono;

// ---------------------------------------------------------------------------------------------
// An independent model of the ledger. It walks every worked minute in universal time and asks of
// each the Oslo wall clock (its own summer-time rule: the last Sundays of March and October at
// 01:00 UTC), its own list of public holidays (its own Easter), and the default windows: night
// 21:00-06:00, Saturday and Sunday, the whole holiday. It takes the plain rotation from
// RotationShiftOf and puts the changes over it itself.

constexpr chr::sys_days kDayZero = chr::sys_days{chr::year{1899} / 12 / 30};

// Turns a day number into a calendar day, with day 0 being kDayZero.
chr::sys_days ModelSysDay(std::int64_t day)
{
    return kDayZero + chr::days{day};
}

// The inverse of ModelSysDay. For example, 1 January 1900 gives 2, since 30 December 1899 is day
// 0.
std::int64_t ModelDay(int y, int m, int d)
{
    return (chr::sys_days{chr::year{y} / m / d} - kDayZero).count();
}

// Divides rounding toward negative infinity. For -1 / 1440, truncation gives 0, but the remainder
// is nonzero and the signs differ, so the result is -1, the day before day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// A change in model terms. own holds the start and end minutes, and an end at or before the start
// means the shift crosses midnight.
struct ModelChange {
    std::int64_t first, last;
    ChangeKind kind;
    ShiftCode code = ShiftCode::None;
    std::optional<TrvSkift> crew;
    std::optional<std::pair<int, int>> own;  // minutes after midnight
};

struct ModelCounts {
    int shifts = 0;
    std::int64_t minutes = 0, night = 0, weekend = 0, holiday = 0, extra = 0;
    std::array<int, 6> absence{};  // ferie, syk, kurs, avspasering, permisjon, fri
};

class Model {
public:
    // Fills the holiday and summer-time tables for the year before, the year itself and the year
    // after. Shifts that cross a year end can then still find the next New Year's Day and the
    // neighbouring clock switches.
    explicit Model(int year)
    {
        for (int y = year - 1; y <= year + 1; ++y) {
            const std::int64_t easter = Easter(y);
            // Offsets from Easter Sunday: Palm Sunday, Maundy Thursday, Good Friday, Easter Sunday
            // and Monday, Ascension Day, Whit Sunday and Whit Monday. The next line adds the fixed
            // dates.
            for (int offset : {-7, -3, -2, 0, 1, 39, 49, 50})
                holidays_.insert(easter + offset);
            for (auto [m, d] : {std::pair{1, 1}, {5, 1}, {5, 17}, {12, 25}, {12, 26}})
                holidays_.insert(ModelDay(y, m, d));
            const auto lastSunday = [y](unsigned month) {
                return (chr::sys_days{chr::year{y} / month / chr::Sunday[chr::last]} - kDayZero)
                    .count();
            };
            // Summer time runs from 01:00 universal time on the last Sunday of March to the same
            // time on the last Sunday of October. Both bounds are stored as universal minutes from
            // day 0.
            summer_.push_back({lastSunday(3) * 1440 + 60, lastSunday(10) * 1440 + 60});
        }
    }

    // Returns twelve month counts for one crew's year. A day covered by several changes uses the
    // last of them in the vector.
    std::array<ModelCounts, 12> Year(TrvSkift crew, int year,
                                     const std::vector<ModelChange>& changes) const
    {
        std::array<ModelCounts, 12> months{};
        // Start and end minute of each shift, indexed by the numeric value of its ShiftCode. A row
        // whose end is at or before its start runs past midnight.
        static constexpr int kTimes[6][2] = {{0, 0},      {360, 840},  {840, 1320},
                                             {1320, 360}, {360, 1080}, {1080, 360}};
        for (std::int64_t day = ModelDay(year, 1, 1); day < ModelDay(year + 1, 1, 1); ++day) {
            // Each shift counts in the month of the day it starts, so a night that begins on 31
            // December stays in December.
            ModelCounts& counts =
                months[static_cast<unsigned>(chr::year_month_day{ModelSysDay(day)}.month()) - 1];
            const auto rotation = [day](TrvSkift c) {
                return RotationShiftOf(c, static_cast<std::int32_t>(day));
            };
            const ModelChange* change = nullptr;
            // Later changes overwrite change, so the last one in the list that covers the day
            // wins.
            for (const ModelChange& c : changes)
                if (c.first <= day && day <= c.last)
                    change = &c;
            const auto work = [&](ShiftCode code, std::optional<std::pair<int, int>> own,
                                  bool extra) {
                if (code == ShiftCode::None)
                    return;
                const int* t = kTimes[static_cast<int>(code)];
                const int start = own ? own->first : t[0];
                const int end = own ? own->second : t[1];
                // When the end is not after the start, the length wraps past midnight. For 22:00
                // to 06:00 that is 360 + 1440 − 1320 = 480 minutes.
                Work(day, start, end <= start ? end + 1440 - start : end - start, extra, counts);
            };
            if (change == nullptr) {
                work(rotation(crew), {}, false);
                continue;
            }
            switch (change->kind) {
            // An extra shift comes on top of the rotation's shift, and only the extra one adds to
            // the extra minutes.
            case ChangeKind::Extra:
                work(rotation(crew), {}, false);
                work(change->code, change->own, true);
                break;
            // The day's rotation shift is given away, so nothing is worked.
            case ChangeKind::SwappedAway: break;
            case ChangeKind::SwappedIn:
                // Uses the named shift if there is one, otherwise the rotation shift of the crew
                // the day was taken from.
                work(change->code != ShiftCode::None ? change->code : rotation(*change->crew),
                     change->own, false);
                break;
            default: {
                const unsigned weekday = chr::weekday{ModelSysDay(day)}.iso_encoding();
                // Finds the absence slot by subtracting 3. This relies on the absence kinds having
                // the values 3 to 8, in the order of ModelCounts::absence. An absence day works no
                // shift.
                const int index = static_cast<int>(change->kind) - 3;
                // Vacation counts only on Monday to Friday when the day is not a holiday. Every
                // other absence counts each calendar day.
                if (change->kind != ChangeKind::Vacation ||
                    (weekday <= 5 && !holidays_.contains(day)))
                    ++counts.absence[static_cast<std::size_t>(index)];
            }
            }
        }
        return months;
    }

private:
    // The Gregorian Easter Sunday (the anonymous algorithm of 1876).
    static std::int64_t Easter(int y)
    {
        // Worked for 2027: a = 13, b = 20, h = 1, l = 5 and m = 0. That gives month 120 / 31 = 3
        // and day 120 % 31 + 1 = 28, so Easter Sunday is 28 March.
        const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
        const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
        const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
        const int m = (a + 11 * h + 22 * l) / 451;
        const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
        return ModelDay(y, month, day);
    }

    // Returns the hours ahead of universal time at a universal minute: 2 in summer time, otherwise
    // 1.
    int Offset(std::int64_t utcMinute) const
    {
        for (const auto& [from, to] : summer_)
            if (utcMinute >= from && utcMinute < to)
                return 2;
        return 1;
    }

    // Tries the summer reading first. Local 02:30 in the repeated autumn hour maps to 00:30
    // universal, still summer, so the earlier occurrence is used. Local 02:30 in the skipped
    // spring hour gives 00:30, before summer starts, so it is read as 01:30 universal.
    std::int64_t Universal(std::int64_t localMinute) const
    {
        return Offset(localMinute - 120) == 2 ? localMinute - 120 : localMinute - 60;
    }

    void Work(std::int64_t day, int start, int length, bool extra, ModelCounts& counts) const
    {
        const std::int64_t local = day * 1440 + start;
        // The length is in local minutes, but the worked minutes are the difference in universal
        // time. A 22:00 to 06:00 night is therefore 7 hours when the clock springs forward and 9
        // hours when it falls back.
        const std::int64_t from = Universal(local), to = Universal(local + length);
        ++counts.shifts;
        counts.minutes += to - from;
        if (extra)
            counts.extra += to - from;
        // Each universal minute is turned back into wall time and its wall day. It counts as night
        // from 21:00 to 06:00, as weekend on ISO weekdays 6 and 7, and as holiday on a listed day.
        for (std::int64_t u = from; u < to; ++u) {
            const std::int64_t wall = u + 60 * Offset(u);
            const std::int64_t wallDay = FloorDiv(wall, 1440);
            const std::int64_t clock = wall - wallDay * 1440;
            counts.night += clock >= 21 * 60 || clock < 6 * 60;
            counts.weekend += chr::weekday{ModelSysDay(wallDay)}.iso_encoding() >= 6;
            counts.holiday += holidays_.contains(wallDay);
        }
    }

    std::set<std::int64_t> holidays_;
    std::vector<std::pair<std::int64_t, std::int64_t>> summer_;  // universal minutes
};

// ---------------------------------------------------------------------------------------------

Change ToChange(const ModelChange& m)
{
    // Narrows the model's 64-bit days and int minutes to the widths Change holds. The values used
    // in these tests fit.
    Change c;
    c.first = static_cast<std::int32_t>(m.first);
    c.last = static_cast<std::int32_t>(m.last);
    c.kind = m.kind;
    c.shift = m.code;
    c.crew = m.crew;
    if (m.own)
        c.times = ShiftTimes{static_cast<std::int16_t>(m.own->first),
                             static_cast<std::int16_t>(m.own->second)};
    return c;
}

// Builds the library's Schedule for the own crew from the model changes, keeping their order.
Schedule ScheduleOf(TrvSkift own, const std::vector<ModelChange>& changes)
{
    std::vector<Change> list;
    for (const ModelChange& m : changes)
        list.push_back(ToChange(m));
    return Schedule(own, ChangeSet(std::move(list)));
}

// A change over a range of days within year y. Day below is the one-day form.
ModelChange Days(int y, int m, int d, int m2, int d2, ChangeKind kind,
                 ShiftCode code = ShiftCode::None, std::optional<TrvSkift> crew = {},
                 std::optional<std::pair<int, int>> own = {})
{
    return {ModelDay(y, m, d), ModelDay(y, m2, d2), kind, code, crew, own};
}

ModelChange Day(int y, int m, int d, ChangeKind kind, ShiftCode code = ShiftCode::None,
                std::optional<TrvSkift> crew = {}, std::optional<std::pair<int, int>> own = {})
{
    return Days(y, m, d, m, d, kind, code, crew, own);
}

TEST(Ledger, MatchesTheModel)
{
    using K = ChangeKind;
    using S = ShiftCode;
    struct Case {
        const char* what;
        TrvSkift own;
        TrvSkift crew;  // the crew counted; the plain rotation unless it is own
        int year;
        std::vector<ModelChange> changes;
    };
    // The cases aim at clock switches, year ends, a holiday falling on another holiday and every
    // change kind, for own crews and for a foreign crew.
    const Case cases[] = {
        {"own crew, 2027: nights over both switches, swaps, vacation, sick days, New Year",
         A_Skift,
         A_Skift,
         2027,
         {Days(2027, 2, 10, 2, 12, K::Sick), Day(2027, 3, 15, K::Extra, S::Night),
          Day(2027, 3, 16, K::SwappedAway, S::None, D_Skift),
          Day(2027, 3, 17, K::SwappedIn, S::None, C_Skift),
          Day(2027, 3, 18, K::Extra, S::Morning, {}, std::pair{7 * 60, 15 * 60 + 30}),
          Day(2027, 3, 27, K::Extra, S::Night), Day(2027, 3, 28, K::Extra, S::Night12),
          Days(2027, 7, 5, 7, 25, K::Vacation), Day(2027, 10, 30, K::Extra, S::Night12),
          Day(2027, 10, 31, K::SwappedIn, S::Night, B_Skift),
          Days(2027, 12, 20, 12, 31, K::Vacation)}},
        {"another crew keeps the plain rotation",
         A_Skift,
         D_Skift,
         2027,
         {Days(2027, 7, 5, 7, 25, K::Vacation)}},
        {"leap year, every kind of time off, an extra night over the switch back",
         B_Skift,
         B_Skift,
         2024,
         {Days(2024, 1, 8, 1, 9, K::Course), Day(2024, 2, 29, K::TimeOffInLieu),
          Days(2024, 4, 1, 4, 14, K::Vacation), Day(2024, 3, 30, K::Extra, S::Night),
          Days(2024, 6, 1, 6, 30, K::Leave), Day(2024, 10, 26, K::Extra, S::Night),
          Days(2024, 11, 11, 11, 13, K::Off), Day(2024, 12, 31, K::Extra, S::Night12)}},
        {"17 May on Ascension Day",
         E_Skift,
         E_Skift,
         2012,
         {Day(2012, 5, 17, K::Extra, S::Day12), Days(2012, 5, 14, 5, 16, K::Vacation)}},
        {"own times across midnight",
         C_Skift,
         C_Skift,
         2026,
         {Day(2026, 3, 28, K::Extra, S::Night, {}, std::pair{20 * 60, 8 * 60}),
          Day(2026, 10, 24, K::SwappedIn, S::Night12, A_Skift, std::pair{19 * 60, 7 * 60}),
          Days(2026, 12, 21, 12, 31, K::Vacation)}},
    };
    const WorkRules rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Schedule schedule = ScheduleOf(c.own, c.changes);
        const Ledger ledger = YearLedger(schedule, c.crew, c.year, rules);
        const std::vector<ModelChange> none;
        // Changes belong only to the own crew, so the model ignores them when another crew is
        // counted.
        const auto model = Model(c.year).Year(c.crew, c.year, c.crew == c.own ? c.changes : none);
        LedgerCounts total;
        int vacation = 0;
        for (std::size_t m = 0; m < 12; ++m) {
            SCOPED_TRACE("month " + std::to_string(m + 1));
            const LedgerCounts& got = ledger.months[m];
            const ModelCounts& want = model[m];
            EXPECT_EQ(got.shifts, want.shifts);
            EXPECT_EQ(got.minutes, want.minutes);
            EXPECT_EQ(got.nightMinutes, want.night);
            EXPECT_EQ(got.weekendMinutes, want.weekend);
            EXPECT_EQ(got.holidayMinutes, want.holiday);
            EXPECT_EQ(got.extraMinutes, want.extra);
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_EQ(got.absenceDays[k], want.absence[k]) << "absence kind " << k;
            // The totals are rebuilt from the months to check ledger.total and the vacation
            // figures against the model.
            total += got;
            vacation += want.absence[0];
        }
        EXPECT_EQ(ledger.total, total);
        EXPECT_EQ(ledger.VacationUsed(), vacation);
        // 25 is the number of vacation days this test expects from a default WorkRules.
        EXPECT_EQ(ledger.VacationLeft(), 25 - vacation);
    }
}

// The rules one at a time, each on one changed day of crew A against the same year without it.
TEST(Ledger, SingleDays)
{
    using K = ChangeKind;
    using S = ShiftCode;
    struct Case {
        const char* what;
        ModelChange change;
        LedgerCounts difference;  // with the change minus without, in the change's month
    };
    // The expected absence days stay at zero, since none of these cases is an absence.
    const auto counts = [](int shifts, int minutes, int night, int weekend, int holiday,
                           int extra) {
        LedgerCounts c;
        c.shifts = shifts;
        c.minutes = minutes;
        c.nightMinutes = night;
        c.weekendMinutes = weekend;
        c.holidayMinutes = holiday;
        c.extraMinutes = extra;
        return c;
    };
    const Case cases[] = {
        // Saturday 27 March 2027, 22:00 to Sunday 06:00 summer time: 7 hours, all night and
        // weekend; that Sunday is Easter Day, from 00:00 on: 5 hours.
        {"night into summer time", Day(2027, 3, 27, K::Extra, S::Night),
         counts(1, 7 * 60, 7 * 60, 7 * 60, 5 * 60, 7 * 60)},
        // Saturday 30 October 2027, 22:00 to Sunday 06:00 winter time: 9 hours.
        {"night out of summer time", Day(2027, 10, 30, K::Extra, S::Night),
         counts(1, 9 * 60, 9 * 60, 9 * 60, 0, 9 * 60)},
        // Friday 31 December 2027 into Saturday, New Year's Day: 6 hours of weekend and of
        // holiday, all counted in December.
        {"New Year's night", Day(2027, 12, 31, K::Extra, S::Night),
         counts(1, 8 * 60, 8 * 60, 6 * 60, 6 * 60, 8 * 60)},
        // Own times 19:00-23:30 on a Wednesday: 2.5 hours of night from 21:00.
        {"own times", Day(2027, 9, 1, K::Extra, S::Afternoon, {}, std::pair{19 * 60, 23 * 60 + 30}),
         counts(1, 270, 150, 0, 0, 270)},
    };
    const WorkRules rules;
    // The same year without changes. Subtracting its month isolates what the one change adds.
    const Ledger plain = YearLedger(Schedule(), A_Skift, 2027, rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ledger changed = YearLedger(ScheduleOf(A_Skift, {c.change}), A_Skift, 2027, rules);
        // The change's own month, where the whole shift is counted even when it ends in the next
        // month.
        const auto month = static_cast<std::size_t>(
            static_cast<unsigned>(chr::year_month_day{ModelSysDay(c.change.first)}.month()) - 1);
        LedgerCounts difference = changed.months[month];
        LedgerCounts minus = plain.months[month];
        difference.shifts -= minus.shifts;
        difference.minutes -= minus.minutes;
        difference.nightMinutes -= minus.nightMinutes;
        difference.weekendMinutes -= minus.weekendMinutes;
        difference.holidayMinutes -= minus.holidayMinutes;
        difference.extraMinutes -= minus.extraMinutes;
        EXPECT_EQ(difference, c.difference);
    }
}

TEST(Ledger, VacationCountsWorkdaysThatAreNotHolidays)
{
    // 21 to 31 December 2026: nine weekdays, of which Friday the 25th is Christmas Day.
    const Ledger ledger =
        YearLedger(ScheduleOf(A_Skift, {Days(2026, 12, 21, 12, 31, ChangeKind::Vacation)}), A_Skift,
                   2026, WorkRules{});
    // 21 to 31 December 2026 has nine weekdays. Christmas Day on the Friday is dropped, leaving 8
    // days used of the default 25.
    EXPECT_EQ(ledger.VacationUsed(), 8);
    EXPECT_EQ(ledger.VacationLeft(), 17);
    // A day given away is no time off; sick days count every calendar day.
    const Ledger other = YearLedger(
        ScheduleOf(A_Skift, {Days(2026, 12, 24, 12, 27, ChangeKind::Sick)}), A_Skift, 2026, {});
    // 24 to 27 December is four calendar days of sick leave including the weekend, and none of it
    // uses vacation.
    EXPECT_EQ(other.months[11].AbsenceDays(ChangeKind::Sick), 4);
    EXPECT_EQ(other.VacationUsed(), 0);
}

TEST(Ledger, OwnRules)
{
    // A night 23:00-07:00 with the night window 00:00-06:00 and the weekend from Friday 18:00:
    // the extra night of Friday 3 September 2027 is 8 hours, 6 of them at night, all weekend.
    WorkRules rules;
    // With the night shift moved to 23:00 to 07:00 and the night window narrowed to 00:00 to
    // 06:00, 6 of the 8 hours are night.
    rules.shifts.Set(ShiftCode::Night, Hours(23, 7));
    rules.windows.night = Hours(0, 6);
    // The first value is 4 days and 18 hours in minutes, the Friday 18:00 start named above.
    rules.windows.weekend = {4 * kMinutesPerDay + 18 * 60, 2 * kMinutesPerDay + 6 * 60};
    rules.vacationDays = 30;
    const Ledger plain = YearLedger(Schedule(), A_Skift, 2027, rules);
    const Ledger changed =
        YearLedger(ScheduleOf(A_Skift, {Day(2027, 9, 3, ChangeKind::Extra, ShiftCode::Night)}),
                   A_Skift, 2027, rules);
    // 3 September 2027 is a Friday. The 23:00 to 07:00 night lies wholly after Friday 18:00, so
    // all 480 minutes are extra and weekend.
    EXPECT_EQ(changed.months[8].extraMinutes, 8 * 60);
    EXPECT_EQ(changed.months[8].nightMinutes - plain.months[8].nightMinutes, 6 * 60);
    EXPECT_EQ(changed.months[8].weekendMinutes - plain.months[8].weekendMinutes, 8 * 60);
    // An extra shift uses no vacation, so all 30 custom days remain.
    EXPECT_EQ(changed.VacationLeft(), 30);
}

}  // namespace
