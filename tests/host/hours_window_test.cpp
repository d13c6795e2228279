// "Timer og fravær" of the host on Qt's offscreen platform: the table and the chart of the own
// crew's year with its changes, the CSV file, and the window following what the main window
// shows (a change written to Endringer.rvd and reread, another crew, another year).
//
// Crew A is off on Saturday 27 March 2027; its plain March has 17 shifts, 160 hours, 55 at
// night, 48 at weekends and 10 on public holidays (the figures rvcal's tests pin as well).

#include <gtest/gtest.h>

#include <QBarSet>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "calendar/tdatetime.h"
#include "hours_window.h"
#include "main_window.h"
#include "shiftplan/personal_schedule.h"
#include "shiftplan/schedule.h"
#include "storage/data_folder.h"
#include "support/file_dialog_answer.h"
#include "support/make_change.h"
#include "support/temp_dir.h"
#include "views/month_grid.h"

namespace rv {
namespace {

constexpr int kYear = 2027;
constexpr int kMarch = 2;  // rows and bars from January = 0
constexpr int kMay = 4;
constexpr int kJuly = 6;

std::int32_t Day(int year, int month, int day)
{
    return WholeDays(EncodeDate(year, month, day));
}

class HoursWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
        WriteOwnCrew(A_Skift);
        // An extra morning shift 07:00-15:20 on the day off, three weeks of vacation in July.
        Change extra = rvtest::MakeChange(Day(kYear, 3, 27), Day(kYear, 3, 27), ChangeKind::Extra,
                                          ShiftCode::Morning);
        extra.times = ShiftTimes{7 * 60, 15 * 60 + 20};
        WriteChanges(
            {extra, rvtest::MakeChange(Day(kYear, 7, 5), Day(kYear, 7, 25), ChangeKind::Vacation)});
    }
    void TearDown() override
    {
        host_.reset();
        DropDataFolderCache();
    }

    static void WriteChanges(const std::vector<Change>& changes)
    {
        ASSERT_TRUE(UpdatePersonalChanges([&changes](ChangeSet& set) {
            for (const Change& change : changes)
                set.Set(change);
            return true;
        }));
    }

    TfrmTimer& Open()
    {
        host_ = std::make_unique<TfrmHoved>(0, std::string());
        host_->SetCrew(A_Skift);
        host_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        TfrmTimer& hours = host_->ShowHours();
        hours.SetYear(kYear);
        return hours;
    }

    static QStringList Row(const TfrmTimer& hours, int row)
    {
        auto* table = hours.findChild<QTableWidget*>(QStringLiteral("tblTimer"));
        QStringList cells;
        for (int column = 0; table && column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        return cells;
    }

    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    rvtest::ScopedEnv documents_{"XDG_DOCUMENTS_DIR", home_.Path().string()};
    std::unique_ptr<TfrmHoved> host_;
};

TEST_F(HoursWindowTest, TableShowsTheOwnCrewsYearWithItsChanges)
{
    TfrmTimer& hours = Open();
    EXPECT_EQ(hours.Crew(), A_Skift);
    EXPECT_EQ(hours.Year(), kYear);
    EXPECT_EQ(hours.findChild<QSpinBox*>(QStringLiteral("seAar"))->value(), kYear);
    // The extra shift adds 8 h 20 min, all on a Saturday; the vacation counts its 15 weekdays.
    EXPECT_EQ(Row(hours, kMarch).join(QLatin1Char(' ')),
              QStringLiteral("Mars 18 168,33 55 56,33 10 8,33 0 0 0 0 0 0"));
    EXPECT_EQ(Row(hours, kJuly).value(7), QStringLiteral("15"));
    EXPECT_EQ(Row(hours, 12).value(0), QStringLiteral("Sum"));
    auto* vacation = hours.findChild<QLabel*>(QStringLiteral("lblFerie"));
    ASSERT_NE(vacation, nullptr);
    EXPECT_EQ(vacation->text(), QStringLiteral("Ferie: 15 av 25 dager brukt, 10 igjen"));

    // Planned is the rotation alone: the extra shift only in the worked bars.
    EXPECT_DOUBLE_EQ(hours.PlannedBars()->at(kMarch), 160.0);
    EXPECT_NEAR(hours.WorkedBars()->at(kMarch), 160.0 + 25.0 / 3.0, 1e-9);
    EXPECT_LT(hours.WorkedBars()->at(kJuly), hours.PlannedBars()->at(kJuly));
}

TEST_F(HoursWindowTest, CsvExportWritesTheLedgerOfTheShownYear)
{
    TfrmTimer& hours = Open();
    const std::filesystem::path file = home_.Path() / "timer.csv";
    rvtest::FileDialogSeen seen;
    rvtest::AnswerFileDialog(seen, QString::fromStdString(file.string()));
    QTest::mouseClick(hours.findChild<QPushButton*>(QStringLiteral("btnEksport")), Qt::LeftButton);
    EXPECT_EQ(seen.proposed, QStringLiteral("timer-2027-A.csv"));

    std::ifstream in(file);
    ASSERT_TRUE(in) << "no file written";
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0],
              "month,shifts,hours,night_hours,weekend_hours,holiday_hours,overtime_hours,ferie,"
              "syk,kurs,avspasering,permisjon,fri");
    EXPECT_EQ(lines[1 + kMarch], "2027-03,18,168.33,55,56.33,10,8.33,0,0,0,0,0,0");
    EXPECT_TRUE(lines[13].starts_with("total,")) << lines[13];
}

TEST_F(HoursWindowTest, FollowsChangesAndWhatTheMainWindowShows)
{
    TfrmTimer& hours = Open();
    EXPECT_DOUBLE_EQ(hours.PlannedBars()->at(kMay), hours.WorkedBars()->at(kMay));
    const QStringList mayBefore = Row(hours, kMay);

    // The first working day of May given away, written to the file as another program would,
    // then reread by the main window.
    const Schedule plain;
    std::int32_t day = Day(kYear, 5, 1);
    while (plain.DayOf(A_Skift, day).rotation == ShiftCode::None)
        ++day;
    WriteChanges({rvtest::MakeChange(day, day, ChangeKind::SwappedAway)});
    host_->ReloadSchedule();
    EXPECT_EQ(Row(hours, kMay).value(1).toInt(), mayBefore.value(1).toInt() - 1);
    EXPECT_LT(hours.WorkedBars()->at(kMay), hours.PlannedBars()->at(kMay));
    EXPECT_EQ(hours.Worked().months[kMay].shifts, hours.Planned().months[kMay].shifts - 1);

    // Another crew: its plain rotation, planned and worked alike.
    host_->SetCrew(B_Skift);
    EXPECT_EQ(hours.Crew(), B_Skift);
    EXPECT_EQ(hours.Worked().months, hours.Planned().months);
    EXPECT_TRUE(hours.windowTitle().contains(QStringLiteral("B-Skift")))
        << hours.windowTitle().toStdString();

    // A step to another year in the main window is followed; months within it are not.
    host_->MonthGrid().SetShownDate(EncodeDate(2030, 6, 1));
    EXPECT_EQ(hours.Year(), 2030);
    hours.SetYear(2031);
    host_->StepMonth(1);
    EXPECT_EQ(hours.Year(), 2031) << "a month stepped in the same year moved the window's year";
}

}  // namespace
}  // namespace rv
