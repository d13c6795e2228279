/*
 * Tests the gradient panel: that its bands run exactly from ColorFrom to ColorTo in each
 * direction, how BandColor truncates, the clamping of the caption degree, how glyph transparency
 * is chosen, that the caption accelerator focuses FocusControl, and that the caption shadow falls
 * towards its corner. MakeBare sets the spacer bevel shape and a black-to-white gradient, so
 * grabbed images hold only gradient pixels.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "controls/mur_gradient.h"

namespace {

using rv::TmurGradient;

// A bare gradient: no frame, no caption.
void MakeBare(TmurGradient& g, QSize size, TmurGradient::TmurDirection direction)
{
    g.resize(size);
    g.SetBevelShape(rv::TMURBevel::bsSpacer);
    g.SetColorFrom(Qt::black);
    g.SetColorTo(Qt::white);
    g.SetDirection(direction);
}

TEST(Gradient, EveryPixelOfA256PixelGradientHasItsOwnGrey)
{
    struct Case {
        TmurGradient::TmurDirection direction;
        bool across;
        bool reversed;
    };
    const Case cases[] = {
        {TmurGradient::gdRight, true, false},
        {TmurGradient::gdLeft, true, true},
        {TmurGradient::gdBottom, false, false},
        {TmurGradient::gdTop, false, true},
    };
    for (const Case& c : cases) {
        TmurGradient g;
        // 256 pixels for 256 greys: pixel i should be grey i, or 255 - i for gdLeft and gdTop,
        // checked along the middle row or column.
        MakeBare(g, c.across ? QSize(256, 20) : QSize(20, 256), c.direction);
        const QImage image = g.grab().toImage();
        for (int i = 0; i < 256; ++i) {
            const QPoint p = c.across ? QPoint(i, 10) : QPoint(10, i);
            const int grey = c.reversed ? 255 - i : i;
            ASSERT_EQ(image.pixelColor(p), QColor(grey, grey, grey)) << c.direction << " " << i;
        }
    }
}

TEST(Gradient, BandsOfANarrowPanelRunFromStartToEnd)
{
    // 64 pixels: every pixel holds four bands, the last one drawn wins.
    TmurGradient g;
    // 64 pixels for 256 bands: pixel 0 holds bands 0 to 3 and shows band 3, and pixel 63 holds
    // bands 252 to 255 and shows band 255, which is ColorTo.
    MakeBare(g, QSize(64, 10), TmurGradient::gdRight);
    g.SetColorFrom(QColor(200, 0, 100));
    g.SetColorTo(QColor(0, 255, 100));
    const QImage image = g.grab().toImage();
    EXPECT_EQ(image.pixelColor(63, 5), QColor(0, 255, 100));
    EXPECT_EQ(image.pixelColor(0, 5), TmurGradient::BandColor(g.ColorFrom(), g.ColorTo(), 3));
    // Channels going down truncate toward zero: 200 - 400 / 255 is 199, not 198.
    EXPECT_EQ(TmurGradient::BandColor(QColor(200, 0, 0), QColor(0, 0, 0), 2), QColor(199, 0, 0));
}

TEST(Gradient, DegreeIsClampedTo0To360)
{
    struct Case {
        int set;
        int stored;
    };
    // Degrees outside 0..360 are clamped, and 360 itself is kept.
    for (const Case& c : {Case{400, 360}, Case{360, 360}, Case{-5, 0}, Case{45, 45}}) {
        TmurGradient g;
        auto options = g.CaptionOptions();
        options.Degree = c.set;
        g.SetCaptionOptions(options);
        EXPECT_EQ(g.CaptionOptions().Degree, c.stored) << c.set;
    }
}

TEST(Gradient, GlyphTransparentColour)
{
    // A 4x4 picture: magenta everywhere but a red 2x2 centre, a green bottom-left corner.
    QImage glyph(4, 4, QImage::Format_RGB32);
    glyph.fill(QColor(0xFF, 0x00, 0xFF));
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x)
            glyph.setPixelColor(x, y, Qt::red);
    glyph.setPixelColor(0, 3, Qt::green);

    struct Case {
        TmurGradient::TmurTransparentMode mode;
        bool transparent;
        QColor atMagenta;  // what shows where the picture is magenta
        QColor atCorner;
    };
    const QColor back(Qt::blue);
    // gtmCustom with Transparent lets the blue back show where the picture is magenta. gtmAuto
    // instead takes the bottom-left pixel's colour as transparent, so green vanishes and magenta
    // stays. With Transparent off, nothing vanishes.
    const Case cases[] = {
        {TmurGradient::gtmCustom, true, back, Qt::green},
        {TmurGradient::gtmAuto, true, QColor(0xFF, 0x00, 0xFF), back},
        {TmurGradient::gtmAuto, false, QColor(0xFF, 0x00, 0xFF), Qt::green},
    };
    for (const Case& c : cases) {
        TmurGradient g;
        MakeBare(g, QSize(40, 20), TmurGradient::gdRight);
        g.SetColorFrom(back);
        g.SetColorTo(back);
        auto options = g.Glyph();
        options.Glyph = glyph;
        options.TransparentMode = c.mode;
        options.Transparent = c.transparent;
        // Top placement puts the picture's top-left at the (5, 5) offsets.
        options.PosVertical = TmurGradient::pvTop;
        g.SetGlyph(options);
        const QImage image = g.grab().toImage();
        const QPoint origin(5, 5);  // the offsets
        EXPECT_EQ(image.pixelColor(origin + QPoint(1, 1)), QColor(Qt::red)) << c.mode;
        EXPECT_EQ(image.pixelColor(origin + QPoint(3, 0)), c.atMagenta) << c.mode;
        EXPECT_EQ(image.pixelColor(origin + QPoint(0, 3)), c.atCorner) << c.mode;
    }
}

TEST(Gradient, CaptionAcceleratorFocusesTheFocusControl)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* gradient = new TmurGradient(&window);
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(gradient);
    layout->addWidget(edit);
    layout->addWidget(other);
    gradient->SetCaption(QStringLiteral("&Navn"));
    gradient->SetFocusControl(edit);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        bool enabled;
        bool showAccelChar;
        bool focused;
    };
    // Alt+N focuses the edit only when the panel is enabled and ShowAccelChar is on. Each pass
    // first moves focus to other, so an ignored accelerator leaves it there.
    for (const Case& c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        gradient->setEnabled(c.enabled);
        auto options = gradient->CaptionOptions();
        options.ShowAccelChar = c.showAccelChar;
        gradient->SetCaptionOptions(options);
        other->setFocus();
        QTest::keyClick(other, Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(edit->hasFocus(), c.focused) << c.enabled << c.showAccelChar;
    }
}

TEST(Gradient, CaptionShadowSitsTowardsItsCorner)
{
    // A one-colour panel with a black caption and a red shadow to the right and below: red
    // shows right of and below black, never left of or above all of it.
    TmurGradient g;
    MakeBare(g, QSize(120, 40), TmurGradient::gdRight);
    g.SetColorFrom(Qt::white);
    g.SetColorTo(Qt::white);
    g.SetFontColor(Qt::black);
    g.SetCaption(QStringLiteral("I"));
    auto options = g.CaptionOptions();
    options.ShadowShow = true;
    options.ShadowColor = Qt::red;
    options.ShadowPosition = TmurGradient::spRightBottom;
    options.ShadowSize = 3;
    g.SetCaptionOptions(options);
    const QImage image = g.grab().toImage();
    // The colour bounds allow for antialiasing: low red and green counts as black text, strong red
    // with little green counts as shadow.
    int minBlackX = 1000, minRedX = 1000, maxBlackX = -1, maxRedX = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 60 && c.green() < 60) {
                minBlackX = std::min(minBlackX, x);
                maxBlackX = std::max(maxBlackX, x);
            } else if (c.red() > 200 && c.green() < 60) {
                minRedX = std::min(minRedX, x);
                maxRedX = std::max(maxRedX, x);
            }
        }
    }
    ASSERT_GE(maxBlackX, 0);
    ASSERT_GE(maxRedX, 0);
    // Shifted right by ShadowSize, the shadow's leftmost and rightmost pixels both lie right of
    // the text's.
    EXPECT_GT(minRedX, minBlackX);
    EXPECT_GT(maxRedX, maxBlackX);
}

}  // namespace
