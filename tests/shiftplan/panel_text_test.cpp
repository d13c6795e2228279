#include "shiftplan/panel_text.h"

#include <gtest/gtest.h>

#include "calendar/calendar_texts.h"
#include "calendar/tdatetime.h"
#include "calendar/weekday.h"
#include "support/make_change.h"

namespace rv {
namespace {

using rvtest::MakeChange;

const WorkingTimes kTimes = WorkingTimes::Defaults();

// The first day from 2027-03-01 on which crew A works a night followed by a day off.
std::int32_t NightBeforeDayOff()
{
    auto day = static_cast<std::int32_t>(EncodeDate(2027, 3, 1));
    while (!(RotationShiftOf(A_Skift, day) == ShiftCode::Night &&
             RotationShiftOf(A_Skift, day + 1) == ShiftCode::None))
        ++day;
    return day;
}

TEST(PanelText, ToolTipNamesTodayTomorrowAndTheNextDayOff)
{
    const std::int32_t night = NightBeforeDayOff();
    const Schedule plain;
    const std::string tip = PanelToolTip(plain, A_Skift, kTimes, night);
    const CivilDate off = DecodeDate(night + 1);
    EXPECT_EQ(tip, "I dag: natt 22:00–06:00 · I morgen: fri · Neste fri: " +
                       std::string(DayName(WeekdayOf(night + 1))) + " " + std::to_string(off.day) +
                       ".");
    EXPECT_EQ(PanelLetter(plain.DayOf(A_Skift, night), kTimes), "N");
    EXPECT_EQ(PanelLetter(plain.DayOf(A_Skift, night + 1), kTimes), "–");
}

TEST(PanelText, ChangedDaysShowWhatIsWorked)
{
    const std::int32_t night = NightBeforeDayOff();
    Change extra = MakeChange(night + 1, night + 1, ChangeKind::Extra, ShiftCode::Day12);
    const Schedule schedule(A_Skift,
                            ChangeSet({MakeChange(night, night, ChangeKind::Sick), extra}));
    EXPECT_EQ(DayText(schedule.DayOf(A_Skift, night), kTimes), "syk");
    EXPECT_EQ(DayText(schedule.DayOf(A_Skift, night + 1), kTimes), "dag (12 t) 06:00–18:00");
    EXPECT_EQ(PanelLetter(schedule.DayOf(A_Skift, night + 1), kTimes), "D");
    // The sick day is a day without a shift; the worked day off is not.
    EXPECT_EQ(NextDayOff(schedule, A_Skift, kTimes, night - 1), night);
    EXPECT_GT(NextDayOff(schedule, A_Skift, kTimes, night), night + 1);

    // An extra shift on a working day: both, in the order they start.
    const Schedule two(
        A_Skift, ChangeSet({MakeChange(night, night, ChangeKind::Extra, ShiftCode::Afternoon)}));
    EXPECT_EQ(DayText(two.DayOf(A_Skift, night), kTimes),
              "ettermiddag 14:00–22:00 og natt 22:00–06:00");
}

}  // namespace
}  // namespace rv
