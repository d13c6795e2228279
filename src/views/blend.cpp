#include "views/blend.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace rv {

namespace {

bool MixesBytewise(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

bool CanReadBack(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device != nullptr && device->devType() == QInternal::Image &&
           painter.deviceTransform().type() <= QTransform::TxScale;
}

// v / 255 truncated, exact for 0 <= v <= 255 * 255.
constexpr quint32 Div255(quint32 v) noexcept
{
    return (v + 1 + (v >> 8)) >> 8;
}
static_assert(Div255(255 * 255) == 255 && Div255(254) == 0 && Div255(255) == 1 &&
              Div255(510) == 2 && Div255(509) == 1);

// The area grown by what the pen adds outside a figure's outline.
QRect WithPen(const QRect& area, const QPen& pen)
{
    const int grow =
        pen.style() == Qt::NoPen ? 0 : static_cast<int>(std::ceil(pen.widthF() / 2)) + 1;
    return area.adjusted(-grow, -grow, grow, grow);
}

}  // namespace

void BlendOnto(const QImage& below, const QImage& over, QImage& result, int alpha)
{
    alpha = std::clamp(alpha, 0, 255);
    // RGB32 keeps 0xFF in its alpha byte and premultiplied ARGB mixes linearly, so both are
    // mixed byte by byte; anything else is brought to premultiplied ARGB first.
    const QImage a = MixesBytewise(below.format())
                         ? below
                         : below.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (over.size() != a.size()) {
        result = a.copy();
        return;
    }
    const QImage b = over.convertToFormat(a.format());
    if (result.size() != a.size() || result.format() != a.format())
        result = QImage(a.size(), a.format());
    result.setDevicePixelRatio(below.devicePixelRatio());
    const auto over255 = static_cast<quint32>(alpha);
    const quint32 below255 = 255 - over255;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const quint32*>(b.constScanLine(y));
        auto* pr = reinterpret_cast<quint32*>(result.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // Most of the area lies outside the figure, where the two images agree.
            if (pa[x] == pb[x]) {
                pr[x] = pa[x];
                continue;
            }
            quint32 mixed = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const quint32 ca = (pa[x] >> shift) & 0xFF;
                const quint32 cb = (pb[x] >> shift) & 0xFF;
                mixed |= Div255(ca * below255 + cb * over255) << shift;
            }
            pr[x] = mixed;
        }
    }
}

void BlendFigure(QPainter& painter, const QRect& area, int alpha, BlendScratch& scratch,
                 const std::function<void(QPainter&)>& figure)
{
    alpha = std::clamp(alpha, 0, 255);
    if (!CanReadBack(painter)) {
        painter.save();
        painter.setOpacity(painter.opacity() * alpha / 255.0);
        figure(painter);
        painter.restore();
        return;
    }

    QImage& image = *static_cast<QImage*>(painter.device());
    const QTransform toDevice = painter.deviceTransform();
    const QRect deviceArea = toDevice.mapRect(QRectF(area)).toAlignedRect() & image.rect();
    if (deviceArea.isEmpty())
        return;
    // The raster engine draws straight into the image's memory, so a copy taken while the
    // painter is active holds everything drawn so far.
    scratch.below = image.copy(deviceArea);
    scratch.below.setDevicePixelRatio(1);
    scratch.over = scratch.below.copy();
    {
        QPainter over(&scratch.over);
        over.setTransform(toDevice * QTransform::fromTranslate(-deviceArea.x(), -deviceArea.y()));
        over.setRenderHints(painter.renderHints());
        over.setPen(painter.pen());
        over.setBrush(painter.brush());
        over.setFont(painter.font());
        figure(over);
    }
    BlendOnto(scratch.below, scratch.over, scratch.result, alpha);

    const qreal ratio = image.devicePixelRatio();
    scratch.result.setDevicePixelRatio(ratio);
    painter.save();
    painter.resetTransform();  // what remains is the image's own pixel-ratio scaling
    painter.setOpacity(1.0);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(deviceArea.topLeft()) / ratio, scratch.result);
    painter.restore();
}

namespace {

// A shape whose outline and fill share one colour is drawn as one area where the pixels cannot
// be read back: outline and fill drawn one after the other at a reduced opacity would darken
// the outline where the two overlap.
void BlendShape(QPainter& painter, const QRect& area, const QPainterPath& outline, int alpha,
                BlendScratch& scratch, const std::function<void(QPainter&)>& figure)
{
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    const bool oneColour = pen.style() == Qt::SolidLine && brush.style() == Qt::SolidPattern &&
                           pen.brush().style() == Qt::SolidPattern && pen.color() == brush.color();
    if (CanReadBack(painter) || !oneColour) {
        BlendFigure(painter, area, alpha, scratch, figure);
        return;
    }
    QPainterPathStroker stroker(pen);
    stroker.setWidth(std::max<qreal>(pen.widthF(), 1.0));
    const QPainterPath whole = outline.united(stroker.createStroke(outline)).simplified();
    painter.save();
    painter.setOpacity(painter.opacity() * std::clamp(alpha, 0, 255) / 255.0);
    painter.fillPath(whole, brush);
    painter.restore();
}

}  // namespace

void BlendPolygon(QPainter& painter, const QRect& cell, std::span<const QPointF> points, int alpha,
                  BlendScratch& scratch)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const QPointF& p : points)
        polygon << p + QPointF(cell.topLeft());
    QPainterPath outline;
    outline.addPolygon(polygon);
    outline.closeSubpath();
    BlendShape(painter, WithPen(cell, painter.pen()), outline, alpha, scratch,
               [&polygon](QPainter& p) { p.drawPolygon(polygon); });
}

void BlendFillRect(QPainter& painter, const QRect& rect, int alpha, BlendScratch& scratch)
{
    BlendFigure(painter, rect, alpha, scratch,
                [&rect](QPainter& p) { p.fillRect(rect, p.brush()); });
}

void BlendEllipse(QPainter& painter, const QRectF& rect, int alpha, BlendScratch& scratch)
{
    QPainterPath outline;
    outline.addEllipse(rect);
    BlendShape(painter, WithPen(rect.toAlignedRect(), painter.pen()), outline, alpha, scratch,
               [&rect](QPainter& p) { p.drawEllipse(rect); });
}

}  // namespace rv
