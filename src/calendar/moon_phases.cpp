#include "calendar/moon_phases.h"

#include <atomic>
#include <cmath>
#include <exception>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "calendar/delta_t.h"
#include "calendar/oslo_time.h"

namespace rv {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295769;

// Julian day of the TDateTime day count 0 (1899-12-30 00:00).
constexpr double kJulianDayOfDay0 = 2415018.5;

// Mean new moon of lunation 0 (JDE 2451550.09766, 6 January 2000, terrestrial time) as a day
// count, and the mean synodic month in days.
constexpr double kMeanNewMoon0 = 2451550.09766 - kJulianDayOfDay0;
constexpr double kSynodicMonth = 29.530588861;

// Lunations per Julian century: T = k / 1236.85.
constexpr double kLunationsPerCentury = 1236.85;

// J2000.0 (JD 2451545.0) as a day count and the Julian year, for the decimal year of ΔT.
constexpr double kJ2000 = 2451545.0 - kJulianDayOfDay0;
constexpr double kJulianYear = 365.25;

constexpr double kSecondsPerDay = 86400;

// One periodic term: amplitude in days × E^ePower × sin(m M + mm M′ + f F + om Ω), where E is
// the eccentricity factor of the earth's orbit, M the sun's mean anomaly, M′ the moon's, F the
// moon's argument of latitude and Ω the longitude of its ascending node.
struct PeriodicTerm {
    double amplitude;
    int ePower;
    int m, mm, f, om;
};

// New and full moon share their arguments: amplitude at new moon, amplitude at full moon,
// then as above.
struct SyzygyTerm {
    double newMoon;
    double fullMoon;
    int ePower;
    int m, mm, f, om;
};

constexpr SyzygyTerm kSyzygyTerms[] = {
    {-0.40720, -0.40614, 0, 0, 1, 0, 0},   {0.17241, 0.17302, 1, 1, 0, 0, 0},
    {0.01608, 0.01614, 0, 0, 2, 0, 0},     {0.01039, 0.01043, 0, 0, 0, 2, 0},
    {0.00739, 0.00734, 1, -1, 1, 0, 0},    {-0.00514, -0.00515, 1, 1, 1, 0, 0},
    {0.00208, 0.00209, 2, 2, 0, 0, 0},     {-0.00111, -0.00111, 0, 0, 1, -2, 0},
    {-0.00057, -0.00057, 0, 0, 1, 2, 0},   {0.00056, 0.00056, 1, 1, 2, 0, 0},
    {-0.00042, -0.00042, 0, 0, 3, 0, 0},   {0.00042, 0.00042, 1, 1, 0, 2, 0},
    {0.00038, 0.00038, 1, 1, 0, -2, 0},    {-0.00024, -0.00024, 1, -1, 2, 0, 0},
    {-0.00017, -0.00017, 0, 0, 0, 0, 1},   {-0.00007, -0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0.00004, 0, 0, 2, -2, 0},    {0.00004, 0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0.00003, 0, 1, 1, -2, 0},    {0.00003, 0.00003, 0, 0, 2, 2, 0},
    {-0.00003, -0.00003, 0, 1, 1, 2, 0},   {0.00003, 0.00003, 0, -1, 1, 2, 0},
    {-0.00002, -0.00002, 0, -1, 1, -2, 0}, {-0.00002, -0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0.00002, 0, 0, 4, 0, 0},
};

// First and last quarter; the W correction below is added for the first and subtracted for
// the last.
constexpr PeriodicTerm kQuarterTerms[] = {
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0},    {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},  {0.00804, 0, 0, 0, 2, 0},    {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0},  {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0},  {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0},   {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0},   {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0},   {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// The planetary arguments A1..A14 in degrees, a0 + perK k + perT2 T², and the amplitude in days
// of the sine of each, for all four phases.
struct PlanetaryTerm {
    double a0;
    double perK;
    double perT2;
    double amplitude;
};

constexpr PlanetaryTerm kPlanetaryTerms[] = {
    {299.77, 0.107408, -0.009173, 0.000325}, {251.88, 0.016321, 0, 0.000165},
    {251.83, 26.651886, 0, 0.000164},        {349.42, 36.412478, 0, 0.000126},
    {84.66, 18.206239, 0, 0.000110},         {141.74, 53.303771, 0, 0.000062},
    {207.14, 2.453732, 0, 0.000060},         {154.84, 7.306860, 0, 0.000056},
    {34.52, 27.261239, 0, 0.000047},         {207.19, 0.121824, 0, 0.000042},
    {291.34, 1.844379, 0, 0.000040},         {161.72, 24.198154, 0, 0.000037},
    {239.56, 25.513099, 0, 0.000035},        {331.55, 3.592518, 0, 0.000023},
};

std::atomic<MoonErrorHook> g_moonErrorHook{nullptr};

void ReportMoonError() noexcept
{
    if (const MoonErrorHook hook = g_moonErrorHook.load())
        hook(kMoonErrorText);
}

// Degrees to radians, reduced to one turn first so that the large angles of distant lunations
// keep their precision.
double Radians(double degrees) noexcept
{
    return std::fmod(degrees, 360.0) * kRadiansPerDegree;
}

// The arguments of the periodic terms of one phase instant.
struct Arguments {
    double e, m, mm, f, om;

    double Term(double amplitude, int ePower, int nm, int nmm, int nf, int nom) const noexcept
    {
        const double factor = ePower == 0 ? 1 : ePower == 1 ? e : e * e;
        return amplitude * factor * std::sin(nm * m + nmm * mm + nf * f + nom * om);
    }
};

// Quarter q is phase q mod 4 (0 new moon .. 3 last quarter) of lunation floor(q / 4).
int PhaseOf(long long q) noexcept
{
    return static_cast<int>(((q % 4) + 4) % 4);
}

// Instant of quarter q.
TDateTime QuarterInstant(long long q) noexcept
{
    const int phase = PhaseOf(q);
    const long long lunation = (q - phase) / 4;
    const double k = static_cast<double>(lunation) + phase / 4.0;
    const double t = k / kLunationsPerCentury;
    const double t2 = t * t;

    const double meanPhase = kMeanNewMoon0 + kSynodicMonth * k +
                             t2 * (0.00015437 + t * (-0.000000150 + 0.00000000073 * t));
    const double e = 1 - t * (0.002516 + 0.0000074 * t);
    const double m = Radians(2.5534 + 29.10535670 * k - t2 * (0.0000014 + 0.00000011 * t));
    const double mm = Radians(201.5643 + 385.81693528 * k +
                              t2 * (0.0107582 + t * (0.00001238 - 0.000000058 * t)));
    const double f = Radians(160.7108 + 390.67050284 * k -
                             t2 * (0.0016118 + t * (0.00000227 - 0.000000011 * t)));
    const double om = Radians(124.7746 - 1.56375588 * k + t2 * (0.0020672 + 0.00000215 * t));

    const Arguments args{e, m, mm, f, om};
    double correction = 0;
    if (phase == 0 || phase == 2) {
        for (const SyzygyTerm& term : kSyzygyTerms)
            correction += args.Term(phase == 0 ? term.newMoon : term.fullMoon, term.ePower, term.m,
                                    term.mm, term.f, term.om);
    } else {
        for (const PeriodicTerm& term : kQuarterTerms)
            correction += args.Term(term.amplitude, term.ePower, term.m, term.mm, term.f, term.om);
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mm) -
                         0.00002 * std::cos(mm - m) + 0.00002 * std::cos(mm + m) +
                         0.00002 * std::cos(2 * f);
        correction += phase == 1 ? w : -w;
    }
    for (const PlanetaryTerm& p : kPlanetaryTerms)
        correction += p.amplitude * std::sin(Radians(p.a0 + p.perK * k + p.perT2 * t2));

    const double terrestrial = meanPhase + correction;
    const double year = 2000 + (terrestrial - kJ2000) / kJulianYear;
    return terrestrial - DeltaTSeconds(year) / kSecondsPerDay;
}

// A quarter whose mean instant lies some days before the date.
long long QuarterBefore(TDateTime date) noexcept
{
    return static_cast<long long>(std::floor((date - kMeanNewMoon0) / kSynodicMonth * 4)) - 2;
}

}  // namespace

