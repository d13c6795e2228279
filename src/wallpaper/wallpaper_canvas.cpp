/*
 * Implements the canvas's primitives over a QPainter that is bound to the picture for the canvas's
 * lifetime. Each call sets the painter's pen, font or composition mode from the public state
 * fields as they are at that moment, so a change of penWidth or font only affects later calls.
 * Outlines and lines are drawn without antialiasing and are shifted half a pixel for odd pen
 * widths, so they land on whole pixels.
 */
#include "wallpaper/wallpaper_canvas.h"

#include <QFontMetrics>

#include "storage/color_value.h"
#include "storage/color_value_qt.h"

namespace rv {

namespace {

// Pen strokes centred on pixel edges for even widths and on pixel centres for odd ones, so
// that both stay crisp.
double StrokeOffset(int width) noexcept
{
    // Width 1 moves by 0.5, so the stroke covers exactly one pixel column; width 2 straddles the
    // pixel edge and needs no shift.
    return width % 2 != 0 ? 0.5 : 0.0;
}

}  // namespace

QFont FontOfPoints(const QString& family, int points, bool bold)
{
    QFont font(family);
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}

GridFont DefaultCanvasFont()
{
    return {FontOfPoints(QStringLiteral("Tahoma"), 8, false), ToQColor(kWindowTextColor)};
}

WallpaperCanvas::WallpaperCanvas(QImage& picture) : painter_(&picture), picture_(picture)
{
    font = DefaultCanvasFont();
}

int WallpaperCanvas::TextWidth(const QString& text) const
{
    // Measures against the picture itself, so the metrics use the same resolution as the drawing.
    return QFontMetrics(font.font, &picture_).horizontalAdvance(text);
}

int WallpaperCanvas::TextHeight() const
{
    return QFontMetrics(font.font, &picture_).height();
}

void WallpaperCanvas::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(font.font, &picture_);
    painter_.setFont(font.font);
    painter_.setPen(font.color);
    // drawText places the baseline at its y, so adding the ascent puts the top of the text at y.
    painter_.drawText(x, y + metrics.ascent(), text);
}

void WallpaperCanvas::FillRect(const PixelRect& r, const QColor& color)
{
    painter_.fillRect(r.ToQRect(), color);
}

QPen WallpaperCanvas::Pen() const
{
    // A width below 1 is drawn as 1 pixel.
    QPen pen(penColor, penWidth < 1 ? 1 : penWidth, penStyle, Qt::SquareCap, Qt::MiterJoin);
    return pen;
}

void WallpaperCanvas::FrameRect(const PixelRect& r)
{
    const double o = StrokeOffset(penWidth);
    painter_.setPen(Pen());
    painter_.setBrush(Qt::NoBrush);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Shrinking by twice the offset keeps the stroke inside r: for r from 0 to 10 with width 1,
    // the path runs from 0.5 to 9.5 and fills pixels 0 through 9.
    painter_.drawRect(QRectF(r.left + o, r.top + o, r.Width() - 2 * o, r.Height() - 2 * o));
}

void WallpaperCanvas::Rectangle(const PixelRect& r)
{
    if (brushStyle != Qt::NoBrush)
        FillRect(r, brushColor);
    FrameRect(r);
}

void WallpaperCanvas::Line(int x1, int y1, int x2, int y2)
{
    const double o = StrokeOffset(penWidth);
    QPen pen = Pen();
    // A flat cap ends the line at its endpoints instead of extending it by half the width.
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
}

void WallpaperCanvas::PutImage(int x, int y, const QImage& picture)
{
    const QPainter::CompositionMode mode = painter_.compositionMode();
    // Source mode copies the pixels as they are, alpha included; the previous mode is restored
    // afterwards, so later draws blend as before.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(x, y, picture);
    painter_.setCompositionMode(mode);
}

void WallpaperCanvas::DrawImage(int x, int y, const QImage& picture)
{
    painter_.drawImage(x, y, picture);
}

}  // namespace rv
