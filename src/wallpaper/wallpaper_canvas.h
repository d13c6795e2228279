#pragma once

// The composer's canvas over a QPainter: a drawing state (font with colour, brush, pen) that
// carries over from one drawing call to the next, as the cells of the calendar rely on, and the
// handful of primitives the composer draws with. Coordinates are result-picture pixels; pixel
// rectangles are drawn edge to edge.

#include <QImage>
#include <QPainter>
#include <QString>

#include "storage/desktop_dpi.h"
#include "views/canvas_state.h"
#include "wallpaper/wallpaper_types.h"

namespace rv {

// The font of a fresh canvas: "Tahoma" 8 points in the window-text colour.
GridFont DefaultCanvasFont();

// A font of a family and size in points (as pixels at 96 dpi).
QFont FontOfPoints(const QString& family, int points, bool bold);

class WallpaperCanvas : public CanvasState {
public:
    // Paints on the picture until destroyed; the picture must outlive the canvas.
    explicit WallpaperCanvas(QImage& picture);
    WallpaperCanvas(const WallpaperCanvas&) = delete;
    WallpaperCanvas& operator=(const WallpaperCanvas&) = delete;

    QPainter& Painter() noexcept { return painter_; }
    bool IsActive() const noexcept { return painter_.isActive(); }

    int TextWidth(const QString& text) const;
    // The height of any text in the font: ascent plus descent, whatever the letters.
    int TextHeight() const;
    // The text's top-left at (x, y), in the font's colour, nothing behind it.
    void TextOut(int x, int y, const QString& text);

    // The rectangle's pixels in one colour, opaque.
    void FillRect(const PixelRect& r, const QColor& color);
    // The outline of a rectangle with the pen, not filled.
    void FrameRect(const PixelRect& r);
    // A rectangle filled with the brush and outlined with the pen.
    void Rectangle(const PixelRect& r);
    void Line(int x1, int y1, int x2, int y2);
    // Copies a picture's pixels (Format_RGB32) over the canvas, no blending.
    void PutImage(int x, int y, const QImage& picture);
    // Draws a picture with its transparency.
    void DrawImage(int x, int y, const QImage& picture);

private:
    QPen Pen() const;

    QPainter painter_;
    const QImage& picture_;
};

}  // namespace rv
