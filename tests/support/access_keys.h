#pragma once

// Checks of the Alt letters of what a window shows, for the keyboard tests of the dialogs and
// the host: every button that takes the focus and every label that names an input carries a
// letter, no letter stands twice, and every input can be reached by a letter (its label's, or
// that of the control before it that it belongs with: the month list before the year, the
// mode's radio button before its fields).

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>

namespace rvtest {

// The letter after a single '&' of a text, lower case; a null QChar when there is none.
inline QChar AccessLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The letter of an Alt shortcut such as a button's caption gives it.
inline QChar AltLetter(const QKeySequence& keys)
{
    if (keys.count() != 1 || keys[0].keyboardModifiers() != Qt::AltModifier)
        return {};
    const QString text = QKeySequence(keys[0].key()).toString();
    return text.size() == 1 ? text[0].toLower() : QChar();
}

inline QString Name(const QObject& object)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(object.metaObject()->className()),
                                       object.objectName());
}

// Whether the user types into the widget (the line edits inside spin boxes and combo boxes
// count as theirs).
inline bool IsInput(const QWidget& w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(&w))
        return !edit->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w.parentWidget()) &&
               !qobject_cast<QComboBox*>(w.parentWidget());
    if (auto* text = qobject_cast<const QPlainTextEdit*>(&w))
        return !text->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(&w))
        return !text->isReadOnly();
    return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w);
}

inline bool TakesTab(const QWidget& w, const QWidget& window)
{
    return (w.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w.isVisibleTo(&window);
}

// One line for each fault of the letters of what the window shows now; none when all is well.
inline QStringList AccessKeyProblems(QWidget& window)
{
    QStringList problems;
    QMap<QChar, QStringList> owners;
    auto claim = [&owners](QChar letter, const QString& who) { owners[letter] << who; };

    QList<QWidget*> shown;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisibleTo(&window) && w->window() == &window)
            shown << w;

    QMap<const QWidget*, QChar> labelled;  // buddy -> its label's letter
    for (QWidget* w : shown) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            const QChar letter = AccessLetter(label->text());
            if (letter.isNull())
                problems << QStringLiteral("%1 names %2 without a letter: \"%3\"")
                                .arg(Name(*label), Name(*label->buddy()), label->text());
            else {
                labelled[label->buddy()] = letter;
                claim(letter, Name(*label));
            }
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (const QChar letter = AccessLetter(group->title()); !letter.isNull())
                claim(letter, Name(*group));
        }
    }
    for (QWidget* w : shown) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        // Buttons that never take the focus (a spinner's arrows, tool bar buttons) are for
        // the mouse; their commands have keys of their own.
        if (!button || button->focusPolicy() == Qt::NoFocus)
            continue;
        const QChar letter = AltLetter(button->shortcut());
        if (!letter.isNull())
            claim(letter, Name(*button));
        else if (!labelled.contains(button))
            problems
                << QStringLiteral("%1 has no letter: \"%2\"").arg(Name(*button), button->text());
    }
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget()) {
        for (QAction* action : main->menuBar()->actions()) {
            const QChar letter = AccessLetter(action->text());
            if (letter.isNull())
                problems << QStringLiteral("menu %1 has no letter").arg(action->text());
            else
                claim(letter, QStringLiteral("menu ") + action->text());
        }
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            problems << QStringLiteral("Alt+%1 is taken by %2")
                            .arg(it.key().toUpper(), it.value().join(QStringLiteral(", ")));

    for (QWidget* w : shown) {
        if (!IsInput(*w) || labelled.contains(w))
            continue;
        // The control before it in the Tab order, skipping what Tab passes by.
        QWidget* before = w->previousInFocusChain();
        while (before != w && before != &window &&
               (!TakesTab(*before, window) || w->isAncestorOf(before) || before->isAncestorOf(w)))
            before = before->previousInFocusChain();
        auto* beforeButton = qobject_cast<QAbstractButton*>(before);
        const bool grouped =
            before != w && before != &window &&
            (IsInput(*before) || (beforeButton && !AltLetter(beforeButton->shortcut()).isNull() &&
                                  (beforeButton->isCheckable())));
        if (!grouped)
            problems << QStringLiteral("%1 has no label with a letter").arg(Name(*w));
    }
    return problems;
}

// One line for each entry of the menu (and its submenus) without a letter, and for each letter
// that two entries of one menu share.
inline QStringList MenuLetterProblems(const QMenu& menu)
{
    QStringList problems;
    QMap<QChar, QStringList> owners;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = AccessLetter(action->text());
        if (letter.isNull())
            problems
                << QStringLiteral("%1: \"%2\" has no letter").arg(menu.title(), action->text());
        else
            owners[letter] << action->text();
        if (action->menu())
            problems << MenuLetterProblems(*action->menu());
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            problems << QStringLiteral("%1: Alt+%2 is taken by %3")
                            .arg(menu.title(), it.key().toUpper(),
                                 it.value().join(QStringLiteral(", ")));
    return problems;
}

}  // namespace rvtest
