#pragma once

// The small pictures of the calendar views (notes, flag day, moon phases, twelve-hour day,
// today), each either a raster picture drawn at its own size or a vector picture drawn at the
// size its user sets, so that a printed calendar keeps sharp glyphs at any enlargement.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

#include "storage/vector_picture_qt.h"

class QPainter;

namespace rv {

class GridGlyph {
public:
    GridGlyph() = default;
    static GridGlyph Raster(QImage image);
    static GridGlyph Vector(VectorPicture picture);

    bool IsEmpty() const;
    bool IsVector() const { return vector_.has_value(); }
    // A raster picture's own size; the size set for a vector picture.
    QSize Size() const;
    int Width() const { return Size().width(); }
    int Height() const { return Size().height(); }
    // A vector picture scales to the size; a raster picture keeps its own.
    void SetSize(QSize size);

    // Top-left corner at the point; an empty glyph draws nothing.
    void Draw(QPainter& painter, QPoint topLeft) const;

private:
    QImage raster_;
    std::optional<VectorPicture> vector_;
};

enum class GlyphKind { kNotes, kFlag, kMoon0, kMoon2, kMoon4, kMoon6, kTwelveHour, kToday };
inline constexpr int kGlyphKindCount = 8;

// The moon glyph of a phase code 0, 2, 4 or 6; nothing for any other code.
std::optional<GlyphKind> MoonGlyphOf(int phaseCode) noexcept;

// Loads a glyph from the library's own pictures: the raster picture (PNG, or the moon
// bitmaps with their transparent colour) or the vector one. PictureError when it is missing.
GridGlyph LoadGridGlyph(GlyphKind kind, bool vector);

// Glyphs loaded once and kept: the views draw the same few glyphs on many cells.
class GlyphCache {
public:
    const GridGlyph& Get(GlyphKind kind, bool vector);

private:
    std::array<std::optional<GridGlyph>, 2 * kGlyphKindCount> glyphs_;
};

}  // namespace rv
