/*
 * Computes the glyph and caption rectangles from sizes alone. The two parts are joined into one
 * block, the block is placed in the area, then each part takes its side of the block. A missing
 * part counts as 0x0.
 */
#include "controls/button_content.h"

#include <algorithm>

namespace rv {

ButtonContent PlaceButtonContent(const ButtonContentInput& in) noexcept
{
    // The space or 2-pixel gap applies only when both parts exist, so a lone glyph or caption is
    // centred without a stray offset.
    const bool both = in.glyph && in.caption;
    const int blank = both ? in.blank : 0;
    const int gap = both ? 2 : 0;
    const bool horizontal =
        in.layout == TMURButton::blGlyphLeft || in.layout == TMURButton::blGlyphRight;
    const QSize glyph = in.glyph.value_or(QSize(0, 0));
    const QSize caption = in.caption.value_or(QSize(0, 0));
    // A glyph of 16x16 and a caption of 40x13 with a blank of 4 give a 60x16 block side by side,
    // or a 40x31 block stacked.
    const QSize block = horizontal ? QSize(glyph.width() + blank + caption.width(),
                                           std::max(glyph.height(), caption.height()))
                                   : QSize(std::max(glyph.width(), caption.width()),
                                           glyph.height() + gap + caption.height());

    // Integer division puts an odd leftover pixel on the right: in an area at left 4 and 92 wide,
    // a 60-wide block starts at 4 + 16 = 20. Right alignment ends the block on the area's last
    // pixel.
    int x = in.area.left() + (in.area.width() - block.width()) / 2;
    if (in.alignment & Qt::AlignLeft)
        x = in.area.left();
    else if (in.alignment & Qt::AlignRight)
        x = in.area.right() + 1 - block.width();
    const int y = in.area.top() + (in.area.height() - block.height()) / 2;
    QRect b(QPoint(x, y), block);
    // The whole block moves, so glyph and caption shift together.
    if (in.pressed)
        b.translate(1, 1);

    ButtonContent out;
    const int middleTop = b.top() + (b.height() - glyph.height()) / 2;
    const int centreLeft = b.left() + (b.width() - glyph.width()) / 2;
    switch (in.layout) {
    case TMURButton::blGlyphLeft:
        out.glyph = QRect(b.left(), middleTop, glyph.width(), glyph.height());
        // The caption gets the full block height, so text centred in it lines up vertically with
        // the centred glyph.
        out.caption = QRect(b.right() + 1 - caption.width(), b.top(), caption.width(), b.height());
        break;
    case TMURButton::blGlyphRight:
        out.glyph = QRect(b.right() + 1 - glyph.width(), middleTop, glyph.width(), glyph.height());
        out.caption = QRect(b.left(), b.top(), caption.width(), b.height());
        break;
    case TMURButton::blGlyphTop:
        out.glyph = QRect(centreLeft, b.top(), glyph.width(), glyph.height());
        // Stacked layouts give the caption the full block width.
        out.caption =
            QRect(b.left(), b.bottom() + 1 - caption.height(), b.width(), caption.height());
        break;
    case TMURButton::blGlyphBottom:
        out.glyph =
            QRect(centreLeft, b.bottom() + 1 - glyph.height(), glyph.width(), glyph.height());
        out.caption = QRect(b.left(), b.top(), b.width(), caption.height());
        break;
    }
    return out;
}

}  // namespace rv
