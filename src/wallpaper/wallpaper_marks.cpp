/*
 * Draws one day cell's shift mark with QPainter, the shape chosen by the style number. All pens
 * come from one helper with square caps and mitred joins, so outline corners stay sharp. The
 * painter's state is saved before and restored after each call, so the caller's pen, brush and
 * render hints are unchanged afterwards.
 */
#include "wallpaper/wallpaper_marks.h"

#include <algorithm>

#include <QPainter>
#include <QPolygonF>

namespace rv {

namespace {

constexpr int kOutlineWidth = 4;

QPen MarkPen(const QColor& color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

void DrawMarkShape(QPainter& painter, int style, const PixelRect& r, const QColor& color)
{
    const double midX = r.left + (r.right - r.left) / 2;
    const double midY = r.top + (r.bottom - r.top) / 2;
    const QRectF box(r.left, r.top, r.Width(), r.Height());
    const QPolygonF diamond({{midX, double(r.top)},
                             {double(r.left), midY},
                             {midX, double(r.bottom)},
                             {double(r.right), midY}});

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (style) {
    case stilSirkel:
        painter.setPen(MarkPen(color, kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(box);
        break;
    case stilFirkant:
        // The square is drawn without antialiasing so its straight 4-pixel edges land on whole
        // pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(MarkPen(color, kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        break;
    case stilRuter:
        painter.setPen(MarkPen(color, kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(diamond);
        break;
    case stilFyltRuter:
        painter.setPen(MarkPen(color, 1));
        painter.setBrush(color);
        painter.drawPolygon(diamond);
        break;
    case stilFyltSirkel:
        painter.setPen(MarkPen(color, 1));
        painter.setBrush(color);
        // Inset by half a pixel so the 1-pixel outline, which straddles the path, stays inside the
        // box.
        painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case stilFyltFirkant:
        // fillRect uses no pen, so the square covers exactly the box.
        painter.fillRect(box, color);
        break;
    case stilLitenTrekant: {
        // The triangle's side is a third of the width but no taller than the cell, placed in the
        // bottom right corner; a 60x15 cell gives min(20, 15) = 15.
        const int d = std::min(r.Width() / 3, r.Height());
        painter.setPen(MarkPen(color, 1));
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF({{double(r.right - d), double(r.bottom)},
                                       {double(r.right), double(r.bottom - d)},
                                       {double(r.right), double(r.bottom)}}));
        break;
    }
    case stilStorTrekant:
        painter.setPen(MarkPen(color, 1));
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF({{double(r.left), double(r.bottom)},
                                       {double(r.right), double(r.top)},
                                       {double(r.right), double(r.bottom)}}));
        break;
    default:
        break;
    }
    painter.restore();
}

}  // namespace rv
