/*
 * Tests BlendOnto, which mixes two same-size images channel by channel at one alpha clamped to
 * 0..255, and BlendFillRect, BlendPolygon and BlendEllipse, which tint a figure's area on a
 * painter's device with the painter's brush, sharing one BlendScratch. The figure tests check that
 * the blend follows the painter's translation and the image's device pixel ratio, and that on a
 * QPicture it is recorded as opacity instead.
 */
#include <gtest/gtest.h>
#include <QPainter>
#include <QPicture>
#include <array>

#include "views/blend.h"

namespace {

using rv::BlendScratch;

QImage Filled(QSize size, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(color);
    return image;
}

TEST(BlendOnto, ConstantAlphaPerChannel)
{
    struct Case {
        QRgb below, over;
        int alpha;
        QRgb expected;
    };
    // The expected values match (below × (255 − alpha) + over × alpha) / 255 rounded down: at
    // alpha 100, green 100 × 155 / 255 = 60.8 gives 60, red (15500 + 20000) / 255 = 139.2 gives
    // 139.
    const Case cases[] = {
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 128, qRgb(127, 127, 127)},
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 128, qRgb(128, 128, 128)},
        {qRgb(255, 255, 255), qRgb(255, 0, 0), 128, qRgb(255, 127, 127)},
        {qRgb(10, 200, 30), qRgb(250, 0, 90), 0, qRgb(10, 200, 30)},
        {qRgb(10, 200, 30), qRgb(250, 0, 90), 255, qRgb(250, 0, 90)},
        {qRgb(10, 200, 30), qRgb(250, 0, 90), 300, qRgb(250, 0, 90)},  // clamped
        {qRgb(100, 100, 100), qRgb(200, 0, 50), 100, qRgb(139, 60, 80)},
        // A pixel the figure did not touch stays exactly as it was at every alpha.
        {qRgb(1, 77, 254), qRgb(1, 77, 254), 128, qRgb(1, 77, 254)},
        {qRgb(1, 77, 254), qRgb(1, 77, 254), 37, qRgb(1, 77, 254)},
    };
    for (const Case& c : cases) {
        QImage result;
        // The result is passed empty and must come back at the inputs' 3 × 2 size; only the
        // bottom-right pixel is checked.
        rv::BlendOnto(Filled({3, 2}, c.below), Filled({3, 2}, c.over), result, c.alpha);
        ASSERT_EQ(result.size(), QSize(3, 2));
        EXPECT_EQ(result.pixel(2, 1), c.expected)
            << std::hex << c.below << " " << c.over << " " << std::dec << c.alpha;
    }
}

TEST(BlendOnto, MixesPremultipliedAlphaToo)
{
    QImage result;
    rv::BlendOnto(Filled({1, 1}, Qt::transparent, QImage::Format_ARGB32_Premultiplied),
                  Filled({1, 1}, Qt::blue, QImage::Format_ARGB32_Premultiplied), result, 128);
    // pixelColor reads the premultiplied pixel back unpremultiplied, so half-covered blue still
    // reports blue 255.
    EXPECT_EQ(result.pixelColor(0, 0).alpha(), 128);
    EXPECT_EQ(result.pixelColor(0, 0).blue(), 255);
}

class BlendFigureTest : public ::testing::Test {
protected:
    // White, 60 × 40 and premultiplied ARGB; one scratch serves every figure a test draws.
    QImage image_ = Filled({60, 40}, Qt::white, QImage::Format_ARGB32_Premultiplied);
    BlendScratch scratch_;
};

TEST_F(BlendFigureTest, FillTintsOnlyTheRectangle)
{
    QPainter painter(&image_);
    painter.setBrush(QColor(255, 0, 0));
    painter.translate(5, 5);  // the blend follows the painter's coordinates
    rv::BlendFillRect(painter, QRect(10, 10, 20, 10), 128, scratch_);
    painter.end();
    // QRect(10, 10, 20, 10) moved by (5, 5) covers device pixels x 15..34, y 15..24, so 34/35 and
    // 14 test the right and left edges.
    EXPECT_EQ(image_.pixel(15, 15), qRgb(255, 127, 127));
    EXPECT_EQ(image_.pixel(34, 24), qRgb(255, 127, 127));
    EXPECT_EQ(image_.pixel(35, 24), qRgb(255, 255, 255));
    EXPECT_EQ(image_.pixel(14, 15), qRgb(255, 255, 255));
}

TEST_F(BlendFigureTest, PolygonAndEllipse)
{
    QPainter painter(&image_);
    painter.setPen(QPen(QColor(0, 0, 255), 0));
    painter.setBrush(QColor(0, 0, 255));
    const std::array<QPointF, 3> triangle = {QPointF(0, 20), QPointF(20, 0), QPointF(20, 20)};
    // The triangle's points are read from the rectangle's top-left: (48, 28) is (18, 18) inside
    // it, (33, 13) is (3, 3) above the line x + y = 20.
    rv::BlendPolygon(painter, QRect(30, 10, 21, 21), triangle, 255, scratch_);
    rv::BlendEllipse(painter, QRectF(0, 0, 20, 20), 0, scratch_);
    painter.end();
    EXPECT_EQ(image_.pixel(48, 28), qRgb(0, 0, 255));      // inside, alpha 255: the colour
    EXPECT_EQ(image_.pixel(33, 13), qRgb(255, 255, 255));  // above the diagonal
    EXPECT_EQ(image_.pixel(10, 10), qRgb(255, 255, 255));  // alpha 0: invisible
}

TEST_F(BlendFigureTest, ImageWithPixelRatio)
{
    QImage image = Filled({40, 40}, Qt::white, QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the logical rectangle 5..9 maps to device pixels 10..19, which the checks below
    // probe at both ends and one pixel beyond.
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    painter.setBrush(QColor(0, 0, 0));
    rv::BlendFillRect(painter, QRect(5, 5, 5, 5), 128, scratch_);
    painter.end();
    EXPECT_EQ(image.pixel(10, 10), qRgb(127, 127, 127));
    EXPECT_EQ(image.pixel(19, 19), qRgb(127, 127, 127));
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(9, 9), qRgb(255, 255, 255));
}

// A recorded picture cannot be read back; the figure is recorded with the painter's opacity
// instead and looks the same when played back.
TEST_F(BlendFigureTest, PictureRecordsTheBlendAsOpacity)
{
    QPicture picture;
    {
        // The recorder lives in its own scope so the recording is ended before it is played.
        QPainter recorder(&picture);
        recorder.setBrush(QColor(255, 0, 0));
        rv::BlendFillRect(recorder, QRect(10, 10, 20, 10), 128, scratch_);
    }
    QPainter painter(&image_);
    picture.play(&painter);
    painter.end();
    const QRgb inside = image_.pixel(15, 15);
    EXPECT_EQ(qRed(inside), 255);
    // The opacity path rounds differently from the direct blend, so two levels of slack are
    // allowed around 127.
    EXPECT_NEAR(qGreen(inside), 127, 2);
    EXPECT_NEAR(qBlue(inside), 127, 2);
    EXPECT_EQ(image_.pixel(35, 15), qRgb(255, 255, 255));
}

}  // namespace
