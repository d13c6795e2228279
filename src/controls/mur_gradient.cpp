/*
 * Fills the widget with a 256-step colour ramp between ColorFrom and ColorTo in one of four
 * directions, then draws, in this order, an optional picture, a caption that may be elided,
 * rotated and shadowed, and a bevel. When ShowAccelChar is on and a focus control is set, the
 * caption's mnemonic letter is grabbed as a shortcut that moves focus to that control.
 * UpdateShortcut keeps the grab in step whenever the caption, the options or the control change.
 */
#include "controls/mur_gradient.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>
#include <cmath>

#include "controls/glyph_image.h"
#include "storage/key_color_qt.h"
#include "views/property_setter.h"

namespace rv {

namespace {

constexpr int kBands = 256;

int Channel(int from, int to, int band)
{
    // Example: going from 0 to 100, band 1 gives 0 (100 * 1 / 255); going from 255 to 0, band 1
    // gives 254, because the negative product truncates too.
    return from + (to - from) * band / (kBands - 1);  // truncates toward zero
}

}  // namespace

TmurGradient::TmurGradient(QWidget* parent) : QWidget(parent)
{
    resize(220, 30);
    SetFontColor(Qt::white);
}

TmurGradient::~TmurGradient() = default;

QColor TmurGradient::BandColor(const QColor& from, const QColor& to, int band)
{
    // A band outside 0..255 is clamped to the end colours; the result is opaque whatever the alpha
    // of the inputs.
    band = std::clamp(band, 0, kBands - 1);
    return QColor(Channel(from.red(), to.red(), band), Channel(from.green(), to.green(), band),
                  Channel(from.blue(), to.blue(), band));
}

void TmurGradient::SetColorFrom(const QColor& value)
{
    if (!Assign(colorFrom_, value))
        return;
    update();
}

QColor TmurGradient::ColorTo() const
{
    return colorTo_.isValid() ? colorTo_ : palette().color(QPalette::Button);
}

void TmurGradient::SetColorTo(const QColor& value)
{
    if (!Assign(colorTo_, value))
        return;
    update();
}

void TmurGradient::SetDirection(TmurDirection value)
{
    if (!Assign(direction_, value))
        return;
    update();
}

void TmurGradient::SetBevelShape(TMURBevelShape value)
{
    if (!Assign(bevelShape_, value))
        return;
    update();
}

void TmurGradient::SetBevelStyle(TMURBevelStyle value)
{
    if (!Assign(bevelStyle_, value))
        return;
    update();
}

void TmurGradient::SetCaption(const QString& value)
{
    if (!Assign(caption_, value))
        return;
    // Every ampersand is removed for the accessible name. The shortcut is rebuilt because the
    // mnemonic letter may have changed.
    setAccessibleName(QString(value).remove(QLatin1Char('&')));
    UpdateShortcut();
    update();
}

void TmurGradient::SetGlyph(const TmurGradientGlyph& value)
{
    glyph_ = value;
    // glyphShown_ is worked out once here, not on each paint. It is unchanged when Transparent is
    // off, has TransparentColor cleared for gtmCustom, and otherwise goes through
    // WithTransparentCorner.
    if (!glyph_.Transparent)
        glyphShown_ = glyph_.Glyph;
    else if (glyph_.TransparentMode == gtmCustom)
        glyphShown_ = WithKeyColorCleared(glyph_.Glyph, glyph_.TransparentColor.rgb());
    else
        glyphShown_ = WithTransparentCorner(glyph_.Glyph);
    update();
}

void TmurGradient::SetCaptionOptions(const TmurGradientCaptionOptions& value)
{
    captionOptions_ = value;
    // Degree is kept within 0..360: -90 becomes 0 and 400 becomes 360.
    captionOptions_.Degree = std::clamp(captionOptions_.Degree, 0, 360);
    UpdateShortcut();
    update();
}

void TmurGradient::SetFocusControl(QWidget* value)
{
    focusControl_ = value;
    UpdateShortcut();
}

QColor TmurGradient::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TmurGradient::SetFontColor(const QColor& value)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, value);
    setPalette(p);
}

QSize TmurGradient::sizeHint() const
{
    return {220, 30};
}

void TmurGradient::UpdateShortcut()
{
    // The old grab is released first, so a changed caption never leaves a stale letter active; an
    // id of 0 means no grab.
    if (shortcutId_ != 0) {
        releaseShortcut(shortcutId_);
        shortcutId_ = 0;
    }
    // For "&Colour" this is Alt+C; a caption without a marker gives an empty sequence, and nothing
    // is grabbed.
    const QKeySequence key = QKeySequence::mnemonic(caption_);
    if (captionOptions_.ShowAccelChar && focusControl_ && !key.isEmpty())
        shortcutId_ = grabShortcut(key);
}

bool TmurGradient::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        // The conditions are checked again on delivery, so a disabled gradient passes the key on
        // to QWidget::event.
        if (shortcut->shortcutId() == shortcutId_ && isEnabled() && focusControl_ &&
            captionOptions_.ShowAccelChar) {
            focusControl_->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QWidget::event(event);
}

void TmurGradient::enterEvent(QEnterEvent* event)
{
    Q_EMIT OnMouseEnter();
    QWidget::enterEvent(event);
}

