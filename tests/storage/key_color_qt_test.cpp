// The key colour of bitmap-like pictures: every pixel of that colour is cut out, whatever its
// alpha, and nothing else.

#include <gtest/gtest.h>

#include "storage/key_color_qt.h"

namespace rv {
namespace {

TEST(KeyColor, EveryPixelOfTheKeyColourIsCutOut)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 255, 0));
    picture.setPixel(1, 1, qRgb(255, 0, 0));
    picture.setPixel(2, 1, qRgba(0, 255, 0, 128));  // the key's colour, half transparent
    picture.setPixel(3, 1, qRgb(0, 254, 0));        // one step off the key

    for (const QImage& cleared :
         {WithCornerColorCleared(picture), WithKeyColorCleared(picture, qRgba(0, 255, 0, 0))}) {
        EXPECT_EQ(cleared.format(), QImage::Format_ARGB32);
        EXPECT_EQ(cleared.pixel(0, 3), 0u);
        EXPECT_EQ(cleared.pixel(2, 1), 0u);
        EXPECT_EQ(cleared.pixel(1, 1), qRgb(255, 0, 0));
        EXPECT_EQ(cleared.pixel(3, 1), qRgb(0, 254, 0));
    }
    // A picture without alpha comes back with it.
    QImage opaque(2, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(9, 9, 9));
    opaque.setPixel(1, 0, qRgb(1, 2, 3));
    const QImage cleared = WithCornerColorCleared(opaque);
    EXPECT_EQ(cleared.pixel(0, 0), 0u);
    EXPECT_EQ(cleared.pixel(1, 0), qRgb(1, 2, 3));
    EXPECT_TRUE(WithCornerColorCleared(QImage()).isNull());
}

}  // namespace
}  // namespace rv
