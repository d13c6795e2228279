#pragma once

// The year planner as a printed year sheet shows it: yellow headings and month names, magenta
// weekend headings, white weekends, no colour for empty cells, the days at alpha 100, the
// user's day and holiday fonts in Tahoma 10 pt and the month names in Times New Roman 12 pt
// italic, drawn straight onto the painter so that it records into a vector picture.

#include "storage/color_value.h"

namespace rv {

class TmurRondavikYear;

// Sets the planner up for a year sheet with the given colour behind everything. Reads the
// fonts "Days" and "Holiday" of section "SkriftType" of Data.rvd; a font value that is too
// short fails with StreamReadError. Size, year, crew and shift colours are the caller's.
void SetUpYearSheet(TmurRondavikYear& view, ColorValue backColor);

}  // namespace rv
