#pragma once

// TMURCustomEdit / TMUREdit: the single-line edit of the dialogs. It can admit whole numbers
// only, moves the focus on with Enter, takes its background from ColorEnabled or
// ColorDisabled, and shows a grey hint text while it is empty and not focused. Up and Down ask
// whatever steps its number (an up-down beside it) for a step.

#include <QColor>
#include <QLineEdit>

namespace rv {

class TMURCustomEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool EnterAsTab READ EnterAsTab WRITE SetEnterAsTab)
    Q_PROPERTY(int Value READ Value WRITE SetValue STORED false)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TAllowedContent Allowed READ Allowed WRITE SetAllowed)
    Q_PROPERTY(QColor ColorDisabled READ ColorDisabled WRITE SetColorDisabled)
    Q_PROPERTY(QColor ColorEnabled READ ColorEnabled WRITE SetColorEnabled)
    Q_PROPERTY(QString GhostText READ GhostText WRITE SetGhostText)
    Q_PROPERTY(bool GhostTextCenter READ GhostTextCenter WRITE SetGhostTextCenter)

public:
    enum TAllowedContent { acNormal, acNumber };
    Q_ENUM(TAllowedContent)

    explicit TMURCustomEdit(QWidget* parent = nullptr);
    ~TMURCustomEdit() override;

    Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void SetAlignment(Qt::Alignment value);
    // Enter moves the focus to the next control and goes no further. Off, Enter is the line
    // edit's own (returnPressed, then the dialog's default button).
    bool EnterAsTab() const { return enterAsTab_; }
    void SetEnterAsTab(bool value);
    // The text as a whole number: 0 in acNormal mode and for a text that is not one. Setting it
    // writes the digits in acNumber mode and does nothing in acNormal mode.
    int Value() const;
    void SetValue(int value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // acNumber admits the digits 0 to 9 only: every other typed character is dropped, and a
    // pasted text replaces the whole text by its number, or empties the edit with the warning
    // sound when it is not a whole number or has more characters than maxLength. Switching to acNumber empties a text that is not one.
    TAllowedContent Allowed() const { return allowed_; }
    void SetAllowed(TAllowedContent value);
    // Backgrounds; while none is set, the palette's button colour (disabled) and base colour.
    QColor ColorDisabled() const;
    void SetColorDisabled(const QColor& value);
    QColor ColorEnabled() const;
    void SetColorEnabled(const QColor& value);
    QString GhostText() const { return ghostText_; }
    void SetGhostText(const QString& value);
    bool GhostTextCenter() const { return ghostTextCenter_; }
    void SetGhostTextCenter(bool value);

    // Whether the hint text is drawn now.
    bool GhostShown() const;
    // Pastes the clipboard's text by the rules of Allowed.
    void Paste();

Q_SIGNALS:
    void OnMouseEnter();
    void OnMouseLeave();
    // Up (+1) or Down (-1) was pressed; only while something listens, otherwise the keys are
    // the line edit's.
    void OnStepKey(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PasteNumber(const QString& text);
    void ApplyColors();

    bool enterAsTab_ = true;
    bool transparent_ = false;
    TAllowedContent allowed_ = acNormal;
    QColor colorDisabled_;
    QColor colorEnabled_;
    QString ghostText_;
    bool ghostTextCenter_ = false;
    bool applyingColors_ = false;
};

class TMUREdit : public TMURCustomEdit {
    Q_OBJECT
public:
    explicit TMUREdit(QWidget* parent = nullptr);
    ~TMUREdit() override;
};

}  // namespace rv
