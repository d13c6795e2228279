// The host's publishing against Debian's Radicale, started for the test on the loopback: the
// dialog's "Test forbindelsen" lists the calendars of the server on a thread of its own, and the
// publisher sends the own crew's schedule to the calendar chosen there.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <memory>

#include "calendar_publisher.h"
#include "main_window.h"
#include "publish/calendar_discovery.h"
#include "publish/dav_xml.h"
#include "publish_dialog.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "support/temp_dir.h"

namespace rv {
namespace {

// Radicale through the tests' own start script, stopped with the object.
class Radicale {
public:
    explicit Radicale(const std::filesystem::path& folder)
    {
        const QString script = QStringLiteral(RVWIZ_SOURCE_DIR "/tests/scripts/lib/radicale.sh");
        process_.start(QStringLiteral("bash"),
                       {QStringLiteral("-c"),
                        QStringLiteral(". \"$0\"; trap 'radicale_stop; exit 0' TERM; "
                                       "radicale_start \"$1\" || exit 1; echo \"$RADICALE_URL\"; "
                                       "wait"),
                        script, QString::fromStdString(folder.string())});
        if (process_.waitForReadyRead(60000))
            url_ = QString::fromUtf8(process_.readLine()).trimmed().toStdString();
    }
    ~Radicale()
    {
        process_.terminate();
        process_.waitForFinished(10000);
    }
    const std::string& Url() const { return url_; }

private:
    QProcess process_;
    std::string url_;
};

TEST(PublishRadicale, DialogListsCalendarsAndPublisherSends)
{
    const rvtest::TempDir server;
    Radicale radicale(server.Path());
    ASSERT_FALSE(radicale.Url().empty()) << "Radicale did not start";
    publish::HttpSettings settings;
    settings.user = "skift";
    settings.password = "hemmelig";
    std::string calendar;
    {
        publish::HttpSession http(settings);
        const publish::Discovery found = publish::Discover(http, radicale.Url() + "/");
        calendar = publish::MakeCalendar(http, found.homeUrl, "Vakter");
    }

    TfrmPubliser dialog;
    PublishChoices choices;
    choices.calendarUrl = radicale.Url() + "/";
    choices.user = "skift";
    dialog.SetChoices(choices, "hemmelig");
    dialog.TestConnection();
    EXPECT_TRUE(dialog.Testing());
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Testing(); }, 30000));
    auto* calendars = dialog.findChild<QComboBox*>(QStringLiteral("cbKalender"));
    ASSERT_EQ(calendars->count(), 1);
    EXPECT_EQ(calendars->itemText(0).toStdString(), "Vakter");
    EXPECT_EQ(dialog.Choices().calendarUrl, calendar);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblStatus"))->text().toStdString(),
              "Forbindelsen virker.");

    // The window's publisher reads the password from the secret store, which does not run
    // here: this one is given it.
    DropDataFolderCache();
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
    WriteOwnCrew(B_Skift);
    WritePublishChoices(dialog.Choices());
    TCalendarPublisher publisher(
        [](const PublishChoices&) { return std::optional<std::string>("hemmelig"); });
    QString state;
    QObject::connect(&publisher, &TCalendarPublisher::StateChanged,
                     [&state](const QString& text) { state = text; });
    publisher.Update(std::make_shared<Schedule>());
    ASSERT_TRUE(QTest::qWaitFor([&publisher] { return !publisher.Busy(); }, 120000));
    EXPECT_TRUE(state.startsWith(QStringLiteral("Publisert "))) << state.toStdString();
    publish::HttpSession http(settings);
    const publish::HttpResponse held =
        http.Send("REPORT", calendar, {"Depth: 1"}, publish::EventsReportBody());
    EXPECT_EQ(held.status, 207);
    EXPECT_NE(held.body.find("-B-"), std::string::npos);
    DeleteSetting("Kalender", "Adresse", DataFileKind::Data);
    DropDataFolderCache();
}

}  // namespace
}  // namespace rv
