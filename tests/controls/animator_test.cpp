/*
 * Tests the frame animator widget: how each direction steps between Min and Max, how limits and
 * position are clamped, how Speed sets the timer interval, that a stopped animator ignores Step,
 * and where a frame is painted. Frames builds solid 8 x 8 images whose red channel is ten times
 * their index, so a painted pixel tells which frame is shown. Ticks calls Step before reading
 * CurrentFrame, so the frame shown at start is checked apart from the ticks.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QList>

#include <vector>

#include "controls/mur_bmp_animator.h"

namespace {

using rv::TMURBmpAnimator;

QList<QImage> Frames(int count)
{
    QList<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(QColor(i * 10, 0, 0));
        frames.push_back(frame);
    }
    return frames;
}

std::vector<int> Ticks(TMURBmpAnimator& animator, int ticks)
{
    std::vector<int> shown;
    for (int i = 0; i < ticks; ++i) {
        animator.Step();
        shown.push_back(animator.CurrentFrame());
    }
    return shown;
}

TEST(Animator, Sequences)
{
    struct Case {
        TMURBmpAnimator::TMURAnimateDirection direction;
        int min;
        int max;
        int first;  // shown when started
        std::vector<int> next;
    };
    // Forward over 0..19 wraps from 19 straight to 0, so the twentieth tick shows 0 and the
    // twenty-first shows 1.
    std::vector<int> forward;
    for (int i = 1; i <= 19; ++i)
        forward.push_back(i);
    forward.push_back(0);
    forward.push_back(1);
    // Traced for min 2, max 4: FwdBack turns at each end without repeating it, Back wraps from 2
    // to 4, BackFwd starts at max and bounces, and with min equal to max every tick shows the same
    // frame.
    const Case cases[] = {
        {TMURBmpAnimator::tdForward, 0, 19, 0, forward},
        {TMURBmpAnimator::tdFwdBack, 2, 4, 2, {3, 4, 3, 2, 3, 4}},
        {TMURBmpAnimator::tdBack, 2, 4, 2, {4, 3, 2, 4}},
        {TMURBmpAnimator::tdBackFwd, 2, 4, 4, {3, 2, 3, 4, 3}},
        {TMURBmpAnimator::tdForward, 5, 5, 5, {5, 5}},
    };
    for (const Case& c : cases) {
        TMURBmpAnimator animator;
        animator.SetImages(Frames(20));
        animator.SetDirection(c.direction);
        animator.SetMax(c.max);
        animator.SetMin(c.min);
        // Activating resets to the start frame, which is Min for each direction here except
        // tdBackFwd, which starts at Max.
        animator.SetActive(true);
        EXPECT_EQ(animator.CurrentFrame(), c.first) << c.direction;
        EXPECT_EQ(Ticks(animator, static_cast<int>(c.next.size())), c.next) << c.direction;
    }
}

TEST(Animator, Clamps)
{
    TMURBmpAnimator animator;
    animator.SetImages(Frames(10));
    EXPECT_EQ(animator.NumFrames(), 10);
    EXPECT_EQ(animator.Max(), 9);
    animator.SetMax(25);
    EXPECT_EQ(animator.Max(), 9);
    animator.SetMax(6);
    animator.SetMin(8);
    EXPECT_EQ(animator.Min(), 6);
    animator.SetMin(-3);
    EXPECT_EQ(animator.Min(), 0);
    animator.SetMin(4);
    animator.SetMax(2);
    EXPECT_EQ(animator.Max(), 4);
    // Position is clamped to the frame range 0..9, not to Min..Max, which is 4..4 at this point.
    animator.SetPosition(12);
    EXPECT_EQ(animator.Position(), 9);
    animator.SetPosition(-1);
    EXPECT_EQ(animator.Position(), 0);

    // Fewer frames pull everything in.
    animator.SetPosition(9);
    // Position 9 with only three frames falls to 2, the last frame.
    animator.SetNumFrames(3);
    EXPECT_EQ(animator.Max(), 2);
    EXPECT_LE(animator.Min(), 2);
    EXPECT_EQ(animator.Position(), 2);
}

TEST(Animator, SpeedSetsTheInterval)
{
    TMURBmpAnimator animator;
    EXPECT_EQ(animator.Speed(), 15);
    EXPECT_EQ(animator.Interval(), 100);
    animator.SetSpeed(15);
    EXPECT_EQ(animator.Interval(), 100);  // unchanged speed, unchanged timer
    // The expected values fit 1000 divided by the speed in whole milliseconds (20 gives 50, 3
    // gives 333), and speed 0 gives 1000. The default 100 does not fit that rule for 15, which is
    // why setting 15 again must leave the interval alone.
    animator.SetSpeed(20);
    EXPECT_EQ(animator.Interval(), 50);
    animator.SetSpeed(3);
    EXPECT_EQ(animator.Interval(), 333);
    animator.SetSpeed(0);
    EXPECT_EQ(animator.Interval(), 1000);
}

TEST(Animator, PositionWhileStoppedAndNoFramesStops)
{
    TMURBmpAnimator animator;
    animator.SetImages(Frames(5));
    animator.SetPosition(3);
    // While inactive, Step leaves frame 3 in place.
    animator.Step();
    EXPECT_EQ(animator.CurrentFrame(), 3);
    animator.SetActive(true);
    EXPECT_EQ(animator.CurrentFrame(), 0);
    animator.Step();
    EXPECT_EQ(animator.CurrentFrame(), 1);
    animator.SetImages({});
    EXPECT_FALSE(animator.Active());
    EXPECT_EQ(animator.NumFrames(), 0);
}

TEST(Animator, PaintsTheFrameCentredOrAtTheCorner)
{
    TMURBmpAnimator animator;
    animator.resize(20, 20);
    animator.SetColor(Qt::blue);
    animator.SetImages(Frames(3));
    animator.SetPosition(2);
    QImage image = animator.grab().toImage();
    // Frame 2 is red 20. Uncentred it sits at the top-left, so (10, 10) lies outside it and shows
    // the background. Centred in 20 x 20 it spans 6..13, covering (10, 10) and leaving the corner
    // blue.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(20, 0, 0));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));
    animator.SetCentered(true);
    image = animator.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(20, 0, 0));
}

}  // namespace
