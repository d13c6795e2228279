#include "storage/vector_picture_qt.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace rv {

namespace {

// Pictures drawn as rasters on paper get this resolution: sharp in print, and small.
constexpr double kPaperDpi = 600;
// No side of such a raster is longer, whatever the painter's scale.
constexpr int kMaxRasterSide = 4096;

struct SvgFacts {
    QString error;  // the XML error with its place; empty for well-formed XML
    bool translucentGradient = false;
};

bool Translucent(QStringView opacity)
{
    bool ok = false;
    const double value = opacity.trimmed().toDouble(&ok);
    return ok && value < 1;
}

// A gradient stop whose colour is partly transparent, given as an attribute or in a style.
bool TranslucentStop(const QXmlStreamAttributes& attributes)
{
    if (Translucent(attributes.value(QLatin1String("stop-opacity"))))
        return true;
    const QStringView color = attributes.value(QLatin1String("stop-color"));
    if (color.startsWith(QLatin1String("rgba")) || color == QLatin1String("transparent"))
        return true;
    for (const QStringView declaration : attributes.value(QLatin1String("style")).split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0 && declaration.left(colon).trimmed() == QLatin1String("stop-opacity") &&
            Translucent(declaration.mid(colon + 1)))
            return true;
    }
    return false;
}

// QSvgRenderer only reports failure, so the XML is read once first to have a message that
// says what is wrong and where; the same reading notes translucent gradients.
SvgFacts ReadSvgFacts(const QByteArray& data)
{
    SvgFacts facts;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("stop") && TranslucentStop(xml.attributes()))
            facts.translucentGradient = true;
    }
    if (xml.hasError())
        facts.error = QStringLiteral("%1 (line %2, column %3)")
                          .arg(xml.errorString())
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber());
    return facts;
}

// Whether the painter's device draws the alpha of gradient colours. Qt's PDF and print output
// drop it and paint such gradients opaque; a recorded picture may be played on either.
bool DrawsTranslucentGradients(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::Picture:
    case QPaintEngine::Windows:
    case QPaintEngine::MacPrinter: return false;
    default: return true;
    }
}

// The size in pixels of a raster that stands in for the picture on paper: the target's size
// on the device at kPaperDpi, never less than the device's own pixels.
QSize PaperRasterSize(const QPainter& painter, const QRectF& target)
{
    const QSizeF device = painter.deviceTransform().mapRect(target).size();
    const int dpi = painter.device() ? painter.device()->logicalDpiX() : 96;
    const double scale = std::max(1.0, kPaperDpi / std::max(dpi, 1));
    const auto side = [scale](qreal v) {
        return std::clamp(static_cast<int>(std::ceil(v * scale)), 1, kMaxRasterSide);
    };
    return {side(device.width()), side(device.height())};
}

}  // namespace

VectorPicture::VectorPicture() = default;
VectorPicture::~VectorPicture() = default;
VectorPicture::VectorPicture(const VectorPicture&) = default;
VectorPicture& VectorPicture::operator=(const VectorPicture&) = default;

bool VectorPicture::LoadSvg(const QByteArray& svg, QString* error)
{
    Clear();
    const SvgFacts facts = ReadSvgFacts(svg);
    QString message = facts.error;
    if (message.isEmpty()) {
        auto renderer = std::make_shared<QSvgRenderer>();
        if (renderer->load(svg) && renderer->isValid()) {
            data_ = svg;
            renderer_ = std::move(renderer);
            size_ = DefaultSize();
            translucentGradient_ = facts.translucentGradient;
            return true;
        }
        message = QStringLiteral("Not an SVG picture");
    }
    if (error)
        *error = message;
    return false;
}

void VectorPicture::Clear()
{
    data_.clear();
    renderer_.reset();
    size_ = QSize();
    translucentGradient_ = false;
}

QSize VectorPicture::DefaultSize() const
{
    return renderer_ ? renderer_->defaultSize() : QSize();
}

void VectorPicture::Draw(QPainter& painter, QPointF topLeft) const
{
    Draw(painter, QRectF(topLeft, QSizeF(size_)));
}

void VectorPicture::Draw(QPainter& painter, const QRectF& target) const
{
    if (!renderer_ || target.isEmpty())
        return;
    if (translucentGradient_ && !DrawsTranslucentGradients(painter)) {
        // On paper the picture is a raster of paper resolution, with its transparency.
        const QImage raster = ToImage(PaperRasterSize(painter, target));
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, raster);
        painter.restore();
        return;
    }
    renderer_->render(&painter, target);
}

QImage VectorPicture::ToImage(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!size.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

}  // namespace rv
