#pragma once

// The glyphs of the buttons and the gradient panel are drawn "transparent" the way bitmaps are,
// unless the picture brings transparency of its own.

#include <QImage>

namespace rv {

// A picture with an alpha channel as it is; one without, with the colour of its bottom-left
// pixel cut out.
QImage WithTransparentCorner(const QImage& picture);

}  // namespace rv