TDateTime MoonPhaseInstant(double k) noexcept
{
    return QuarterInstant(std::llround(k * 4));
}

MoonPhaseTimes MoonPhasesNear(TDateTime date)
{
    if (!IsDateInRange(date))
        throw DateEncodeError();
    // The mean estimate is off by at most a day or two (ΔT reaches days near the year 9999);
    // step to the neighbour while it lies nearer.
    long long k = std::llround((date - kMeanNewMoon0) / kSynodicMonth);
    const auto distance = [date](long long lunation) {
        return std::fabs(QuarterInstant(4 * lunation) - date);
    };
    double d = distance(k);
    for (int step : {1, -1}) {
        for (double next = distance(k + step); next < d; next = distance(k + step)) {
            k += step;
            d = next;
        }
    }
    return {QuarterInstant(4 * k), QuarterInstant(4 * k + 1), QuarterInstant(4 * k + 2),
            QuarterInstant(4 * k + 3)};
}

std::string MoonPhasesOfMonth(int month, int year)
{
    std::string result;
    try {
        const TDateTime first = EncodeDate(year, month, 1);
        const TDateTime end = first + DaysInMonth(year, month);

        // Start at a phase before the month in Norwegian time, then take the phases in order
        // until one falls past the month.
        long long q = QuarterBefore(first);
        while (OsloLocalTime(QuarterInstant(q)) >= first)
            q -= 2;
        for (;; ++q) {
            const TDateTime local = OsloLocalTime(QuarterInstant(q));
            if (local >= end)
                break;
            if (local < first)
                continue;
            result += std::to_string(static_cast<int>(std::floor(local - first)) + 1);
            result += '=';
            result += static_cast<char>('0' + 2 * PhaseOf(q));
            result += "\r\n";
        }
    } catch (const std::exception&) {
        ReportMoonError();
    }
    return result;
}

MoonErrorHook SetMoonErrorHook(MoonErrorHook hook) noexcept
{
    return g_moonErrorHook.exchange(hook);
}

}  // namespace rv
