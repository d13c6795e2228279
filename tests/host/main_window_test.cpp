// The host's main window on Qt's offscreen platform, without the dialogs library: the year
// planner keeps its shift colours when the notes are reread (as after every dialog), and the
// tab layout shows one view at a time, whether chosen at start or while the window is open.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>

#include "calendar/date_arithmetic.h"
#include "calendar/iso_date.h"
#include "calendar/tdatetime.h"
#include "host_arguments.h"
#include "main_window.h"
#include "shiftplan/rotation.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "support/temp_dir.h"
#include "views/month_grid.h"
#include "views/year_view.h"

namespace rv {
namespace {

constexpr DataFileKind kData = DataFileKind::Data;
constexpr ColorValue kMorning = 0x00FFFF;
constexpr ColorValue kAfternoon = 0xFF0000;
constexpr ColorValue kNight = 0x0000FF;
constexpr ColorValue kDayOff = 0x008000;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
        WriteBoolSetting("Col", "bf", true, kData);
        WriteIntSetting("Col", "f", static_cast<int>(kMorning), kData);
        WriteBoolSetting("Col", "be", true, kData);
        WriteIntSetting("Col", "e", static_cast<int>(kAfternoon), kData);
        WriteBoolSetting("Col", "bn", true, kData);
        WriteIntSetting("Col", "n", static_cast<int>(kNight), kData);
        WriteBoolSetting("Col", "br", true, kData);
        WriteIntSetting("Col", "r", static_cast<int>(kDayOff), kData);
    }
    void TearDown() override
    {
        window_.reset();
        DropDataFolderCache();
    }

    TfrmHoved& Open()
    {
        window_ = std::make_unique<TfrmHoved>(0, std::string());
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }

    // Every day of the planner's year carries the colour of the crew's shift that day.
    static void ExpectShiftColours(const TfrmHoved& window)
    {
        const TmurRondavikYear& year = window.YearView();
        const ColorValue byKind[] = {kDayOff, kMorning, kAfternoon, kNight};
        int wrong = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year.Year(), month); ++day) {
                const YearDay& d =
                    year.DayInfo()[static_cast<unsigned>(month)][static_cast<unsigned>(day)];
                const int kind = ShiftKindOf(window.Crew(), d.date);
                if (!d.coloured || d.color != byKind[kind])
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "days of " << year.Year() << " without their shift colour";
    }

    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    std::unique_ptr<TfrmHoved> window_;
};

TEST_F(MainWindowTest, PlannerKeepsItsShiftColoursWhenTheNotesAreReread)
{
    TfrmHoved& window = Open();
    window.SetCrew(C_Skift);
    ExpectShiftColours(window);
    // What the host does after every dialog and on the notes message.
    window.ReloadNotes();
    ExpectShiftColours(window);
    window.ApplySettings();
    window.ReloadNotes();
    ExpectShiftColours(window);
}

// "--date YYYY-MM-DD" opens the window on that day's month; anything else leaves today.
TEST_F(MainWindowTest, OpensOnTheDayOfTheDateArgument)
{
    std::int32_t day = 0;
    ASSERT_TRUE(ParseIsoDate("2027-03-03", day));
    const std::pair<QStringList, std::optional<std::int32_t>> cases[] = {
        {{"Rondavik", "--date", "2027-03-03"}, day},
        {{"Rondavik", "/portable", "--date", "2027-03-03"}, day},
        {{"Rondavik"}, std::nullopt},
        {{"Rondavik", "--date"}, std::nullopt},
        {{"Rondavik", "--date", "2027-02-30"}, std::nullopt},
        {{"Rondavik", "--date", "3.3.2027"}, std::nullopt},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(ShownDayArgument(arguments), expected) << arguments.join(' ').toStdString();

    TfrmHoved& window = Open();
    window.ShowDay(day);
    EXPECT_EQ(window.MonthGrid().Year(), 2027);
    EXPECT_EQ(window.MonthGrid().Month(), 3);
    EXPECT_EQ(window.YearView().Year(), 2027);
}

TEST_F(MainWindowTest, TabsShowOneViewAtATime)
{
    // Chosen while the window is open, and kept for the next start.
    {
        TfrmHoved& window = Open();
        EXPECT_TRUE(window.MonthGrid().isVisible());
        EXPECT_TRUE(window.YearView().isVisible());
        window.SetTabbed(true);
        EXPECT_TRUE(window.MonthGrid().isVisible());
        EXPECT_FALSE(window.YearView().isVisible()) << "the planner lies over the month tab";
    }
    // A start in tab mode, then through the tabs and back to side by side.
    TfrmHoved& window = Open();
    ASSERT_TRUE(window.Tabbed());
    EXPECT_TRUE(window.MonthGrid().isVisible());
    EXPECT_FALSE(window.YearView().isVisible()) << "the planner lies over the month tab";
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(window.MonthGrid().isVisible());
    EXPECT_TRUE(window.YearView().isVisible());
    window.SetTabbed(false);
    EXPECT_TRUE(window.MonthGrid().isVisible());
    EXPECT_TRUE(window.YearView().isVisible());
}

}  // namespace
}  // namespace rv
