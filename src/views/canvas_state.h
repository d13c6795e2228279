#pragma once

// The drawing state of a classic canvas, which carries over from one drawing step to the next:
// a font with its own colour, a pen (colour, width, style) and a brush (colour, style). The
// printed page and the wallpaper composer draw through canvases built on it, and a step that
// changes the state saves it first with a CanvasStateGuard.

#include <QColor>
#include <cstdint>

#include "views/grid_font.h"

namespace rv {

struct CanvasState {
    GridFont font;
    QColor penColor{Qt::black};
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor brushColor{Qt::white};
    Qt::BrushStyle brushStyle = Qt::SolidPattern;

    // Setting a brush colour makes the brush solid.
    void SetBrushColor(const QColor& color)
    {
        brushColor = color;
        brushStyle = Qt::SolidPattern;
    }
};

// What a guard gives back. The wallpaper's steps restore the whole state; the printed page's
// give back the font's face and size, the brush and the pen's colour and style, and leave font
// style, font colour and pen width as the step set them.
enum class CanvasRestore : std::uint8_t { kWhole, kFaceSizeBrushPen };

// Saves the state when made and restores it when it goes, also when a step fails.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(CanvasState& canvas, CanvasRestore what = CanvasRestore::kWhole)
        : canvas_(canvas), saved_(canvas), what_(what)
    {}
    ~CanvasStateGuard();
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    CanvasState& canvas_;
    CanvasState saved_;
    CanvasRestore what_;
};

}  // namespace rv
