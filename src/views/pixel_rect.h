#pragma once

// The one rectangle of the drawing code: device pixels given by their edges, with the right and
// bottom edges just outside it, so a rectangle covers x = left .. right - 1 and its width is
// right - left. The month grid's cells, the printed sheet's areas and the wallpaper's boxes all
// use it; Qt's rectangles are made at the painter.

#include <QRect>
#include <QRectF>

namespace rv {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    // Each edge moved inwards by d (outwards for a negative d).
    constexpr PixelRect Shrunk(int d) const noexcept
    {
        return {left + d, top + d, right - d, bottom - d};
    }
    QRect ToQRect() const noexcept { return QRect(left, top, Width(), Height()); }
    QRectF ToQRectF() const noexcept { return QRectF(left, top, Width(), Height()); }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace rv
