#include "shiftplan/rotation.h"

#include <atomic>

#include "calendar/weekday.h"

namespace rv {

namespace {

constexpr std::array<std::string_view, kCrewCount> kCrewLetters = {"A", "B", "C", "D", "E"};
constexpr std::array<std::string_view, kCrewCount> kCrewNames = {"A-Skift", "B-Skift", "C-Skift",
                                                                 "D-Skift", "E-Skift"};
constexpr std::array<std::string_view, 4> kShiftNames = {"Fri", "Formiddag", "Ettermiddag", "Natt"};
constexpr std::array<std::string_view, 4> kShiftShortNames = {"Fri", "Fm", "Em", "Na"};

// Crew c stands 14 x c days behind crew A.
constexpr int kCrewLagDays = 14;

std::atomic<std::int32_t> g_referenceDay{kRotationReferenceDay};

// Weekday 0..6 (0 = Sunday) of a day number; day 0, 1899-12-30, was a Saturday.
constexpr int WeekdayOfDay(std::int64_t day) noexcept
{
    const std::int64_t w = (day + 6) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}
static_assert(WeekdayOfDay(kRotationReferenceDay) == 4);  // a Thursday

// The weekday of the reference date, kept with it.
std::atomic<int> g_referenceWeekday{WeekdayOfDay(kRotationReferenceDay)};

// Position in the cycle of crew c, d days after the reference; 0..34 for any d.
constexpr int CyclePosition(std::int64_t d, int crew) noexcept
{
    const std::int64_t p = (d - std::int64_t{kCrewLagDays} * crew) % kCycleDays;
    return static_cast<int>(p < 0 ? p + kCycleDays : p);
}
static_assert(CyclePosition(-1, 0) == 34);
static_assert(CyclePosition(-35, 0) == 0);
static_assert(CyclePosition(0, 4) == 14);  // -56 mod 35

// Weekday check of the table: Fridays to Sundays are never afternoon shifts.
constexpr bool WeekendsHaveNoAfternoon()
{
    for (int i = 0; i < kCycleDays; ++i) {
        const int weekdayFromThursday = i % 7;
        if (weekdayFromThursday >= 1 && weekdayFromThursday <= 3 &&
            ShiftRotationTable[static_cast<std::size_t>(i)] == kAfternoon)
            return false;
    }
    return true;
}
static_assert(WeekendsHaveNoAfternoon());

// The shift by code at each position of the cycle, for each weekday the reference date may fall
// on (0 = Sunday). Position p of any crew falls on the reference's weekday plus p, since the crew
// lags and the cycle are whole weeks; Fridays to Sundays are 12-hour days.
constexpr auto MakeCodeTables() noexcept
{
    std::array<std::array<ShiftCode, kCycleDays>, 7> tables{};
    for (int first = 0; first < 7; ++first)
        for (int p = 0; p < kCycleDays; ++p) {
            const int weekday = (first + p) % 7;
            tables[static_cast<std::size_t>(first)][static_cast<std::size_t>(p)] = ShiftCodeOf(
                ShiftRotationTable[static_cast<std::size_t>(p)], weekday == 0 || weekday >= 5);
        }
    return tables;
}
constexpr auto kCodeTables = MakeCodeTables();
static_assert(kCodeTables[4][1] == ShiftCode::Day12);  // crew A on Friday 2004-01-02

}  // namespace

void SetRotationReferenceDate(TDateTime date) noexcept
{
    g_referenceDay.store(WholeDays(date), std::memory_order_relaxed);
    g_referenceWeekday.store(WeekdayOfDay(WholeDays(date)), std::memory_order_relaxed);
}

TDateTime RotationReferenceDate() noexcept
{
    return g_referenceDay.load(std::memory_order_relaxed);
}

std::uint8_t ShiftKindOf(TrvSkift crew, TDateTime date) noexcept
{
    // A date that cannot be truncated to a 32-bit day count has no shift.
    if (!(date > -2147483648.0 && date < 2147483648.0))
        return kDayOff;
    if (crew >= kCrewCount)
        return ShiftRotationTable[0];
    const std::int64_t d =
        std::int64_t{WholeDays(date)} - g_referenceDay.load(std::memory_order_relaxed);
    return ShiftRotationTable[static_cast<std::size_t>(CyclePosition(d, crew))];
}

bool IsTwelveHourDay(TDateTime date) noexcept
{
    const Weekday day = WeekdayOf(date);
    return day == std::chrono::Friday || day == std::chrono::Saturday || day == std::chrono::Sunday;
}

ShiftCode RotationShiftOf(TrvSkift crew, std::int32_t day) noexcept
{
    // ShiftKindOf's steps, with the weekday read from the same position: every output calls
    // this for every day it shows.
    if (crew >= kCrewCount)
        return ShiftCode::None;
    const std::int64_t d = std::int64_t{day} - g_referenceDay.load(std::memory_order_relaxed);
    const auto first = static_cast<std::size_t>(g_referenceWeekday.load(std::memory_order_relaxed));
    return kCodeTables[first][static_cast<std::size_t>(CyclePosition(d, crew))];
}

ShiftCode RotationShiftOf(TrvSkift crew, TDateTime date) noexcept
{
    if (!(date > -2147483648.0 && date < 2147483648.0))
        return ShiftCode::None;
    return RotationShiftOf(crew, WholeDays(date));
}

std::string ShiftLabel(TrvSkift crew, TDateTime date, bool upperCase, bool markTwelveHour)
{
    const std::uint8_t kind = ShiftKindOf(crew, date);
    std::string text(kShiftShortNames[kind]);
    if (upperCase) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
    }
    if (kind != kDayOff && markTwelveHour && IsTwelveHourDay(date))
        text += '1';
    return text;
}

std::string_view CrewLetter(int crew) noexcept
{
    return crew >= 0 && crew < kCrewCount ? kCrewLetters[static_cast<std::size_t>(crew)]
                                          : std::string_view{};
}

std::string_view CrewName(int crew) noexcept
{
    return crew >= 0 && crew < kCrewCount ? kCrewNames[static_cast<std::size_t>(crew)]
                                          : std::string_view{};
}

std::string_view ShiftKindName(int kind) noexcept
{
    return kind >= 0 && kind < 4 ? kShiftNames[static_cast<std::size_t>(kind)] : std::string_view{};
}

std::string_view ShiftKindShortName(int kind) noexcept
{
    return kind >= 0 && kind < 4 ? kShiftShortNames[static_cast<std::size_t>(kind)]
                                 : std::string_view{};
}

bool ParseCrewLetter(std::string_view text, TrvSkift& crew) noexcept
{
    if (text.size() != 1)
        return false;
    char c = text[0];
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'E')
        return false;
    crew = static_cast<TrvSkift>(c - 'A');
    return true;
}

}  // namespace rv
