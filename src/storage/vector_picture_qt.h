#pragma once

// A vector picture: an SVG document that draws sharply at whatever size its user gives it. It
// takes the place of a metafile: it has a size of its own (at first the document's), and
// drawing it at a point scales it into that size; drawing it into a rectangle stretches it.
// Qt's PDF and print output paint gradients with transparent colours opaque, so on those
// devices (and into a recorded QPicture) a picture with such a gradient is drawn as a raster
// of paper resolution instead, and looks on paper as on screen.

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace rv {

class VectorPicture {
public:
    VectorPicture();
    ~VectorPicture();
    // Copies share the parsed document, which is never changed after loading.
    VectorPicture(const VectorPicture&);
    VectorPicture& operator=(const VectorPicture&);

    // Replaces the picture by an SVG document. When the data is not one, the picture becomes
    // empty, the parser's message goes to *error and the result is false.
    bool LoadSvg(const QByteArray& svg, QString* error = nullptr);
    void Clear();

    bool IsEmpty() const { return !renderer_; }
    // The document's own size (its width and height, else its view box); empty when empty.
    QSize DefaultSize() const;
    QSize Size() const { return size_; }
    void SetSize(QSize size) { size_ = size; }
    const QByteArray& Data() const { return data_; }

    // Draws the picture scaled into Size() with its top-left corner at the point.
    void Draw(QPainter& painter, QPointF topLeft) const;
    // Draws the picture stretched into the rectangle (aspect ratio not kept).
    void Draw(QPainter& painter, const QRectF& target) const;
    // The picture rendered into a transparent image of the given size.
    QImage ToImage(QSize size) const;
    // Whether a gradient of the picture has transparent colours.
    bool HasTranslucentGradient() const { return translucentGradient_; }

private:
    QByteArray data_;
    std::shared_ptr<QSvgRenderer> renderer_;
    QSize size_;
    bool translucentGradient_ = false;
};

}  // namespace rv
