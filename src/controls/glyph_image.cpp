/*
 * Leaves null pictures and pictures with alpha unchanged; other pictures get their corner colour
 * cleared.
 */
#include "controls/glyph_image.h"

#include "storage/key_color_qt.h"

namespace rv {

QImage WithTransparentCorner(const QImage& picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return picture;
    return WithCornerColorCleared(picture);
}

}  // namespace rv
