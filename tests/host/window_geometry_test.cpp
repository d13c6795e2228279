// Where the host's window opens: the stored place and size brought inside the work area of its
// screen with the frame, never below the window's minimum; the stored form of the rectangle.

#include <gtest/gtest.h>

#include "window_geometry.h"

namespace rv {
namespace {

TEST(WindowGeometry, FitsTheWorkAreaWithItsFrame)
{
    const QMargins frame(4, 32, 4, 4);
    const QSize defaultSize(1180, 640);
    const QSize minimum(876, 407);
    // 1920 x 1080 less a 64-pixel panel at the top; the same at 200 %: 960 x 508 from y 32.
    const QRect full(0, 64, 1920, 1016);
    const QRect scaled(0, 32, 960, 508);
    struct Case {
        const char* what;
        QRect wanted;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        {"first start: the default size, centred", QRect(), full,
         QRect((1920 - 1188) / 2 + 4, 64 + (1016 - 676) / 2 + 32, 1180, 640)},
        {"first start at 200 %: as large as the work area allows", QRect(), scaled,
         QRect(4, 32 + 32, 952, 472)},
        {"where it was closed", QRect(300, 200, 1000, 600), full, QRect(300, 200, 1000, 600)},
        {"under the panel: moved down", QRect(300, 10, 1000, 600), full,
         QRect(300, 64 + 32, 1000, 600)},
        {"off the right edge: moved in", QRect(1500, 300, 1000, 600), full,
         QRect(1920 - 4 - 1000, 300, 1000, 600)},
        {"stored at 100 %, opened at 200 %", QRect(100, 100, 1800, 900), scaled,
         QRect(4, 64, 952, 472)},
        {"smaller than the minimum: the minimum", QRect(50, 100, 400, 300), full,
         QRect(50, 100, 876, 407)},
        {"a screen smaller than the minimum: its top-left corner", QRect(), QRect(0, 0, 800, 400),
         QRect(4, 32, 876, 407)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindow(c.wanted, defaultSize, c.available, minimum, frame), c.expected)
            << c.what;
}

TEST(WindowGeometry, StoredRectangle)
{
    EXPECT_EQ(ParseWindowRect(QStringLiteral("10,-20,900,600")), QRect(10, -20, 900, 600));
    EXPECT_EQ(FormatWindowRect(QRect(10, -20, 900, 600)), QStringLiteral("10,-20,900,600"));
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,3,-4"})
        EXPECT_FALSE(ParseWindowRect(QString::fromLatin1(bad))) << bad;
}

}  // namespace
}  // namespace rv
