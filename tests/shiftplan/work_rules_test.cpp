/*
 * Checks the parsing and formatting of weekly and daily time windows, then the reading of working
 * rules from Data.rvd in the data folder. Each accepted window text is also formatted back, so it
 * is a round trip. The file tests point XDG_DATA_HOME at a temporary home and read through
 * ReadWorkRules, which keeps a key's default when it refuses the value and adds a problem text for
 * it.
 */
#include "shiftplan/work_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

constexpr int kDay = kMinutesPerDay;

TEST(WorkRules, WeekWindows)
{
    struct Case {
        const char* text;
        bool ok;
        WeekWindow window;
        const char* formatted;  // when it differs from text
    };
    // A WeekWindow is a start in minutes from Monday 00:00 and a length in minutes. For example,
    // fre 18:00-man 06:00 starts at 4*1440+1080 and lasts 6 h + 2 days + 6 h. Day names match in
    // any case. Equal ends make a whole week, and an end at the week's start is written søn 24:00.
    const Case cases[] = {
        {"lør 00:00-søn 24:00", true, {5 * kDay, 2 * kDay}, nullptr},
        {"LØR 00:00-Man 00:00", true, {5 * kDay, 2 * kDay}, "lør 00:00-søn 24:00"},
        {"fre 18:00-man 06:00", true, {4 * kDay + 18 * 60, 2 * kDay + 12 * 60}, nullptr},
        {"man 00:00-man 00:00", true, {0, kMinutesPerWeek}, "man 00:00-søn 24:00"},
        {"søn 22:00-man 02:00", true, {6 * kDay + 22 * 60, 4 * 60}, nullptr},
        {"lør 0:00-søn 24:00", false, {}, nullptr},
        {"lørdag 00:00-søn 24:00", false, {}, nullptr},
        {"lør 00:00-søn 24:01", false, {}, nullptr},
        {"lør 00:00 søn 24:00", false, {}, nullptr},
        {"lør 00:00", false, {}, nullptr},
        {"", false, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Seeded with a value no case produces, so a refused text is seen to leave the window
        // untouched.
        WeekWindow window{1, 2};
        ASSERT_EQ(ParseWeekWindow(c.text, window), c.ok);
        if (!c.ok) {
            EXPECT_EQ(window, (WeekWindow{1, 2}));
            continue;
        }
        EXPECT_EQ(window, c.window);
        EXPECT_EQ(FormatWeekWindow(window), c.formatted ? c.formatted : c.text);
    }
}

TEST(WorkRules, DayWindows)
{
    struct Case {
        const char* text;
        bool ok;
        ShiftTimes window;
    };
    // An end of 24:00 is held as hour 0 and written back as 24:00. It is refused as a start, and
    // hours need two digits.
    const Case cases[] = {
        {"21:00-06:00", true, Hours(21, 6)}, {"00:00-24:00", true, Hours(0, 0)},
        {"18:00-24:00", true, Hours(18, 0)}, {"24:00-06:00", false, {}},
        {"21:00-6:00", false, {}},           {"21:00", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShiftTimes window = Hours(1, 2);
        ASSERT_EQ(ParseDayWindow(c.text, window), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(window, c.window);
        EXPECT_EQ(FormatDayWindow(window), c.text);
    }
}

class WorkRulesFile : public ::testing::Test {
protected:
    // The marker is cleared and the cached folder dropped so the folder is worked out anew from
    // the XDG_DATA_HOME set below.
    void SetUp() override
    {
        SetPortableMarker(false);
        DropDataFolderCache();
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { DropDataFolderCache(); }

    // Declaration order matters: home_ must exist before xdg_ reads its path.
    TempDir home_;
    ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    std::filesystem::path folder_ = home_.Path() / "Tindvik" / "Rondavik";
};

TEST_F(WorkRulesFile, MissingSectionGivesTheDefaults)
{
    std::vector<std::string> problems;
    EXPECT_EQ(ReadWorkRules(&problems), WorkRules{});
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(WorkRules{}.shifts, WorkingTimes::Defaults());
}

TEST_F(WorkRulesFile, ReadsEachKeyAndKeepsTheDefaultOfABadOne)
{
    // CRLF lines are read, and the key under [Oppstart] has no effect on these rules. Natt=25:00
    // and a holiday text that is no window are refused.
    rvtest::WriteFile(folder_ / "Data.rvd",
                      "[Oppstart]\r\nMinSkift=B\r\n[Arbeidstid]\r\nFormiddag=07:00-15:00\r\n"
                      "Natt=25:00-07:00\r\nNatt12=19:00-07:00\r\nNattillegg=20:00-06:00\r\n"
                      "Helgetillegg=fre 18:00-man 06:00\r\nHelligdagstillegg=hele dagen\r\n"
                      "Ferie=30\r\n");
    std::vector<std::string> problems;
    const WorkRules rules = ReadWorkRules(&problems);
    EXPECT_EQ(rules.shifts.Of(ShiftCode::Morning), Hours(7, 15));
    EXPECT_EQ(rules.shifts.Of(ShiftCode::Night), Hours(22, 6));
    EXPECT_EQ(rules.shifts.Of(ShiftCode::Night12), Hours(19, 7));
    EXPECT_EQ(rules.shifts.Of(ShiftCode::Afternoon), Hours(14, 22));
    EXPECT_EQ(rules.windows.night, Hours(20, 6));
    EXPECT_EQ(rules.windows.weekend, (WeekWindow{4 * kDay + 18 * 60, 2 * kDay + 12 * 60}));
    EXPECT_EQ(rules.windows.holiday, Hours(0, 0));
    EXPECT_EQ(rules.vacationDays, 30);
    // Each refusal names the file, section and raw line, then the default kept.
    const std::vector<std::string> expected = {
        "Data.rvd [Arbeidstid] Natt=25:00-07:00 kan ikke leses; bruker 22:00-06:00",
        "Data.rvd [Arbeidstid] Helligdagstillegg=hele dagen kan ikke leses; bruker 00:00-24:00"};
    EXPECT_EQ(problems, expected);
}

TEST_F(WorkRulesFile, VacationAllowanceOutsideTheYearIsRefused)
{
    // A negative count, one too large, trailing text and a hex prefix each keep the default 25 and
    // give one problem.
    for (const char* value : {"-1", "367", "25 dager", "0x19"}) {
        SCOPED_TRACE(value);
        rvtest::WriteFile(folder_ / "Data.rvd", std::string("[Arbeidstid]\nFerie=") + value + "\n");
        std::vector<std::string> problems;
        EXPECT_EQ(ReadWorkRules(&problems).vacationDays, 25);
        EXPECT_EQ(problems.size(), 1u);
    }
}

}  // namespace
