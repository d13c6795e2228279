#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "shiftplan/change.h"
#include "views/change_marks.h"

namespace {

using rv::ChangeKind;

// Pixels within the device rectangle that pass the test.
template <typename Test>
int CountWhere(const QImage& image, const QRect& device, Test test)
{
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

QImage Blank(qreal ratio)
{
    QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// On an image the badges come from kept pictures: each kind in its own colour with the white
// letter, filling its box to the last device pixel at a pixel ratio of 2 and nothing beyond.
// The kinds and sizes are drawn in turn, so a picture kept for one kind, size or ratio that
// came back for another shows here.
TEST(ChangeBadge, KeptPicturesFillTheirBoxInTheKindsColour)
{
    for (const qreal ratio : {1.0, 2.0}) {
        for (const int side : {16, 11, 16}) {
            for (const ChangeKind kind : rv::kChangeKinds) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", side " << side
                                                << ", kind " << rv::ChangeBadge(kind));
                const QRect box(7, 9, side, side);
                QImage image = Blank(ratio);
                {
                    QPainter painter(&image);
                    rv::DrawChangeBadge(painter, box, kind);
                }
                const int r = static_cast<int>(ratio);
                const QRect device(box.topLeft() * r, box.size() * r);
                const QRgb fill = rv::ChangeBadgeColor(kind).rgb();
                const int middle = device.center().y();
                EXPECT_EQ(image.pixel(device.left() + 1, middle), fill);
                EXPECT_EQ(image.pixel(device.right() - 1, middle), fill);
                EXPECT_EQ(image.pixel(device.right() + 1, middle), qRgb(255, 255, 255));
                EXPECT_EQ(image.pixel(device.left() + 1, device.bottom() + 1), qRgb(255, 255, 255));
                EXPECT_GT(CountWhere(image, device, [fill](QRgb p) { return p == fill; }),
                          device.width() * device.height() / 2);
                EXPECT_GT(CountWhere(image, device, [](QRgb p) { return qGray(p) > 200; }),
                          2 * r * r)
                    << "the letter";
            }
        }
    }
}

// At a pixel ratio of 2 the kept picture is drawn at twice the resolution, as sharp as the
// vectors a painter scaled by 2 draws, not the picture kept for a ratio of 1 enlarged.
TEST(ChangeBadge, KeptPicturesAreSharpAtPixelRatioTwo)
{
    for (const ChangeKind kind : {ChangeKind::Sick, ChangeKind::Extra}) {
        const QRect box(7, 9, 12, 12);
        QImage once = Blank(1);
        {
            QPainter painter(&once);
            rv::DrawChangeBadge(painter, box, kind);
        }
        QImage kept = Blank(2);
        {
            QPainter painter(&kept);
            rv::DrawChangeBadge(painter, box, kind);
        }
        QImage vector(kept.size(), QImage::Format_ARGB32_Premultiplied);
        vector.fill(Qt::white);
        {
            QPainter painter(&vector);
            painter.scale(2, 2);
            rv::DrawChangeBadge(painter, box, kind);
        }
        int differing = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x)
                differing += kept.pixel(x, y) != vector.pixel(x, y) ? 1 : 0;
        EXPECT_LE(differing, 24) << "of the badge's 576 device pixels";
    }
}

}  // namespace
