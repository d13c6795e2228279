#pragma once

// The composed background of the month grid: the control's colour or a tiled picture, the
// background picture placed or stretched over the grid area, and a logo over it. Composed once
// per size or background change; every cell then copies its own rectangle of it.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

#include "views/month_grid_layout.h"
#include "views/month_grid_types.h"
#include "views/view_look.h"

class QPainter;

namespace rv {

// What the grid adds to the background both views share: the picture's transparent colour and a
// logo over the picture.
struct GridBackgroundExtras {
    bool pictureTransparent = false;
    QImage logo;
    TmurBackgroundAlignment logoAlignment = baRightJustify;
    TmurBackgroundLayout logoLayout = blBottom;
    bool logoTransparent = true;
};

// Where the parts go, for a control of `size` whose header row is headerHeight high and whose
// week-number column (when shown) is weekColumnWidth wide.
struct BackgroundPlacement {
    QSize size;
    int headerHeight = 20;
    bool weekNumbers = false;
    int weekColumnWidth = 30;
};

// a * b / c rounded to the nearest integer, halves away from zero, through a 64-bit product.
int MulDivRounded(int a, int b, int c) noexcept;

// The target of a stretched picture: the client area, or with `proportional` the largest
// centred rectangle of the picture's aspect ratio; then cut at the left by the week-number
// column and at the top by the header row.
QRect StretchedPictureRect(QSize picture, bool proportional, const BackgroundPlacement& place);
// The top-left corner of an unstretched picture.
QPoint PlacedPictureTopLeft(QSize picture, TmurBackgroundAlignment alignment,
                            TmurBackgroundLayout layout, const BackgroundPlacement& place);
// The top-left corner of the logo, 7 or 8 pixels in from the edges it is aligned to.
QPoint LogoTopLeft(QSize logo, TmurBackgroundAlignment alignment, TmurBackgroundLayout layout,
                   const BackgroundPlacement& place);

// The composed background as the cells copy it. A background of the plain colour alone holds
// no image: its cells are filled with the colour, which keeps a recorded picture small and
// sharp.
class GridBackgroundCache {
public:
    void Rebuild(const ViewBackground& background, const GridBackgroundExtras& extras,
                 const BackgroundPlacement& place);

    bool IsPlain() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }
    QSize Size() const { return size_; }

    // Copies the rectangle of the background onto the same rectangle of the painter.
    void CopyTo(QPainter& painter, const PixelRect& rect) const;

private:
    QImage image_;
    QColor color_;
    QSize size_;
};

}  // namespace rv
