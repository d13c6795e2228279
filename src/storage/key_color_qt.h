#pragma once

// Pictures drawn "transparent" the way bitmaps are: every pixel of one key colour is cut out.

#include <QImage>

namespace rv {

// The picture as ARGB32 with every pixel of the key's colour made fully transparent; the colour
// is compared without alpha, on both sides. A null picture stays null.
QImage WithKeyColorCleared(const QImage& picture, QRgb key);

// The same with the colour of the bottom-left pixel as the key.
QImage WithCornerColorCleared(const QImage& picture);

}  // namespace rv
