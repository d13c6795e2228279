#include "print/page_canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "storage/desktop_dpi.h"
#include "storage/vector_picture_qt.h"

namespace rv {

PageCanvas::PageCanvas(QPainter& painter) : painter_(painter)
{
    font.font = painter.font();
}

QPen PageCanvas::Pen() const
{
    QPen pen(penColor);
    pen.setWidth(penWidth);
    pen.setStyle(penStyle);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush PageCanvas::Brush() const
{
    return QBrush(brushColor, brushStyle);
}

QSize PageCanvas::TextExtent(const QString& text) const
{
    const QFontMetrics metrics(font.font, painter_.device());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void PageCanvas::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(font.font, painter_.device());
    painter_.setFont(font.font);
    painter_.setPen(font.color);
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
}

void PageCanvas::OutlinedTextOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(font.font, painter_.device());
    const QPoint baseline(x, y + metrics.ascent());
    // The inside is drawn as text in the brush colour, so the page keeps the words (a reader
    // can find and copy them), and the outline traced over it; a filled path under the same
    // outline looks alike.
    if (brushStyle != Qt::NoBrush) {
        painter_.setFont(font.font);
        painter_.setPen(brushColor);
        painter_.drawText(baseline, text);
    }
    // A path has no device: it takes a point size at the screen's resolution, so the font goes
    // in with its pixel size on this device.
    QFont deviceFont = font.font;
    if (font.font.pointSizeF() > 0)
        deviceFont.setPixelSize(std::max(
            1, static_cast<int>(std::lround(font.font.pointSizeF() *
                                            painter_.device()->logicalDpiY() / kPointsPerInch))));
    QPainterPath path;
    path.addText(QPointF(baseline), deviceFont, text);
    painter_.strokePath(path, Pen());
}

void PageCanvas::Rectangle(const PixelRect& rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    painter_.setPen(Pen());
    painter_.setBrush(Brush());
    painter_.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
}

void PageCanvas::Line(int x1, int y1, int x2, int y2)
{
    painter_.setPen(Pen());
    painter_.drawLine(x1, y1, x2, y2);
}

void PageCanvas::StretchDraw(const PixelRect& rect, const VectorPicture& picture)
{
    picture.Draw(painter_, QRectF(rect.ToQRect()));
}

}  // namespace rv
