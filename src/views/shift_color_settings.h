#pragma once

// The user's shift colours as the settings file Data.rvd keeps them (section "Col"), for the
// views that mark shifts: a kind whose switch is off has no colour and gets no mark.

#include "storage/color_value.h"

namespace rv {

struct ShiftColors {
    ColorValue formiddag = 0x00FFFF;
    ColorValue ettermiddag = 0xFF0000;
    ColorValue natt = 0x0000FF;
    ColorValue fri = kNoColor;
};

// Keys bf/f, be/e, bn/n and br/r; defaults yellow, blue and red marked, days off (green) not.
ShiftColors ReadShiftColorSettings();

}  // namespace rv
