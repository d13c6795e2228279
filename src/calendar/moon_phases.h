#pragma once

// Moon phases by the method of Meeus (Astronomical Algorithms, 2nd edition, the chapter on the
// phases of the moon): the mean phase, the periodic terms of new moon, of full moon and of the
// quarters with their W correction, the 14 planetary arguments, and ΔT to universal time.
// Within a minute of modern ephemerides over 1900–2100. Instants are TDateTime values in
// universal time; the month lists give the day in Norwegian civil time.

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

// Instant (universal time) of a phase. Lunation 0 is the new moon of 6 January 2000; k + 0.25,
// k + 0.5 and k + 0.75 are the first quarter, full moon and last quarter of lunation k, whose
// new moon is k. Only quarters have a phase: k is taken to the nearest quarter. Any k of the
// years 1..9999 (about −24700..99000).
TDateTime MoonPhaseInstant(double k) noexcept;

// The four phases of the lunation whose new moon lies nearest to the date (both universal
// time). DateEncodeError for a date outside 1..9999 or NaN.
MoonPhaseTimes MoonPhasesNear(TDateTime date);

// Every phase whose instant, in Norwegian civil time (oslo_time.h), falls in the month, in
// chronological order, as lines "day=code", each ended by CR LF.
//
// Never throws. A month outside 1..12 or a year outside 1..9999 is reported through the moon
// error hook, and the result is empty.
std::string MoonPhasesOfMonth(int month, int year);

// Called with kMoonErrorText when MoonPhasesOfMonth fails; must not throw. The core itself
// cannot show anything; the library installs a hook that shows a message box. Returns the
// previous hook; nullptr reports nothing.
using MoonErrorHook = void (*)(std::string_view message);
MoonErrorHook SetMoonErrorHook(MoonErrorHook hook) noexcept;

}  // namespace rv
