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
            ShiftRotationTable[static_cast<std::size_t>(i)] == kEttermiddag)
            return false;
    }
    return true;
}
static_assert(WeekendsHaveNoAfternoon());

}  // namespace

void SetRotationReferenceDate(TDateTime date) noexcept
{
    g_referenceDay.store(WholeDays(date), std::memory_order_relaxed);
}

TDateTime RotationReferenceDate() noexcept
{
    return g_referenceDay.load(std::memory_order_relaxed);
}

std::uint8_t ShiftKindOf(TrvSkift crew, TDateTime date) noexcept
{
    // A date that cannot be truncated to a 32-bit day count has no shift.
    if (!(date > -2147483648.0 && date < 2147483648.0))
        return kFri;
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

std::string ShiftLabel(TrvSkift crew, TDateTime date, bool upperCase, bool markTwelveHour)
{
    const std::uint8_t kind = ShiftKindOf(crew, date);
    std::string text(kShiftShortNames[kind]);
    if (upperCase) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
    }
    if (kind != kFri && markTwelveHour && IsTwelveHourDay(date))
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
