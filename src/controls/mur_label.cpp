/*
 * Implements a QLabel subclass that paints its own text and a bevel and sizes itself from the text
 * plus frame insets. Each setter returns early when Assign returns false. Otherwise it re-fits,
 * repaints, or does both, depending on whether the value affects size. FitSize refreshes the
 * layout's geometry and, with AutoSize, resizes to sizeHint. Both sizeHint and TextArea depend on
 * Framed and the offsets, so the inset used when painting matches the room the label asks for.
 */
#include "controls/mur_label.h"

#include <QEvent>
#include <QPainter>

#include "views/property_setter.h"

namespace rv {

// Delegates to the caption constructor with an empty text, so both paths share one setup.
TMURCustomLabel::TMURCustomLabel(QWidget* parent) : TMURCustomLabel(QString(), parent)
{}

TMURCustomLabel::TMURCustomLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_TranslucentBackground, false);
    // With no auto-fill the label paints no background of its own, so whatever lies behind it
    // shows around the text.
    setAutoFillBackground(false);
}

TMURCustomLabel::~TMURCustomLabel() = default;

void TMURCustomLabel::SetCaption(const QString& value)
{
    // An equal text skips setText, FitSize and the signal, so OnCaptionChange fires only on a real
    // change.
    if (value == text())
        return;
    setText(value);
    FitSize();
    Q_EMIT OnCaptionChange();
}

void TMURCustomLabel::SetBevelShape(TMURBevelShape value)
{
    // The shape decides Framed(), which changes Extra() and TextArea(), so a shape change needs a
    // re-fit and not just a repaint.
    if (!Assign(bevelShape_, value))
        return;
    FitSize();
    update();
}

void TMURCustomLabel::SetBevelStyle(TMURBevelStyle value)
{
    // The style affects only how the bevel is drawn, not the size, so a repaint is enough.
    if (!Assign(bevelStyle_, value))
        return;
    update();
}

QColor TMURCustomLabel::SingleBevelColor() const
{
    // A disabled label always uses the disabled Mid colour and ignores any colour that was set.
    if (!isEnabled())
        return palette().color(QPalette::Disabled, QPalette::Mid);
    return singleBevelColor_.isValid() ? singleBevelColor_ : palette().color(QPalette::WindowText);
}

void TMURCustomLabel::SetSingleBevelColor(const QColor& value)
{
    if (!Assign(singleBevelColor_, value))
        return;
    update();
}

void TMURCustomLabel::SetTextOffset(const QPoint& value)
{
    if (!Assign(textOffset_, value))
        return;
    FitSize();
    update();
}

void TMURCustomLabel::SetAutoSize(bool value)
{
    if (!Assign(autoSize_, value))
        return;
    FitSize();
}

void TMURCustomLabel::FitSize()
{
    // Tells the layout to query sizeHint again even when AutoSize is off.
    updateGeometry();
    if (autoSize_)
        resize(sizeHint());
}

QSize TMURCustomLabel::Extra() const
{
    // With the default offset (2, 2) a framed label needs 4 more pixels in each direction; an
    // unframed one (bsSpacer) needs none.
    return Framed() ? QSize(2 * textOffset_.x(), 2 * textOffset_.y()) : QSize(0, 0);
}

QSize TMURCustomLabel::sizeHint() const
{
    // Polishing first lets a style or style-sheet font take effect before the text is measured.
    ensurePolished();
    // TextShowMnemonic measures the text as it is shown, with the '&' markers not counted as
    // characters.
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    return textSize + Extra();
}

QSize TMURCustomLabel::minimumSizeHint() const
{
    // With word wrap, the minimum width is only the insets so a layout may narrow the label, while
    // the height stays at the single-line height from sizeHint.
    return wordWrap() ? QSize(Extra().width(), sizeHint().height()) : sizeHint();
}

QRect TMURCustomLabel::TextArea() const
{
    if (!Framed())
        return rect();
    return rect().adjusted(textOffset_.x(), textOffset_.y(), -textOffset_.x(), -textOffset_.y());
}

int TMURCustomLabel::TextFlags() const
{
    int flags = static_cast<int>(alignment()) | Qt::TextShowMnemonic;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

void TMURCustomLabel::DrawText(QPainter& painter, const QRect& area, int flags,
                               const QString& text) const
{
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, flags, text);
        return;
    }
    // Engraved look: a light copy one pixel down and right, then the dark text over it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(1, 1), flags, text);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(area, flags, text);
}

void TMURCustomLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawText(painter, TextArea(), TextFlags(), text());
    // The bevel is painted after the text, so frame lines lie over any text that reaches the edge.
    PaintBevel(painter, rect(), bevelShape_, bevelStyle_, SingleBevelColor(), palette());
}

void TMURCustomLabel::changeEvent(QEvent* event)
{
    // The base handler runs first so QLabel has taken the new font before FitSize measures it.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitSize();
        Q_EMIT OnFontChange();
    }
}

void TMURCustomLabel::enterEvent(QEnterEvent* event)
{
    // The base handler runs before the signal is sent.
    QLabel::enterEvent(event);
    Q_EMIT OnMouseEnter();
}

void TMURCustomLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    Q_EMIT OnMouseLeave();
}

}  // namespace rv
