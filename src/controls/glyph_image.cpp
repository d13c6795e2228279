#include "controls/glyph_image.h"

namespace rv {

QImage WithTransparentColor(const QImage& picture, QRgb color)
{
    if (picture.isNull())
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = color & 0x00FFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == key)
                line[x] = 0;
        }
    }
    return image;
}

QImage WithTransparentCorner(const QImage& picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return picture;
    return WithTransparentColor(picture, picture.pixel(0, picture.height() - 1));
}

}  // namespace rv
