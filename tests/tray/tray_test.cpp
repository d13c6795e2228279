// The panel icon's objects, driven with a clock of the test's own. No tray manager runs here
// (neither a StatusNotifierItem host nor an X tray), so the icon, its tool tip and its menu are
// read from the objects rather than from a panel.

#include "tray.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>

#include "calendar/iso_date.h"
#include "reminder_dialog.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "support/make_change.h"
#include "support/temp_dir.h"

namespace rv {
namespace {

constexpr double kSecond = 1.0 / 86400;

class TrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFolder());
        rvtest::WriteFile(DataFilePath(DataFileKind::Data), "[Oppstart]\r\nMinSkift=A\r\n");
    }
    void TearDown() override { DropDataFolderCache(); }

    static TDateTime At(int year, int month, int day, int hour, int minute)
    {
        return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
    }

    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    // Crew A: em on 2027-03-15 and 16, off from the 17th to the 21st, na from the 29th to
    // 1 April, off on Friday 2 April.
    TDateTime now_ = At(2027, 3, 29, 12, 0);
    TTray::Clock clock_ = [this] { return now_; };
};

TEST_F(TrayTest, IconToolTipAndMenu)
{
    TTray tray(std::nullopt, clock_);
    EXPECT_EQ(tray.Icon().toolTip(),
              QStringLiteral("I dag: natt 22:00–06:00 · I morgen: natt 22:00–06:00 · "
                             "Neste fri: fredag 2."));
    EXPECT_EQ(tray.Letter(), QStringLiteral("N"));
    EXPECT_EQ(tray.Color(), QColor(Qt::red)) << "the night's default colour";
    EXPECT_FALSE(tray.Icon().icon().isNull());

    QStringList texts;
    for (const QAction* action : tray.Menu().actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"Å&pne Rondavik", "Skriv &ut…", "Skrivebords&bakgrunn…",
                                  "&Eksport / import…", "&Vedlikehold av merknader…",
                                  "&Om Rondavik…", "På&minnelser…", "&Avslutt"}));
    EXPECT_EQ(tray.Icon().contextMenu(), &tray.Menu());
    EXPECT_FALSE(tray.LibraryLoaded()) << "the dialogs library waits for a dialog";

    // A crew given on the command line instead of the own one.
    TTray other(C_Skift, clock_);
    EXPECT_TRUE(other.Icon().toolTip().startsWith(QStringLiteral("I dag: ")));
    EXPECT_NE(other.Icon().toolTip(), tray.Icon().toolTip());
}

// A reminder's "Åpne Rondavik" opens the host on the reminder's day.
TEST(TrayHost, OpensTheHostOnTheReminderDay)
{
    EXPECT_TRUE(HostArguments(std::nullopt).isEmpty());
    std::int32_t day = 0;
    ASSERT_TRUE(ParseIsoDate("2027-03-03", day));
    EXPECT_EQ(HostArguments(day), (QStringList{"--date", "2027-03-03"}));
}

TEST_F(TrayTest, NoOwnCrewAsksForOne)
{
    rvtest::WriteFile(DataFilePath(DataFileKind::Data), "[Oppstart]\r\n");
    TTray tray(std::nullopt, clock_);
    EXPECT_EQ(tray.Letter(), QStringLiteral("?"));
    EXPECT_TRUE(tray.Icon().toolTip().contains(QStringLiteral("velg")));
}

TEST_F(TrayTest, FollowsTheDateAtMidnight)
{
    now_ = At(2027, 3, 16, 23, 59) + 59.5 * kSecond;
    TTray tray(std::nullopt, clock_);
    EXPECT_TRUE(tray.Icon().toolTip().startsWith(QStringLiteral("I dag: ettermiddag")));
    EXPECT_GE(tray.MidnightInterval(), 500);
    EXPECT_LE(tray.MidnightInterval(), 2000) << "the timer is set to the clock's midnight";

    QSignalSpy refreshed(&tray, &TTray::Refreshed);
    now_ = At(2027, 3, 17, 0, 0) + 1 * kSecond;
    ASSERT_TRUE(refreshed.wait(10000));
    EXPECT_EQ(tray.ShownDay(), static_cast<std::int32_t>(EncodeDate(2027, 3, 17)));
    EXPECT_TRUE(tray.Icon().toolTip().startsWith(QStringLiteral("I dag: fri · I morgen: fri")));
    EXPECT_EQ(tray.Letter(), QStringLiteral("–"));

    // After a sleep the clock jumps days at once: the next tick shows the new day.
    now_ = At(2027, 3, 29, 8, 0);
    tray.Tick();
    EXPECT_TRUE(tray.Icon().toolTip().startsWith(QStringLiteral("I dag: natt")));
}

TEST_F(TrayTest, RereadsChangedDataFiles)
{
    TTray tray(std::nullopt, clock_);
    tray.Start();
    QSignalSpy refreshed(&tray, &TTray::Refreshed);
    const auto today = static_cast<std::int32_t>(EncodeDate(2027, 3, 29));
    ASSERT_TRUE(UpdatePersonalChanges([&](ChangeSet& changes) {
        changes.Set(rvtest::MakeChange(today, today, ChangeKind::Vacation));
        return true;
    }));
    ASSERT_TRUE(refreshed.wait(10000));
    EXPECT_TRUE(tray.Icon().toolTip().startsWith(QStringLiteral("I dag: ferie · ")))
        << tray.Icon().toolTip().toStdString();
}

TEST_F(TrayTest, ReminderSettingsDialogWritesTheSection)
{
    TfrmPaminnelser dialog;
    EXPECT_EQ(dialog.Rules(), ReminderRules{});
    ReminderRules rules;
    rules.evening = 21 * 60 + 15;
    rules.lead = 90;
    rules.shifts = {false, true, true, false, true};
    dialog.SetRules(rules);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ReadReminderRules(), rules);
    EXPECT_EQ(TfrmPaminnelser().Rules(), rules) << "shown again as stored";
}

}  // namespace
}  // namespace rv
