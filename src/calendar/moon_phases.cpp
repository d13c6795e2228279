#include "calendar/moon_phases.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"

namespace rv {

namespace {

using Real = long double;

constexpr Real kRadiansPerDegree = 0.017453292519943295769L;

// Lunations per year and per Julian century in the lunation estimate. 1236.5 is short of the
// 1236.85 lunations of a century; the phase instants are tuned to that value as it is.
constexpr Real kLunationsPerYear = 12.3685L;
constexpr Real kCenturyDivisor = 1236.5L;

// Day keys can be given only to instants in 1980..2107, the span of a packed two-second file
// time stamp.
constexpr int kFirstDatedYear = 1980;
constexpr int kLastDatedYear = 2107;

std::atomic<MoonErrorHook> g_moonErrorHook{nullptr};

// x reduced to 0 <= result < 360.
Real Reduce(Real x) noexcept
{
    return x - 360 * std::floor(x / 360);
}

// x minus x truncated towards zero.
Real Frac(Real x) noexcept
{
    return x - std::trunc(x);
}

// Sine of an angle already reduced to one turn. The arguments and sums keep extended
// precision; the sines themselves scale terms of at most 0.41 days, where double's 16 digits
// are far beyond the two-second resolution of the results, and the extended-precision sine is
// about ten times slower.
Real Sin(Real radians) noexcept
{
    return std::sin(static_cast<double>(radians));
}

Real SinDeg(Real degrees) noexcept
{
    return Sin(Reduce(degrees) * kRadiansPerDegree);
}

void ReportMoonError() noexcept
{
    if (const MoonErrorHook hook = g_moonErrorHook.load())
        hook(kMoonErrorText);
}

// Number of the lunation whose new moon lies nearest to the date, estimated from the date's
// year and day of the year.
Real LunationNear(TDateTime date)
{
    const CivilDate civil = DecodeDateInRange(date);
    const Real dayOfYear = Real{date} - EncodeDate(civil.year, 1, 1) + 1;
    return std::floor((civil.year - 1900 + dayOfYear / 365) * kLunationsPerYear + 0.5L);
}

MoonPhaseTimes PhasesOfLunation(Real k0) noexcept
{
    const auto phase = [](Real k, Real tk) {
        return MoonPhaseInstant(static_cast<double>(k), static_cast<double>(tk / kCenturyDivisor));
    };
    // The last quarter takes its T from k0 - 0.25, not from its own lunation number.
    return {phase(k0, k0), phase(k0 + 0.25L, k0 + 0.25L), phase(k0 + 0.5L, k0 + 0.5L),
            phase(k0 + 0.75L, k0 - 0.25L)};
}

struct PhaseAt {
    TDateTime instant;
    MoonPhase code;
};

}  // namespace

TDateTime MoonPhaseInstant(double kIn, double tIn) noexcept
{
    const Real k = kIn;
    const Real t = tIn;
    const Real t2 = t * t;
    const Real a = SinDeg(166.56L + t * (132.87L - 0.009173L * t));
    // Mean anomalies of the sun (m) and the moon (mm), and the moon's argument of latitude (f).
    const Real m = kRadiansPerDegree *
                   Reduce(360 * Frac(k / 12.36886L) + 359.2242L - t2 * (0.0000333L + 0.00000347L * t));
    const Real mm = kRadiansPerDegree *
                    Reduce(360 * Frac(k / 0.9330851L) + 306.0253L + t2 * (0.0107306L + 0.00001236L * t));
    const Real f = kRadiansPerDegree *
                   Reduce(360 * Frac(k / 0.9214926L) + 21.2964L - t2 * (0.0016528L + 0.00000239L * t));
    const Real s = (0.1734L - 0.000393L * t) * Sin(m) + 0.0021L * Sin(2 * m) -
                   0.4068L * Sin(mm) + 0.0161L * Sin(2 * mm) - 0.0004L * Sin(3 * mm) +
                   0.0104L * Sin(2 * f) - 0.0051L * Sin(m + mm) -
                   0.0074L * Sin(m - mm) + 0.0004L * Sin(2 * f + m) -
                   0.0004L * Sin(2 * f - m) - 0.0006L * Sin(2 * f + mm) +
                   0.0010L * Sin(2 * f - mm) + 0.0005L * Sin(m + 2 * mm);
    // The whole days of 29.53 k are kept apart so that the small terms keep their precision.
    const Real whole = std::trunc(29.53L * k);
    const Real d = (29.53L * k - whole) + 0.00058868L * k + t2 * (0.0001178L - 0.000000155L * t) +
                   0.00033L * a + 0.75933L + s;
    // Julian day minus 2415018.5 is the TDateTime day count.
    return static_cast<TDateTime>(d + 1.5L + whole);
}

MoonPhaseTimes MoonPhasesNear(TDateTime date)
{
    return PhasesOfLunation(LunationNear(date));
}

std::string MoonPhasesOfMonth(int month, int year)
{
    std::string result;
    try {
        const TDateTime first = EncodeDate(year, month, 1);
        const TDateTime limit = AddMonths(2, first);

        // Whole lunations from the one nearest the 1st until past the month after next. Before
        // about 1700 the estimate of the nearest lunation lags by up to a whole lunation and can
        // hand back the lunation just done, or step back before the 1st; the walk then takes
        // the next lunation and never moves backwards, instead of repeating one for ever.
        std::vector<PhaseAt> phases;
        TDateTime a = first;
        Real previous = -std::numeric_limits<Real>::infinity();
        do {
            const Real k = std::max(LunationNear(a), previous + 1);
            previous = k;
            const MoonPhaseTimes p = PhasesOfLunation(k);
            phases.push_back({p.newMoon, kNewMoon});
            phases.push_back({p.firstQuarter, kFirstQuarter});
            phases.push_back({p.fullMoon, kFullMoon});
            phases.push_back({p.lastQuarter, kLastQuarter});
            a = std::max(a, std::max(p.newMoon, p.fullMoon) + 1);
        } while (!(a > limit));

        // Keep the phases of the month's number and every phase that cannot be dated.
        for (const PhaseAt& p : phases) {
            const CivilDate c = DecodeDate(p.instant);
            const bool dated = c.year >= kFirstDatedYear && c.year <= kLastDatedYear;
            if (dated && c.month != month)
                continue;
            result += std::to_string(dated ? c.day : 0);
            result += '=';
            result += static_cast<char>('0' + p.code);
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
