/*
 * Paints bevel frames with one-pixel filled lines. PaintBevel first picks two colours from the
 * style, then each shape draws a box, two nested boxes or one or two edge lines through the Box
 * and Line helpers. Antialiasing is off for the drawing, and the painter's state is saved before
 * and restored after it.
 */
#include "controls/bevel.h"

#include <QPainter>
#include <QPalette>

#include <utility>

namespace rv {

namespace {

// Draws a line as a filled rectangle between two inclusive corner points, so a horizontal line
// from x 0 to x 9 covers 10 pixels and a zero-length line still covers one.
void Line(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color)
{
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), color);
}

// A rectangle outline: top and left in `topLeft`, bottom and right in `bottomRight`.
void Box(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    Line(painter, r.left(), r.top(), r.right(), r.top(), topLeft);
    Line(painter, r.left(), r.top(), r.left(), r.bottom(), topLeft);
    Line(painter, r.left(), r.bottom(), r.right(), r.bottom(), bottomRight);
    Line(painter, r.right(), r.top(), r.right(), r.bottom(), bottomRight);
}

}  // namespace

void PaintBevel(QPainter& painter, const QRect& rect, TMURBevelShape shape, TMURBevelStyle style,
                const QColor& singleColor, const QPalette& palette)
{
    // Returns before the painter is touched, so there is no save to balance.
    if (shape == TMURBevel::bsSpacer || rect.isEmpty())
        return;
    QColor first = palette.color(QPalette::Dark);
    QColor second = palette.color(QPalette::Light);
    // Lowered keeps dark as the first colour, used at top and left, and light as the second;
    // raised swaps them. bsSingle then overrides both with singleColor, whatever the swap did.
    if (style == TMURBevel::bsRaised)
        std::swap(first, second);
    if (style == TMURBevel::bsSingle)
        first = second = singleColor;
    const bool single = style == TMURBevel::bsSingle;
    const QRect r = rect;

    painter.save();
    // Without antialiasing each fillRect lands on whole pixels instead of blending into its
    // neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    switch (shape) {
    case TMURBevel::bsBox: Box(painter, r, first, second); break;
    case TMURBevel::bsFrame:
        if (single) {
            Box(painter, r, first, first);
        } else {
            // Etched: two nested rectangles, the outer one in the first colour.
            Box(painter, r.adjusted(0, 0, -1, -1), first, first);
            // In a rect running 0..9 the outer box spans 0..8 and the inner 1..9. That puts a
            // first-colour line outside a second-colour one at top and left, and the reverse at
            // bottom and right.
            Box(painter, r.adjusted(1, 1, 0, 0), second, second);
        }
        break;
    case TMURBevel::bsTopLine:
        Line(painter, r.left(), r.top(), r.right(), r.top(), first);
        if (!single)
            Line(painter, r.left(), r.top() + 1, r.right(), r.top() + 1, second);
        break;
    case TMURBevel::bsBottomLine:
        if (single) {
            Line(painter, r.left(), r.bottom(), r.right(), r.bottom(), first);
        } else {
            // The top and left lines put the first colour at the edge, while bottom and right put
            // it one pixel in with the second at the edge, mirroring the box's light and dark
            // sides.
            Line(painter, r.left(), r.bottom() - 1, r.right(), r.bottom() - 1, first);
            Line(painter, r.left(), r.bottom(), r.right(), r.bottom(), second);
        }
        break;
    case TMURBevel::bsLeftLine:
        Line(painter, r.left(), r.top(), r.left(), r.bottom(), first);
        if (!single)
            Line(painter, r.left() + 1, r.top(), r.left() + 1, r.bottom(), second);
        break;
    case TMURBevel::bsRightLine:
        if (single) {
            Line(painter, r.right(), r.top(), r.right(), r.bottom(), first);
        } else {
            Line(painter, r.right() - 1, r.top(), r.right() - 1, r.bottom(), first);
            Line(painter, r.right(), r.top(), r.right(), r.bottom(), second);
        }
        break;
    // Already returned above; listed so that the switch names every shape.
    case TMURBevel::bsSpacer: break;
    }
    painter.restore();
}

}  // namespace rv
