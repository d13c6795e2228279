/*
 * Checks the arithmetic that places a background picture and logo in a 700 × 500 grid whose header
 * is 20 pixels high, with an optional 30-pixel week-number column, and then paints a month grid
 * with a tile, a picture and a logo and reads its pixels. The placement helpers are tested on
 * worked numbers; the painted grid shows the tile through the picture's transparent colour and
 * around both images.
 */
#include <gtest/gtest.h>

#include "grid_test_support.h"
#include "views/month_grid_background.h"

namespace {

using namespace rv;
using rvtest::CellQRect;

// Header height defaults to 20 and week numbers to off.
BackgroundPlacement Place(int w, int h, bool weeks = false, int header = 20)
{
    BackgroundPlacement place;
    place.size = QSize(w, h);
    place.weekNumbers = weeks;
    place.headerHeight = header;
    return place;
}

TEST(GridBackground, StretchedTargets)
{
    struct Case {
        QSize picture;
        bool proportional;
        BackgroundPlacement place;
        QRect expected;
    };
    // The proportional rectangle is fitted to the whole size and cut by the header: 350 high,
    // centred at 75, becomes top 95 and height 330; with week numbers its left side is cut to 30,
    // width 670; 1:2 gives 250 wide at x (700 − 250) / 2 = 225, height 480 below the header.
    const Case cases[] = {
        // 2:1 is wider than 7:5: full width, 350 high, centred, then below the header.
        {{200, 100}, true, Place(700, 500), QRect(0, 95, 700, 330)},
        {{200, 100}, true, Place(700, 500, true), QRect(30, 95, 670, 330)},
        // 1:2 is narrower: full height, 250 wide.
        {{100, 200}, true, Place(700, 500), QRect(225, 20, 250, 480)},
        {{100, 200}, false, Place(700, 500, true), QRect(30, 20, 670, 480)},
        // 5 * 1 / 2 = 2.5 rounds away from zero to 3; 7 * 2 / 3 = 4.67 to 5.
        {{2, 1}, true, Place(5, 4, false, 0), QRect(0, 1, 5, 3)},
        {{3, 2}, true, Place(7, 5, false, 0), QRect(0, 0, 7, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StretchedPictureRect(c.picture, c.proportional, c.place), c.expected)
            << c.picture.width() << "x" << c.picture.height();
    }
    // 2000000000 × 3 does not fit a 32-bit int, so the exact 1500000000 shows the product is not
    // taken in int.
    EXPECT_EQ(MulDivRounded(5, 1, 2), 3);
    EXPECT_EQ(MulDivRounded(7, 2, 3), 5);
    EXPECT_EQ(MulDivRounded(2000000000, 3, 4), 1500000000);
}

TEST(GridBackground, PlacedPictureAndLogo)
{
    const QSize picture(100, 60);
    const BackgroundPlacement place = Place(700, 500, true);
    struct Case {
        TmurBackgroundAlignment alignment;
        TmurBackgroundLayout layout;
        QPoint picture, logo;
    };
    // Right: x = 700 − 100 = 600 and the logo 8 further in, 592; centred values use the whole
    // size, x (700 − 100) / 2 = 300 and y (500 − 60) / 2 = 220; left and top start at the week
    // column and header, the logo 7 further in.
    const Case cases[] = {
        {baLeftJustify, blTop, {30, 20}, {37, 27}},
        {baRightJustify, blCenter, {600, 220}, {592, 220}},
        {baCenter, blBottom, {300, 440}, {300, 432}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacedPictureTopLeft(picture, c.alignment, c.layout, place), c.picture);
        EXPECT_EQ(LogoTopLeft(picture, c.alignment, c.layout, place), c.logo);
    }
    // Without week numbers the left edge moves from 30 to 0, and the logo from 37 to 7.
    EXPECT_EQ(PlacedPictureTopLeft(picture, baLeftJustify, blTop, Place(700, 500)), QPoint(0, 20));
    EXPECT_EQ(LogoTopLeft(picture, baLeftJustify, blTop, Place(700, 500)), QPoint(7, 27));
}

class GridBackgroundPaint : public rvtest::GridTest {};

// Cells copy their part of the composed background: tile, picture and logo in place, the
// picture's transparent colour showing the tile.
TEST_F(GridBackgroundPaint, CellsShowTheComposedBackground)
{
    TmurRondavik grid;
    grid.resize(700, 500);
    grid.SetShownDate(EncodeDate(2026, 3, 1));
    // With no shift colours and no today mark the cells' pixels come from the background alone.
    grid.SetColorFormiddag(kNoColor);
    grid.SetColorEttermiddag(kNoColor);
    grid.SetColorNatt(kNoColor);
    grid.SetColorFri(kNoColor);
    grid.SetShowToday(false);
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(qRgb(0, 0, 200));
    grid.SetBackgroundTile(tile);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(250, 250, 0));
    // The bottom-left pixel and the top-left 50 × 50 block share colour 1, 2, 3, which the checks
    // below expect to show the tile.
    picture.setPixel(0, 199, qRgb(1, 2, 3));
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 50; ++y)
            picture.setPixel(x, y, qRgb(1, 2, 3));
    grid.SetBackground(picture);
    grid.SetBackgroundTransparent(true);
    grid.SetBackgroundAlignment(baCenter);
    grid.SetBackgroundLayout(blCenter);
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(qRgb(200, 0, 0));
    grid.SetBackgroundLogo(logo);
    grid.SetBackgroundLogoTransparent(false);

    const QImage image = rvtest::Render(grid);
    // A plain cache would mean no composed background was built, which would void every pixel
    // check below.
    ASSERT_FALSE(grid.BackgroundCache().IsPlain());
    // The picture spans x 200..499, y 150..349; its top-left 50 x 50 is transparent.
    EXPECT_EQ(image.pixel(350, 300), qRgb(250, 250, 0));
    // (210, 160) is picture pixel (10, 10), inside the transparent block; (150, 130) lies outside
    // the picture.
    EXPECT_EQ(image.pixel(210, 160), qRgb(0, 0, 200));
    EXPECT_EQ(image.pixel(150, 130), qRgb(0, 0, 200));
    // The logo: 8 pixels in from the right and bottom edges.
    EXPECT_EQ(image.pixel(700 - 8 - 1, 500 - 8 - 1), qRgb(200, 0, 0));
    // 700 − 8 − 41 = 651 is the first pixel left of the 40-wide logo.
    EXPECT_EQ(image.pixel(700 - 8 - 41, 500 - 8 - 1), qRgb(0, 0, 200));
    // Stretched, the picture covers the grid area below the header.
    grid.SetBackgroundStretch(true);
    grid.SetBackgroundProportional(false);
    const QImage stretched = rvtest::Render(grid);
    // Without proportion and without week numbers the picture covers x 0..699 and y 20..499, so
    // (650, 130) shows it while (10, 10) in the header still shows the tile.
    EXPECT_EQ(stretched.pixel(650, 130), qRgb(250, 250, 0));
    EXPECT_EQ(stretched.pixel(10, 10), qRgb(0, 0, 200));
}

}  // namespace
