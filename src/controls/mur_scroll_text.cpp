/*
 * Implements the scrolling text. The lines are rendered once into an image that honours the device
 * pixel ratio, and scrolling only moves the offset pos_ at which paintEvent draws that image. The
 * worker calls HandOverStep on its own thread, which queues Step onto the GUI thread. Step
 * advances pos_ by ScrollPixels and wraps it, and the next paint emits OnDraw. Reset and the wrap
 * points put the text just out of view, so it enters from an edge. The picture is rebuilt when the
 * items, alignment, size, font or palette change, and also on SetActive.
 */
#include "controls/mur_scroll_text.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "controls/scroll_thread.h"

namespace rv {

TmurScrollText::TmurScrollText(QWidget* parent) : QWidget(parent)
{
    // Matches sizeHint, so an unmanaged control starts at the same size a layout would ask for.
    resize(200, 150);
    // paintEvent fills the whole rectangle every time, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // The worker is created before Reset and with the 50 ms default delay; its callback captures
    // this, which is why the destructor ends the worker first.
    worker_ = std::make_unique<TmurScrollThread>([this] { HandOverStep(); },
                                                 std::chrono::milliseconds(delay_));
    Reset();
}

TmurScrollText::~TmurScrollText()
{
    // Ends and joins the worker before QObject's destructor drops the steps still queued.
    worker_.reset();
}

void TmurScrollText::HandOverStep()
{
    // One step in the queue at a time: a busy GUI thread is not flooded.
    if (stepPending_.exchange(true))
        return;
    // With this as the context object, the queued lambda runs on the control's own (GUI) thread.
    QMetaObject::invokeMethod(
        this,
        [this] {
            stepPending_ = false;
            Step();
        },
        Qt::QueuedConnection);
}

int TmurScrollText::LineHeight() const
{
    // The height of a sample of tall capitals serves as the fixed height of every line.
    return fontMetrics().size(0, QStringLiteral("MWXGP")).height();
}

void TmurScrollText::BuildPicture()
{
    const QFontMetrics fm = fontMetrics();
    const int lineHeight = LineHeight();
    int widest = 0;
    for (const QString& line : items_)
        widest = std::max(widest, fm.horizontalAdvance(line));
    // The image is at least as wide as the control, so a line's alignment is relative to the
    // visible width. For example, with the widest line at 120 pixels and a width of 200, the image
    // is 200 wide and centred lines sit in the middle of the view.
    imageWidth_ = std::max(widest, width());
    imageHeight_ = lineHeight * static_cast<int>(items_.size());
    // With no items, or a zero width, the picture becomes null and paintEvent draws only the
    // background.
    if (imageWidth_ <= 0 || imageHeight_ <= 0) {
        picture_ = QImage();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The physical size is rounded up. For example, 200×30 logical pixels at a ratio of 1.5 gives
    // a 300×45 image, and setDevicePixelRatio makes drawImage still treat it as 200×30.
    picture_ = QImage(QSize(static_cast<int>(std::ceil(imageWidth_ * ratio)),
                            static_cast<int>(std::ceil(imageHeight_ * ratio))),
                      QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < items_.size(); ++i) {
        const QRect line(0, i * lineHeight, imageWidth_, lineHeight);
        // Each line gets its own line-high box, with the horizontal alignment plus vertical
        // centring inside it.
        painter.drawText(line, static_cast<int>(textAlignment_) | Qt::AlignVCenter, items_.at(i));
    }
}

// The scrolling text's setters act on every write: each rebuilds its text picture or restarts
// its worker, which a write of the same value asks for too.
void TmurScrollText::SetItems(const QStringList& value)
{
    items_ = value;
    BuildPicture();
    update();
}

void TmurScrollText::SetTextAlignment(Qt::Alignment value)
{
    // Only the horizontal bits are kept, because BuildPicture always adds AlignVCenter itself.
    textAlignment_ = value & Qt::AlignHorizontal_Mask;
    BuildPicture();
    update();
}

void TmurScrollText::SetActive(bool value)
{
    active_ = value;
    BuildPicture();
    if (active_)
        worker_->Resume();
    else
        worker_->Suspend();
}

void TmurScrollText::SetDelay(int value)
{
    // A negative delay becomes 0.
    delay_ = std::max(0, value);
    worker_->SetDelay(std::chrono::milliseconds(delay_));
}

void TmurScrollText::SetScrollPixels(int value)
{
    scrollPixels_ = value;
}

void TmurScrollText::SetScrollDirection(TmurScrollDirection value)
{
    direction_ = value;
    Reset();
}

void TmurScrollText::SetBackground(const QImage& value)
{
    background_ = value;
    update();
}

void TmurScrollText::SetBackgroundColor(const QColor& value)
{
    backgroundColor_ = value;
    update();
}

void TmurScrollText::Reset()
{
    switch (direction_) {
    // For upward scrolling, an offset of -height places the image's top at the bottom edge; with a
    // height of 150, the image is drawn at y = 150. The other directions likewise start one full
    // image or view beyond the edge they leave from.
    case sdToUp: pos_ = -height(); break;
    case sdToDown: pos_ = imageHeight_; break;
    case sdToLeft: pos_ = -width(); break;
    case sdToRight: pos_ = imageWidth_; break;
    }
    moved_ = false;
    update();
}

void TmurScrollText::Pause()
{
    active_ = false;
    worker_->Suspend();
}

void TmurScrollText::Unpause()
{
    if (!active_)
        SetActive(true);
}

void TmurScrollText::Step()
{
    switch (direction_) {
    case sdToUp:
        pos_ += scrollPixels_;
        // pos_ above imageHeight_ means the last line has passed above the top edge.
        if (pos_ > imageHeight_)
            pos_ = -height();  // in again from the bottom edge
        break;
    case sdToDown:
        pos_ -= scrollPixels_;
        if (pos_ < -height())
            pos_ = imageHeight_;
        break;
    case sdToLeft:
        pos_ += scrollPixels_;
        if (pos_ > imageWidth_)
            pos_ = -width();  // in again from the right edge
        break;
    case sdToRight:
        pos_ -= scrollPixels_;
        if (pos_ < -width())
            pos_ = imageWidth_;
        break;
    }
    // stepped_ makes the next paint send OnDraw, so repaints from a resize or expose do not send
    // it.
    stepped_ = true;
    moved_ = true;
    update();
}

QSize TmurScrollText::sizeHint() const
{
    return {200, 150};
}

void TmurScrollText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor_);
    if (!background_.isNull())
        painter.drawTiledPixmap(rect(), QPixmap::fromImage(background_));
    if (!picture_.isNull()) {
        const bool vertical = direction_ == sdToUp || direction_ == sdToDown;
        // The picture is drawn at minus the offset, on the vertical axis for up and down and on
        // the horizontal axis for sideways.
        painter.drawImage(vertical ? QPointF(0, -pos_) : QPointF(-pos_, 0), picture_);
    }
    if (stepped_) {
        stepped_ = false;
        Q_EMIT OnDraw();
    }
}

void TmurScrollText::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The width takes part in imageWidth_ and in the line boxes, so a resize needs a new picture.
    BuildPicture();
    // A text that has not moved yet starts out of view of the new size.
    if (!moved_)
        Reset();
}

void TmurScrollText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The font and the text colour are baked into the picture when it is built, so either change
    // needs a rebuild.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        BuildPicture();
}

}  // namespace rv
