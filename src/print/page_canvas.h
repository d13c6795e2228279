#pragma once

// The drawing surface of a printed page with the state of a classic canvas (CanvasState): a
// font with its own colour, a pen and a brush that stay set from one drawing step to the next. Qt draws text with the pen, so text gets the font colour only while
// it is drawn. Coordinates are device pixels; rectangles exclude their right and bottom edges.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include "print/print_geometry.h"
#include "views/canvas_state.h"

namespace rv {

class VectorPicture;

class PageCanvas : public CanvasState {
public:
    explicit PageCanvas(QPainter& painter);

    QPainter& Painter() { return painter_; }

    // Width and height of a text in the present font on this device.
    QSize TextExtent(const QString& text) const;
    // A text with its top-left corner at (x, y), in the font colour.
    void TextOut(int x, int y, const QString& text);
    // A text traced into a path whose outline is stroked with the pen and filled with the brush.
    void OutlinedTextOut(int x, int y, const QString& text);
    // Outline with the pen, inside filled with the brush.
    void Rectangle(const PixelRect& rect);
    // A line with the pen from one point to the other.
    void Line(int x1, int y1, int x2, int y2);
    // A vector picture stretched into the rectangle.
    void StretchDraw(const PixelRect& rect, const VectorPicture& picture);

private:
    QPen Pen() const;
    QBrush Brush() const;

    QPainter& painter_;
};

}  // namespace rv
