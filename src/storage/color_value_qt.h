#pragma once

// Colour values of the settings files (color_value.h) as Qt colours.

#include <QColor>

#include "storage/color_value.h"

namespace rv {

// A plain colour as it is; a system colour from the application's palette where it has a
// matching role, else the classic Windows default of that index; no colour as an invalid
// QColor.
QColor ToQColor(ColorValue value);

// A valid colour as a plain colour value; an invalid one as kNoColor.
ColorValue FromQColor(const QColor& color);

}  // namespace rv
