/*
 * Cuts a key colour out of a picture by comparing each pixel's RGB bits and zeroing the matches;
 * the corner variant takes its key from the bottom-left pixel.
 */
#include "storage/key_color_qt.h"

namespace rv {

QImage WithKeyColorCleared(const QImage& picture, QRgb key)
{
    if (picture.isNull())
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = key & 0x00FFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == colour)
                line[x] = 0;
        }
    }
    return image;
}

QImage WithCornerColorCleared(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    return WithKeyColorCleared(picture, picture.pixel(0, picture.height() - 1));
}

}  // namespace rv
