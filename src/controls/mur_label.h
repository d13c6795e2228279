#pragma once

// TMURCustomLabel: a transparent label whose text is vertically centred by default, with an
// optional bevel frame round or beside the text and an engraved look while disabled. The glyph
// label and the link label are built on it.

#include <QColor>
#include <QLabel>
#include <QPoint>

#include "controls/bevel.h"

namespace rv {

class TMURCustomLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE SetCaption NOTIFY OnCaptionChange)
    Q_PROPERTY(rv::TMURBevel::TMURBevelShape BevelShape READ BevelShape WRITE SetBevelShape)
    Q_PROPERTY(rv::TMURBevel::TMURBevelStyle BevelStyle READ BevelStyle WRITE SetBevelStyle)
    Q_PROPERTY(QColor SingleBevelColor READ SingleBevelColor WRITE SetSingleBevelColor)
    Q_PROPERTY(QPoint TextOffset READ TextOffset WRITE SetTextOffset)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TMURCustomLabel(QWidget* parent = nullptr);
    explicit TMURCustomLabel(const QString& caption, QWidget* parent = nullptr);
    ~TMURCustomLabel() override;

    // Sets the text and announces the change.
    void SetCaption(const QString& value);
    TMURBevelShape BevelShape() const { return bevelShape_; }
    void SetBevelShape(TMURBevelShape value);
    TMURBevelStyle BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TMURBevelStyle value);
    // The line colour of bsSingle; the window-text colour while none is set.
    QColor SingleBevelColor() const;
    void SetSingleBevelColor(const QColor& value);
    // Inset of the text from a frame (X, Y); no inset without a frame.
    QPoint TextOffset() const { return textOffset_; }
    void SetTextOffset(const QPoint& value);
    // The label resizes itself to its text whenever the text, font or frame changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

    bool Framed() const { return bevelShape_ != TMURBevel::bsSpacer; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void OnCaptionChange();
    void OnFontChange();
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The rectangle the text is set in: the label less the offsets when framed.
    QRect TextArea() const;
    int TextFlags() const;
    // Draws the text in the label's colours (engraved while disabled).
    void DrawText(QPainter& painter, const QRect& area, int flags, const QString& text) const;
    void FitSize();
    // The room the label needs besides its text.
    virtual QSize Extra() const;

private:
    TMURBevelShape bevelShape_ = TMURBevel::bsSpacer;
    TMURBevelStyle bevelStyle_ = TMURBevel::bsLowered;
    QColor singleBevelColor_;
    QPoint textOffset_{2, 2};
    bool autoSize_ = false;
};

}  // namespace rv
