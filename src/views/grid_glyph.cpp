/*
 * Loads and draws the calendar views' small glyphs. A GridGlyph holds either a raster picture or a
 * vector one; once a vector is present it alone decides emptiness, size and drawing. LoadGridGlyph
 * takes a kind's resource names from a table indexed by the kind and reads the chosen form.
 * GlyphCache loads each kind once per form on its first Get and hands out the kept glyph after
 * that.
 */
#include "views/grid_glyph.h"

#include <QPainter>
#include <string_view>

#include "storage/picture_loader_qt.h"

namespace rv {

namespace {

enum class RasterFormat { kPng, kBitmap };

struct GlyphSource {
    std::string_view raster;
    RasterFormat format;
    std::string_view vector;
};

// Indexed by GlyphKind.
constexpr std::array<GlyphSource, kGlyphKindCount> kGlyphSources = {{
    {"PNGGLYPH_MERKNAD16", RasterFormat::kPng, "MERKNAD_V"},
    {"PNGGLYPH_FLAGG16", RasterFormat::kPng, "FLAGG_V"},
    {"MOON0", RasterFormat::kBitmap, "MOON0_V"},
    {"MOON2", RasterFormat::kBitmap, "MOON2_V"},
    {"MOON4", RasterFormat::kBitmap, "MOON4_V"},
    {"MOON6", RasterFormat::kBitmap, "MOON6_V"},
    {"PNGGLYPH_SKIFT12TIMERS16", RasterFormat::kPng, "SKIFT12TIMERS_V"},
    {"PNGGLYPH_TODAY32", RasterFormat::kPng, "TODAY_V"},
}};

}  // namespace

GridGlyph GridGlyph::Raster(QImage image)
{
    GridGlyph glyph;
    glyph.raster_ = std::move(image);
    return glyph;
}

GridGlyph GridGlyph::Vector(VectorPicture picture)
{
    GridGlyph glyph;
    glyph.vector_ = std::move(picture);
    return glyph;
}

bool GridGlyph::IsEmpty() const
{
    return vector_ ? vector_->IsEmpty() : raster_.isNull();
}

QSize GridGlyph::Size() const
{
    // An empty vector picture reports 0×0, not the size set on it.
    if (vector_)
        return vector_->IsEmpty() ? QSize(0, 0) : vector_->Size();
    return raster_.isNull() ? QSize(0, 0) : raster_.size();
}

void GridGlyph::SetSize(QSize size)
{
    // Raster glyphs ignore the size and always draw at their own.
    if (vector_)
        vector_->SetSize(size);
}

void GridGlyph::Draw(QPainter& painter, QPoint topLeft) const
{
    if (vector_) {
        if (!vector_->IsEmpty())
            vector_->Draw(painter, QPointF(topLeft));
    } else if (!raster_.isNull()) {
        painter.drawImage(topLeft, raster_);
    }
}

std::optional<GlyphKind> MoonGlyphOf(int phaseCode) noexcept
{
    // Only the even codes have glyphs; 3, for example, gives nothing.
    switch (phaseCode) {
    case 0: return GlyphKind::kMoon0;
    case 2: return GlyphKind::kMoon2;
    case 4: return GlyphKind::kMoon4;
    case 6: return GlyphKind::kMoon6;
    default: return std::nullopt;
    }
}

GridGlyph LoadGridGlyph(GlyphKind kind, bool vector)
{
    // The kind's value indexes the table, so the table's rows must stay in GlyphKind's order.
    const GlyphSource& source = kGlyphSources[static_cast<std::size_t>(kind)];
    if (vector)
        return GridGlyph::Vector(LoadGraphicResource(source.vector));
    return GridGlyph::Raster(source.format == RasterFormat::kPng
                                 ? LoadPngResource(source.raster)
                                 : LoadBitmapResource(source.raster));
}

const GridGlyph& GlyphCache::Get(GlyphKind kind, bool vector)
{
    // Each kind has two slots, raster then vector; for example, the vector kMoon2 (value 3) is
    // slot 3 × 2 + 1 = 7.
    auto& slot = glyphs_[static_cast<std::size_t>(kind) * 2 + (vector ? 1 : 0)];
    // A load that throws leaves the slot empty, so the next Get tries again.
    if (!slot)
        slot = LoadGridGlyph(kind, vector);
    return *slot;
}

}  // namespace rv
