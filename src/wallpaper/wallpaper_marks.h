#pragma once

// The shift marks of the wallpaper's day cells, one shape per mark style.

#include <QColor>

#include "wallpaper/wallpaper_types.h"

class QPainter;

namespace rv {

// The filled styles (3 to 7) are drawn on a copy of the cell and blended over it at the mark
// alpha when mark blending is on; the outlines (0 to 2) are drawn directly.
constexpr bool IsBlendedMark(int style) noexcept
{
    return style >= stilFyltRuter && style <= stilStorTrekant;
}

// Day numbers stand centred in the cell for the round and diamond marks and at the top left
// for the others.
constexpr bool IsDayNumberCentred(int style) noexcept
{
    return style == stilSirkel || style == stilRuter || style == stilFyltRuter ||
           style == stilFyltSirkel;
}

// Draws the mark of a style over the whole cell rectangle in the colour: outlines with a
// 4-pixel pen, filled shapes with a 1-pixel outline of the same colour. Style 8 and unknown
// styles draw nothing.
void DrawMarkShape(QPainter& painter, int style, const PixelRect& cell, const QColor& color);

}  // namespace rv
