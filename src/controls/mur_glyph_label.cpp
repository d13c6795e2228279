/*
 * Paints a picture beside the label text. GlyphSize gives the picture's logical size and GlyphRect
 * places it from the alignment. GlyphTextArea moves the text to the right of the picture only for
 * left alignment, and sizeHint widens the base hint to match.
 */
#include "controls/mur_glyph_label.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace rv {

namespace {

constexpr int kGap = 3;  // between picture and text of a left-aligned label

}  // namespace

TMURGlyphLabel::TMURGlyphLabel(QWidget* parent) : TMURCustomLabel(parent)
{}

TMURGlyphLabel::~TMURGlyphLabel() = default;

// A picture compares by identity at best, so every write takes it and repaints.
void TMURGlyphLabel::SetGlyph(const QImage& value)
{
    glyph_ = value;
    FitSize();
    update();
}

QSize TMURGlyphLabel::GlyphSize() const
{
    if (glyph_.isNull())
        return {};
    const QSizeF size = glyph_.deviceIndependentSize();
    // The size is rounded up: a 33-pixel-wide image at pixel ratio 2 is 16.5 wide and reserves 17.
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

QRect TMURGlyphLabel::GlyphTextArea() const
{
    QRect area = TextArea();
    // Centred and right-aligned labels keep the full text area, because GlyphRect places the
    // picture to the left of the text instead.
    if (!glyph_.isNull() && !(alignment() & (Qt::AlignHCenter | Qt::AlignRight)))
        area.setLeft(area.left() + GlyphSize().width() + kGap);
    return area;
}

QRect TMURGlyphLabel::GlyphRect() const
{
    const QSize size = GlyphSize();
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    int x = 1;
    if (alignment() & Qt::AlignRight)
        x = width() - textWidth - size.width() - 6;
    else if (alignment() & Qt::AlignHCenter)
        x = width() / 2 - textWidth / 2 - size.width() - kGap;
    int y = (height() - size.height()) / 2;
    if (alignment() & Qt::AlignTop)
        y = 1;
    else if (alignment() & Qt::AlignBottom)
        y = height() - size.height() - 1;
    return {QPoint(x, y), size};
}

QSize TMURGlyphLabel::sizeHint() const
{
    const QSize text = TMURCustomLabel::sizeHint();
    const QSize glyph = GlyphSize();
    if (glyph.isEmpty())
        return text;
    // The extra pixel of width and the two of height match the 1-pixel inset that GlyphRect uses
    // for a left or top picture.
    return {text.width() + glyph.width() + kGap + 1, std::max(text.height(), glyph.height() + 2)};
}

void TMURGlyphLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!glyph_.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (!isEnabled())
            painter.setOpacity(0.5);
        painter.drawImage(GlyphRect(), glyph_);
        painter.restore();
    }
    DrawText(painter, GlyphTextArea(), TextFlags(), text());
    // The bevel is drawn last, over the picture and the text; a disabled label draws its picture
    // at half opacity.
    PaintBevel(painter, rect(), BevelShape(), BevelStyle(), SingleBevelColor(), palette());
}

}  // namespace rv
