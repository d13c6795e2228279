/*
 * Tests the push button: kind presets with their captions, modal results and glyph pairs, what
 * hand-set values do to Kind, colour-style presets, check-mode down state, and how clicks, keys
 * and accelerators reach OnClick and the dialog. The ButtonInDialog fixture shows a dialog holding
 * the button and a plain push button, and waits until it is active, since focus, key clicks and
 * hover need an active window. PixelAt grabs the button afresh each time, so every colour check
 * sees the current paint state.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/mur_button.h"

namespace {

using rv::TMURButton;

// A dialog holding the button under test, shown and active so that focus and keys work.
class ButtonInDialog : public ::testing::Test {
protected:
    ButtonInDialog()
    {
        auto* layout = new QVBoxLayout(&dialog_);
        button_ = new TMURButton(&dialog_);
        other_ = new QPushButton(QStringLiteral("Other"), &dialog_);
        layout->addWidget(button_);
        layout->addWidget(other_);
        dialog_.show();
        dialog_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    }

    QColor PixelAt(QPoint p) const { return button_->grab().toImage().pixelColor(p); }

    QDialog dialog_;
    TMURButton* button_ = nullptr;
    QPushButton* other_ = nullptr;
};

TEST(Button, KindPresets)
{
    struct Case {
        TMURButton::TMURButtonKind kind;
        const char* caption;
        int modalResult;
    };
    // Help and Close have modal result 0, so a click on them leaves a dialog open.
    const Case cases[] = {
        {TMURButton::bkOK, "OK", 1},         {TMURButton::bkCancel, "Cancel", 2},
        {TMURButton::bkHelp, "Help", 0},     {TMURButton::bkYes, "Yes", 6},
        {TMURButton::bkNo, "No", 7},         {TMURButton::bkClose, "Close", 0},
        {TMURButton::bkAbort, "Abort", 3},   {TMURButton::bkRetry, "Retry", 4},
        {TMURButton::bkIgnore, "Ignore", 5}, {TMURButton::bkAll, "All", 8},
    };
    for (const Case& c : cases) {
        TMURButton button;
        button.SetKind(c.kind);
        EXPECT_EQ(button.Kind(), c.kind);
        EXPECT_EQ(button.text(), QLatin1String(c.caption));
        EXPECT_EQ(button.ModalResult(), c.modalResult) << c.caption;
        EXPECT_EQ(button.NumGlyphs(), 2) << c.caption;
        // The glyph pair: two square images side by side.
        ASSERT_FALSE(button.Glyph().isNull()) << c.caption;
        EXPECT_EQ(button.Glyph().width(), 2 * button.Glyph().height()) << c.caption;
    }
}

TEST(Button, HandSetModalResultOrGlyphMakesCustomAndKeepsTheRest)
{
    TMURButton button;
    button.SetKind(TMURButton::bkOK);
    const QImage okGlyph = button.Glyph();
    // A hand-set modal result turns the kind into bkCustom but keeps the OK caption and glyph.
    button.SetModalResult(2);
    EXPECT_EQ(button.Kind(), TMURButton::bkCustom);
    EXPECT_EQ(button.text(), QStringLiteral("OK"));
    EXPECT_EQ(button.Glyph(), okGlyph);
    EXPECT_EQ(button.ModalResult(), 2);

    struct Case {
        QSize size;
        int numGlyphs;
    };
    for (const Case& c : {Case{{48, 16}, 3}, Case{{16, 16}, 1}, Case{{10, 16}, 1}, Case{{}, 0}}) {
        // Each pass starts from the Cancel preset, whose modal result is also 2, so the check
        // below shows SetGlyph leaves the modal result alone.
        button.SetKind(TMURButton::bkCancel);
        QImage glyph;
        if (!c.size.isEmpty()) {
            glyph = QImage(c.size, QImage::Format_RGB32);
            glyph.fill(Qt::red);
        }
        button.SetGlyph(glyph);
        EXPECT_EQ(button.Kind(), TMURButton::bkCustom);
        // NumGlyphs follows the image: 48 x 16 holds three 16-pixel squares, a square or narrower
        // image counts as one, and a null image as none.
        EXPECT_EQ(button.NumGlyphs(), c.numGlyphs) << c.size.width();
        EXPECT_EQ(button.ModalResult(), 2);
    }
}

TEST(Button, ColorStylePresets)
{
    TMURButton button;
    button.SetHotTrackColor(Qt::green);
    button.SetColorWhenDown(Qt::green);
    button.SetFlat(true);
    // A preset also clears hand-set hot-track and pressed colours to invalid, turns Flat off and
    // picks the style, overriding what was set before.
    button.SetColorStyle(TMURButton::csBlue);
    EXPECT_EQ(button.Color(), QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(button.LightColor(), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(button.ShadowColor(), QColor(0x00, 0x00, 0xFF));
    EXPECT_FALSE(button.HotTrackColor().isValid());
    EXPECT_FALSE(button.ColorWhenDown().isValid());
    EXPECT_FALSE(button.Flat());
    EXPECT_EQ(button.Style(), TMURButton::bsModern);

    button.SetColorStyle(TMURButton::csUltraFlat);
    // csUltraFlat takes its face colour from the palette's Button role rather than a fixed value.
    EXPECT_EQ(button.Color(), button.palette().color(QPalette::Button));
    EXPECT_EQ(button.LightColor(), QColor(0x84, 0x92, 0xB5));
    EXPECT_EQ(button.ColorWhenDown(), QColor(0x84, 0x92, 0xB5));
    EXPECT_EQ(button.HotTrackColor(), QColor(0xD6, 0xD3, 0xDE));
    EXPECT_TRUE(button.Flat());
    EXPECT_EQ(button.Style(), TMURButton::bsNormal);

    // csCustom changes nothing.
    button.SetColor(Qt::magenta);
    button.SetColorStyle(TMURButton::csCustom);
    EXPECT_EQ(button.Color(), QColor(Qt::magenta));
}

TEST(Button, DownOnlyInCheckModeAndLostWhenDisabled)
{
    TMURButton button;
    // In the default normal mode SetDown is ignored. Only bmCheck keeps a down state, and
    // disabling the button or leaving check mode clears it.
    button.SetDown(true);
    EXPECT_FALSE(button.Down());

    button.SetButtonMode(TMURButton::bmCheck);
    button.SetDown(true);
    EXPECT_TRUE(button.Down());
    button.setEnabled(false);
    EXPECT_FALSE(button.Down());
    button.SetDown(true);
    EXPECT_FALSE(button.Down());

    button.setEnabled(true);
    button.SetDown(true);
    button.SetButtonMode(TMURButton::bmNormal);
    EXPECT_FALSE(button.Down());
}

TEST_F(ButtonInDialog, CheckModeTogglesOnEachClick)
{
    button_->SetButtonMode(TMURButton::bmCheck);
    QSignalSpy clicks(button_, &TMURButton::OnClick);
    // Mouse, Space and Return each toggle the state, and each of the four toggles also emits
    // OnClick.
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_TRUE(button_->Down());
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_FALSE(button_->Down());
    // Keys go to the focused widget, so the button takes focus before the key clicks.
    button_->setFocus();
    QTest::keyClick(button_, Qt::Key_Space);
    EXPECT_TRUE(button_->Down());
    QTest::keyClick(button_, Qt::Key_Return);
    EXPECT_FALSE(button_->Down());
    EXPECT_EQ(clicks.count(), 4);
}

TEST_F(ButtonInDialog, ClickHandsTheModalResultToTheDialog)
{
    button_->SetKind(TMURButton::bkYes);
    QSignalSpy clicks(button_, &TMURButton::OnClick);
    // The click closes the dialog with 6, the bkYes result, as its result code.
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(dialog_.result(), 6);
    EXPECT_FALSE(dialog_.isVisible());
}

TEST_F(ButtonInDialog, SpaceEnterAndTheAcceleratorClick)
{
    button_->setText(QStringLiteral("&Start"));
    QSignalSpy clicks(button_, &TMURButton::OnClick);
    // Enter goes to the focused button, not to the dialog's default button.
    other_->setDefault(true);
    QSignalSpy otherClicks(other_, &QPushButton::clicked);
    button_->setFocus();
    QTest::keyClick(button_, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(button_, Qt::Key_Enter);
    EXPECT_EQ(clicks.count(), 2);
    QTest::keyClick(button_, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(otherClicks.count(), 0);

    // Alt+S from anywhere in the dialog.
    other_->setFocus();
    QTest::keyClick(other_, Qt::Key_S, Qt::AltModifier);
    // QTRY_COMPARE keeps running the event loop until the delayed accelerator click arrives.
    QTRY_COMPARE(clicks.count(), 4);

    // A disabled button answers nothing.
    button_->setEnabled(false);
    other_->setText(QStringLiteral("&Other"));
    QTest::keyClick(other_, Qt::Key_S, Qt::AltModifier);
    // An accelerator clicks after a short delay; a click of the disabled button would come
    // before the other button's, whose accelerator is pressed later.
    QTest::keyClick(other_, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(otherClicks.count(), 1);
    EXPECT_EQ(clicks.count(), 4);
}

TEST_F(ButtonInDialog, HotAndPressedColours)
{
    // ApplyDialogLook gives a white idle face. Focus moves off the button first, because focus is
    // painted like hover.
    button_->ApplyDialogLook();
    other_->setFocus();
    const QPoint face(8, button_->height() / 2);  // left of the caption, inside the edge
    EXPECT_EQ(PixelAt(face), QColor(Qt::white));

    QSignalSpy enters(button_, &TMURButton::OnMouseEnter);
    QSignalSpy exits(button_, &TMURButton::OnMouseExit);
    QTest::mouseMove(button_, button_->rect().center());
    QTRY_VERIFY(button_->Hot());
    EXPECT_EQ(enters.count(), 1);
    // Hover turns the face to the hot colour. The press below also gives the button focus.
    EXPECT_EQ(PixelAt(face), QColor(0xFF, 0xC1, 0x71));

    QTest::mousePress(button_, Qt::LeftButton);
    EXPECT_TRUE(button_->hasFocus());
    EXPECT_EQ(PixelAt(face), QColor(0xFF, 0xEE, 0xC2));
    QTest::mouseRelease(button_, Qt::LeftButton);

    QTest::mouseMove(other_, other_->rect().center());
    QTRY_VERIFY(!button_->Hot());
    EXPECT_EQ(exits.count(), 1);
    // Focused but not hot: still the hot colour, as the focus counts as hot.
    EXPECT_EQ(PixelAt(face), QColor(0xFF, 0xC1, 0x71));
    other_->setFocus();
    EXPECT_EQ(PixelAt(face), QColor(Qt::white));

    // Disabled: the plain face, whatever the pointer does.
    button_->setEnabled(false);
    // Once disabled, FaceColor itself is the plain white face.
    EXPECT_EQ(button_->FaceColor(), QColor(Qt::white));
}

TEST_F(ButtonInDialog, EdgesOfTheNormalStyle)
{
    button_->ApplyDialogLook();
    other_->setFocus();
    const QPoint topLeft(0, 0);
    const QPoint bottomRight(button_->width() - 1, button_->height() - 1);
    EXPECT_EQ(PixelAt(topLeft), QColor(0x62, 0x8B, 0xD0));
    EXPECT_EQ(PixelAt(bottomRight), QColor(0x80, 0x80, 0x80));
    // Pressed: swapped.
    button_->setDown(true);
    EXPECT_EQ(PixelAt(topLeft), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(PixelAt(bottomRight), QColor(0x62, 0x8B, 0xD0));
    button_->setDown(false);
    // Flat and idle: no edge.
    button_->SetFlat(true);
    // A flat button with no hover and no press draws no edge, so the corner shows the white face.
    EXPECT_EQ(PixelAt(topLeft), QColor(Qt::white));
}

TEST_F(ButtonInDialog, PopupMenuOpensBelowTheButton)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Første"));
    button_->SetPopupMenu(&menu);
    QTest::mouseClick(button_, Qt::LeftButton);
    QTRY_VERIFY(menu.isVisible());
    // The menu opens at the button's bottom-left corner in screen coordinates.
    EXPECT_EQ(menu.pos(), button_->mapToGlobal(QPoint(0, button_->height())));
    EXPECT_TRUE(dialog_.isVisible());  // ModalResult 0 keeps the dialog open
    menu.close();
}

TEST_F(ButtonInDialog, DisablingClearsThePressedState)
{
    QTest::mousePress(button_, Qt::LeftButton);
    EXPECT_TRUE(button_->isDown());
    // Disabling mid-press clears the down state, so the later release is not a click.
    button_->setEnabled(false);
    EXPECT_FALSE(button_->isDown());
    QSignalSpy clicks(button_, &TMURButton::OnClick);
    QTest::mouseRelease(button_, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
