/*
 * Checks that blending a constant colour into a picture gives exactly the pixels that
 * BlendConstantAlpha gives when it blends in a picture filled with that colour. It tries black,
 * white and a mixed colour at alphas inside and beyond 0 to 255.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "wallpaper/constant_blend.h"

namespace {

// Every value of every channel once, in a picture 256 pixels wide.
QImage EveryChannelValue()
{
    QImage picture(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        picture.setPixel(x, 0, qRgb(x, 255 - x, (x * 7) % 256));
        picture.setPixel(x, 1, qRgb((x * 13) % 256, x, 0));
        picture.setPixel(x, 2, qRgb(255, (x * 29) % 256, x));
    }
    return picture;
}

TEST(ConstantBlend, OneColourBlendsAsAPictureOfThatColourDoes)
{
    for (const QRgb colour : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 30, 90)}) {
        // -5 and 300 lie outside 0..255. The test only asks that both functions treat them alike,
        // whatever that treatment is.
        for (const int alpha : {-5, 0, 1, 127, 128, 254, 255, 300}) {
            SCOPED_TRACE(testing::Message()
                         << std::hex << colour << std::dec << " alpha " << alpha);
            QImage expected = EveryChannelValue();
            QImage flat(expected.size(), QImage::Format_RGB32);
            flat.fill(colour);
            rv::BlendConstantAlpha(expected, flat, alpha);
            QImage blended = EveryChannelValue();
            rv::BlendConstantColor(blended, colour, alpha);
            EXPECT_EQ(blended, expected);
        }
    }
}

}  // namespace
