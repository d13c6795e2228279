/*
 * Implements a label that draws its text in layers. An optional shadow or extrusion is drawn
 * behind, then an embossed, recessed or outlined edge, then the text in its foreground colour.
 * EffectMargins measures how far those layers reach past the text on each side. sizeHint grows the
 * text size by those margins, and paintEvent places text plus margins as one aligned block, so the
 * effects stay inside a label sized to its hint. Setters that affect the size go through Changed,
 * while colour setters only repaint. While the label is disabled, every effect gives way to an
 * engraved look.
 */
#include "controls/mur_style_label.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace rv {

namespace {

// Integer interpolation from far (step 0) to near (step == steps). For example, far 0, near 200,
// step 1 of 4 gives 50; the result is truncated toward zero.
int Mix(int far, int near, int step, int steps)
{
    return far + (near - far) * step / steps;
}

}  // namespace

TMURStyleLabel::TMURStyleLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(false);
}

TMURStyleLabel::~TMURStyleLabel() = default;

QPoint TMURStyleLabel::ExtrudeStep(TMURStyleLabelExtrudePosition position)
{
    // One unit step per extrusion position, going round the eight neighbours in screen coordinates
    // (y grows downward), starting at the left.
    static constexpr std::array<QPoint, 8> kSteps{{
        {-1, 0},
        {-1, -1},
        {0, -1},
        {1, -1},
        {1, 0},
        {1, 1},
        {0, 1},
        {-1, 1},
    }};
    // The enum value is used directly as the index, so it must be 0..7 and in this table's order.
    return kSteps[static_cast<std::size_t>(position)];
}

void TMURStyleLabel::Changed()
{
    // updateGeometry makes layouts ask for the new hint even when AutoSize is off.
    updateGeometry();
    if (autoSize_)
        resize(sizeHint());
    update();
}

// The style label's setters act on every write, also of the value held: each re-sizes (with
// AutoSize) or repaints, as every setter of the system's labels does.
void TMURStyleLabel::SetCaption(const QString& value)
{
    setText(value);
    Changed();
}

void TMURStyleLabel::SetStyle(TMURStyleLabelTextStyle value)
{
    style_ = value;
    Changed();
}

void TMURStyleLabel::SetEffect(TMURStyleLabelEffectStyle value)
{
    effect_ = value;
    Changed();
}

void TMURStyleLabel::SetExtrudePosition(TMURStyleLabelExtrudePosition value)
{
    extrudePosition_ = value;
    Changed();
}

void TMURStyleLabel::SetDepth(int value)
{
    // A negative depth becomes 0, which leaves the extrusion with no layers to draw.
    depth_ = std::max(0, value);
    Changed();
}

QColor TMURStyleLabel::DarkColor() const
{
    return darkColor_.isValid() ? darkColor_ : palette().color(QPalette::Dark);
}

void TMURStyleLabel::SetDarkColor(const QColor& value)
{
    darkColor_ = value;
    update();
}

QColor TMURStyleLabel::LightColor() const
{
    return lightColor_.isValid() ? lightColor_ : palette().color(QPalette::Light);
}

void TMURStyleLabel::SetLightColor(const QColor& value)
{
    lightColor_ = value;
    update();
}

void TMURStyleLabel::SetFarColor(const QColor& value)
{
    farColor_ = value;
    update();
}

void TMURStyleLabel::SetNearColor(const QColor& value)
{
    nearColor_ = value;
    update();
}

void TMURStyleLabel::SetStriated(bool value)
{
    striated_ = value;
    update();
}

void TMURStyleLabel::SetOutlineColor(const QColor& value)
{
    outlineColor_ = value;
    update();
}

QColor TMURStyleLabel::ShadowColor() const
{
    return shadowColor_.isValid() ? shadowColor_ : palette().color(QPalette::Dark);
}

void TMURStyleLabel::SetShadowColor(const QColor& value)
{
    shadowColor_ = value;
    update();
}

void TMURStyleLabel::SetXOffset(int value)
{
    xOffset_ = value;
    Changed();
}

void TMURStyleLabel::SetYOffset(int value)
{
    yOffset_ = value;
    Changed();
}

void TMURStyleLabel::SetAutoSize(bool value)
{
    autoSize_ = value;
    Changed();
}