void TmurGradient::leaveEvent(QEvent* event)
{
    Q_EMIT OnMouseLeave();
    QWidget::leaveEvent(event);
}

void TmurGradient::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintGradient(painter);
    PaintGlyph(painter);
    PaintCaption(painter);
    PaintBevel(painter, rect(), bevelShape_, bevelStyle_, palette().color(QPalette::WindowText),
               palette());
}

void TmurGradient::PaintGradient(QPainter& painter)
{
    // Bands are laid out in device pixels, so a high-density screen gets the same 256 steps
    // without doubled band edges.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const bool across = direction_ == gdLeft || direction_ == gdRight;
    const int logical = across ? width() : height();
    // Example: a widget 220 pixels wide at ratio 1 has fewer pixels than bands. Band 0 spans 0 to
    // 0 and is skipped, band 1 covers pixel 0, and 36 band colours never appear. At ratio 2 each
    // band takes one or two device pixels.
    const int size = static_cast<int>(std::lround(logical * ratio));
    // gdLeft and gdTop start from ColorTo, so ColorFrom sits at the right or bottom edge.
    const bool reversed = direction_ == gdLeft || direction_ == gdTop;
    const QColor start = reversed ? ColorTo() : colorFrom_;
    const QColor end = reversed ? colorFrom_ : ColorTo();
    for (int band = 0; band < kBands; ++band) {
        const int from = band * size / kBands;
        const int to = (band + 1) * size / kBands;
        if (to <= from)
            continue;
        const QRectF part = across ? QRectF(from / ratio, 0, (to - from) / ratio, height())
                                   : QRectF(0, from / ratio, width(), (to - from) / ratio);
        painter.fillRect(part, BandColor(start, end, band));
    }
}

void TmurGradient::PaintGlyph(QPainter& painter)
{
    if (!glyph_.Visible || glyphShown_.isNull())
        return;
    const QSizeF size = glyphShown_.deviceIndependentSize();
    const TmurOffset& o = glyph_.Offset;
    qreal x = o.Left;
    // Left uses Offset.Left and right uses Offset.Right, while centring ignores both; vertically
    // the picture is centred unless top or bottom, which use their offsets.
    if (glyph_.PosHorizontal == phRight)
        x = width() - size.width() - o.Right;
    else if (glyph_.PosHorizontal == phCenter)
        x = (width() - size.width()) / 2;
    qreal y = (height() - size.height()) / 2;
    if (glyph_.PosVertical == pvTop)
        y = o.Top;
    else if (glyph_.PosVertical == pvBottom)
        y = height() - size.height() - o.Bottom;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The position is floored to whole logical pixels so the picture starts on a pixel edge.
    painter.drawImage(QRectF(QPointF(std::floor(x), std::floor(y)), size), glyphShown_);
    painter.restore();
}

void TmurGradient::PaintCaption(QPainter& painter)
{
    const TmurGradientCaptionOptions& c = captionOptions_;
    if (!c.Visible || caption_.isEmpty())
        return;
    painter.save();
    painter.setFont(font());
    const QFontMetrics fm(font());
    const int flags = c.ShowAccelChar ? int(Qt::TextShowMnemonic) : 0;
    QString text = caption_;
    // Example: a width of 220 with offsets of 10 and 10 leaves 200, and only a caption wider than
    // that is elided. The centring below uses the full width and ignores the offsets.
    const int room = std::max(0, width() - c.Offset.Left - c.Offset.Right);
    if (c.TextEllipsis != teNone && fm.size(flags, text).width() > room)
        text = fm.elidedText(text, c.TextEllipsis == teEnd ? Qt::ElideRight : Qt::ElideMiddle, room,
                             flags);
    const QSize size = fm.size(flags, text);
    int x = (width() - size.width()) / 2;
    if (c.Alignment == taLeftJustify)
        x = c.Offset.Left;
    else if (c.Alignment == taRightJustify)
        x = width() - size.width() - c.Offset.Right;
    int y = (height() - size.height()) / 2;
    if (c.Layout == tlTop)
        y = c.Offset.Top;
    else if (c.Layout == tlBottom)
        y = height() - size.height() - c.Offset.Bottom;
    QRect box(QPoint(x, y), size);
    if (c.Rotated) {
        // Turned about the centre of the unturned text.
        const QPointF centre = QRectF(box).center();
        painter.translate(centre);
        // Positive angles turn clockwise on screen, so the minus makes a positive Degree turn the
        // text counter-clockwise; the box is then centred on the new origin.
        painter.rotate(-c.Degree);
        box = QRect(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    }
    if (c.ShadowShow) {
        const int s = c.ShadowSize;
        // With ShadowSize 2, spLeftTop moves the shadow by (-2, -2) and the other positions move
        // it outward by 2 on each axis; it is drawn first, so it lies under the text.
        const bool left = c.ShadowPosition == spLeftTop || c.ShadowPosition == spLeftBottom;
        const bool top = c.ShadowPosition == spLeftTop || c.ShadowPosition == spRightTop;
        painter.setPen(c.ShadowColor);
        painter.drawText(box.translated(left ? -s : s, top ? -s : s), flags, text);
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(box, flags, text);
    painter.restore();
}

}  // namespace rv
