#pragma once

// Bevel frames of the labels and the gradient panel: a box, an etched frame or one edge line,
// in one colour or in the 3-D colours of the palette.

#include <QColor>
#include <QObject>
#include <QRect>

class QPainter;
class QPalette;

namespace rv {

class TMURBevel {
    Q_GADGET
public:
    enum TMURBevelShape {
        bsBox,
        bsFrame,
        bsTopLine,
        bsBottomLine,
        bsLeftLine,
        bsRightLine,
        bsSpacer
    };
    Q_ENUM(TMURBevelShape)
    enum TMURBevelStyle { bsSingle, bsLowered, bsRaised };
    Q_ENUM(TMURBevelStyle)
};

using TMURBevelShape = TMURBevel::TMURBevelShape;
using TMURBevelStyle = TMURBevel::TMURBevelStyle;

// Draws the frame inside `rect` (logical pixels, one pixel per line). bsSingle draws in
// `singleColor`; bsLowered has the palette's dark colour at the top and left and its light
// colour at the bottom and right, bsRaised the reverse. bsSpacer draws nothing.
void PaintBevel(QPainter& painter, const QRect& rect, TMURBevelShape shape, TMURBevelStyle style,
                const QColor& singleColor, const QPalette& palette);

}  // namespace rv
