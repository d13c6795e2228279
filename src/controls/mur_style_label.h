/*
 * Declares a QLabel whose painted look is set by a text style (normal, embossed, recessed or
 * outlined) and an effect (none, a shadow, or an extrusion in one of eight directions, Depth
 * layers deep). It also carries the colours, offsets and auto-sizing flag those use. Each setting
 * is a Q_PROPERTY, most of them backed by one private field, so it can be read and written by name
 * through Qt's meta-object system. Painting happens in the paintEvent override, and both size
 * hints are overridden as well.
 */
#pragma once

// TMURStyleLabel: a label whose text is embossed, recessed or outlined, and can cast a shadow
// or be extruded into depth.

#include <QColor>
#include <QLabel>
#include <QMargins>

namespace rv {

class TMURStyleLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(TMURStyleLabelTextStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TMURStyleLabelEffectStyle Effect READ Effect WRITE SetEffect)
    Q_PROPERTY(
        TMURStyleLabelExtrudePosition ExtrudePosition READ ExtrudePosition WRITE SetExtrudePosition)
    Q_PROPERTY(int Depth READ Depth WRITE SetDepth)
    Q_PROPERTY(QColor DarkColor READ DarkColor WRITE SetDarkColor)
    Q_PROPERTY(QColor LightColor READ LightColor WRITE SetLightColor)
    Q_PROPERTY(QColor FarColor READ FarColor WRITE SetFarColor)
    Q_PROPERTY(QColor NearColor READ NearColor WRITE SetNearColor)
    Q_PROPERTY(bool Striated READ Striated WRITE SetStriated)
    Q_PROPERTY(QColor OutlineColor READ OutlineColor WRITE SetOutlineColor)
    Q_PROPERTY(QColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int XOffset READ XOffset WRITE SetXOffset)
    Q_PROPERTY(int YOffset READ YOffset WRITE SetYOffset)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ text WRITE SetCaption)

public:
    enum TMURStyleLabelTextStyle { ltsNormal, ltsEmbossed, ltsRecessed, ltsOutlined };
    // Q_ENUM registers the enum with the meta-object system, so the Style property can be set and
    // shown by value names such as ltsEmbossed.
    Q_ENUM(TMURStyleLabelTextStyle)
    enum TMURStyleLabelEffectStyle { lesNone, lesShadow, lesExtrude };
    Q_ENUM(TMURStyleLabelEffectStyle)
    enum TMURStyleLabelExtrudePosition {
        lepLeft,
        lepLeftTop,
        lepTop,
        lepRightTop,
        lepRight,
        lepRightBottom,
        lepBottom,
        lepLeftBottom
    };
    Q_ENUM(TMURStyleLabelExtrudePosition)

    explicit TMURStyleLabel(QWidget* parent = nullptr);
    ~TMURStyleLabel() override;

    // The step of one extrusion layer in a direction.
    static QPoint ExtrudeStep(TMURStyleLabelExtrudePosition position);

    // Caption reads through QLabel::text but writes through this setter, so the caption and the
    // label's text are one and the same value.
    void SetCaption(const QString& value);
    TMURStyleLabelTextStyle Style() const { return style_; }
    void SetStyle(TMURStyleLabelTextStyle value);
    TMURStyleLabelEffectStyle Effect() const { return effect_; }
    void SetEffect(TMURStyleLabelEffectStyle value);
    TMURStyleLabelExtrudePosition ExtrudePosition() const { return extrudePosition_; }
    void SetExtrudePosition(TMURStyleLabelExtrudePosition value);
    int Depth() const { return depth_; }
    void SetDepth(int value);
    // Colours; an invalid DarkColor or ShadowColor is the palette's shadow colour, an invalid
    // LightColor its highlight colour.
    QColor DarkColor() const;
    void SetDarkColor(const QColor& value);
    QColor LightColor() const;
    void SetLightColor(const QColor& value);
    QColor FarColor() const { return farColor_; }
    void SetFarColor(const QColor& value);
    QColor NearColor() const { return nearColor_; }
    void SetNearColor(const QColor& value);
    bool Striated() const { return striated_; }
    void SetStriated(bool value);
    QColor OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(const QColor& value);
    QColor ShadowColor() const;
    void SetShadowColor(const QColor& value);
    int XOffset() const { return xOffset_; }
    void SetXOffset(int value);
    int YOffset() const { return yOffset_; }
    void SetYOffset(int value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

    // The room the effect and style take round the plain text.
    QMargins EffectMargins() const;
    // The colour of extrusion layer `layer` (1 nearest .. Depth farthest).
    QColor LayerColor(int layer) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Changed();

    TMURStyleLabelTextStyle style_ = ltsNormal;
    TMURStyleLabelEffectStyle effect_ = lesNone;
    TMURStyleLabelExtrudePosition extrudePosition_ = lepRightBottom;
    // Ten extrusion layers by default; LayerColor numbers them from 1 up to this value.
    int depth_ = 10;
    // Left invalid by default, as are lightColor_ and shadowColor_, so the getters' palette
    // fallback applies until a valid colour is set.
    QColor darkColor_;
    QColor lightColor_;
    QColor farColor_ = Qt::black;
    QColor nearColor_ = Qt::black;
    bool striated_ = false;
    QColor outlineColor_ = Qt::white;
    QColor shadowColor_;
    int xOffset_ = 2;
    int yOffset_ = 2;
    bool autoSize_ = false;
};

}  // namespace rv
