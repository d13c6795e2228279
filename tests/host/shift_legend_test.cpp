// The legend under the month grid: every kind of change the month has is explained, on the
// swatches' line while there is room and on lines of its own below when there is not.

#include <gtest/gtest.h>

#include <QImage>

#include "shift_legend.h"

namespace rv {
namespace {

ShiftColors AllColours()
{
    ShiftColors colors;
    colors.morning = 0x00FFFF;
    colors.afternoon = 0xFF0000;
    colors.night = 0x0000FF;
    colors.dayOff = 0x008000;
    return colors;
}

// The legend's height at a width, and whether anything was drawn below its first line.
struct Drawn {
    int height;
    bool inkBelowFirstLine;
};

Drawn Draw(TShiftLegend& legend, int width)
{
    const int height = legend.heightForWidth(width);
    legend.resize(width, height);
    const QImage picture = legend.grab().toImage();
    const int firstLine = legend.fontMetrics().height() + 8;
    const QRgb background = picture.pixel(picture.width() - 1, 0);
    bool ink = false;
    for (int y = firstLine; y < picture.height() && !ink; ++y)
        for (int x = 0; x < picture.width() && !ink; ++x)
            ink = picture.pixel(x, y) != background;
    return {height, ink};
}

TEST(ShiftLegend, ChangesWrapBelowTheSwatchesWhenTheLineIsFull)
{
    TShiftLegend legend;
    legend.SetColors(AllColours());
    const int oneLine = legend.fontMetrics().height() + 8;

    std::array<bool, kChangeKindCount> one{};
    one[static_cast<std::size_t>(ChangeKind::Extra)] = true;
    legend.SetChanges(one);
    const Drawn wide = Draw(legend, 1200);
    EXPECT_EQ(wide.height, oneLine);
    EXPECT_FALSE(wide.inkBelowFirstLine);

    std::array<bool, kChangeKindCount> all{};
    all.fill(true);
    legend.SetChanges(all);
    const Drawn narrow = Draw(legend, 330);
    EXPECT_GT(narrow.height, oneLine) << "nine kinds do not fit beside the swatches";
    EXPECT_TRUE(narrow.inkBelowFirstLine);
    EXPECT_GT(legend.heightForWidth(200), narrow.height) << "narrower takes more lines";
}

}  // namespace
}  // namespace rv
