#pragma once

// Constant-alpha blending of figures and fills over what a painter has already drawn, as the
// month grid, the year view, the print pages and the wallpaper composer mark their cells.
//
// On a painter whose device is a QImage the figure is drawn on a copy of the area below it
// (scratch image B, a copy of A) and B is mixed into A per channel with the constant alpha
// (BlendOnto), so that only the figure is tinted. A device whose pixels cannot be read back
// (a widget, a QPicture, a printer) gets the figure drawn with the painter's opacity set to
// alpha / 255, which gives the same picture up to rounding; a polygon or ellipse whose outline
// has the fill's colour is then drawn as one area, so that the outline is not tinted twice.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <functional>
#include <span>

class QPainter;

namespace rv {

// The work images of the blends, owned by their user and reused for every cell.
struct BlendScratch {
    QImage below;  // A: the area as it was
    QImage over;   // B: the area with the figure drawn on it
    QImage result;
};

// result = a copy of below over which `over` is mixed with the constant alpha 0..255 (clamped)
// and no per-pixel alpha: per channel (below * (255 - alpha) + over * alpha) / 255, truncated
// once, so that a pixel equal in both images stays exactly as it was. result takes below's
// size and its format when that is RGB32 or premultiplied ARGB32 (whose alpha channel is mixed
// like the colours), else premultiplied ARGB32. Images of different sizes give a copy of below.
void BlendOnto(const QImage& below, const QImage& over, QImage& result, int alpha);

// Draws `figure` with the painter's current pen, brush and hints, blended over the area
// (in the painter's coordinates) that holds everything the figure touches.
void BlendFigure(QPainter& painter, const QRect& area, int alpha, BlendScratch& scratch,
                 const std::function<void(QPainter&)>& figure);

// A polygon with the painter's pen and brush; points are relative to the cell's top-left
// corner, and the cell is the area of the blend.
void BlendPolygon(QPainter& painter, const QRect& cell, std::span<const QPointF> points, int alpha,
                  BlendScratch& scratch);
// The whole rectangle filled with the painter's brush.
void BlendFillRect(QPainter& painter, const QRect& rect, int alpha, BlendScratch& scratch);
// An ellipse inscribed in the rectangle, with the painter's pen and brush.
void BlendEllipse(QPainter& painter, const QRectF& rect, int alpha, BlendScratch& scratch);

}  // namespace rv
