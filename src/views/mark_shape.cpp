/*
 * Turns a mark style and a cell into a figure and draws it. MarkShapeOf computes geometry only,
 * from the cell shrunk by the inset. SetMarkPen picks the pen, brush and smoothing from whether
 * the figure is filled and what kind it is. DrawMarkFigure then draws with whatever the painter
 * holds. DrawMark runs these two steps between save and restore.
 */
#include "views/mark_shape.h"

#include <QPainter>
#include <algorithm>

namespace rv {

namespace {

constexpr int kOutlineWidth = 4;
constexpr int kTriangleEdgeWidth = 1;

QPointF Corner(int x, int y)
{
    return QPointF(x, y);
}

}  // namespace

MarkShape MarkShapeOf(TStil style, const PixelRect& cell, int inset) noexcept
{
    const PixelRect in = cell.Shrunk(inset);
    // Integer halves round down: left 10 and Width() 7 give mx 13.
    const int mx = in.left + in.Width() / 2;
    const int my = in.top + in.Height() / 2;
    const QPolygonF diamond(
        {Corner(mx, in.top), Corner(in.left, my), Corner(mx, in.bottom), Corner(in.right, my)});
    MarkShape shape;
    switch (style) {
    case stilSirkel: shape = {MarkFigure::kEllipse, false, in.ToQRectF(), {}}; break;
    case stilFirkant: shape = {MarkFigure::kRect, false, in.ToQRectF(), {}}; break;
    case stilRuter: shape = {MarkFigure::kDiamond, false, {}, diamond}; break;
    case stilFyltRuter: shape = {MarkFigure::kDiamond, true, {}, diamond}; break;
    case stilFyltSirkel: shape = {MarkFigure::kEllipse, true, in.ToQRectF(), {}}; break;
    case stilFyltFirkant: shape = {MarkFigure::kRect, true, cell.ToQRectF(), {}}; break;
    case stilLitenTrekant: {
        // For example, an inner box 30 wide and 6 high gives g = min(10, 6) = 6.
        const int g = std::min(in.Width() / 3, in.Height());
        shape = {MarkFigure::kTriangle,
                 true,
                 {},
                 QPolygonF({Corner(in.right - g, in.bottom), Corner(in.right, in.bottom - g),
                            Corner(in.right, in.bottom)})};
        break;
    }
    case stilStorTrekant:
        shape = {MarkFigure::kTriangle,
                 true,
                 {},
                 QPolygonF({Corner(in.left, in.bottom), Corner(in.right, in.top),
                            Corner(in.right, in.bottom)})};
        break;
    // Any other style keeps the default kNone, which DrawMark skips.
    default: break;
    }
    return shape;
}

void SetMarkPen(QPainter& painter, const MarkShape& shape, const QColor& color,
                const MarkPens& pens)
{
    const auto pen = [&](int width) {
        return QPen(color, width, Qt::SolidLine, Qt::SquareCap, pens.join);
    };
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!shape.filled) {
        painter.setPen(pen(kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        // Only the outlined square may be drawn unsmoothed, as pens.smoothSquare chooses.
        if (shape.figure == MarkFigure::kRect)
            painter.setRenderHint(QPainter::Antialiasing, pens.smoothSquare);
        return;
    }
    painter.setBrush(color);
    switch (shape.figure) {
    // A filled square has no edge; fillRect covers its box with the brush alone.
    case MarkFigure::kRect: painter.setPen(Qt::NoPen); break;
    case MarkFigure::kTriangle: painter.setPen(pen(kTriangleEdgeWidth)); break;
    // Filled ellipses and diamonds get an edge of pens.filledEdgeWidth.
    default: painter.setPen(pen(pens.filledEdgeWidth)); break;
    }
}

void DrawMarkFigure(QPainter& painter, const MarkShape& shape, const MarkPens& pens)
{
    switch (shape.figure) {
    case MarkFigure::kNone: break;
    case MarkFigure::kEllipse: {
        // Only a filled circle shrinks by the inset on each side; for example, 0.5 turns a 20-wide
        // box into 19.
        const qreal d = shape.filled ? pens.filledCircleInset : 0;
        painter.drawEllipse(shape.box.adjusted(d, d, -d, -d));
        break;
    }
    case MarkFigure::kRect:
        if (shape.filled)
            painter.fillRect(shape.box, painter.brush());
        else
            painter.drawRect(shape.box);
        break;
    case MarkFigure::kDiamond:
    case MarkFigure::kTriangle: painter.drawPolygon(shape.polygon); break;
    }
}

void DrawMark(QPainter& painter, const MarkShape& shape, const QColor& color, const MarkPens& pens)
{
    if (shape.figure == MarkFigure::kNone)
        return;
    painter.save();
    SetMarkPen(painter, shape, color, pens);
    DrawMarkFigure(painter, shape, pens);
    painter.restore();
}

}  // namespace rv
