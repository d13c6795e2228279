/*
 * Implements TMURButton, a custom-painted push button. The setters store colours, glyph, layout
 * and presets, then request a repaint, plus a geometry update where the size hint changes. Paint
 * draws the face, either a rounded gradient for bsModern or a flat fill with a one-pixel bevel,
 * then the glyph and caption placed by PlaceButtonContent, the menu arrow and the focus rectangle.
 * A click emits OnClick, ends an enclosing QDialog with the modal result and pops up the menu. The
 * button handles Enter itself through a press/release pair.
 */
#include "controls/mur_button.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

#include "controls/button_content.h"
#include "controls/glyph_image.h"
#include "storage/picture_loader_qt.h"
#include "views/property_setter.h"

namespace rv {

namespace {

// glyph names a bitmap resource loaded through OptionalBitmapResource, caption becomes the button
// text, and modalResult is passed to QDialog::done; 0 means no dialog result.
struct KindPreset {
    const char* glyph;
    const char* caption;
    int modalResult;
};

// Indexed by TMURButtonKind; bkCustom has no preset.
constexpr std::array<KindPreset, 11> kKindPresets{{
    {nullptr, nullptr, 0},
    {"BBOK", "OK", 1},
    {"BBCANCEL", "Cancel", 2},
    {"BBHELP", "Help", 0},
    {"BBYES", "Yes", 6},
    {"BBNO", "No", 7},
    {"BBCLOSE", "Close", 0},
    {"BBABORT", "Abort", 3},
    {"BBRETRY", "Retry", 4},
    {"BBIGNORE", "Ignore", 5},
    {"BBALL", "All", 8},
}};

constexpr int kMargin = 4;        // between the edge and glyph or caption
constexpr int kFocusInset = 4;    // of the focus rectangle
constexpr int kCornerRadius = 3;  // corner size 6 of the rounded border
const QColor kDefaultOutline(0x40, 0x40, 0x40);

}  // namespace

TMURButton::TMURButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The hot state comes from enterEvent and leaveEvent through hot_.
    setAttribute(Qt::WA_Hover, false);
    resize(100, 23);
    arrow_ = OptionalBitmapResource("MURARROW");  // the menu marker is decoration only
    // Every click, whether from the mouse, the shortcut, Enter or click(), goes through
    // ClickAction.
    connect(this, &QAbstractButton::clicked, this, &TMURButton::ClickAction);
}

TMURButton::~TMURButton() = default;

// Sets only these five properties; style, flat and the shadow colour are left as they are.
void TMURButton::ApplyDialogLook()
{
    SetButtonCursor(Qt::PointingHandCursor);
    SetColorWhenDown(QColor(0xFF, 0xEE, 0xC2));
    SetHotTrackColor(QColor(0xFF, 0xC1, 0x71));
    SetLightColor(QColor(0x62, 0x8B, 0xD0));
    SetColor(Qt::white);
}

void TMURButton::SetAlignment(Qt::Alignment value)
{
    // Only the horizontal part is kept, because PlaceButtonContent always centres vertically.
    value &= Qt::AlignHorizontal_Mask;
    if (!Assign(alignment_, value))
        return;
    update();
}

void TMURButton::SetButtonCursor(const QCursor& value)
{
    buttonCursor_ = value;
    UpdateCursor();
}

void TMURButton::SetButtonMode(TMURButtonMode value)
{
    if (value == ButtonMode())
        return;
    // The checked state is then cleared in both directions, so a button entering bmCheck also
    // starts up.
    setCheckable(value == bmCheck);  // leaving bmCheck clears Down
    setChecked(false);
    update();
}

