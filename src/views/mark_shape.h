#pragma once

// The figure of a day's shift mark, one routine for the month grid, the printed sheets (which
// record the grid) and the wallpaper: its geometry from the mark style and the cell, kept apart
// from the painting so that a blend can draw the same figure on its own copy of the cell.

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <cstdint>

#include "shiftplan/mark_style.h"
#include "views/pixel_rect.h"

class QPainter;

namespace rv {

enum class MarkFigure : std::uint8_t { kNone, kEllipse, kRect, kDiamond, kTriangle };

struct MarkShape {
    MarkFigure figure = MarkFigure::kNone;
    bool filled = false;  // filled with the colour; else outlined with a 4-pixel pen
    QRectF box;           // of an ellipse or a rectangle
    QPolygonF polygon;    // the corners of a diamond or a triangle
};

// The pens of the figures. The month grid and the wallpaper have always drawn with slightly
// different pens, and their pictures stay as they were: the join of every outline, the edge of
// the filled diamond and circle (0, a hairline), whether the outlined square is smoothed, and
// how far the filled circle's edge stands inside its box.
struct MarkPens {
    Qt::PenJoinStyle join = Qt::BevelJoin;
    int filledEdgeWidth = 0;
    bool smoothSquare = true;
    qreal filledCircleInset = 0;
};
inline constexpr MarkPens kGridMarkPens{Qt::BevelJoin, 0, true, 0};
inline constexpr MarkPens kWallpaperMarkPens{Qt::MiterJoin, 1, false, 0.5};

// The figure of a style in a cell whose edges are given as PixelRect: the figures stand `inset`
// pixels inside the cell, except the filled square, which fills the whole cell. Circles and
// squares take the inner box, the diamond its four edge midpoints, the small triangle the
// bottom right corner (legs of a third of the width, at most the height), the large one the
// lower right half. stilTekst and unknown styles give no figure.
MarkShape MarkShapeOf(TStil style, const PixelRect& cell, int inset) noexcept;

// Sets the pen, brush and smoothing the figure is drawn with.
void SetMarkPen(QPainter& painter, const MarkShape& shape, const QColor& color,
                const MarkPens& pens);
// Draws the figure with what the painter holds.
void DrawMarkFigure(QPainter& painter, const MarkShape& shape, const MarkPens& pens);
// Both, the painter's state kept.
void DrawMark(QPainter& painter, const MarkShape& shape, const QColor& color, const MarkPens& pens);

}  // namespace rv
