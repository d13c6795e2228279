/*
 * Tests the line edit: number mode, which drops typed non-digits and replaces the text with the
 * parsed number on paste, Value and SetValue, Enter moving the focus on, ghost text and the
 * enabled and disabled background colours. The EditInWindow fixture shows two edits in an active
 * window with focus on the first, so key clicks reach it and Enter has a next widget to go to.
 * PasteText puts text on the system clipboard and sends Ctrl+V, so pastes take the real keyboard
 * path.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/mur_edit.h"

namespace {

using rv::TMUREdit;

class EditInWindow : public ::testing::Test {
protected:
    EditInWindow()
    {
        auto* layout = new QVBoxLayout(&window_);
        edit_ = new TMUREdit(&window_);
        next_ = new TMUREdit(&window_);
        layout->addWidget(edit_);
        layout->addWidget(next_);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        edit_->setFocus();
    }

    void PasteText(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    }

    QWidget window_;
    TMUREdit* edit_ = nullptr;
    TMUREdit* next_ = nullptr;
};

TEST_F(EditInWindow, NumberModeDropsEveryTypedCharacterButDigits)
{
    edit_->SetAllowed(TMUREdit::acNumber);
    // Minus, space, comma, point and letters are all dropped as typed, leaving "123".
    QTest::keyClicks(edit_, QStringLiteral("12a-3 ,.+x"));
    EXPECT_EQ(edit_->text(), QStringLiteral("123"));
    EXPECT_EQ(edit_->Value(), 123);
    // Editing keys still edit.
    QTest::keyClick(edit_, Qt::Key_Backspace);
    QTest::keyClick(edit_, Qt::Key_Home);
    QTest::keyClick(edit_, Qt::Key_Delete);
    QTest::keyClicks(edit_, QStringLiteral("9"));
    EXPECT_EQ(edit_->text(), QStringLiteral("92"));
}

TEST_F(EditInWindow, PastingInNumberMode)
{
    struct Case {
        const char* clipboard;
        const char* text;
    };
    // In number mode a paste replaces the whole text instead of inserting at the cursor ("45"
    // gives "45", not "1450"). A leading space is trimmed, leading zeros go, a minus sign stays,
    // and text that does not parse as a number empties the edit. That includes embedded spaces and
    // a number as long as 99999999999.
    const Case cases[] = {
        {"45", "45"}, {"45x", ""},         {"", ""},    {" 7", "7"}, {"-12", "-12"},
        {"007", "7"}, {"99999999999", ""}, {"4 5", ""},
    };
    edit_->SetAllowed(TMUREdit::acNumber);
    for (const Case& c : cases) {
        edit_->setText(QStringLiteral("100"));
        edit_->setCursorPosition(1);
        PasteText(QString::fromUtf8(c.clipboard));
        EXPECT_EQ(edit_->text(), QString::fromUtf8(c.text)) << c.clipboard;
    }
    // A number longer than the edit takes is refused, not cut to its first digits.
    edit_->setMaxLength(4);
    // "0012" fits the limit and is stored as "12", while "12345" has five characters against a
    // limit of four.
    for (const Case& c :
         {Case{"1234", "1234"}, Case{"-123", "-123"}, Case{"12345", ""}, Case{"0012", "12"}}) {
        edit_->setText(QStringLiteral("100"));
        PasteText(QString::fromUtf8(c.clipboard));
        EXPECT_EQ(edit_->text(), QString::fromUtf8(c.text)) << c.clipboard;
    }
}

TEST_F(EditInWindow, PastingInNormalModeInsertsAtTheCursor)
{
    edit_->setText(QStringLiteral("Vakt lag"));
    // Position 5 is just after "Vakt ". Outside number mode a paste is an ordinary insert there.
    edit_->setCursorPosition(5);
    PasteText(QStringLiteral("C-"));
    EXPECT_EQ(edit_->text(), QStringLiteral("Vakt C-lag"));
    EXPECT_EQ(edit_->Value(), 0);
}

TEST(Edit, ValueAndSwitchingToNumbers)
{
    TMUREdit edit;
    edit.setText(QStringLiteral("42"));
    EXPECT_EQ(edit.Value(), 0);  // acNormal
    // In normal mode SetValue leaves the text untouched.
    edit.SetValue(7);
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
    edit.SetAllowed(TMUREdit::acNumber);
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
    EXPECT_EQ(edit.Value(), 42);
    edit.SetValue(2026);
    EXPECT_EQ(edit.text(), QStringLiteral("2026"));
    edit.clear();
    EXPECT_EQ(edit.Value(), 0);

    edit.SetAllowed(TMUREdit::acNormal);
    edit.setText(QStringLiteral("tolv"));
    // Switching to number mode keeps digit text but clears text that is not a number.
    edit.SetAllowed(TMUREdit::acNumber);
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(EditInWindow, EnterMovesTheFocusOn)
{
    // Enter moves focus to the next edit by default, without emitting returnPressed. With
    // EnterAsTab off it stays and emits the signal.
    QSignalSpy returns(edit_, &QLineEdit::returnPressed);
    QTest::keyClick(edit_, Qt::Key_Return);
    EXPECT_TRUE(next_->hasFocus());
    EXPECT_EQ(returns.count(), 0);

    edit_->SetEnterAsTab(false);
    edit_->setFocus();
    QTest::keyClick(edit_, Qt::Key_Return);
    EXPECT_TRUE(edit_->hasFocus());
    EXPECT_EQ(returns.count(), 1);
}

TEST_F(EditInWindow, GhostTextShowsWhileEmptyAndUnfocused)
{
    next_->SetGhostText(QStringLiteral("Årstall"));
    // The lambda records next_'s look with no ghost text, to compare against once the ghost text
    // is set again.
    const QImage bare = [&] {
        next_->SetGhostText(QString());
        return next_->grab().toImage();
    }();
    next_->SetGhostText(QStringLiteral("Årstall"));
    EXPECT_TRUE(next_->GhostShown());
    EXPECT_NE(next_->grab().toImage(), bare);

    next_->setFocus();
    EXPECT_FALSE(next_->GhostShown());
    edit_->setFocus();
    EXPECT_TRUE(next_->GhostShown());
    next_->setText(QStringLiteral("2026"));
    EXPECT_FALSE(next_->GhostShown());
    next_->clear();
    // A read-only edit shows the ghost text even while it has focus.
    next_->setReadOnly(true);
    next_->setFocus();
    EXPECT_TRUE(next_->GhostShown());
}

TEST_F(EditInWindow, BackgroundFollowsEnabled)
{
    next_->SetColorEnabled(QColor(0xFF, 0xF0, 0xC0));
    next_->SetColorDisabled(QColor(0xC0, 0xC0, 0xD0));
    // A point inside the frame at mid height, where the background colour is painted.
    const QPoint inside(next_->width() - 6, next_->height() / 2);
    EXPECT_EQ(next_->grab().toImage().pixelColor(inside), QColor(0xFF, 0xF0, 0xC0));
    next_->setEnabled(false);
    EXPECT_EQ(next_->grab().toImage().pixelColor(inside), QColor(0xC0, 0xC0, 0xD0));
    // A change of the colour in use shows at once.
    next_->SetColorDisabled(QColor(0x90, 0x90, 0x90));
    EXPECT_EQ(next_->grab().toImage().pixelColor(inside), QColor(0x90, 0x90, 0x90));
}

}  // namespace
