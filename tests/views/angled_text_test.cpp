/*
 * Checks DrawAngledText by drawing six W's in a 20-point serif font at (100, 100) on a white 200 ×
 * 200 image at 0, 90 and 45 degrees, and judging the turn from the box around the dark pixels; the
 * flat drawing also checks which font the painter holds after the call.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "views/angled_text.h"

namespace {

// Bounding box of the dark pixels of an image.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect DrawAt(int angle, QFont* fontAfter = nullptr)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    painter.setPen(Qt::black);
    rv::DrawAngledText(painter, 100, 100, QStringLiteral("WWWWWW"), angle);
    // Read before painter.end(), while the painter still holds whatever font DrawAngledText left
    // on it.
    if (fontAfter)
        *fontAfter = painter.font();
    painter.end();
    return InkBox(image);
}

TEST(AngledText, TurnsCounterClockwiseAboutTheTopLeftCorner)
{
    QFont after;
    const QRect flat = DrawAt(0, &after);
    EXPECT_GT(flat.width(), 2 * flat.height());
    EXPECT_GE(flat.left(), 99);
    EXPECT_GE(flat.top(), 99);
    // The font set before the call is not the one found after it: the painter comes back holding
    // Arial at 10 points.
    EXPECT_EQ(after.family(), QStringLiteral("Arial"));
    EXPECT_EQ(after.pointSize(), 10);

    // 90 degrees counter-clockwise: the text runs upwards from the corner.
    const QRect up = DrawAt(90);
    EXPECT_GT(up.height(), 2 * up.width());
    // Up to 101 rather than 100 leaves room for an antialiased pixel just below the corner.
    EXPECT_LE(up.bottom(), 101);
    EXPECT_GE(up.left(), 99);

    // 45 degrees: up and to the right.
    const QRect diagonal = DrawAt(45);
    EXPECT_LT(diagonal.top(), 90);
    EXPECT_GT(diagonal.right(), 120);
}

}  // namespace
