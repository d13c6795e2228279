#pragma once

// TmurScrollText: lines of text that scroll through the control, up or down (the text comes
// in again from the other edge) or sideways. A worker thread paces the steps; every step and
// all painting happen on the GUI thread.

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>

namespace rv {

class TmurScrollThread;

class TmurScrollText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(Qt::Alignment TextAlignment READ TextAlignment WRITE SetTextAlignment)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(int Delay READ Delay WRITE SetDelay)
    Q_PROPERTY(int ScrollPixels READ ScrollPixels WRITE SetScrollPixels)
    Q_PROPERTY(TmurScrollDirection ScrollDirection READ ScrollDirection WRITE SetScrollDirection)
    Q_PROPERTY(QImage Background READ Background WRITE SetBackground)
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(int CurrentPos READ CurrentPos)
    Q_PROPERTY(int TmpImageHeight READ TmpImageHeight)

public:
    enum TmurScrollDirection { sdToRight, sdToLeft, sdToDown, sdToUp };
    Q_ENUM(TmurScrollDirection)

    explicit TmurScrollText(QWidget* parent = nullptr);
    // Ends the worker and waits for it; a step it has handed over and that has not run yet is
    // dropped with the control.
    ~TmurScrollText() override;

    QStringList Items() const { return items_; }
    void SetItems(const QStringList& value);
    Qt::Alignment TextAlignment() const { return textAlignment_; }
    void SetTextAlignment(Qt::Alignment value);
    // Scrolling; setting it also rebuilds the text picture.
    bool Active() const { return active_; }
    void SetActive(bool value);
    // Milliseconds between two steps.
    int Delay() const { return delay_; }
    void SetDelay(int value);
    int ScrollPixels() const { return scrollPixels_; }
    void SetScrollPixels(int value);
    // Setting it resets the position.
    TmurScrollDirection ScrollDirection() const { return direction_; }
    void SetScrollDirection(TmurScrollDirection value);
    // Tiled behind the text.
    QImage Background() const { return background_; }
    void SetBackground(const QImage& value);
    // Seen where nothing else is drawn (white at creation).
    QColor BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const QColor& value);
    // The text's offset: vertical for up and down, horizontal for sideways.
    int CurrentPos() const { return pos_; }
    // Lines times the line height.
    int TmpImageHeight() const { return imageHeight_; }
    int TmpImageWidth() const { return imageWidth_; }
    int LineHeight() const;

    // Back to the start of the direction, the text out of view.
    void Reset();
    // Stops scrolling where the text is; Unpause goes on from there.
    void Pause();
    void Unpause();
    // One step, as the worker asks for it.
    void Step();

    QSize sizeHint() const override;

Q_SIGNALS:
    // After every step has been painted.
    void OnDraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildPicture();
    void HandOverStep();  // on the worker thread

    QStringList items_;
    Qt::Alignment textAlignment_ = Qt::AlignLeft;
    bool active_ = false;
    int delay_ = 50;
    int scrollPixels_ = 1;
    TmurScrollDirection direction_ = sdToUp;
    QImage background_;
    QColor backgroundColor_ = Qt::white;
    int pos_ = 0;
    int imageHeight_ = 0;
    int imageWidth_ = 0;
    QImage picture_;
    bool stepped_ = false;  // a step ran since the last paint
    bool moved_ = false;    // a step ran since the last reset
    std::atomic<bool> stepPending_{false};
    std::unique_ptr<TmurScrollThread> worker_;
};

}  // namespace rv