void TMURButton::SetColorStyle(TMURColorStyle value)
{
    // Every preset except csCustom overwrites the colours, Flat and Style; csCustom only records
    // the choice. Later changes through the individual setters leave colorStyle_ as it is.
    colorStyle_ = value;
    struct Preset {
        QColor color, light, shadow;
    };
    auto modern = [this](const Preset& p) {
        color_ = p.color;
        lightColor_ = p.light;
        shadowColor_ = p.shadow;
        // The preset clears the down and hot colours, so a pressed or hot face keeps Color.
        colorWhenDown_ = QColor();
        hotTrackColor_ = QColor();
        flat_ = false;
        style_ = bsModern;
    };
    switch (value) {
    case csCustom: break;
    case csGold:
        modern({QColor(0xC0, 0xC0, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0x80, 0x80, 0x00)});
        break;
    case csChrome:
        modern({QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80)});
        break;
    case csBlue:
        modern({QColor(0x00, 0x80, 0xFF), QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF)});
        break;
    case csRed:
        modern({QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xC0, 0xC0), QColor(0xC0, 0x00, 0x00)});
        break;
    case csUltraFlat:
        // With color_ invalid, the face follows the palette's button colour through Color().
        color_ = QColor();
        lightColor_ = shadowColor_ = colorWhenDown_ = QColor(0x84, 0x92, 0xB5);
        hotTrackColor_ = QColor(0xD6, 0xD3, 0xDE);
        flat_ = true;
        style_ = bsNormal;
        break;
    }
    update();
}

QColor TMURButton::Color() const
{
    return color_.isValid() ? color_ : palette().color(QPalette::Button);
}

void TMURButton::SetColor(const QColor& value)
{
    if (!Assign(color_, value))
        return;
    update();
}

void TMURButton::SetColorWhenDown(const QColor& value)
{
    if (!Assign(colorWhenDown_, value))
        return;
    update();
}

void TMURButton::SetDown(bool value)
{
    // QAbstractButton ignores this for a button that is not checkable, so bmNormal keeps false.
    if (value && !isEnabled())
        return;
    setChecked(value);
    update();
}

void TMURButton::SetFlat(bool value)
{
    if (!Assign(flat_, value))
        return;
    update();
}

void TMURButton::SetGlyph(const QImage& value)
{
    glyph_ = value;
    // glyph_ keeps the picture as given for sizeHint, and glyphShown_ is the copy that gets
    // painted.
    glyphShown_ = WithTransparentCorner(value);
    kind_ = bkCustom;
    // Frames are taken as square: a 64x16 strip gives 4 frames, and a 20x16 one gives 1.
    if (value.isNull())
        numGlyphs_ = 0;
    else if (value.height() == 0)
        numGlyphs_ = 1;
    else
        numGlyphs_ = std::max(1, value.width() / value.height());
    updateGeometry();
    update();
}

void TMURButton::SetHotTrackColor(const QColor& value)
{
    if (!Assign(hotTrackColor_, value))
        return;
    update();
}

void TMURButton::SetKind(TMURButtonKind value)
{
    if (value == bkCustom) {
        kind_ = bkCustom;
        return;
    }
    // The enum value indexes the table directly; bkCustom has already returned above.
    const KindPreset& preset = kKindPresets[static_cast<std::size_t>(value)];
    // A button without its picture still works.
    const QImage glyph = OptionalBitmapResource(preset.glyph);
    glyph_ = glyph;
    glyphShown_ = WithTransparentCorner(glyph);
    setText(QString::fromLatin1(preset.caption));
    modalResult_ = preset.modalResult;
    // Presets always use two frames, and Paint shows the second one while disabled.
    numGlyphs_ = 2;
    kind_ = value;
    updateGeometry();
    update();
}

void TMURButton::SetLayout(TMURButtonLayout value)
{
    if (!Assign(layout_, value))
        return;
    updateGeometry();
    update();
}

void TMURButton::SetLightColor(const QColor& value)
{
    if (!Assign(lightColor_, value))
        return;
    update();
}

void TMURButton::SetModalResult(int value)
{
    // Any explicit result makes the kind custom, unlike SetKind, which sets the result together
    // with the kind.
    modalResult_ = value;
    kind_ = bkCustom;
}

void TMURButton::SetNumGlyphs(int value)
{
    value = std::max(0, value);
    if (!Assign(numGlyphs_, value))
        return;
    updateGeometry();
    update();
}

void TMURButton::SetShadowColor(const QColor& value)
{
    if (!Assign(shadowColor_, value))
        return;
    update();
}

void TMURButton::SetStyle(TMURButtonStyle value)
{
    if (!Assign(style_, value))
        return;
    update();
}

QMenu* TMURButton::PopupMenu() const
{
    return popupMenu_;
}

void TMURButton::SetPopupMenu(QMenu* menu)
{
    // The menu is stored without being parented to the button. The arrow widens the size hint,
    // hence the geometry update.
    popupMenu_ = menu;
    updateGeometry();
    update();
}

