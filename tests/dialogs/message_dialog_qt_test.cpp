/*
 * Tests the message box: how the packed flag word is decoded, where the icon, text, buttons and
 * check box are placed, keyboard handling and default focus, and the per-key setting that silences
 * a repeated message. Shown boxes are modal, so each test arranges its actions with WhenShown
 * before the call that opens the box and blocks until it closes. The keyed tests point
 * XDG_DATA_HOME at a temporary folder.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

#include "controls/mur_button.h"
#include "dialogs/message_dialog_qt.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

// Runs `act` on the message box once it is up (it gets the box and its focused widget).
void WhenShown(std::function<void(QWidget& box, QWidget* focused)> act)
{
    // The 50 ms single shot fires inside the modal box's own event loop, so WhenShown must be
    // called before the dialog call it serves. An ASSERT failure here only leaves the lambda.
    QTimer::singleShot(50, [act] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        act(*box, box->focusWidget());
    });
}

QString TextOf(QWidget* widget)
{
    auto* button = qobject_cast<TMURButton*>(widget);
    // Focus on a widget that is not a button, or no focus at all, yields an empty string, so the
    // focus check then fails on the text.
    return button ? button->text() : QString();
}

TEST(MessageFlags, Decoding)
{
    struct Case {
        unsigned flags;
        std::optional<MessageFlags> decoded;
    };
    // As the expected values show, the low bits give the button set, and 16, 32, 48 and 64 pick
    // the Error, Question, Warning and Information icons. Each 256 moves the default button on by
    // one from 1, and 65536 sets the last field. For example, 36 is 32 + 4, which is Question with
    // set 4. A set of 6, and 1024 alone, do not decode.
    const Case cases[] = {
        {0, MessageFlags{0, MessageIcon::None, 1, false}},
        {36, MessageFlags{4, MessageIcon::Question, 1, false}},
        {64 + 256, MessageFlags{0, MessageIcon::Information, 2, false}},
        {65536 + 768 + 48 + 3, MessageFlags{3, MessageIcon::Warning, 4, true}},
        {512 + 16 + 5, MessageFlags{5, MessageIcon::Error, 3, false}},
        {6, std::nullopt},
        {64 + 6, std::nullopt},
        {1024, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeMessageFlags(c.flags), c.decoded) << c.flags;
}

TEST(MessageLayout, LongAndShortTexts)
{
    const QSize button(75, 25);
    const int g = 12;
    // A long text: the box is the text's width plus two gaps, wider than the centred button.
    MessageLayout wide = LayOutMessage(QSize(32, 32), QSize(400, 15), 1, button, QSize());
    EXPECT_EQ(wide.icon, QRect(18, 18, 32, 32));
    EXPECT_EQ(wide.text.left(), 66);
    EXPECT_EQ(wide.text.top(), 18 + (32 - 15) / 2);
    const int right = 66 + 400;
    EXPECT_EQ(wide.buttons.at(0).left(), (66 + right - 75) / 2);
    EXPECT_EQ(wide.buttons.at(0).top(), wide.text.bottom() + 1 + g);
    EXPECT_EQ(wide.client.width(), right + 2 * g);
    EXPECT_EQ(wide.client.height(), wide.buttons.at(0).bottom() + 1 + g);

    // A short text: the buttons start at the text and set the width.
    MessageLayout narrow = LayOutMessage(QSize(32, 32), QSize(30, 15), 2, button, QSize());
    // Narrow case: the buttons line up at the text's left edge, 12 apart. The second starts at 153
    // and ends at 227, so the width is 228 + 12 = 240.
    EXPECT_EQ(narrow.buttons.at(0).left(), 66);
    EXPECT_EQ(narrow.buttons.at(1).left(), 66 + 75 + g);
    EXPECT_EQ(narrow.client.width(), narrow.buttons.at(1).right() + 1 + g);
    EXPECT_GE(narrow.client.width(), narrow.buttons.at(1).right() + 1);

    // No icon: text at 18; a check box adds its height and sits 5 above the bottom.
    MessageLayout plain = LayOutMessage(QSize(), QSize(200, 15), 3, button, QSize(120, 20));
    EXPECT_EQ(plain.text.left(), 18);
    // The check box sits at x 6, not under the text, and its height of 20 is added below the
    // buttons' bottom gap.
    EXPECT_EQ(plain.checkBox, QRect(6, plain.client.height() - 5 - 20, 120, 20));
    EXPECT_EQ(plain.client.height(), plain.buttons.back().bottom() + 1 + g + 20);
}

TEST(MessageDialog, NoButtonSetShowsNothing)
{
    // Flags 6 name no button set, so the call returns 0 without opening anything and needs no
    // WhenShown.
    EXPECT_EQ(MessageDialog(QStringLiteral("x"), QString(), true, MessagePosition::CenterOnScreen,
                            6, nullptr, false),
              0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MessageDialog, YesNoFocusesYesAndEscapeSaysNo)
{
    QString focused;
    WhenShown([&](QWidget& box, QWidget* focus) {
        focused = TextOf(focus);
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    // On a Yes/No box, Escape returns 7 and Return on the focused Yes returns 6.
    EXPECT_EQ(AskYesNo(QStringLiteral("Vil du slette alle merknader?")), 7);
    EXPECT_EQ(focused, QStringLiteral("&Yes"));

    WhenShown([&](QWidget& box, QWidget*) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(AskYesNo(QStringLiteral("Igjen?")), 6);
}

TEST(MessageDialog, DefaultButtonPastTheLastStaysOnTheOnlyButton)
{
    QString focused;
    QString title;
    WhenShown([&](QWidget& box, QWidget* focus) {
        focused = TextOf(focus);
        title = box.windowTitle();
        // Escape leaves this box open, so it is Space on the focused OK that closes it and yields
        // 1.
        QTest::keyClick(&box, Qt::Key_Escape);  // OK alone: Escape does nothing
        QTest::keyClick(focus, Qt::Key_Space);
    });
    EXPECT_EQ(MessageDialog(QStringLiteral("Ferdig."), QStringLiteral("Rondavik"), true,
                            MessagePosition::CenterOnScreen, 64 + 256, nullptr, false),
              1);
    EXPECT_EQ(focused, QStringLiteral("OK"));
    EXPECT_EQ(title, QStringLiteral("Rondavik"));
}

class MessagesKey : public ::testing::Test {
protected:
    // dir_ is declared before xdg_, so it already exists when its path is passed here. Dropping
    // the cached data folder makes DataFolder() read the new variable.
    MessagesKey() : xdg_("XDG_DATA_HOME", dir_.Path().string())
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFolder());
    }
    ~MessagesKey() override { DropDataFolderCache(); }

    TempDir dir_;
    ScopedEnv xdg_;
};

TEST_F(MessagesKey, TickingTheBoxSetsTheKeyAndSilencesTheNextCall)
{
    constexpr DataFileKind data = DataFileKind::Data;
    WhenShown([](QWidget& box, QWidget*) {
        auto* check = box.findChild<QCheckBox*>();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), QStringLiteral("Ikke &vis senere"));
        check->setChecked(true);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    InfoMessageOnce(QStringLiteral("Bakgrunnsbildet er lagret."), "WallpaperSuccess", true);
    // Ticking the box stores true under Messages/WallpaperSuccess in the Data file.
    EXPECT_TRUE(ReadBoolSetting("Messages", "WallpaperSuccess", false, data));

    // Set: nothing is shown (a box would wait for ever, as no one closes it).
    InfoMessageOnce(QStringLiteral("Bakgrunnsbildet er lagret."), "WallpaperSuccess", true);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MessagesKey, UntickedBoxWritesNothing)
{
    WhenShown([](QWidget& box, QWidget*) { QTest::keyClick(&box, Qt::Key_Return); });
    InfoMessageOnce(QStringLiteral("Tekst"), "Other", true);
    // With the box left unticked, the Data file is never created.
    EXPECT_FALSE(std::filesystem::exists(DataFilePath(DataFileKind::Data)));
}

TEST_F(MessagesKey, RefusedWriteReportsTheErrorAndChangesNothing)
{
    // Data.rvd is a folder: it reads as empty and cannot be replaced.
    std::filesystem::create_directory(DataFilePath(DataFileKind::Data));
    std::ofstream(DataFilePath(DataFileKind::Data) + "/keep") << "keep";
    WhenShown([](QWidget& box, QWidget*) {
        box.findChild<QCheckBox*>()->setChecked(true);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    try {
        InfoMessageOnce(QStringLiteral("Tekst"), "Key", true);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The failed write surfaces as an exception with this message, after the box has closed.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + DataFilePath(DataFileKind::Data));
    }
    EXPECT_TRUE(std::filesystem::is_directory(DataFilePath(DataFileKind::Data)));
    EXPECT_TRUE(std::filesystem::exists(DataFilePath(DataFileKind::Data) + "/keep"));
}

}  // namespace
