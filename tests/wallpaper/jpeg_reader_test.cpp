#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <cmath>

#include "wallpaper/jpeg_reader.h"
#include "wallpaper/lanczos.h"
#include "wallpaper/picture_file.h"
#include "wallpaper/row_feed.h"

namespace {

using namespace rv;

QByteArray Jpeg(const QImage& image, const char* format = "JPEG", int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality));
    return bytes;
}

// Soft detail at several frequencies, like a photo.
QImage Photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(
                x, y,
                qRgb(128 + int(100 * std::sin(x * 0.031) * std::cos(y * 0.017)),
                     128 + int(90 * std::sin((x + y) * 0.011)), (x * 7 + y * 3) / 40 % 256));
    return image;
}

double MeanAbsoluteDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The smallest of the decoder's scales n/8 that still covers the target in both directions.
TEST(JpegReader, DecodeSizeIsTheSmallestScaleThatCovers)
{
    struct Case {
        QSize full, cover, expected;
    };
    const Case cases[] = {
        {{4000, 3000}, {1920, 1080}, {2000, 1500}},    // 1/2: 3/8 would be 1500 wide
        {{16000, 12000}, {1920, 1080}, {2000, 1500}},  // 1/8
        {{6000, 4000}, {1920, 1080}, {2250, 1500}},    // 3/8
        {{1600, 1200}, {480, 270}, {600, 450}},
        {{1920, 1080}, {1920, 1080}, {1920, 1080}},
        {{1000, 800}, {1920, 1080}, {1000, 800}},  // an enlargement decodes in full
        {{4000, 3000}, {}, {4000, 3000}},          // no target: the full picture
        {{4001, 3001}, {1, 1}, {501, 376}},        // rounded up
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegDecodeSize(c.full, c.cover), c.expected)
            << c.full.width() << "x" << c.full.height() << " to " << c.cover.width() << "x"
            << c.cover.height();
}

// Decoded at a reduced scale and stretched the rest of the way, the picture matches the full
// decode stretched all the way within a level and a half on average.
TEST(JpegReader, ScaledDecodeKeepsTheQuality)
{
    const QImage photo = Photo(1600, 1200);
    const QByteArray bytes = Jpeg(photo);
    std::string error;
    const QImage scaled = DecodeJpeg(bytes, QSize(480, 270), error);
    ASSERT_FALSE(scaled.isNull()) << error;
    EXPECT_EQ(scaled.size(), QSize(600, 450));
    EXPECT_EQ(scaled.format(), QImage::Format_RGB32);
    EXPECT_EQ(qAlpha(scaled.pixel(0, 0)), 255);

    const QImage full = DecodeJpeg(bytes, QSize(), error);
    ASSERT_EQ(full.size(), QSize(1600, 1200));
    const QImage viaScaled = LanczosResize(scaled, 480, 270);
    const QImage viaFull = LanczosResize(full, 480, 270);
    EXPECT_LT(MeanAbsoluteDifference(viaScaled, viaFull), 1.5);
}

// A file whose picture data is cut short or corrupt is refused with libjpeg's reason, not
// filled up with grey: a header over a few bytes of data would otherwise cost the whole decode
// of a picture that is not there. Stray bytes between the segments, which cameras write and
// every viewer ignores, keep the picture.
TEST(JpegReader, DamagedDataIsRefusedStrayBytesAreNot)
{
    const QByteArray bytes = Jpeg(Photo(256, 192));
    const qsizetype scan = bytes.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    // A square of 8000 over the data of 256 x 192: the data ends long before the rows do.
    QByteArray claimsMore = bytes;
    claimsMore.replace(frame + 5, 4, QByteArray("\x1F\x40\x1F\x40", 4));
    QByteArray corrupt = bytes;
    corrupt.replace(scan + (bytes.size() - scan) / 2, 2, "\xFF\x20");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;  // empty: the picture is read
    };
    const Case cases[] = {
        {"whole", bytes, ""},
        {"stray bytes before the frame", bytes.left(frame) + "junk" + bytes.mid(frame), ""},
        {"half the file", bytes.left(bytes.size() / 2), "Premature end of JPEG file"},
        {"corrupt scan data", corrupt, "Corrupt JPEG data"},
        {"8000 x 8000 claimed", claimsMore, "premature end of data segment"},
        {"no jpeg", "BM not a jpeg", "Not a JPEG file"},
        {"empty", "", "empty"},
    };
    for (const Case& c : cases) {
        std::string error;
        const QImage picture = DecodeJpeg(c.bytes, QSize(), error);
        if (*c.reason == '\0') {
            EXPECT_EQ(picture.size(), QSize(256, 192)) << c.name << ": " << error;
        } else {
            EXPECT_TRUE(picture.isNull()) << c.name;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        }
    }
    EXPECT_EQ(ReadJpegHeader("BM not a jpeg"), std::nullopt);
    EXPECT_EQ(ReadJpegHeader(bytes)->size, QSize(256, 192));
    EXPECT_TRUE(ReadJpegHeader(bytes)->rgb);
}

// With a feed, the picture and its rows go to it as they are decoded; a cancelled feed stops
// the decode at the next row.
TEST(JpegReader, RowsGoToTheFeedUntilItIsCancelled)
{
    const QByteArray bytes = Jpeg(Photo(256, 192));
    RowFeed feed;
    std::string error;
    const QImage picture = DecodeJpeg(bytes, QSize(100, 50), error, &feed);
    feed.End();
    ASSERT_EQ(picture.size(), QSize(128, 96)) << error;
    EXPECT_EQ(feed.TakePicture().constBits(), picture.constBits());
    EXPECT_EQ(feed.Ready(1), 96);

    RowFeed cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(DecodeJpeg(bytes, QSize(100, 50), error, &cancelled).isNull());
    cancelled.End();
    EXPECT_EQ(error, "cancelled");
    EXPECT_EQ(cancelled.Ready(2), -1);
}

}  // namespace
