#pragma once

// Where the push button puts its glyph and its caption: a pure function of the sizes, so that
// the placement is checked without painting.

#include <QRect>
#include <QSize>

#include <optional>

#include "controls/mur_button.h"

namespace rv {

struct ButtonContentInput {
    QRect area;                    // the face less the margins and the menu arrow
    std::optional<QSize> glyph;    // one frame of the glyph; nothing without one
    std::optional<QSize> caption;  // the caption's size in its font; nothing without one
    int blank = 0;                 // the width of a space in the caption's font
    TMURButton::TMURButtonLayout layout = TMURButton::blGlyphLeft;
    Qt::Alignment alignment = Qt::AlignHCenter;
    bool pressed = false;  // glyph and caption move one pixel right and down
};

struct ButtonContent {
    QRect glyph;
    QRect caption;
};

// Glyph and caption as one block, a space apart side by side or two pixels apart one above the
// other, placed in the area by the alignment (horizontally) and centred vertically; within the
// block the glyph takes the side the layout names and is centred across it.
ButtonContent PlaceButtonContent(const ButtonContentInput& in) noexcept;

}  // namespace rv
