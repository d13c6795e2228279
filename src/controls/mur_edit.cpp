/*
 * Keeps a QLineEdit to whole numbers when asked, paints it in two chosen backgrounds and draws a
 * hint text over it. In acNumber mode every way text arrives (typed keys, input-method commits,
 * Ctrl+V, the context menu's Paste, a middle-click selection, a drop) goes either through a digit
 * filter or through PasteNumber, which replaces the whole text. ApplyColors writes the backgrounds
 * into the widget's palette at construction, on each colour or Transparent change and after a
 * style change.
 */
#include "controls/mur_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cstdint>
#include <memory>

#include "storage/str_convert.h"
#include "views/property_setter.h"

namespace rv {

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool AllDigits(const QString& text)
{
    for (QChar c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

// value is written only when TryStrToInt succeeds, so after a failure the caller's starting value,
// 0 at each call here, remains.
bool ToNumber(const QString& text, int& value)
{
    std::int32_t number = 0;
    if (!TryStrToInt(text.toStdString(), number))
        return false;
    value = number;
    return true;
}

}  // namespace

TMURCustomEdit::TMURCustomEdit(QWidget* parent) : QLineEdit(parent)
{
    ApplyColors();
}

TMURCustomEdit::~TMURCustomEdit() = default;

void TMURCustomEdit::SetAlignment(Qt::Alignment value)
{
    // Only the horizontal bits are kept and the text is always centred vertically: AlignRight |
    // AlignTop becomes AlignRight | AlignVCenter, and Alignment() reads back AlignRight.
    setAlignment((value & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

// The switch and the colours are stored on every write, with no compare: nothing depends on
// them but the next key press or paint. Transparent and AllowedContent act on a change only.
void TMURCustomEdit::SetEnterAsTab(bool value)
{
    enterAsTab_ = value;
}

int TMURCustomEdit::Value() const
{
    int value = 0;
    if (allowed_ == acNormal || !ToNumber(text(), value))
        return 0;
    return value;
}

void TMURCustomEdit::SetValue(int value)
{
    if (allowed_ == acNumber)
        setText(QString::number(value));
}

void TMURCustomEdit::SetTransparent(bool value)
{
    if (!Assign(transparent_, value))
        return;
    ApplyColors();
}

void TMURCustomEdit::SetAllowed(TAllowedContent value)
{
    if (!Assign(allowed_, value))
        return;
    int number = 0;
    if (allowed_ == acNumber && !ToNumber(text(), number))
        clear();
}

QColor TMURCustomEdit::ColorDisabled() const
{
    // The fallback comes from the application palette for this widget, not from palette(). The
    // widget's own palette holds what ApplyColors wrote, so reading it would give back the
    // previous background instead of the default.
    return colorDisabled_.isValid() ? colorDisabled_
                                    : QApplication::palette(this).color(QPalette::Button);
}

void TMURCustomEdit::SetColorDisabled(const QColor& value)
{
    colorDisabled_ = value;
    ApplyColors();
}

QColor TMURCustomEdit::ColorEnabled() const
{
    return colorEnabled_.isValid() ? colorEnabled_
                                   : QApplication::palette(this).color(QPalette::Base);
}

void TMURCustomEdit::SetColorEnabled(const QColor& value)
{
    colorEnabled_ = value;
    ApplyColors();
}

void TMURCustomEdit::SetGhostText(const QString& value)
{
    // The hint is only painted, so it is also handed to accessibility as the description; update()
    // repaints because the text itself does not change.
    ghostText_ = value;
    setAccessibleDescription(value);
    update();
}

void TMURCustomEdit::SetGhostTextCenter(bool value)
{
    ghostTextCenter_ = value;
    update();
}

void TMURCustomEdit::ApplyColors()
{
    // Both backgrounds live in the palette: the disabled group holds ColorDisabled, so that
    // enabling and disabling switch between them without further work.
    applyingColors_ = true;
    // applyingColors_ stays set across setPalette so that changeEvent does not start ApplyColors
    // again from inside it. Active and Inactive share one colour, so the background does not
    // change when the window loses focus.
    QPalette p = palette();
    const QColor enabled = transparent_ ? QColor(Qt::transparent) : ColorEnabled();
    const QColor disabled = transparent_ ? QColor(Qt::transparent) : ColorDisabled();
    p.setColor(QPalette::Active, QPalette::Base, enabled);
    p.setColor(QPalette::Inactive, QPalette::Base, enabled);
    p.setColor(QPalette::Disabled, QPalette::Base, disabled);
    setPalette(p);
    applyingColors_ = false;
    update();
}

bool TMURCustomEdit::GhostShown() const
{
    // Example: an empty edit with the hint "Name" shows it while unfocused and hides it on focus,
    // unless it is read-only, where it stays even with focus.
    return text().isEmpty() && !ghostText_.isEmpty() && (!hasFocus() || isReadOnly());
}

void TMURCustomEdit::Paste()
{
    if (isReadOnly())
        return;
    const QString clip = QApplication::clipboard()->text();
    if (allowed_ == acNumber)
        PasteNumber(clip);
    else
        insert(clip);
}

void TMURCustomEdit::PasteNumber(const QString& clip)
{
    int number = 0;
    // A number longer than the edit takes is refused whole, never cut to another number.
    if (ToNumber(clip, number) && QString::number(number).size() <= maxLength()) {
        setText(QString::number(number));
        return;
    }
    clear();
    QApplication::beep();
}

void TMURCustomEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter is taken first, then Paste, so that Ctrl+V in acNumber goes through Paste rather than
    // reaching the digit filter or QLineEdit's own paste.
    if (enterAsTab_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        focusNextPrevChild(true);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        Paste();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        isSignalConnected(QMetaMethod::fromSignal(&TMURCustomEdit::OnStepKey))) {
        event->accept();
        Q_EMIT OnStepKey(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    if (allowed_ == acNumber) {
        const QString typed = event->text();
        // Only printable text is judged, so Backspace, Delete, the arrows and Ctrl shortcuts,
        // whose text is empty or a control character, still reach QLineEdit. A "-" is dropped, so
        // a negative number cannot be typed.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !AllDigits(typed)) {
            event->accept();  // dropped
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TMURCustomEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // AllDigits is true for an empty commit string, so pre-edit updates pass through; a commit
    // holding any non-digit is dropped whole.
    if (allowed_ == acNumber && !AllDigits(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TMURCustomEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The standard menu, with its Paste going through the rules of Allowed.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The entry is found by the object name of the standard Paste action, and disconnect removes
    // QLineEdit's own paste before Paste is connected. When no such action is found, the menu's
    // Paste stays QLineEdit's. The unique_ptr deletes the menu after exec returns.
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &TMURCustomEdit::Paste);
    }
    menu->exec(event->globalPos());
}

void TMURCustomEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The X11 selection pasted with the middle button obeys the same rules.
    if (event->button() == Qt::MiddleButton && allowed_ == acNumber &&
        QApplication::clipboard()->supportsSelection()) {
        event->accept();
        if (!isReadOnly())
            PasteNumber(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TMURCustomEdit::dropEvent(QDropEvent* event)
{
    if (allowed_ == acNumber && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        if (!isReadOnly())
            PasteNumber(event->mimeData()->text());
        return;
    }
    QLineEdit::dropEvent(event);
}

void TMURCustomEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!GhostShown())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);  // the edit's own margin
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignVCenter | (ghostTextCenter_ ? Qt::AlignHCenter : Qt::AlignLeft),
                     ghostText_);
}

void TMURCustomEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // GhostShown depends on focus, so both focus changes repaint to show or hide the hint.
    update();
}

void TMURCustomEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void TMURCustomEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // After a style change the chosen backgrounds are written again, unless the change came from
    // ApplyColors itself.
    if (event->type() == QEvent::StyleChange && !applyingColors_)
        ApplyColors();
}

void TMURCustomEdit::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    Q_EMIT OnMouseEnter();
}

void TMURCustomEdit::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    Q_EMIT OnMouseLeave();
}

TMUREdit::TMUREdit(QWidget* parent) : TMURCustomEdit(parent)
{}

TMUREdit::~TMUREdit() = default;

}  // namespace rv