QColor TMURButton::FaceColor() const
{
    QColor face = Color();
    if (!isEnabled())
        return face;
    // The down colour wins over the hot-or-focus colour, which wins over Color; invalid colours
    // are skipped. A disabled button always shows Color.
    if ((hot_ || hasFocus()) && hotTrackColor_.isValid())
        face = hotTrackColor_;
    if ((isDown() || Down()) && colorWhenDown_.isValid())
        face = colorWhenDown_;
    return face;
}

void TMURButton::ClickAction()
{
    // The signal goes first, so handlers run before the dialog is ended and before the menu
    // appears.
    Q_EMIT OnClick();
    if (modalResult_ != 0) {
        // The modal result acts only when the top-level window is a QDialog.
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->done(modalResult_);
    }
    if (popupMenu_)
        popupMenu_->popup(mapToGlobal(QPoint(0, height())));
}

void TMURButton::UpdateCursor()
{
    // Clearing the cursor while disabled lets the parent's cursor show.
    if (isEnabled())
        setCursor(buttonCursor_);
    else
        unsetCursor();
}

void TMURButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Disabling clears the press, the checked state and a held Enter, so a later key release
        // cannot click and re-enabling starts up.
        if (!isEnabled()) {
            setDown(false);
            setChecked(false);
            enterHeld_ = false;
        }
        UpdateCursor();
        update();
    }
    QAbstractButton::changeEvent(event);
}

void TMURButton::enterEvent(QEnterEvent* event)
{
    hot_ = true;
    update();
    Q_EMIT OnMouseEnter();
    QAbstractButton::enterEvent(event);
}

void TMURButton::leaveEvent(QEvent* event)
{
    hot_ = false;
    update();
    Q_EMIT OnMouseExit();
    QAbstractButton::leaveEvent(event);
}

void TMURButton::SetDefault(bool value)
{
    if (default_ == value)
        return;
    default_ = value;
    update();
}

void TMURButton::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the focused button, not to the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) {
            // enterHeld_ records that this button saw the press, so a release only clicks after
            // its own press; auto-repeat presses are ignored.
            enterHeld_ = true;
            setDown(true);
            update();
        }
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TMURButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (event->isAutoRepeat() || !enterHeld_)
            return;
        enterHeld_ = false;
        // If the press was undone meanwhile, no click follows.
        if (isDown()) {
            setDown(false);
            click();
        }
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

QSize TMURButton::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm = fontMetrics();
    // TextShowMnemonic keeps an ampersand out of the measured width.
    const QSize textSize = fm.size(Qt::TextShowMnemonic, text());
    const int frames = std::max(1, numGlyphs_);
    const QSize glyphSize =
        glyph_.isNull() ? QSize(0, 0) : QSize(glyph_.width() / frames, glyph_.height());
    int width = textSize.width();
    int height = textSize.height();
    if (!glyph_.isNull()) {
        if (layout_ == blGlyphLeft || layout_ == blGlyphRight) {
            // The space and the 2-pixel gap match the ones PlaceButtonContent inserts between
            // glyph and caption.
            width += glyphSize.width() + fm.horizontalAdvance(QLatin1Char(' '));
            height = std::max(height, glyphSize.height());
        } else {
            width = std::max(width, glyphSize.width());
            height += glyphSize.height() + 2;
        }
    }
    if (popupMenu_ && !arrow_.isNull())
        width += arrow_.width() + kMargin;
    // A 30x13 caption without a glyph gives 46x21 before the floor, so the hint is 100x23; 100x23
    // is the smallest it ever returns.
    return {std::max(100, width + 4 * kMargin), std::max(23, height + 2 * kMargin)};
}

QSize TMURButton::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    // Only the width may shrink, to 40 or less, so layouts can narrow the button but not flatten
    // it.
    return {std::min(hint.width(), 40), hint.height()};
}

void TMURButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

