#include "storage/vector_picture_qt.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace rv {

namespace {

// QSvgRenderer only reports failure, so the XML is read once first to have a message that
// says what is wrong and where.
QString XmlError(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    while (!xml.atEnd())
        xml.readNext();
    if (!xml.hasError())
        return {};
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(xml.errorString())
        .arg(xml.lineNumber())
        .arg(xml.columnNumber());
}

}  // namespace

TVectorPicture::TVectorPicture() = default;
TVectorPicture::~TVectorPicture() = default;
TVectorPicture::TVectorPicture(const TVectorPicture&) = default;
TVectorPicture& TVectorPicture::operator=(const TVectorPicture&) = default;

bool TVectorPicture::LoadSvg(const QByteArray& svg, QString* error)
{
    Clear();
    QString message = XmlError(svg);
    if (message.isEmpty()) {
        auto renderer = std::make_shared<QSvgRenderer>();
        if (renderer->load(svg) && renderer->isValid()) {
            data_ = svg;
            renderer_ = std::move(renderer);
            size_ = DefaultSize();
            return true;
        }
        message = QStringLiteral("Not an SVG picture");
    }
    if (error)
        *error = message;
    return false;
}

void TVectorPicture::Clear()
{
    data_.clear();
    renderer_.reset();
    size_ = QSize();
}

QSize TVectorPicture::DefaultSize() const
{
    return renderer_ ? renderer_->defaultSize() : QSize();
}

void TVectorPicture::Draw(QPainter& painter, QPointF topLeft) const
{
    Draw(painter, QRectF(topLeft, QSizeF(size_)));
}

void TVectorPicture::Draw(QPainter& painter, const QRectF& target) const
{
    if (renderer_ && !target.isEmpty())
        renderer_->render(&painter, target);
}

QImage TVectorPicture::ToImage(QSize size) const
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
