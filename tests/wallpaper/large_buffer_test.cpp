/*
 * Checks that rv::LargeImage gives a null picture for empty or negative sizes, and otherwise an
 * RGB32 picture of that size writable to its last pixel. Also checks that a copy outlives its
 * original, and that a moved-from or zero-sized rv::LargeBuffer holds no data.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <utility>

#include "wallpaper/large_buffer.h"

namespace {

TEST(LargeBuffer, PicturesOfEverySizeAreWritableToTheirLastPixel)
{
    // null says whether LargeImage must refuse the size; 1 x 600000 tests a single column of very
    // many rows.
    const struct {
        QSize size;
        bool null;
    } cases[] = {
        {QSize(0, 0), true},        {QSize(-1, 5), true},       {QSize(1, 1), false},
        {QSize(700, 700), false},   {QSize(1920, 1080), false}, {QSize(7680, 4320), false},
        {QSize(1, 600'000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        QImage picture = rv::LargeImage(c.size);
        ASSERT_EQ(picture.isNull(), c.null);
        if (c.null)
            continue;
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        picture.fill(Qt::blue);
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 255));
        // The bottom-right pixel is the last one in the buffer, so writing and reading it back
        // shows width x height pixels were really provided.
        picture.setPixel(c.size.width() - 1, c.size.height() - 1, qRgb(1, 2, 3));
        EXPECT_EQ(picture.pixel(c.size.width() - 1, c.size.height() - 1), qRgb(1, 2, 3));
    }
}

TEST(LargeBuffer, ACopyKeepsThePixelsAfterTheOriginalGoes)
{
    QImage copy;
    {
        QImage picture = rv::LargeImage(QSize(1920, 1080));
        picture.fill(Qt::green);
        copy = picture;
        // Changing the original detaches it; the copy keeps the shared, mapped pixels.
        picture.fill(Qt::red);
    }
    EXPECT_EQ(copy.pixel(1919, 1079), qRgb(0, 255, 0));

    // 5 << 20 is 5242880 bytes, so the byte written is at offset 5242879.
    rv::LargeBuffer bytes(5 << 20);
    ASSERT_NE(bytes.Data(), nullptr);
    bytes.Data()[bytes.Size() - 1] = 'x';
    rv::LargeBuffer moved(std::move(bytes));
    EXPECT_EQ(bytes.Data(), nullptr);
    EXPECT_EQ(moved.Data()[moved.Size() - 1], 'x');
    EXPECT_EQ(rv::LargeBuffer(0).Data(), nullptr);
}

}  // namespace
