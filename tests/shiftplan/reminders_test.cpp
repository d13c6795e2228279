/*
 * Checks how due reminders are found, worded and recorded. DueReminders takes a Schedule, a crew,
 * WorkingTimes and ReminderRules, and returns the Reminder values whose due moment lies in a
 * window; the cases show the window's end is inside it and its start is not. ReminderSummary and
 * ReminderBody turn a Reminder into text, and Key() names it for the sent record. SendUnsent calls
 * a send function for each reminder not yet recorded and records only those it sent, in the data
 * folder that the fixture points at a temporary directory.
 */
#include "shiftplan/reminders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/sent_reminders.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "support/make_change.h"
#include "support/temp_dir.h"

namespace rv {
namespace {

using rvtest::MakeChange;

// TDateTime counts days, so one minute is 1/1440 of a day; for example 20 * 60 * kMinute is about
// 0.8333, which is 20:00.
constexpr double kMinute = 1.0 / kMinutesPerDay;
const WorkingTimes kTimes = WorkingTimes::Defaults();

// The first day from 2027-03-01 on which crew A's rotation works `code`.
std::int32_t FirstDayWith(ShiftCode code)
{
    // Seventy days is two 35-day cycles, so every code the rotation uses for crew A turns up; if
    // none does, the test fails and the first day is returned so the caller can go on.
    const auto first = static_cast<std::int32_t>(EncodeDate(2027, 3, 1));
    for (std::int32_t day = first; day < first + 70; ++day) {
        if (RotationShiftOf(A_Skift, day) == code)
            return day;
    }
    ADD_FAILURE() << "no day with " << ShiftCodeToken(code);
    return first;
}

// Turning reminders into their summaries lets a whole list be compared in one assertion and
// printed readably when it differs.
std::vector<std::string> Summaries(const std::vector<Reminder>& reminders)
{
    std::vector<std::string> texts;
    for (const Reminder& r : reminders)
        texts.push_back(ReminderSummary(r));
    return texts;
}

TEST(Reminders, EachShiftAtItsTimeWithItsText)
{
    struct Case {
        ShiftCode code;
        int dueDay;  // relative to the shift's day
        int dueMinutes;
        const char* summary;
    };
    // With the default rules, shifts that start at 06:00 are reminded at 20:00 the evening before.
    // The others are reminded two hours before they start: 12:00 for 14:00, 20:00 for 22:00 and
    // 16:00 for 18:00.
    const Case cases[] = {
        {ShiftCode::Morning, -1, 20 * 60, "Formiddag i morgen kl. 06:00–14:00"},
        {ShiftCode::Afternoon, 0, 12 * 60, "Ettermiddag i dag kl. 14:00–22:00"},
        {ShiftCode::Night, 0, 20 * 60, "Natt i kveld kl. 22:00–06:00"},
        {ShiftCode::Day12, -1, 20 * 60, "Dag (12 t) i morgen kl. 06:00–18:00"},
        {ShiftCode::Night12, 0, 16 * 60, "Natt (12 t) i kveld kl. 18:00–06:00"},
    };
    const Schedule plain;
    const ReminderRules rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(ShiftCodeToken(c.code));
        const std::int32_t day = FirstDayWith(c.code);
        // For the morning case this is day - 1 + 1200 minutes, which is 20:00 on the day before
        // the shift.
        const TDateTime due = day + c.dueDay + c.dueMinutes * kMinute;
        const auto found =
            DueReminders(plain, A_Skift, kTimes, rules, due - kReminderGraceMinutes * kMinute, due);
        ASSERT_EQ(Summaries(found), std::vector<std::string>{c.summary});
        EXPECT_EQ(found[0].day, day);
        EXPECT_NEAR(found[0].due, due, 1e-9);
        // Not yet a minute before, and the window's start is not inside it.
        EXPECT_TRUE(DueReminders(plain, A_Skift, kTimes, rules, due - 1.0, due - kMinute).empty());
        // The due moment is this window's start and so is excluded, which keeps back-to-back
        // windows from reporting the same shift twice.
        EXPECT_TRUE(DueReminders(plain, A_Skift, kTimes, rules, due, due + 0.5).empty());
    }
}

// Windows that follow one another find every worked shift once, whatever their length: each
// day's shift inside the range, none twice, the same for every length.
TEST(Reminders, ConsecutiveWindowsFindEachShiftOnce)
{
    const ReminderRules rules;
    const Schedule plain;
    const auto first = static_cast<std::int32_t>(EncodeDate(2027, 1, 1));
    std::vector<std::int32_t> byDay;
    // Steps of a whole day, 30, 7 and 1 minute put the window edges in different places, yet each
    // must give the same list of days.
    for (const int stepMinutes : {24 * 60, 30, 7, 1}) {
        std::vector<std::int32_t> days;
        // The small margin stops summed floating steps that end just below first + 35 from adding
        // one more window.
        for (TDateTime at = first; at < first + 35 - 1e-9;) {
            const TDateTime next = at + stepMinutes * kMinute;
            for (const Reminder& r : DueReminders(plain, C_Skift, kTimes, rules, at, next))
                days.push_back(r.day);
            at = next;
        }
        EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
        EXPECT_EQ(std::adjacent_find(days.begin(), days.end()), days.end()) << "twice";
        // The first and last days are left out because a shift's reminder can fall on the day
        // before it, so it may lie outside the scanned range.
        for (std::int32_t day = first + 1; day < first + 34; ++day) {
            if (RotationShiftOf(C_Skift, day) != ShiftCode::None) {
                EXPECT_EQ(std::count(days.begin(), days.end(), day), 1) << day;
            }
        }
        // The first step size sets the list that every other step size must match.
        if (byDay.empty())
            byDay = days;
        EXPECT_EQ(days, byDay) << stepMinutes << " minutes";
    }
}

TEST(Reminders, ChangesDecideWhatIsRemindedOf)
{
    auto night = static_cast<std::int32_t>(EncodeDate(2027, 3, 1));
    while (!(RotationShiftOf(A_Skift, night) == ShiftCode::Night &&
             RotationShiftOf(A_Skift, night + 1) == ShiftCode::None))
        ++night;
    const std::int32_t off = night + 1;
    Change extra = MakeChange(off, off, ChangeKind::Extra, ShiftCode::Afternoon);
    // Own times are minutes from midnight, here 15:30 to 23:00. They replace the afternoon's
    // default 14:00–22:00 in both the summary and the due time.
    extra.times = ShiftTimes{15 * 60 + 30, 23 * 60};
    extra.text = "Dekker for Kari";
    const Schedule schedule(A_Skift,
                            ChangeSet({MakeChange(night, night, ChangeKind::Vacation), extra}));
    const ReminderRules rules;

    // The night on vacation is not reminded of; the extra shift is, at its own time.
    const auto found = DueReminders(schedule, A_Skift, kTimes, rules, night, off + 1);
    ASSERT_EQ(Summaries(found), std::vector<std::string>{"Ettermiddag i dag kl. 15:30–23:00"});
    // The due time counts back from the extra shift's own start: 15:30 minus the default two hours
    // is 13:30 on the day off.
    EXPECT_NEAR(found[0].due, off + (13 * 60 + 30) * kMinute, 1e-9);
    EXPECT_EQ(found[0].changeText, "Dekker for Kari");
    // Another crew keeps the plain rotation.
    EXPECT_EQ(DueReminders(schedule, B_Skift, kTimes, rules, night, off + 1).size(),
              DueReminders(Schedule(), B_Skift, kTimes, rules, night, off + 1).size());
}

TEST(Reminders, BodyIsDateCrewAndChangeText)
{
    Reminder reminder;
    reminder.crew = D_Skift;
    reminder.day = static_cast<std::int32_t>(EncodeDate(2027, 3, 3));
    reminder.shift.code = ShiftCode::Night;
    reminder.shift.times = kTimes.Of(ShiftCode::Night);
    EXPECT_EQ(ReminderBody(reminder), "onsdag 3. mars 2027\nD-skift");
    reminder.changeText = "Byttet med Per";
    EXPECT_EQ(ReminderBody(reminder), "onsdag 3. mars 2027\nD-skift\nByttet med Per");
    // The key is made of the crew letter, the shift's start moment on its day and the shift token.
    // A second reminder for the same crew, start and code therefore has the same key.
    EXPECT_EQ(reminder.Key(), "D 2027-03-03T22:00 na");
}

TEST(Reminders, RulesChooseTimesAndShifts)
{
    const std::int32_t morning = FirstDayWith(ShiftCode::Morning);
    const std::int32_t afternoon = FirstDayWith(ShiftCode::Afternoon);
    ReminderRules rules;
    // Times are minutes from midnight: the evening reminder at 21:30, and other shifts 45 minutes
    // before they start.
    rules.evening = 21 * 60 + 30;
    rules.lead = 45;
    const Schedule plain;
    auto dueOf = [&](std::int32_t day) {
        const auto found = DueReminders(plain, A_Skift, kTimes, rules, day - 1.0, day + 1.0);
        return found.empty() ? -1.0 : found[0].due;
    };
    EXPECT_NEAR(dueOf(morning), morning - 1 + (21 * 60 + 30) * kMinute, 1e-9);
    // The afternoon starts at 14:00, and 14:00 minus 45 minutes gives 13:15.
    EXPECT_NEAR(dueOf(afternoon), afternoon + (13 * 60 + 15) * kMinute, 1e-9);
    // The list names the shifts that get reminders; a space after the comma is accepted, and the
    // morning, which is not listed, is no longer reminded.
    ASSERT_TRUE(ParseReminderShifts("em, na1", rules));
    EXPECT_EQ(dueOf(morning), -1.0);
    EXPECT_GT(dueOf(afternoon), 0.0);
    EXPECT_EQ(FormatReminderShifts(rules), "em,na1");
    // One unknown token refuses the whole list.
    EXPECT_FALSE(ParseReminderShifts("em,xx", rules));
    EXPECT_EQ(FormatReminderShifts(rules), "em,na1") << "a refused list changes nothing";
    // An empty list is accepted and covers no shift at all.
    ASSERT_TRUE(ParseReminderShifts("", rules));
    EXPECT_EQ(dueOf(afternoon), -1.0);
}

class RemindersInDataFolder : public ::testing::Test {
protected:
    // The cached data folder path is dropped so that DataFolder() is worked out again from the
    // XDG_DATA_HOME that xdg_ has already set; members are built before SetUp runs.
    void SetUp() override
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFolder());
    }
    void TearDown() override { DropDataFolderCache(); }

    rvtest::TempDir home_;
    // home_ is declared before xdg_, so the temporary directory exists when its path is put into
    // the environment.
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
};

