/*
 * Gives back the saved canvas state when a guard goes: all of it, or only the font's face and
 * size, the brush, and the pen's colour and style.
 */
#include "views/canvas_state.h"

namespace rv {

CanvasStateGuard::~CanvasStateGuard()
{
    if (what_ == CanvasRestore::kWhole) {
        canvas_ = saved_;
        return;
    }
    QFont& font = canvas_.font.font;
    const QFont& savedFont = saved_.font.font;
    font.setFamily(savedFont.family());
    // The size is restored in whichever unit the saved font used: points if set, else pixels.
    if (savedFont.pointSizeF() > 0)
        font.setPointSizeF(savedFont.pointSizeF());
    else if (savedFont.pixelSize() > 0)
        font.setPixelSize(savedFont.pixelSize());
    canvas_.brushColor = saved_.brushColor;
    canvas_.brushStyle = saved_.brushStyle;
    canvas_.penColor = saved_.penColor;
    canvas_.penStyle = saved_.penStyle;
}

}  // namespace rv
