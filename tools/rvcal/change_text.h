#pragma once

// How rvcal writes a change and a changed day: one line each, in the words of the command line.

#include <cstdint>
#include <optional>
#include <string>

#include "shiftplan/schedule.h"

namespace rvcal {

// The change after its days: its kind as the command line names it, the crew, the shift it
// works with its times, and its text in quotation marks ("ekstravakt na 22:00-06:00 \"for Ola\"",
// "byttet-til C-Skift fm 06:00-14:00"). On one day of the change (day), a shift taken from a crew
// is that crew's shift of the day; without a day, a range of them names no shift.
std::string ChangeDetails(const rv::Change& change, std::optional<std::int32_t> day,
                          const rv::WorkingTimes& times);

// A change as `rvcal change list` prints it: its day, or its first and last day as FROM..TO, and
// its details ("2027-07-05..2027-07-25 ferie").
std::string ChangeLine(const rv::Change& change, const rv::WorkingTimes& times);

// The labels of the shifts worked on the day, in the order they start, joined by "+" ("Fm1",
// "Em+Na"); "Fri" when none is worked.
std::string WorkedLabel(const rv::EffectiveDay& day, const rv::WorkingTimes& times);

}  // namespace rvcal