TEST_F(RemindersInDataFolder, RulesRoundTripThroughDataRvd)
{
    // With nothing written yet, the rules read back are the defaults.
    EXPECT_EQ(ReadReminderRules(), ReminderRules{});
    ReminderRules rules;
    rules.evening = 19 * 60;
    rules.lead = 90;
    ASSERT_TRUE(ParseReminderShifts("na,na1", rules));
    WriteReminderRules(rules);
    EXPECT_EQ(ReadReminderRules(), rules);
    // An empty shift list must come back empty rather than as the default list.
    rules.shifts = {};
    WriteReminderRules(rules);
    EXPECT_EQ(ReadReminderRules(), rules) << "an empty list covers no shift";
}

TEST_F(RemindersInDataFolder, SentOnceAndOnlyWhenSent)
{
    const std::string folder = DataFolder();
    const std::int32_t night = FirstDayWith(ShiftCode::Night);
    // 20:00 on a night-shift day is that night's default reminder time, so the half-day window
    // ending here holds exactly that reminder.
    const TDateTime now = night + 20 * 60 * kMinute;
    const auto due = DueReminders(Schedule(), A_Skift, kTimes, ReminderRules{}, now - 0.5, now);
    ASSERT_EQ(due.size(), 1U);

    // Nothing could be sent: nothing is recorded.
    EXPECT_TRUE(SendUnsent(folder, due, now, [](const Reminder&) { return false; }).empty());
    EXPECT_TRUE(SentReminderKeys(folder).empty());

    int sends = 0;
    // The counter records how many times sending was attempted, and every send succeeds.
    auto send = [&](const Reminder&) { return ++sends > 0; };
    EXPECT_EQ(SendUnsent(folder, due, now, send).size(), 1U);
    EXPECT_EQ(SendUnsent(folder, due, now, send).size(), 0U) << "a second run sends nothing";
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(SentReminderKeys(folder), std::vector<std::string>{due[0].Key()});

    // Old lines go when the record is written again.
    const auto later =
        DueReminders(Schedule(), A_Skift, kTimes, ReminderRules{}, now + 5, now + 12);
    ASSERT_FALSE(later.empty());
    SendUnsent(folder, later, now + 6, send);
    const auto keys = SentReminderKeys(folder);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), due[0].Key()), 0);
    // Only the later reminders' keys remain, one for each, so writing the record replaced the
    // earlier key instead of adding to it.
    EXPECT_EQ(keys.size(), later.size());
}

}  // namespace
}  // namespace rv
