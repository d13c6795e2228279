#pragma once

// TMURButton: the push button of every dialog. It paints its face in chosen colours with
// hot-tracking, an optional glyph (enabled and disabled images side by side) and an optional
// pop-up menu, and hands its modal result to the dialog that holds it when clicked.
//
// Two kinds of "down" meet here. QAbstractButton's isDown() is the pressed state while the
// mouse button or the key is held; the published Down is the latched state of a bmCheck
// button, kept as QAbstractButton's checked state.
//
// Colours are QColors; an invalid colour means "none" (HotTrackColor, ColorWhenDown) or, for
// Color, the palette's button colour.

#include <QAbstractButton>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPointer>

class QMenu;

namespace rv {

class TMURButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QCursor ButtonCursor READ ButtonCursor WRITE SetButtonCursor)
    Q_PROPERTY(TMURButtonMode ButtonMode READ ButtonMode WRITE SetButtonMode)
    Q_PROPERTY(TMURColorStyle ColorStyle READ ColorStyle WRITE SetColorStyle)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor ColorWhenDown READ ColorWhenDown WRITE SetColorWhenDown)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(QImage Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(QColor HotTrackColor READ HotTrackColor WRITE SetHotTrackColor)
    Q_PROPERTY(TMURButtonKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(TMURButtonLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(QColor LightColor READ LightColor WRITE SetLightColor)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(QColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(TMURButtonStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(QString Caption READ text WRITE setText)

public:
    enum TMURButtonKind {
        bkCustom,
        bkOK,
        bkCancel,
        bkHelp,
        bkYes,
        bkNo,
        bkClose,
        bkAbort,
        bkRetry,
        bkIgnore,
        bkAll
    };
    Q_ENUM(TMURButtonKind)
    enum TMURButtonMode { bmNormal, bmCheck };
    Q_ENUM(TMURButtonMode)
    enum TMURColorStyle { csCustom, csGold, csChrome, csBlue, csRed, csUltraFlat };
    Q_ENUM(TMURColorStyle)
    enum TMURButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    Q_ENUM(TMURButtonLayout)
    enum TMURButtonStyle { bsNormal, bsModern };
    Q_ENUM(TMURButtonStyle)

    explicit TMURButton(QWidget* parent = nullptr);
    ~TMURButton() override;

    // The look every dialog of the library gives its buttons: hand cursor, white face, blue
    // light edge, warm hot and down colours.
    void ApplyDialogLook();

    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment value);
    QCursor ButtonCursor() const { return buttonCursor_; }
    void SetButtonCursor(const QCursor& value);
    TMURButtonMode ButtonMode() const { return isCheckable() ? bmCheck : bmNormal; }
    void SetButtonMode(TMURButtonMode value);
    TMURColorStyle ColorStyle() const { return colorStyle_; }
    void SetColorStyle(TMURColorStyle value);
    // The face colour; the palette's button colour while none is set.
    QColor Color() const;
    void SetColor(const QColor& value);
    QColor ColorWhenDown() const { return colorWhenDown_; }
    void SetColorWhenDown(const QColor& value);
    // Latched state of a bmCheck button; stays false in bmNormal and on a disabled button.
    bool Down() const { return isChecked(); }
    void SetDown(bool value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    // NumGlyphs images side by side: the first drawn while enabled, the second while disabled.
    // Setting it by hand makes the button bkCustom and sets NumGlyphs to width div height.
    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& value);
    QColor HotTrackColor() const { return hotTrackColor_; }
    void SetHotTrackColor(const QColor& value);
    // A preset of glyph, caption and modal result; also sets NumGlyphs to 2.
    TMURButtonKind Kind() const { return kind_; }
    void SetKind(TMURButtonKind value);
    TMURButtonLayout Layout() const { return layout_; }
    void SetLayout(TMURButtonLayout value);
    QColor LightColor() const { return lightColor_; }
    void SetLightColor(const QColor& value);
    // Given to the dialog that holds the button when it is clicked (0: nothing). Setting it by
    // hand makes the button bkCustom.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int value);
    QColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(const QColor& value);
    TMURButtonStyle Style() const { return style_; }
    void SetStyle(TMURButtonStyle value);
    // Popped up below the button's bottom-left corner on every click. Not owned.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* menu);

    // The dialog's default button, the one Return presses: drawn with a dark outline.
    bool IsDefault() const { return default_; }
    void SetDefault(bool value);

    // Whether the pointer is over the button.
    bool Hot() const { return hot_; }
    // The colour the face is painted in now, from the state and the colours above.
    QColor FaceColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The click, before the modal result goes to the dialog and the menu pops up.
    void OnClick();
    void OnMouseEnter();
    void OnMouseExit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ClickAction();
    void UpdateCursor();
    void Paint(QPainter& painter);

    Qt::Alignment alignment_ = Qt::AlignHCenter;
    QCursor buttonCursor_;
    TMURColorStyle colorStyle_ = csCustom;
    QColor color_;
    QColor colorWhenDown_;
    bool flat_ = false;
    QImage glyph_;
    QImage glyphShown_;  // glyph_ with its transparent colour cut out
    QColor hotTrackColor_;
    TMURButtonKind kind_ = bkCustom;
    TMURButtonLayout layout_ = blGlyphLeft;
    QColor lightColor_ = Qt::white;
    int modalResult_ = 0;
    int numGlyphs_ = 0;
    QColor shadowColor_ = QColor(0x80, 0x80, 0x80);
    TMURButtonStyle style_ = bsNormal;
    QPointer<QMenu> popupMenu_;
    QImage arrow_;
    bool hot_ = false;
    bool enterHeld_ = false;
    bool default_ = false;
};

// A "..." button that opens a file dialog has no letter in its caption: Alt+L ("bla gjennom")
// presses it, as its tool tip tells.
void SetBrowseKey(TMURButton& button);

}  // namespace rv
