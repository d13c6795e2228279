#pragma once

// TMURBmpAnimator: plays the frames of an image list at Speed frames a second, forwards,
// backwards or to and fro between Min and Max; shows frame Position while it is not running.

#include <QColor>
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>

namespace rv {

class TMURBmpAnimator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int NumFrames READ NumFrames WRITE SetNumFrames)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(int Speed READ Speed WRITE SetSpeed)
    Q_PROPERTY(TMURAnimateDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool Centered READ Centered WRITE SetCentered)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)

public:
    enum TMURAnimateDirection { tdForward, tdBack, tdFwdBack, tdBackFwd };
    Q_ENUM(TMURAnimateDirection)

    // One frame of a sequence: the frame and, for the to-and-fro directions, whether it is
    // moving upward.
    struct Frame {
        int index = 0;
        bool upward = true;
        bool operator==(const Frame&) const = default;
    };
    // The frame after `frame` in `direction` between `min` and `max`.
    static Frame NextFrame(Frame frame, TMURAnimateDirection direction, int min, int max);

    explicit TMURBmpAnimator(QWidget* parent = nullptr);
    ~TMURBmpAnimator() override;

    // The frames, all of one size. Sets NumFrames to their count; an empty list stops the
    // animator.
    const QList<QImage>& Images() const { return images_; }
    void SetImages(const QList<QImage>& value);
    int NumFrames() const { return numFrames_; }
    void SetNumFrames(int value);
    bool Active() const { return active_; }
    void SetActive(bool value);
    // Frames per second; the timer's interval becomes 1000 div Speed ms (Speed below 1 counts
    // as 1).
    int Speed() const { return speed_; }
    void SetSpeed(int value);
    int Interval() const { return timer_.interval(); }
    TMURAnimateDirection Direction() const { return direction_; }
    void SetDirection(TMURAnimateDirection value);
    // 0 <= Min <= Max <= NumFrames - 1.
    int Min() const { return min_; }
    void SetMin(int value);
    int Max() const { return max_; }
    void SetMax(int value);
    // Shown while not active; at most NumFrames - 1.
    int Position() const { return position_; }
    void SetPosition(int value);
    bool Centered() const { return centered_; }
    void SetCentered(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    // The background; the palette's button colour while none is set.
    QColor Color() const;
    void SetColor(const QColor& value);

    // The frame shown now.
    int CurrentFrame() const { return active_ ? frame_.index : position_; }
    // One tick of the timer.
    void Step();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LastFrame() const { return numFrames_ > 0 ? numFrames_ - 1 : 0; }
    void Restart();
    void FitSize();

    QList<QImage> images_;
    int numFrames_ = 0;
    bool active_ = false;
    int speed_ = 15;
    TMURAnimateDirection direction_ = tdForward;
    int min_ = 0;
    int max_ = 0;
    int position_ = 0;
    bool centered_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
    QColor color_;
    Frame frame_;
    QTimer timer_;
};

}  // namespace rv
