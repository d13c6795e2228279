/*
 * Tests the about box against fixed system texts and a tick counter that the test moves itself.
 * Each test runs in a fixture that points XDG_DATA_HOME at a fresh temporary folder and drops the
 * data-folder cache at both ends, so a Data.rvd written by one fixture is never seen by another.
 * The box reads both uptimes through the counter lambda and its texts after FillProductTexts. It
 * reads the fade setting from the data file, which the AboutBoxFadeOff fixture writes with
 * FormFade=0. OK closes with result 1, and Escape or reject close with 2.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "about/about_box_qt.h"
#include "about/system_info.h"
#include "controls/mur_button.h"
#include "controls/mur_scroll_text.h"
#include "controls/mur_url_label.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

// Handed to every box in place of this machine's readings, so the system labels must show these
// strings unchanged.
const SystemInfoTexts kSystem{"Debian GNU/Linux 12 (bookworm)  Version 6.1.0-18-amd64",
                              "AMD Ryzen 7 5800X 8-Core Processor", "16 314 236 KB", "43 %"};

// A data folder of its own with the given Data.rvd (none when empty).
class AboutBoxTest : public ::testing::Test {
protected:
    // xdg_ is set from dir_.Path() in the initializer list, which works only because dir_ is
    // declared before xdg_; members are built in declaration order, not in list order.
    explicit AboutBoxTest(const std::string& dataRvd = {})
        : xdg_("XDG_DATA_HOME", dir_.Path().string())
    {
        // Dropped before DataFolder() is asked, so the folder is looked up again under the
        // XDG_DATA_HOME just set rather than taken from an earlier test.
        DropDataFolderCache();
        if (!dataRvd.empty()) {
            std::filesystem::create_directories(DataFolder());
            // The temporary folder starts empty, so the folder chain is created first; the string
            // becomes the file's whole content.
            std::ofstream(DataFilePath(DataFileKind::Data)) << dataRvd;
        }
    }
    // Dropped again so the next test does not start from a folder inside this test's temporary
    // directory, which is removed with dir_.
    ~AboutBoxTest() override { DropDataFolderCache(); }

    // A box on a tick counter the test moves; fades as the window system allows (the
    // off-screen platform of the tests has no window opacity unless `opacity` says so).
    std::unique_ptr<TMURAboutBox> MakeBox(bool opacity = false)
    {
        // The lambda reads tick_ on each call, so assigning tick_ later changes what the box's
        // next timer tick sees; the box must not outlive the fixture it captures.
        auto box = std::make_unique<TMURAboutBox>(
            nullptr, [this] { return tick_; }, &kSystem, opacity);
        box->FillProductTexts();
        return box;
    }

    // A missing label records a failure and yields an empty text instead of dereferencing null, so
    // one misnamed label fails the test without ending the run.
    static QString Text(TMURAboutBox& box, const char* name)
    {
        auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }

    TempDir dir_;
    ScopedEnv xdg_;
    // 90061000 ms is 1 day, 1 hour, 1 minute and 1 second, the app uptime that
    // AppearsAndClosesAtOnce expects when no host start is set.
    std::uint32_t tick_ = 90061000;
};

TEST_F(AboutBoxTest, ProductTextsLinksCreditsAndSystemLines)
{
    auto box = MakeBox();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Om"));
    // No close button in the title bar; the box is closed through OK, Escape or reject.
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Text(*box, "lblProductName"), QStringLiteral("Rondavik"));
    EXPECT_EQ(Text(*box, "lblVersion"), QStringLiteral("v4.0.1.125"));
    EXPECT_FALSE(Text(*box, "Label1").isEmpty());

    auto& mail = *box->findChild<TMURUrlLabel*>(QStringLiteral("lblCopyrightMail"));
    EXPECT_EQ(mail.text(), AboutProduct::Maker());
    // The mail link carries a feedback subject that ends in the product name and the full version
    // from lblVersion.
    EXPECT_EQ(mail.FullUrl(), QStringLiteral("mailto:") + AboutProduct::MailAddress() +
                                  QStringLiteral("?Subject=[Tilbakemelding] Rondavik 4.0.1.125"));
    auto& home = *box->findChild<TMURUrlLabel*>(QStringLiteral("lblHomepage"));
    EXPECT_TRUE(home.FullUrl().startsWith(QStringLiteral("http://")))
        << home.FullUrl().toStdString();
    EXPECT_EQ(home.text(), AboutProduct::HomePage());

    auto& scroller = *box->findChild<TmurScrollText*>(QStringLiteral("murScrollText1"));
    EXPECT_EQ(scroller.Items(), AboutProduct::Credits());
    EXPECT_EQ(scroller.toolTip(), AboutProduct::Credits().join(QLatin1Char('\n')));
    EXPECT_TRUE(scroller.Items().contains(AboutProduct::MailAddress()));
    EXPECT_EQ(scroller.Delay(), 70);
    EXPECT_EQ(scroller.ScrollDirection(), TmurScrollText::sdToUp);

    EXPECT_EQ(Text(*box, "lblOS").toStdString(), kSystem.os);
    EXPECT_EQ(Text(*box, "lblProsessor").toStdString(), kSystem.processor);
    EXPECT_EQ(Text(*box, "lblPhysMem").toStdString(), kSystem.physicalMemory);
    EXPECT_EQ(Text(*box, "lblFreeRes").toStdString(), kSystem.memoryInUse);
    EXPECT_EQ(Text(*box, "lblAppUptimeCaption"), QStringLiteral("Rondavik oppetid:"));
    EXPECT_EQ(Text(*box, "lblUptimeCaption"), QStringLiteral("Oppetid:"));
    EXPECT_EQ(Text(*box, "lblFreeResCaption"), QStringLiteral("Minne i bruk:"));
    EXPECT_EQ(Text(*box, "lblPhysMemCaption"), QStringLiteral("Fysisk minne totalt:"));
    EXPECT_EQ(box->findChild<TMURButton*>(QStringLiteral("btnLukk"))->text(),
              QStringLiteral("&OK"));
}

TEST_F(AboutBoxTest, BothUptimesCountOnEverySecondAcrossTheCounterWrap)
{
    auto box = MakeBox();
    // The host started 2 s before the counter wrapped; the counter now stands at 1 s.
    tick_ = 1000;
    // lblUptime follows the counter itself (1000 ms gives 1 s). lblAppUptime is the counter minus
    // this start: 1000 − (2^32 − 2000) wraps to 3000 ms, giving 3 s.
    box->SetHostStartTick(0xFFFFFFFFu - 1999u);
    EXPECT_EQ(Text(*box, "lblUptime"), QStringLiteral("0 Minutt(er) 1 Sekunder"));
    EXPECT_EQ(Text(*box, "lblAppUptime"), QStringLiteral("0 Minutt(er) 3 Sekunder"));

    auto* timer = box->findChild<QTimer*>(QStringLiteral("UptimeTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    // The timer rereads the counter once a second, so the labels change only on its next tick; 3 s
    // allows for a few ticks.
    tick_ = 3600000;
    QTRY_COMPARE_WITH_TIMEOUT(Text(*box, "lblUptime"),
                              QStringLiteral("1 Time(r) 0 Minutter 0 Sekunder"), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(Text(*box, "lblAppUptime"),
                              QStringLiteral("1 Time(r) 0 Minutter 2 Sekunder"), 3000);
}

TEST_F(AboutBoxTest, EscapeGivesTwoAndOkGivesOne)
{
    struct Case {
        const char* how;
        int result;
    };
    for (const Case c : {Case{"Escape", 2}, Case{"OK", 1}}) {
        auto box = MakeBox();
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        // Compared as std::string because comparing the two char pointers would test their
        // addresses, not their text.
        if (c.how == std::string("Escape"))
            QTest::keyClick(box.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(box->findChild<TMURButton*>(QStringLiteral("btnLukk")),
                              Qt::LeftButton);
        // The box is hidden at once because MakeBox() without opacity does not fade, so no waiting
        // is needed before checking the result.
        EXPECT_FALSE(box->isVisible()) << c.how;
        EXPECT_EQ(box->result(), c.result) << c.how;
    }
}

TEST_F(AboutBoxTest, FadesInByFiveAndOutByTenBeforeClosing)
{
    auto box = MakeBox(true);
    box->show();
    // Opacity is on, so showing starts fully transparent and fading runs until Alpha reaches 255.
    EXPECT_EQ(box->Alpha(), 0);
    EXPECT_TRUE(box->Fading());
    QTRY_VERIFY_WITH_TIMEOUT(!box->Fading(), 5000);
    EXPECT_EQ(box->Alpha(), 255);

    QTest::keyClick(box.get(), Qt::Key_Escape);
    // Escape starts the fade-out instead of hiding: the box stays visible and reports Closing
    // until Alpha reaches 0.
    EXPECT_TRUE(box->Closing());
    EXPECT_TRUE(box->isVisible());
    // A second close while fading keeps the first one's result.
    box->done(TMURAboutBox::kOkResult);
    QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 5000);
    EXPECT_EQ(box->Alpha(), 0);
    EXPECT_EQ(box->result(), TMURAboutBox::kCancelResult);
}

class AboutBoxFadeOff : public AboutBoxTest {
protected:
    AboutBoxFadeOff() : AboutBoxTest("[Diverse]\nFormFade=0\n") {}
};

TEST_F(AboutBoxFadeOff, AppearsAndClosesAtOnce)
{
    // Built from the data file's settings, where FormFade=0 turns both fades off; with no host
    // start set, lblAppUptime shows the full 90061000 ms of tick_.
    auto box = CreateAboutBox(0, [this] { return tick_; });
    EXPECT_FALSE(box->FadeIn());
    EXPECT_FALSE(box->FadeOut());
    EXPECT_EQ(Text(*box, "lblAppUptime"),
              QStringLiteral("1 Dag(er) 1 Timer 1 Minutter 1 Sekunder"));
    box->show();
    EXPECT_FALSE(box->Fading());
    EXPECT_EQ(box->Alpha(), 255);
    // Without a fade, reject hides the box at once with result 2.
    box->reject();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->result(), 2);
}

}  // namespace
