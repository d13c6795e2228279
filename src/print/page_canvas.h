#pragma once

// The drawing surface of a printed page with the state of a classic canvas: a font with its
// own colour, a pen (colour, width, style) and a brush (colour, style) that stay set from one
// drawing step to the next. Qt draws text with the pen, so text gets the font colour only while
// it is drawn. Coordinates are device pixels; rectangles exclude their right and bottom edges.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>
#include <QString>

#include "print/print_geometry.h"

namespace rv {

class TVectorPicture;

class TPageCanvas {
public:
    explicit TPageCanvas(QPainter& painter);

    QPainter& Painter() { return painter_; }

    QFont font;
    QColor fontColor{Qt::black};
    QColor penColor{Qt::black};
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor brushColor{Qt::white};
    Qt::BrushStyle brushStyle = Qt::SolidPattern;

    // Setting a brush colour makes the brush solid.
    void SetBrushColor(const QColor& color);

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
    void StretchDraw(const PixelRect& rect, const TVectorPicture& picture);

private:
    QPen Pen() const;
    QBrush Brush() const;

    QPainter& painter_;
};

// A saved drawing state: font name and size, brush colour and style, pen colour and style.
// Font style, font colour and pen width are not part of it and stay as a step left them.
struct TMUROldCanvasInfo {
    QString fontName;
    qreal fontPointSize = -1;  // the size in points, or -1 when it is in pixels
    int fontPixelSize = -1;
    QColor brushColor;
    Qt::BrushStyle brushStyle = Qt::SolidPattern;
    QColor penColor;
    Qt::PenStyle penStyle = Qt::SolidLine;

    static TMUROldCanvasInfo Save(const TPageCanvas& canvas);
    void Restore(TPageCanvas& canvas) const;
};

// Saves the state when made and restores it when it goes, also when a step fails.
class TCanvasStateGuard {
public:
    explicit TCanvasStateGuard(TPageCanvas& canvas)
        : canvas_(canvas), saved_(TMUROldCanvasInfo::Save(canvas))
    {
    }
    ~TCanvasStateGuard() { saved_.Restore(canvas_); }
    TCanvasStateGuard(const TCanvasStateGuard&) = delete;
    TCanvasStateGuard& operator=(const TCanvasStateGuard&) = delete;

private:
    TPageCanvas& canvas_;
    TMUROldCanvasInfo saved_;
};

}  // namespace rv
