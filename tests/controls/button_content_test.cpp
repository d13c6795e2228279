// Where the push button puts its glyph and caption, worked out by hand for a 100 x 23 button
// (area 92 x 15 inside the 4-pixel margins) or a 100 x 48 one (area 92 x 40), a 16 x 16 glyph,
// a 30 x 13 caption and a 3-pixel space.

#include <gtest/gtest.h>

#include "controls/button_content.h"

namespace rv {
namespace {

using B = TMURButton;

constexpr QSize kGlyph(16, 16);
constexpr QSize kCaption(30, 13);
const QRect kFlat(4, 4, 92, 15);
const QRect kTall(4, 4, 92, 40);

struct Case {
    const char* what;
    ButtonContentInput in;
    QRect glyph;
    QRect caption;
};

TEST(ButtonContent, GlyphAndCaptionPlacedAsOneBlock)
{
    const Case cases[] = {
        // Side by side: 16 + 3 + 30 = 49 wide, centred: x = 4 + (92 - 49) / 2 = 25.
        {"glyph left",
         {kFlat, kGlyph, kCaption, 3, B::blGlyphLeft},
         {25, 4, 16, 16},
         {44, 4, 30, 16}},
        {"glyph right",
         {kFlat, kGlyph, kCaption, 3, B::blGlyphRight},
         {58, 4, 16, 16},
         {25, 4, 30, 16}},
        // One above the other: 30 wide, 16 + 2 + 13 = 31 high, y = 4 + (40 - 31) / 2 = 8.
        {"glyph top",
         {kTall, kGlyph, kCaption, 3, B::blGlyphTop},
         {42, 8, 16, 16},
         {35, 26, 30, 13}},
        {"glyph bottom",
         {kTall, kGlyph, kCaption, 3, B::blGlyphBottom},
         {42, 23, 16, 16},
         {35, 8, 30, 13}},
        {"left aligned",
         {kFlat, kGlyph, kCaption, 3, B::blGlyphLeft, Qt::AlignLeft},
         {4, 4, 16, 16},
         {23, 4, 30, 16}},
        {"right aligned",
         {kFlat, kGlyph, kCaption, 3, B::blGlyphLeft, Qt::AlignRight},
         {47, 4, 16, 16},
         {66, 4, 30, 16}},
        {"pressed",
         {kFlat, kGlyph, kCaption, 3, B::blGlyphLeft, Qt::AlignHCenter, true},
         {26, 5, 16, 16},
         {45, 5, 30, 16}},
        // Alone, neither takes the space beside it: the caption 30 x 13 centred, the glyph 16 x 16.
        {"caption only",
         {kFlat, std::nullopt, kCaption, 3, B::blGlyphLeft},
         {35, 11, 0, 0},
         {35, 5, 30, 13}},
        {"glyph only",
         {kFlat, kGlyph, std::nullopt, 3, B::blGlyphRight},
         {42, 4, 16, 16},
         {42, 4, 0, 16}},
    };
    for (const Case& c : cases) {
        const ButtonContent out = PlaceButtonContent(c.in);
        EXPECT_EQ(out.glyph, c.glyph) << c.what;
        EXPECT_EQ(out.caption, c.caption) << c.what;
    }
}

}  // namespace
}  // namespace rv
