#pragma once

// Moon phases by the new-moon formula of Meeus (Astronomical Formulae for Calculators, 1979),
// its new-moon correction terms applied to all four phases. Instants are TDateTime values in
// universal time, without a time-zone adjustment.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"

namespace rv {

// Phase codes of the month lists.
enum MoonPhase : std::uint8_t { kNewMoon = 0, kFirstQuarter = 2, kFullMoon = 4, kLastQuarter = 6 };

struct MoonPhaseTimes {
    TDateTime newMoon;
    TDateTime firstQuarter;
    TDateTime fullMoon;
    TDateTime lastQuarter;
};

// Instant of the phase of lunation k (k + 0.25 first quarter, + 0.5 full, + 0.75 last quarter;
// lunation 0 is the new moon of January 1900), T in Julian centuries from 1900.
TDateTime MoonPhaseInstant(double k, double t) noexcept;

// The four phases of the lunation whose new moon lies nearest to the date, as estimated from
// the date's year and day of the year. DateEncodeError for a date outside 1..9999.
MoonPhaseTimes MoonPhasesNear(TDateTime date);

// The month's phases as lines "day=code", each ended by CR LF, in the order computed. A phase
// whose instant lies outside the years 1980..2107 cannot be dated and reads "0=code".
//
// Never throws. A month or year that fails (a month outside 1..12, a year that cannot be
// encoded) is reported through the moon error hook, and the result is what was built so far.
std::string MoonPhasesOfMonth(int month, int year);

// Called with kMoonErrorText when MoonPhasesOfMonth fails; must not throw. The core itself
// cannot show anything; the library installs a hook that shows a message box. Returns the
// previous hook; nullptr reports nothing.
using MoonErrorHook = void (*)(std::string_view message);
MoonErrorHook SetMoonErrorHook(MoonErrorHook hook) noexcept;

}  // namespace rv
