#include "calendar/delta_t.h"

#include <array>
#include <iterator>

namespace rv {

namespace {

// One span of the fits: ΔT = c0 + c1 u + c2 u² + ... with u = (year − origin) / scale, for the
// years from `from` up to the next span's start.
struct DeltaTSpan {
    double from;
    double origin;
    double scale;
    std::array<double, 8> c;
};

constexpr double kMinusInfinity = -1e300;

constexpr DeltaTSpan kSpans[] = {
    {kMinusInfinity, 1820, 100, {-20, 0, 32}},
    {-500, 0, 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521}},
    {500, 1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073}},
    {1600, 1600, 1, {120, -0.9808, -0.01532, 1 / 7129.0}},
    {1700, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0}},
    {1800,
     1800,
     1,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
      0.000000000875}},
    {1860, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0}},
    {1900, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}},
    {1920, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936}},
    {1941, 1950, 1, {29.07, 0.407, -1 / 233.0, 1 / 2547.0}},
    {1961, 1975, 1, {45.45, 1.067, -1 / 260.0, -1 / 718.0}},
    {1986, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}},
    {2005, 2000, 1, {62.92, 0.32217, 0.005589}},
    // −20 + 32 u² − 0.5628 (2150 − year), u = (year − 1820) / 100, with 2150 − year written
    // as 330 − 100 u: joins the 2005 fit at 2050 and the parabola at 2150.
    {2050, 1820, 100, {-20 - 0.5628 * 330, 0.5628 * 100, 32}},
    {2150, 1820, 100, {-20, 0, 32}},
};

}  // namespace

double DeltaTSeconds(double year) noexcept
{
    const DeltaTSpan* span = std::begin(kSpans);
    for (const DeltaTSpan& s : kSpans)
        if (year >= s.from)
            span = &s;
    const double u = (year - span->origin) / span->scale;
    double sum = 0;
    for (auto c = span->c.rbegin(); c != span->c.rend(); ++c)
        sum = sum * u + *c;
    return sum;
}

}  // namespace rv
