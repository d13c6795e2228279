#pragma once

// Pictures drawn "transparent" the way bitmaps are: one colour of the picture is cut out.

#include <QImage>

namespace rv {

// The picture with every pixel of exactly `color` (alpha ignored) made fully transparent, as
// ARGB32. A null picture stays null.
QImage WithTransparentColor(const QImage& picture, QRgb color);

// A picture with an alpha channel as it is; one without, with the colour of its bottom-left
// pixel cut out.
QImage WithTransparentCorner(const QImage& picture);

}  // namespace rv
