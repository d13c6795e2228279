// The host's calendar publisher with the main window: Rondavik.ics in the data folder follows
// the own crew's schedule after every change, and the status bar tells why a calendar that is
// set up could not be published, while the window goes on.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "calendar/tdatetime.h"
#include "calendar_publisher.h"
#include "main_window.h"
#include "publish/publish_range.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "support/make_change.h"
#include "support/temp_dir.h"

namespace rv {
namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class CalendarPublisherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
        std::filesystem::remove(Ics());
        WriteOwnCrew(D_Skift);
    }
    void TearDown() override
    {
        window_.reset();
        std::filesystem::remove(DataFolder() + "Endringer.rvd");
        DeleteSetting("Kalender", "Adresse", DataFileKind::Data);
        DeleteSetting("Kalender", "Bruker", DataFileKind::Data);
        DropDataFolderCache();
    }
    static std::string Ics() { return DataFilePath(DataFileKind::Folder) + "Rondavik.ics"; }

    TfrmHoved& Open()
    {
        window_ = std::make_unique<TfrmHoved>(0, std::string());
        publisher_ = window_->findChild<TCalendarPublisher*>(QStringLiteral("calendarPublisher"));
        label_ = window_->findChild<QLabel*>(QStringLiteral("lblPublisert"));
        EXPECT_NE(publisher_, nullptr);
        EXPECT_NE(label_, nullptr);
        return *window_;
    }
    bool Idle() const
    {
        return QTest::qWaitFor([this] { return !publisher_->Busy(); }, 30000);
    }

    // A data folder of the test's own: the tests of this file run side by side in separate
    // processes, and one sets up a calendar that another must not see.
    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    std::unique_ptr<TfrmHoved> window_;
    TCalendarPublisher* publisher_ = nullptr;
    QLabel* label_ = nullptr;
};

TEST_F(CalendarPublisherTest, FolderFileFollowsEveryChange)
{
    TfrmHoved& window = Open();
    ASSERT_TRUE(Idle());
    const std::string first = ReadAll(Ics());
    const publish::PublishRange range = publish::DefaultPublishRange(Today());
    // A day within the range that crew D works, given to holiday.
    TDateTime day = range.from + 40;
    while (!first.empty() && ShiftKindOf(D_Skift, day) == 0)
        day += 1;
    EXPECT_NE(first.find("BEGIN:VCALENDAR"), std::string::npos);
    EXPECT_EQ(first.find("endring-ferie"), std::string::npos);
    EXPECT_TRUE(label_->text().isEmpty());  // nothing set up to publish to

    UpdatePersonalChanges([day](ChangeSet& changes) {
        changes.Set(rvtest::MakeChange(WholeDays(day), WholeDays(day), ChangeKind::Vacation));
        return true;
    });
    window.ReloadSchedule();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return ReadAll(Ics()).find("endring-ferie") != std::string::npos; }, 30000));
    ASSERT_TRUE(Idle());
}

TEST_F(CalendarPublisherTest, StatusBarSaysWhyNot)
{
    // No session bus: the secret store answers at once that it has nothing (and no bus is
    // started for the test's display).
    const rvtest::ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/rvwiz-bus"};
    struct Case {
        const char* user;
        const char* want;
    };
    const Case cases[] = {
        // Port 1 on the loopback: nobody listens.
        {"", "Ikke publisert: ingen nettverk"},
        {"ola", "Ikke publisert: passordet mangler"},
    };
    for (const Case& c : cases) {
        PublishChoices choices;
        choices.calendarUrl = "http://127.0.0.1:1/ola/skift/";
        choices.user = c.user;
        WritePublishChoices(choices);
        Open();
        EXPECT_TRUE(QTest::qWaitFor([this, &c] { return label_->text() == c.want; }, 30000))
            << c.want << " / " << label_->text().toStdString();
        ASSERT_TRUE(Idle());
    }
}

}  // namespace
}  // namespace rv
