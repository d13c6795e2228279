#pragma once

// What the panel icon says of a crew's days: the tool tip "I dag: natt 22:00–06:00 · I morgen:
// fri · Neste fri: fredag 14." and the letter drawn on the icon, from the effective schedule at
// the stored working times.

#include <cstdint>
#include <string>

#include "shiftplan/schedule.h"

namespace rv {

// The day in small letters: its shifts with their hours ("natt 22:00–06:00", two joined by
// " og "), else the kind of time off ("ferie", "syk", ...) or "fri".
std::string DayText(const EffectiveDay& day, const WorkingTimes& times);

// The first day after `today` (within two rotations) without a shift; nothing found gives
// today.
std::int32_t NextDayOff(const Schedule& schedule, TrvSkift crew, const WorkingTimes& times,
                        std::int32_t today);

// "I dag: … · I morgen: … · Neste fri: fredag 14."
std::string PanelToolTip(const Schedule& schedule, TrvSkift crew, const WorkingTimes& times,
                         std::int32_t today);

// The letter of the day's first shift: F (Formiddag), E (Ettermiddag), N (Natt, also 12 t),
// D (Dag 12 t); "–" for a day without a shift.
std::string PanelLetter(const EffectiveDay& day, const WorkingTimes& times);

}  // namespace rv
