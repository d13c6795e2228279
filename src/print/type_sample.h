#pragma once

// The print wizard's sample of a calendar type (a month or a year sheet), drawn from its vector
// picture in the user's shift colours: the sample's four mark colours are replaced by those of
// section "Col", and a kind without a colour is left unmarked, as on the printed sheet.

#include <QImage>
#include <QSize>

#include "views/shift_color_settings.h"

namespace rv {

// The sample of a month sheet or a year sheet at `size` logical pixels for a screen of the
// given device pixel ratio. PictureError when the library lacks the picture.
QImage TypeSample(bool yearSheet, const ShiftColors& colors, QSize size, qreal ratio);

}  // namespace rv
