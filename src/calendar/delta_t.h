#pragma once

// ΔT = TT − UT, the lag of universal time behind the uniform time of the ephemerides, by the
// polynomial fits of Espenak and Meeus (Five Millennium Canon of Solar Eclipses, 2006): measured
// values from 1600 to 2005, fits to ancient eclipses before, an extrapolation after, and the
// parabola of Morrison and Stephenson far outside. Accurate to about a second in the 20th
// century and to a few minutes around the year 0; beyond a few centuries from now a guess.

namespace rv {

// ΔT in seconds at a decimal year (2000.0 is the start of 2000). Any finite year.
double DeltaTSeconds(double year) noexcept;

}  // namespace rv
