/*
 * Exercises the scrolling text control: the height of its off-screen picture, the start position
 * and wrap-around in all four directions, what is drawn before, during and after a scroll, and its
 * background stepping with pause, unpause and destruction mid-run. Most tests call Step() by hand.
 * The last two start the worker with SetActive and then wait while the event loop runs.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "controls/mur_scroll_text.h"

namespace {

using rv::TmurScrollText;

// Three lines, so the first test expects a picture three line heights tall.
const QStringList kLines{QStringLiteral("Rondavik"), QStringLiteral("Vaktplan for fem skift"),
                         QStringLiteral("Tindvik")};

// Any pixel darker than mid lightness counts as drawn text, so a grab with no text in view comes
// out without ink.
bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
    return false;
}

TEST(ScrollText, PictureIsOneLineHeightALine)
{
    TmurScrollText text;
    text.SetItems(kLines);
    EXPECT_GT(text.LineHeight(), 0);
    EXPECT_EQ(text.TmpImageHeight(), 3 * text.LineHeight());
    EXPECT_GE(text.TmpImageWidth(), text.width());
    // An empty list leaves no lines, so the picture has no height.
    text.SetItems({});
    EXPECT_EQ(text.TmpImageHeight(), 0);
}

TEST(ScrollText, WrapsAroundInEachDirection)
{
    struct Case {
        TmurScrollText::TmurScrollDirection direction;
        int step;  // sign of the movement
    };
    for (const Case& c :
         {Case{TmurScrollText::sdToUp, +1}, Case{TmurScrollText::sdToDown, -1},
          Case{TmurScrollText::sdToLeft, +1}, Case{TmurScrollText::sdToRight, -1}}) {
        TmurScrollText text;
        text.resize(200, 40);
        text.SetItems(kLines);
        text.SetScrollPixels(3);
        text.SetScrollDirection(c.direction);
        const bool vertical =
            c.direction == TmurScrollText::sdToUp || c.direction == TmurScrollText::sdToDown;
        const int extent = vertical ? text.TmpImageHeight() : text.TmpImageWidth();
        const int view = vertical ? 40 : 200;
        const int start = text.CurrentPos();
        // Upward and leftward scrolls start one view before the picture, and downward and
        // rightward ones start just past its end.
        EXPECT_EQ(start, c.step > 0 ? -view : extent) << c.direction;
        // Moves by ScrollPixels until it passes the far end, then starts over.
        int steps = 0;
        int last = start;
        for (;;) {
            text.Step();
            ++steps;
            if (text.CurrentPos() == start)
                break;
            ASSERT_EQ(text.CurrentPos(), last + 3 * c.step) << c.direction;
            last = text.CurrentPos();
            ASSERT_LT(steps, 10000);
        }
        // Example: going up with extent 48 and view 40, positions run -40, -37 … 47 over 29 steps,
        // and the 30th returns to -40, which gives 88 / 3 + 1.
        EXPECT_EQ(steps, (extent + view) / 3 + 1) << c.direction;
    }
}

TEST(ScrollText, ShowsTheTextMidScrollAndNothingAfterReset)
{
    TmurScrollText text;
    text.resize(200, 60);
    text.SetItems(kLines);
    text.SetTextAlignment(Qt::AlignHCenter);
    // Before any step the text lies outside the view, so the grab has no ink.
    EXPECT_FALSE(HasInk(text.grab().toImage()));
    for (int i = 0; i < 60; ++i)
        text.Step();
    // The test relies on sixty default steps from the start reaching position 0, where the text is
    // in view.
    EXPECT_EQ(text.CurrentPos(), 0);
    EXPECT_TRUE(HasInk(text.grab().toImage()));
    text.Reset();
    EXPECT_FALSE(HasInk(text.grab().toImage()));
}

TEST(ScrollText, WorkerStepsPauseAndUnpause)
{
    TmurScrollText text;
    text.resize(200, 60);
    text.SetItems(kLines);
    text.SetDelay(1);
    text.show();
    QSignalSpy draws(&text, &TmurScrollText::OnDraw);
    const int start = text.CurrentPos();
    text.SetActive(true);
    // QTRY_VERIFY keeps the event loop running while it polls, so the worker's steps are delivered
    // during the wait.
    QTRY_VERIFY(text.CurrentPos() > start + 5);
    QTRY_VERIFY(draws.count() > 0);

    // A second text that keeps running is the clock: the paused one stays where it is while
    // this one moves on.
    TmurScrollText clock;
    clock.resize(200, 60);
    clock.SetItems(kLines);
    clock.SetDelay(1);
    clock.show();
    QSignalSpy ticks(&clock, &TmurScrollText::OnDraw);
    clock.SetActive(true);

    text.Pause();
    EXPECT_FALSE(text.Active());
    // A step handed over before the pause may still run.
    QTRY_VERIFY(ticks.count() > 3);
    // This is read only once the clock has ticked a few times, so a step already queued at the
    // pause has landed.
    const int paused = text.CurrentPos();
    const auto later = ticks.count();
    QTRY_VERIFY(ticks.count() > later + 10);
    EXPECT_EQ(text.CurrentPos(), paused);

    text.Unpause();
    EXPECT_TRUE(text.Active());
    QTRY_VERIFY(text.CurrentPos() != paused);
}

TEST(ScrollText, DestroyedWhileRunning)
{
    // Fast steps, a busy queue: destruction must neither hang nor leave a step behind that
    // runs on a freed control (the sanitizers watch).
    for (int i = 0; i < 25; ++i) {
        auto text = std::make_unique<TmurScrollText>();
        text->SetItems(kLines);
        text->SetDelay(0);
        text->SetActive(true);
        // Waits of 0 to 4 ms destroy the control at different points in its stepping.
        QTest::qWait(i % 5);
        text.reset();
        // Delivers anything still queued for the destroyed control, which is where a stale step
        // would show up.
        QApplication::processEvents();
    }
    SUCCEED();
}

}  // namespace
