/*
 * Declares a widget that paints a two-colour band gradient, with an optional picture and caption,
 * inside a bevel frame. Single settings such as colours, direction, bevel and caption text are
 * Q_PROPERTY values. The picture and the caption's layout are grouped in the TmurGradientGlyph and
 * TmurGradientCaptionOptions value structs, and each struct is replaced whole through its setter.
 * Painting is split into gradient, glyph and caption helpers that take the QPainter by reference.
 * The caption's accelerator is tied to a focus control held through a QPointer, and the registered
 * shortcut's id is kept beside it.
 */
#pragma once

// TmurGradient: a panel filled with a 256-band gradient between two colours, with an optional
// picture, a caption (shadowed, shortened with an ellipsis, or turned) and a bevel frame. The
// header band of every dialog is one.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "controls/bevel.h"

namespace rv {

// Inner margins in pixels, each 5 at creation; the glyph and the caption options each carry their
// own copy.
struct TmurOffset {
    int Left = 5;
    int Top = 5;
    int Bottom = 5;
    int Right = 5;
};

class TmurGradient : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor ColorFrom READ ColorFrom WRITE SetColorFrom)
    Q_PROPERTY(QColor ColorTo READ ColorTo WRITE SetColorTo)
    Q_PROPERTY(TmurDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(rv::TMURBevel::TMURBevelShape BevelShape READ BevelShape WRITE SetBevelShape)
    Q_PROPERTY(rv::TMURBevel::TMURBevelStyle BevelStyle READ BevelStyle WRITE SetBevelStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    // Which way the gradient runs; a new panel uses gdRight.
    enum TmurDirection { gdLeft, gdRight, gdTop, gdBottom };
    Q_ENUM(TmurDirection)
    enum TmurPosHorizontal { phLeft, phRight, phCenter };
    Q_ENUM(TmurPosHorizontal)
    enum TmurPosVertical { pvTop, pvCenter, pvBottom };
    Q_ENUM(TmurPosVertical)
    enum TmurTransparentMode { gtmAuto, gtmCustom };
    Q_ENUM(TmurTransparentMode)
    enum TmurTextEllipsis { teNone, teEnd, tePath };
    Q_ENUM(TmurTextEllipsis)
    enum TmurShadowPosition { spLeftTop, spLeftBottom, spRightTop, spRightBottom };
    Q_ENUM(TmurShadowPosition)
    enum TmurAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TmurAlignment)
    enum TmurLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TmurLayout)

    struct TmurGradientGlyph {
        QImage Glyph;
        bool Visible = true;
        TmurPosHorizontal PosHorizontal = phLeft;
        TmurPosVertical PosVertical = pvCenter;
        bool Transparent = true;
        // TransparentColor belongs with gtmCustom; under gtmAuto the colour is not taken from this
        // field.
        TmurTransparentMode TransparentMode = gtmAuto;
        QColor TransparentColor = QColor(0xFF, 0x00, 0xFF);
        TmurOffset Offset;
    };

    // Like the glyph, this is replaced whole through SetCaptionOptions.
    struct TmurGradientCaptionOptions {
        bool Visible = true;
        TmurAlignment Alignment = taLeftJustify;
        TmurLayout Layout = tlCenter;
        TmurOffset Offset;
        TmurTextEllipsis TextEllipsis = teNone;
        bool ShowAccelChar = true;
        bool ShadowShow = false;
        QColor ShadowColor = Qt::white;
        TmurShadowPosition ShadowPosition = spLeftTop;
        int ShadowSize = 1;
        bool Rotated = false;
        int Degree = 90;  // 0..360, counter-clockwise
    };

    explicit TmurGradient(QWidget* parent = nullptr);
    ~TmurGradient() override;

    QColor ColorFrom() const { return colorFrom_; }
    void SetColorFrom(const QColor& value);
    // The end colour; the palette's button colour while none is set.
    QColor ColorTo() const;
    void SetColorTo(const QColor& value);
    TmurDirection Direction() const { return direction_; }
    void SetDirection(TmurDirection value);
    TMURBevelShape BevelShape() const { return bevelShape_; }
    void SetBevelShape(TMURBevelShape value);
    TMURBevelStyle BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TMURBevelStyle value);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    const TmurGradientGlyph& Glyph() const { return glyph_; }
    void SetGlyph(const TmurGradientGlyph& value);
    // Degree is clamped to 0..360.
    const TmurGradientCaptionOptions& CaptionOptions() const { return captionOptions_; }
    void SetCaptionOptions(const TmurGradientCaptionOptions& value);
    // Focused by the caption's accelerator key (with ShowAccelChar, while enabled).
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* value);

    // The caption's font colour (the palette's window-text colour; white at creation).
    QColor FontColor() const;
    void SetFontColor(const QColor& value);

    // The colour of band `band` (0..255) running from `from` to `to`.
    static QColor BandColor(const QColor& from, const QColor& to, int band);

    QSize sizeHint() const override;

Q_SIGNALS:
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PaintGradient(QPainter& painter);
    void PaintGlyph(QPainter& painter);
    void PaintCaption(QPainter& painter);
    void UpdateShortcut();

    // Full blue at creation.
    QColor colorFrom_ = QColor(0x00, 0x00, 0xFF);
    // A default-constructed QColor is invalid, and that invalid state is the "none set" case in
    // which ColorTo() falls back to the palette.
    QColor colorTo_;
    TmurDirection direction_ = gdRight;
    TMURBevelShape bevelShape_ = TMURBevel::bsFrame;
    TMURBevelStyle bevelStyle_ = TMURBevel::bsLowered;
    QString caption_;
    TmurGradientGlyph glyph_;
    QImage glyphShown_;
    TmurGradientCaptionOptions captionOptions_;
    // QPointer clears itself when the target widget is destroyed, so FocusControl() then returns
    // null instead of a dangling pointer.
    QPointer<QWidget> focusControl_;
    int shortcutId_ = 0;
};

}  // namespace rv
