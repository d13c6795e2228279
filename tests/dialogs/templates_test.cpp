/*
 * Tests the form and wizard templates with their fade-in, the title band and the shared picture
 * module. A fixture gives each test its own data folder through XDG_DATA_HOME, optionally seeded
 * with a Data.rvd, so settings such as the fade switch come from known content. ThreePageWizard
 * trims the template to three pages and hooks into action validation. WizardFlow shows it, drives
 * its buttons, shortcuts and signals, and checks the page index, captions and watermark after each
 * move.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "controls/mur_button.h"
#include "dialogs/data_module.h"
#include "dialogs/form_fade.h"
#include "dialogs/form_template.h"
#include "dialogs/frame_head.h"
#include "dialogs/wizard_template.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

// A data folder of its own with the given Data.rvd content (none when empty).
class DataFolderFixture : public ::testing::Test {
protected:
    // The default empty content writes no Data.rvd, so the code under test finds no data file.
    explicit DataFolderFixture(const std::string& dataRvd = {})
        : xdg_("XDG_DATA_HOME", dir_.Path().string())
    {
        DropDataFolderCache();
        if (!dataRvd.empty()) {
            std::filesystem::create_directories(DataFolder());
            std::ofstream(DataFilePath(DataFileKind::Data)) << dataRvd;
        }
    }
    ~DataFolderFixture() override { DropDataFolderCache(); }

    TempDir dir_;
    ScopedEnv xdg_;
};

// Three pages; Neste can be held off.
class ThreePageWizard : public TfrmWizardMal {
public:
    ThreePageWizard()
    {
        // Drops the page at index 3 so the wizard ends at page 2. removeWidget only detaches the
        // page, so it is deleted here, and UpdateActions then refreshes the actions for the
        // shorter stack.
        QWidget* fourth = Pagecontrol1().widget(3);
        Pagecontrol1().removeWidget(fourth);
        delete fourth;
        UpdateActions();
    }
    bool holdNext = false;

protected:
    void ValidateAction(QAction& action, QStackedWidget&) override
    {
        // Called for each action during validation; disabling Neste's action here holds off both
        // the button and its shortcut.
        if (holdNext && &action == &NextTab1())
            action.setEnabled(false);
    }
};

class WizardFlow : public DataFolderFixture {
protected:
    WizardFlow()
    {
        wizard_.resize(531, 363);
        wizard_.show();
        // The window is made active so that the Alt+N and Escape key clicks reach the wizard.
        wizard_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&wizard_));
    }

    template <typename W = QWidget>
    W& Named(const char* name)
    {
        auto* widget = wizard_.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    TMURButton& Tilbake() { return Named<TMURButton>("btnTilbake"); }
    TMURButton& Neste() { return Named<TMURButton>("btnNeste"); }
    int Page() { return wizard_.Pagecontrol1().currentIndex(); }

    void ExpectWatermarkOnCurrentPage()
    {
        QStackedWidget& pages = wizard_.Pagecontrol1();
        QLabel& mark = Named<QLabel>("imgVannmerke");
        EXPECT_EQ(mark.parentWidget(), pages.currentWidget());
        // The watermark is a 105 px square in the bottom-right corner of whichever page is
        // current, so each page change must move it to the new page. For example, on pages 420
        // wide it sits at x 315.
        EXPECT_EQ(mark.geometry(), QRect(pages.width() - 105, pages.height() - 105, 105, 105));
        EXPECT_GT(pages.width(), 105);
    }

    ThreePageWizard wizard_;
};

TEST_F(WizardFlow, CaptionsEnabledStatesAndFinish)
{
    QSignalSpy before(&wizard_, &TfrmWizardMal::BeforeChange);
    QSignalSpy after(&wizard_, &TfrmWizardMal::AfterChange);
    QSignalSpy finished(&wizard_, &TfrmWizardMal::OnFinish);

    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(Tilbake().isEnabled());
    EXPECT_TRUE(Neste().isEnabled());
    EXPECT_EQ(Neste().text(), QStringLiteral("&Neste"));
    ExpectWatermarkOnCurrentPage();

    QTest::mouseClick(&Neste(), Qt::LeftButton);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(Tilbake().isEnabled());
    ASSERT_EQ(before.count(), 1);
    // BeforeChange carries the old page and the new one, here 0 and 1.
    EXPECT_EQ(before.front(), (QList<QVariant>{0, 1}));
    EXPECT_EQ(after.count(), 1);
    ExpectWatermarkOnCurrentPage();

    QTest::mouseClick(&Neste(), Qt::LeftButton);
    EXPECT_EQ(Page(), 2);
    // On the last page, Neste's caption changes to the finish text.
    EXPECT_EQ(Neste().text(), QStringLiteral("&Fullfør"));
    ExpectWatermarkOnCurrentPage();

    // Pressing it on the last page emits OnFinish and a second BeforeChange, but the page stays at
    // 2 and the wizard stays open.
    QTest::mouseClick(&Neste(), Qt::LeftButton);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(before.count(), 2);

    QTest::mouseClick(&Tilbake(), Qt::LeftButton);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Neste().text(), QStringLiteral("&Neste"));
    ExpectWatermarkOnCurrentPage();
    EXPECT_TRUE(wizard_.isVisible());
}

TEST_F(WizardFlow, ValidationHookHoldsNesteOff)
{
    wizard_.holdNext = true;
    wizard_.UpdateActions();
    EXPECT_FALSE(Neste().isEnabled());
    // Neither triggering the disabled action nor pressing its Alt+N shortcut moves the page.
    wizard_.NextTab1().trigger();
    QTest::keyClick(&wizard_, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Page(), 0);
    wizard_.holdNext = false;
    wizard_.UpdateActions();
    QTest::keyClick(&wizard_, Qt::Key_N, Qt::AltModifier);
    // Polls until the shortcut, now enabled, has moved the wizard to page 1.
    QTRY_COMPARE(Page(), 1);
}

TEST_F(WizardFlow, AvbrytEscapeAndCloseCancel)
{
    QTest::mouseClick(&Named<TMURButton>("btnAvbryt"), Qt::LeftButton);
    // Avbryt, Escape and closing the window each set result 2. The result is reset to 0 before
    // each one, so every path is proven on its own.
    EXPECT_EQ(wizard_.result(), 2);
    EXPECT_FALSE(wizard_.isVisible());

    wizard_.setResult(0);
    wizard_.show();
    QTest::keyClick(&wizard_, Qt::Key_Escape);
    EXPECT_EQ(wizard_.result(), 2);

    wizard_.setResult(0);
    wizard_.show();
    wizard_.close();
    EXPECT_EQ(wizard_.result(), 2);
}

class FadeOff : public DataFolderFixture {
protected:
    // FormFade=0 in the Diverse section turns the fade off.
    FadeOff() : DataFolderFixture("[Diverse]\nFormFade=0\n") {}
};

TEST_F(FadeOff, ShowsAtOnceAtFullOpacity)
{
    TfrmFormMal form;
    form.show();
    EXPECT_FALSE(form.Fade().Running());
    EXPECT_EQ(form.Fade().Opacity(), 255);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
}

class FadeDefault : public DataFolderFixture {};

TEST_F(FadeDefault, FadesInTwelveStepsA20MsTickOnAWindowSystemWithOpacity)
{
    // The tests run on the off-screen platform, which has no window opacity; the fade is told
    // that opacity works, as on X11.
    QWidget window;
    // The third argument tells the fade that opacity works. Opacity starts at 0 and must reach 255
    // well inside the 3 s timeout, against the 240 ms that twelve 20 ms ticks take.
    FormFade fade(window, false, true);
    window.show();
    EXPECT_TRUE(fade.Running());
    EXPECT_EQ(fade.Opacity(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!fade.Running(), 3000);
    EXPECT_EQ(fade.Opacity(), 255);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    // Only the first showing fades.
    window.hide();
    window.show();
    EXPECT_FALSE(fade.Running());
}

TEST_F(FadeDefault, WithoutWindowOpacityTheWizardShowsAtOnce)
{
    // Skipped where opacity works, since the wizard would then fade.
    if (FormFade::OpacitySupported())
        GTEST_SKIP() << "the window system has opacity";
    TfrmWizardMal wizard;
    wizard.show();
    EXPECT_FALSE(wizard.Fade().Running());
    EXPECT_EQ(wizard.Fade().Opacity(), 255);
}

TEST(FrameHead, TitleHintAndResizeRule)
{
    TFrameHead head;
    head.show();
    EXPECT_EQ(head.Title(), QStringLiteral("Wiz"));
    head.SetTitle(QStringLiteral("Skriv ut"));
    head.SetHint(QStringLiteral("Velg hva som skal skrives ut"));
    EXPECT_EQ(head.Title(), QStringLiteral("Skriv ut"));
    // The logo and the band picture stay 5 and 35 px from the right edge at, below and above the
    // 531 design width. For example, at 700 the logo is at 631 and the band picture at 557.
    for (int width : {531, 700, 400}) {
        head.resize(width, 56);
        EXPECT_EQ(head.findChild<QWidget*>(QStringLiteral("aniHeadMoltekLogo"))->x(),
                  width - 64 - 5);
        EXPECT_EQ(head.findChild<QWidget*>(QStringLiteral("Image2"))->x(), width - 108 - 35);
    }
    EXPECT_EQ(head.height(), 56);
}

// A title too long for the room before the band's picture (the wallpaper wizard's) keeps clear
// of the picture in every installed face; a short one keeps the full size.
TEST(FrameHead, ALongTitleKeepsClearOfTheBandPictureInEveryFace)
{
    TFrameHead head;
    head.resize(531, 56);
    head.show();
    auto& title = *head.findChild<QLabel*>(QStringLiteral("lblHead"));
    const auto& band = *head.findChild<QWidget*>(QStringLiteral("Image2"));
    const QString caption = QStringLiteral("Rondavik Skrivebordsbakgrunn");
    for (const QString& family : QFontDatabase::families()) {
        SCOPED_TRACE(family.toStdString());
        QFont face = title.font();
        face.setFamilies({family});
        title.setFont(face);
        head.SetTitle(caption);
        // The caption's right edge is measured with the label's font as it stands after SetTitle,
        // so any shrinking done by SetTitle counts.
        const int right = title.x() + QFontMetrics(title.font()).horizontalAdvance(caption);
        EXPECT_LT(right, band.x());
        EXPECT_LE(title.geometry().right(), band.x());
        head.SetTitle(QStringLiteral("Merknader"));
        // A short title brings the font back to 24 px, so each title is shrunk on its own terms
        // and the shrink does not carry over.
        EXPECT_EQ(title.font().pixelSize(), 24);
    }
}

}  // namespace

// The shared picture lists hold every style and every frame, each of its size, and the band's
// fixed picture is there, sharp at twice its size.
TEST(DataModule, StylePicturesLogoFramesAndTheBandPicture)
{
    const TDataModule1 module;
    // kStyleCount style pictures of 16 px and kLogoFrameCount logo frames of 64 px are expected,
    // and the first two frames must differ.
    ASSERT_EQ(module.iPNGStil.size(), TDataModule1::kStyleCount);
    for (const QImage& style : module.iPNGStil)
        EXPECT_EQ(style.size(), QSize(16, 16));
    ASSERT_EQ(module.iPNGlMoltekLogo.size(), TDataModule1::kLogoFrameCount);
    for (const QImage& frame : module.iPNGlMoltekLogo)
        EXPECT_EQ(frame.size(), QSize(64, 64));
    EXPECT_NE(module.iPNGlMoltekLogo.front(), module.iPNGlMoltekLogo[1]) << "the logo turns";

    TFrameHead head;
    const auto* band = head.findChild<QLabel*>(QStringLiteral("Image2"));
    const QPixmap picture = band->pixmap();
    ASSERT_FALSE(picture.isNull());
    // The picture is 108 by 56 on screen at a ratio of 2, so the pixmap holds 216 by 112 pixels.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(108, 56));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
}
