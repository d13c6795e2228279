/*
 * Computes where the background picture and logo go and composes the grid's background into one
 * cached image that the cells copy from. The placement helpers read a BackgroundPlacement and
 * return a rectangle or a corner. Rebuild paints layers in order: the colour, then the tile, then
 * the picture (stretched or placed), then the logo. Each later layer covers the earlier ones.
 * CopyTo then paints one cell's rectangle from that cache, or fills it with the colour when no
 * image was built, so Rebuild must run at the current size first.
 */
#include "views/month_grid_background.h"

#include <QPainter>
#include <cstdint>

#include "storage/color_value_qt.h"
#include "storage/key_color_qt.h"

namespace rv {

namespace {

QRect FromEdges(int left, int top, int right, int bottom)
{
    // QRect takes a width and height, so the exclusive right and bottom edges become right - left
    // and bottom - top.
    return QRect(left, top, right - left, bottom - top);
}

int WeekColumn(const BackgroundPlacement& place)
{
    return place.weekNumbers ? place.weekColumnWidth : 0;
}

}  // namespace

int MulDivRounded(int a, int b, int c) noexcept
{
    // A zero divisor returns -1 without dividing.
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t n = product < 0 ? -product : product;
    const std::int64_t d = c < 0 ? -static_cast<std::int64_t>(c) : c;
    // Rounds half away from zero on magnitudes, then restores the sign: 5*1/2 gives (10+2)/4 = 3,
    // and -5*1/2 gives -3.
    const std::int64_t q = (2 * n + d) / (2 * d);
    return static_cast<int>(negative ? -q : q);
}

QRect StretchedPictureRect(QSize picture, bool proportional, const BackgroundPlacement& place)
{
    const int cw = place.size.width();
    const int ch = place.size.height();
    int left = 0;
    int top = 0;
    int right = cw;
    int bottom = ch;
    const int pw = picture.width();
    const int ph = picture.height();
    if (proportional && pw > 0 && ph > 0) {
        int width = cw;
        int height = ch;
        // pw / ph < cw / ch, compared exactly.
        if (static_cast<std::int64_t>(pw) * ch < static_cast<std::int64_t>(cw) * ph)
            width = MulDivRounded(ch, pw, ph);
        else
            height = MulDivRounded(cw, ph, pw);
        // Centres the fitted size. For a 400x300 client and a square picture, 100*300 < 400*100,
        // so width = 300 and left = 200 - 150 = 50, right = 350.
        left = cw / 2 - width / 2;
        top = ch / 2 - height / 2;
        right = left + width;
        bottom = top + height;
    }
    // Only left and top move, so the rectangle shrinks rather than shifts: with a 30-pixel week
    // column the example becomes left 80, width 270.
    left += WeekColumn(place);
    top += place.headerHeight;
    return FromEdges(left, top, right, bottom);
}

QPoint PlacedPictureTopLeft(QSize picture, TmurBackgroundAlignment alignment,
                            TmurBackgroundLayout layout, const BackgroundPlacement& place)
{
    const int w = place.size.width();
    const int h = place.size.height();
    int top = place.headerHeight;
    // The default top sits under the header, but centre and bottom layouts measure from the whole
    // control and ignore the header.
    if (layout == blCenter)
        top = h / 2 - picture.height() / 2;
    else if (layout == blBottom)
        top = h - picture.height();
    int left = WeekColumn(place);
    if (alignment == baRightJustify)
        left = w - picture.width();
    else if (alignment == baCenter)
        left = w / 2 - picture.width() / 2;
    return {left, top};
}

QPoint LogoTopLeft(QSize logo, TmurBackgroundAlignment alignment, TmurBackgroundLayout layout,
                   const BackgroundPlacement& place)
{
    const int w = place.size.width();
    const int h = place.size.height();
    // Margins are 7 pixels from the top/left edges but 8 from the bottom/right.
    int top = place.headerHeight + 7;
    if (layout == blCenter)
        top = h / 2 - logo.height() / 2;
    else if (layout == blBottom)
        top = h - logo.height() - 8;
    int left = 7 + WeekColumn(place);
    if (alignment == baRightJustify)
        left = w - logo.width() - 8;
    else if (alignment == baCenter)
        left = w / 2 - logo.width() / 2;
    return {left, top};
}

void GridBackgroundCache::Rebuild(const ViewBackground& background,
                                  const GridBackgroundExtras& extras,
                                  const BackgroundPlacement& place)
{
    size_ = place.size;
    color_ = ToQColor(background.color);
    // Leaving image_ null makes IsPlain true, so CopyTo fills cells with color_ instead of copying
    // pixels.
    if (background.tile.isNull() && background.picture.isNull() && extras.logo.isNull()) {
        image_ = QImage();
        return;
    }
    // expandedTo keeps a zero-sized control from producing a null image, which IsPlain would take
    // as plain.
    image_ = QImage(place.size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image_.fill(color_);
    QPainter painter(&image_);
    if (!background.tile.isNull())
        painter.fillRect(image_.rect(), QBrush(background.tile));
    if (!background.picture.isNull()) {
        const QImage picture = extras.pictureTransparent
                                   ? WithCornerColorCleared(background.picture)
                                   : background.picture;
        if (background.stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(StretchedPictureRect(picture.size(), background.proportional, place),
                              picture);
        } else {
            painter.drawImage(PlacedPictureTopLeft(picture.size(), background.alignment,
                                                   background.layout, place),
                              picture);
        }
    }
    if (!extras.logo.isNull()) {
        const QImage logo =
            extras.logoTransparent ? WithCornerColorCleared(extras.logo) : extras.logo;
        painter.drawImage(LogoTopLeft(logo.size(), extras.logoAlignment, extras.logoLayout, place),
                          logo);
    }
}

void GridBackgroundCache::CopyTo(QPainter& painter, const PixelRect& rect) const
{
    const QRect target(rect.left, rect.top, rect.Width(), rect.Height());
    if (target.isEmpty())
        return;
    if (IsPlain())
        painter.fillRect(target, color_);
    else
        painter.drawImage(target, image_, target);
}

}  // namespace rv
