// The host's calendar publisher with the main window: Rondavik.ics in the data folder follows
// the own crew's schedule after every change, and the status bar tells why a calendar that is
// set up could not be published, while the window goes on.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "calendar/tdatetime.h"
#include "calendar_publisher.h"
#include "main_window.h"
#include "publish/publish_range.h"
#include "publish_dialog.h"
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

// What a run needs is read when it starts, also for a run that waited for the one before;
// a failure there (here the secret store's) is the run's state and the publisher goes on.
TEST_F(CalendarPublisherTest, AFailureBeforeTheRunIsItsState)
{
    PublishChoices choices;
    choices.calendarUrl = "http://127.0.0.1:1/ola/skift/";
    choices.user = "ola";
    WritePublishChoices(choices);
    int asked = 0;
    TCalendarPublisher publisher([&asked](const PublishChoices&) -> std::optional<std::string> {
        if (++asked > 1)
            throw std::runtime_error("nøkkelringen svarer ikke");
        return "hemmelig";
    });
    QStringList states;
    QObject::connect(&publisher, &TCalendarPublisher::StateChanged,
                     [&states](const QString& text) { states << text; });
    publisher.Update(std::make_shared<Schedule>());
    publisher.Update(std::make_shared<Schedule>());  // waits for the first
    ASSERT_TRUE(QTest::qWaitFor([&states] { return states.size() == 2; }, 30000));
    EXPECT_EQ(states[1].toStdString(), "Ikke publisert: nøkkelringen svarer ikke");
    EXPECT_FALSE(publisher.Busy());
}

// The form keeps what it does not show (the CA file), and an address the user types replaces
// the calendar listed for the address before.
TEST(PublishForm, KeepsTheCaFileAndTakesAnEditedAddress)
{
    TfrmPubliser form;
    PublishChoices choices;
    choices.calendarUrl = "https://dav.example.no/ola/skift/";
    choices.user = "ola";
    choices.caFile = "/home/ola/ca.pem";
    form.SetChoices(choices, "hemmelig");
    EXPECT_EQ(form.Choices().calendarUrl, choices.calendarUrl);
    EXPECT_EQ(form.Choices().caFile, choices.caFile);

    auto* address = form.findChild<QLineEdit*>(QStringLiteral("edtAdresse"));
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("https://dav.example.no/ola/vakter/"));
    EXPECT_EQ(form.Choices().calendarUrl, "https://dav.example.no/ola/vakter/");
    EXPECT_EQ(form.Choices().caFile, choices.caFile);
}

}  // namespace
}  // namespace rv
