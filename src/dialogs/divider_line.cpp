/*
 * Loads SKILLE once and renders it for each label at twice the shown size.
 */
#include "dialogs/divider_line.h"

#include <QLabel>
#include <QPixmap>

namespace rv {

namespace {

constexpr qreal kOversampling = 2;

}  // namespace

void ShowDividerLines(PictureModule bildpak, std::initializer_list<QLabel*> lines, QSize size)
{
    const VectorPicture line = LoadGraphicResource("SKILLE", bildpak);
    for (QLabel* label : lines) {
        const QSize shown = size.isEmpty() ? label->size() : size;
        QImage image = line.ToImage((QSizeF(shown) * kOversampling).toSize());
        // A ratio of 2 makes the pixmap's logical size the shown size: a 300 x 2 line becomes a
        // 600 x 4 image.
        image.setDevicePixelRatio(kOversampling);
        label->setPixmap(QPixmap::fromImage(image));
    }
}

}  // namespace rv