void TMURButton::Paint(QPainter& painter)
{
    const QRect r = rect();
    const bool enabled = isEnabled();
    const bool pressed = enabled && (isDown() || Down());
    const bool focused = enabled && hasFocus();
    const QColor face = FaceColor();

    // Face and border.
    if (style_ == bsModern) {
        // Top to bottom, the gradient runs from the light colour at the edge to the face at a
        // quarter of the height and back to light at the bottom.
        QLinearGradient gradient(0, 0, 0, r.height());
        gradient.setColorAt(0.0, lightColor_);
        gradient.setColorAt(0.25, face);
        gradient.setColorAt(1.0, lightColor_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The half-pixel inset puts the 1-pixel pen on pixel centres, so the antialiased border is
        // not smeared over two pixels.
        const QRectF outer = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(outer, kCornerRadius, kCornerRadius);
        painter.setBrush(Qt::NoBrush);
        // The inner ring takes Color normally and the shadow colour when pressed; the outer shadow
        // border is drawn last, over the fill's edge.
        painter.setPen(QPen(pressed ? shadowColor_ : Color(), 1.0));
        painter.drawRoundedRect(outer.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
        painter.setPen(QPen(shadowColor_, 1.0));
        painter.drawRoundedRect(outer, kCornerRadius, kCornerRadius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.fillRect(r, face);
        const bool hot = hot_ || pressed || focused;
        // A flat button shows its bevel only when hot, pressed or focused, and a disabled button
        // never shows it.
        if (enabled && !(flat_ && !hot)) {
            // Pressing swaps the two colours, turning the bevel inside out.
            const QColor topLeft = pressed ? shadowColor_ : lightColor_;
            const QColor bottomRight = pressed ? lightColor_ : shadowColor_;
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        }
    }
    if (default_ && enabled) {
        painter.setPen(QPen(kDefaultOutline, 1.0));
        painter.setBrush(Qt::NoBrush);
        if (style_ == bsModern) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                                    kCornerRadius);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else {
            // Shrunk by one because a 1-pixel pen's rectangle reaches one pixel past the right and
            // bottom edges.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }

    // Glyph and caption, placed together.
    QRect area = r.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const bool arrow = popupMenu_ && !arrow_.isNull();
    // The arrow's width plus a margin is taken off the right so the content is placed beside it.
    if (arrow)
        area.setRight(area.right() - arrow_.width() - kMargin);
    const QFontMetrics fm = fontMetrics();
    const QString caption = text();
    const int frames = std::max(1, numGlyphs_);
    const bool hasGlyph = !glyphShown_.isNull();
    const QSize glyphSize =
        hasGlyph ? QSize(glyphShown_.width() / frames, glyphShown_.height()) : QSize(0, 0);
    ButtonContentInput place{
        area,    std::nullopt, std::nullopt, fm.horizontalAdvance(QLatin1Char(' ')),
        layout_, alignment_,   pressed};
    if (hasGlyph)
        place.glyph = glyphSize;
    if (!caption.isEmpty())
        place.caption = fm.size(Qt::TextShowMnemonic, caption);
    const ButtonContent content = PlaceButtonContent(place);

    if (hasGlyph) {
        // A disabled button shows frame 1 when the strip has one; otherwise it shows frame 0 at
        // 40% opacity. With 2 frames in a 32-wide strip, the disabled source is (16, 0, 16,
        // height).
        const int frame = !enabled && frames > 1 ? 1 : 0;
        const QRect source(frame * glyphSize.width(), 0, glyphSize.width(), glyphSize.height());
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (!enabled && frames < 2)
            painter.setOpacity(0.4);
        painter.drawImage(content.glyph, glyphShown_, source);
        painter.restore();
    }
    if (!caption.isEmpty()) {
        painter.setPen(
            palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // The caption rect spans the whole block along one side, so AlignCenter centres the text
        // within it; the mnemonic is underlined.
        painter.drawText(content.caption, Qt::TextShowMnemonic | Qt::AlignCenter, caption);
    }

    if (arrow) {
        // The arrow stays right-aligned inside the margin and vertically centred, and does not
        // move when the button is pressed.
        const QPoint at(r.right() - kMargin - arrow_.width() + 1,
                        r.top() + (r.height() - arrow_.height()) / 2);
        painter.drawImage(at, arrow_);
    }

    if (focused) {
        QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Drawn 4 pixels inside the edge, with the extra -1 for the pen's right and bottom pixel.
        painter.drawRect(r.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}

void SetBrowseKey(TMURButton& button)
{
    // Alt+L triggers a click through QAbstractButton's shortcut handling, and the tooltip names
    // the key.
    button.setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
    button.setToolTip(QStringLiteral("Bla gjennom (Alt+L)"));
}

}  // namespace rv