QMargins TMURStyleLabel::EffectMargins() const
{
    QMargins m;
    auto grow = [&m](int dx, int dy) {
        // Keeps the largest reach on each side: a negative dx widens the left margin and a
        // positive one the right. For example, a shadow at (3, -2) gives a right margin of 3 and a
        // top margin of 2.
        m.setLeft(std::max(m.left(), -dx));
        m.setRight(std::max(m.right(), dx));
        m.setTop(std::max(m.top(), -dy));
        m.setBottom(std::max(m.bottom(), dy));
    };
    if (!isEnabled()) {
        // Disabled, only the one-pixel engraved copy down and right counts, whatever effect is
        // set.
        grow(1, 1);
        return m;
    }
    if (effect_ == lesShadow)
        grow(xOffset_, yOffset_);
    if (effect_ == lesExtrude) {
        const QPoint step = ExtrudeStep(extrudePosition_);
        grow(step.x() * depth_, step.y() * depth_);
    }
    // The edge styles draw copies one pixel away in both directions on both axes, so they need 1
    // pixel on every side.
    if (style_ != ltsNormal) {
        grow(-1, -1);
        grow(1, 1);
    }
    return m;
}

QColor TMURStyleLabel::LayerColor(int layer) const
{
    // Layer Depth is the far end, layer 1 the near end.
    const int steps = std::max(1, depth_ - 1);
    const int step = std::clamp(depth_ - layer, 0, steps);
    QColor c(Mix(farColor_.red(), nearColor_.red(), step, steps),
             Mix(farColor_.green(), nearColor_.green(), step, steps),
             Mix(farColor_.blue(), nearColor_.blue(), step, steps));
    // Striation darkens every even layer to two thirds, for example a red of 150 to 100.
    if (striated_ && layer % 2 == 0)
        c = QColor(c.red() * 2 / 3, c.green() * 2 / 3, c.blue() * 2 / 3);
    return c;
}

QSize TMURStyleLabel::sizeHint() const
{
    ensurePolished();
    const QMargins m = EffectMargins();
    return fontMetrics().size(Qt::TextShowMnemonic, text()).grownBy(m);
}

QSize TMURStyleLabel::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout never shrinks the label into its effects.
    return sizeHint();
}

void TMURStyleLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The margins differ while disabled, so an enable change must re-size as well as repaint.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        Changed();
}

void TMURStyleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QString caption = text();
    const int flags = Qt::TextShowMnemonic;
    const QSize textSize = fontMetrics().size(flags, caption);
    const QMargins m = EffectMargins();
    const QSize block = textSize.grownBy(m);

    // The text with its effect is placed as one block by the alignment.
    int x = (width() - block.width()) / 2;
    if (alignment() & Qt::AlignLeft)
        x = 0;
    else if (alignment() & Qt::AlignRight)
        x = width() - block.width();
    int y = (height() - block.height()) / 2;
    if (alignment() & Qt::AlignTop)
        y = 0;
    else if (alignment() & Qt::AlignBottom)
        y = height() - block.height();
    // The text sits inside the block, offset by the left and top margins, so effects that reach
    // left or up stay inside the block.
    const QRect at(QPoint(x + m.left(), y + m.top()), textSize);
    auto draw = [&](const QColor& color, int dx, int dy) {
        painter.setPen(color);
        painter.drawText(at.translated(dx, dy), flags, caption);
    };

    if (!isEnabled()) {
        draw(palette().color(QPalette::Light), 1, 1);
        draw(palette().color(QPalette::Dark), 0, 0);
        return;
    }

    if (effect_ == lesShadow)
        draw(ShadowColor(), xOffset_, yOffset_);
    if (effect_ == lesExtrude) {
        const QPoint step = ExtrudeStep(extrudePosition_);
        // The far layers are drawn first, so nearer layers paint over them and layer 1 ends one
        // step from the text.
        for (int layer = depth_; layer >= 1; --layer)
            draw(LayerColor(layer), step.x() * layer, step.y() * layer);
    }

    const QColor color = palette().color(foregroundRole());
    switch (style_) {
    case ltsNormal: break;
    case ltsEmbossed:
        draw(LightColor(), -1, -1);
        draw(DarkColor(), 1, 1);
        break;
    case ltsRecessed:
        draw(DarkColor(), -1, -1);
        draw(LightColor(), 1, 1);
        break;
    case ltsOutlined:
        // The outline is made of four copies, one at each diagonal neighbour.
        for (const QPoint d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
            draw(outlineColor_, d.x(), d.y());
        break;
    }
    // The foreground text is drawn last, on top of every effect.
    draw(color, 0, 0);
}

}  // namespace rv
