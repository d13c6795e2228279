/*
 * Implements the frame animator. A QTimer calls Step, which advances frame_ through the pure
 * NextFrame between min_ and max_; paintEvent draws CurrentFrame, which is the running frame, or
 * position_ while inactive. The setters keep 0 <= min_ <= max_ <= LastFrame and position_ in
 * range, and re-clamp frame_.index whenever a bound moves. SetImages drives SetNumFrames and the
 * sizing, and SetActive resets the run through Restart before it starts or stops the timer.
 */
#include "controls/mur_bmp_animator.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "views/property_setter.h"

namespace rv {

namespace {

constexpr int kInitialInterval = 100;  // ms, until Speed is changed

}  // namespace

TMURBmpAnimator::Frame TMURBmpAnimator::NextFrame(Frame frame, TMURAnimateDirection direction,
                                                  int min, int max)
{
    // With a one-frame range, or one where max is below min, the frame stays pinned at min and the
    // direction flag is kept.
    if (max <= min)
        return {min, frame.upward};
    switch (direction) {
    // Forward wraps from max to min: with 0..3, frame 3 goes to 0. Back wraps from 0 to 3.
    case tdForward: return {frame.index + 1 > max ? min : frame.index + 1, true};
    case tdBack: return {frame.index - 1 < min ? max : frame.index - 1, false};
    case tdFwdBack:
    case tdBackFwd:
        // The to-and-fro directions bounce at the ends: with 0..2 an upward run shows 0, 1, 2, 1,
        // 0, 1. The two directions differ only in where Restart begins.
        if (frame.upward) {
            if (frame.index + 1 > max)
                return {frame.index - 1, false};
            return {frame.index + 1, true};
        }
        if (frame.index - 1 < min)
            return {frame.index + 1, true};
        return {frame.index - 1, false};
    }
    return frame;
}

TMURBmpAnimator::TMURBmpAnimator(QWidget* parent) : QWidget(parent)
{
    // Matches sizeHint for an empty image list.
    resize(60, 60);
    timer_.setInterval(kInitialInterval);
    // The timer runs only between SetActive(true) and SetActive(false).
    connect(&timer_, &QTimer::timeout, this, &TMURBmpAnimator::Step);
}

TMURBmpAnimator::~TMURBmpAnimator() = default;

// The setters that follow assign without comparing: each write recomputes the frames and
// repaints, also of the value held, as the animator's published rules ask; Active, Speed and
// Direction act on a change only.
void TMURBmpAnimator::SetImages(const QList<QImage>& value)
{
    images_ = value;
    // An empty list stops the animation before the frame bounds shrink to zero.
    if (images_.isEmpty())
        SetActive(false);
    SetNumFrames(static_cast<int>(images_.size()));
    FitSize();
    update();
}

void TMURBmpAnimator::SetNumFrames(int value)
{
    // Max is reset to the last frame on every count change rather than kept: 5 frames give a Max
    // of 4 even if Max was 2. Min is then pulled down so it does not exceed Max.
    numFrames_ = std::max(0, value);
    max_ = LastFrame();
    min_ = std::min(min_, max_);
    position_ = std::min(position_, LastFrame());
    frame_.index = std::clamp(frame_.index, min_, max_);
    update();
}

void TMURBmpAnimator::SetActive(bool value)
{
    // Only a real change restarts, so activating an animator that is already running keeps its
    // current frame.
    if (!Assign(active_, value))
        return;
    Restart();
    if (active_)
        timer_.start();
    else
        timer_.stop();
    update();
}

void TMURBmpAnimator::Restart()
{
    // The backward to-and-fro run starts at the top and goes down; every other run starts at
    // Min.
    frame_ = direction_ == tdBackFwd ? Frame{max_, false} : Frame{min_, direction_ != tdBack};
}

void TMURBmpAnimator::SetSpeed(int value)
{
    if (!Assign(speed_, value))
        return;
    // The division truncates: a Speed of 15 gives 66 ms, and 0 or a negative Speed gives 1000 ms.
    timer_.setInterval(1000 / std::max(1, value));
}

void TMURBmpAnimator::SetDirection(TMURAnimateDirection value)
{
    if (!Assign(direction_, value))
        return;
    // Only the flag is set; the index stays, so a change mid-run continues from the current frame.
    if (direction_ == tdFwdBack || direction_ == tdForward)
        frame_.upward = true;
    else if (direction_ == tdBackFwd || direction_ == tdBack)
        frame_.upward = false;
}

void TMURBmpAnimator::SetMin(int value)
{
    // Clamped to the frame range, then kept at or below Max, so setting Min never pushes Max up.
    min_ = std::clamp(value, 0, LastFrame());
    min_ = std::min(min_, max_);
    frame_.index = std::clamp(frame_.index, min_, max_);
    update();
}

void TMURBmpAnimator::SetMax(int value)
{
    max_ = std::clamp(value, 0, LastFrame());
    // Likewise, setting Max never pushes Min down.
    max_ = std::max(max_, min_);
    frame_.index = std::clamp(frame_.index, min_, max_);
    update();
}

void TMURBmpAnimator::SetPosition(int value)
{
    position_ = std::clamp(value, 0, LastFrame());
    update();
}

void TMURBmpAnimator::SetCentered(bool value)
{
    centered_ = value;
    update();
}

void TMURBmpAnimator::SetTransparent(bool value)
{
    transparent_ = value;
    update();
}

void TMURBmpAnimator::SetAutoSize(bool value)
{
    autoSize_ = value;
    FitSize();
}

QColor TMURBmpAnimator::Color() const
{
    // A default-constructed color_ is invalid, so the background follows the palette until a
    // colour is set.
    return color_.isValid() ? color_ : palette().color(QPalette::Button);
}

void TMURBmpAnimator::SetColor(const QColor& value)
{
    color_ = value;
    update();
}

void TMURBmpAnimator::Step()
{
    if (images_.isEmpty())
        return;
    // While inactive, a tick only repaints, which shows Position.
    if (active_)
        frame_ = NextFrame(frame_, direction_, min_, max_);
    update();
}

void TMURBmpAnimator::FitSize()
{
    updateGeometry();
    // updateGeometry always informs layouts; the widget resizes itself only with AutoSize on and
    // images present.
    if (autoSize_ && !images_.isEmpty())
        resize(sizeHint());
}

QSize TMURBmpAnimator::sizeHint() const
{
    if (images_.isEmpty())
        return {60, 60};
    // This uses the first frame's size in logical pixels, rounded up: 33x33 pixels at a device
    // pixel ratio of 2 gives 16.5, which becomes 17.
    const QSizeF size = images_.front().deviceIndependentSize();
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

void TMURBmpAnimator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), Color());
    const int index = CurrentFrame();
    // With no images, or an index beyond the list, only the background is painted.
    if (index < 0 || index >= images_.size())
        return;
    const QImage& image = images_[index];
    const QSizeF size = image.deviceIndependentSize();
    QPointF at(0, 0);
    // Flooring puts an odd leftover pixel to the right and bottom; an image larger than the widget
    // gets a negative offset and is cut evenly.
    if (centered_)
        at = QPointF(std::floor((width() - size.width()) / 2),
                     std::floor((height() - size.height()) / 2));
    // The image is drawn at its logical size, so scaling uses smooth filtering when the device
    // pixel ratios differ.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(at, size), image);
}

}  // namespace rv
