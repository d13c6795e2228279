#pragma once

// TMURGlyphLabel: a label with a picture left of its text.

#include <QImage>

#include "controls/mur_label.h"

namespace rv {

class TMURGlyphLabel : public TMURCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QImage Glyph READ Glyph WRITE SetGlyph)

public:
    explicit TMURGlyphLabel(QWidget* parent = nullptr);
    ~TMURGlyphLabel() override;

    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& value);

    // Where the picture and the text go in a label of the present size.
    QRect GlyphRect() const;
    QRect GlyphTextArea() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize GlyphSize() const;

    QImage glyph_;
};

}  // namespace rv
