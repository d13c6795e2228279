/*
 * Checks Schedule, which lays a ChangeSet over the rotation for its own crew only and gives an
 * EffectiveDay for any crew and date. ShiftsOf turns that day and the WorkingTimes into the worked
 * shifts, in order of start, each tagged with its source. A Schedule built from the day table is
 * compared with one built with the extra argument 0, which the tests call the search; both must
 * give the same days. ChangeKindsShown reports which change kinds reach into a range of days.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/tdatetime.h"
#include "shiftplan/schedule.h"

namespace {

using namespace rv;

constexpr std::array<TrvSkift, 5> kCrews = {A_Skift, B_Skift, C_Skift, D_Skift, E_Skift};

std::int32_t Jan2004(int d)
{
    // Day numbers of January 2004 dates, as whole days.
    return WholeDays(EncodeDate(2004, 1, d));
}

// Without its last three arguments the change has no shift, no other crew and no own times.
Change Make(int firstDay, int lastDay, ChangeKind kind, ShiftCode shift = ShiftCode::None,
            std::optional<TrvSkift> crew = {}, std::optional<ShiftTimes> own = {})
{
    Change c;
    c.first = Jan2004(firstDay);
    c.last = Jan2004(lastDay);
    c.kind = kind;
    c.shift = shift;
    c.crew = crew;
    c.times = own;
    return c;
}

std::string Describe(const WorkedShifts& shifts)
{
    // The names are indexed by the shift's source, so their order must follow that enum: rotation,
    // extra, taken.
    static const char* kSources[] = {"rotation", "extra", "taken"};
    std::string text;
    for (const WorkedShift& s : shifts) {
        if (!text.empty())
            text += ", ";
        // Each shift reads like "em 14:00-22:00 rotation", and shifts are joined by ", " in the
        // order ShiftsOf gives.
        text += std::string(ShiftCodeToken(s.code)) + " " + FormatShiftTimes(s.times) + " " +
                kSources[static_cast<int>(s.source)];
    }
    return text;
}

// Crew A in January 2004 (see change_test.cpp): off on the 1st, fm1 on the 2nd to 4th, em on the
// 5th and 6th, off on the 7th to 11th. Crew B works na on the 1st, crew C is off.
TEST(Schedule, EffectiveDays)
{
    struct Case {
        const char* what;
        Change change;
        int day;
        const char* shifts;
        // The kind the day is marked with, from 0 for off to 3 for night, and the badge letter, or
        // '\0' for an unchanged day.
        int markedKind;
        char badge;
    };
    // An extra shift keeps the own rotation shift and is placed by its start time, so an extra
    // morning comes before the afternoon and the day stays marked as afternoon (2). A swap or an
    // absence leaves nothing to work and marks the day as off. Crew B's night taken on the 1st is
    // marked as night.
    const Case cases[] = {
        {"an extra night after the own afternoon", Make(5, 5, ChangeKind::Extra, ShiftCode::Night),
         5, "em 14:00-22:00 rotation, na 22:00-06:00 extra", 2, 'E'},
        {"an extra morning before it comes first",
         Make(5, 5, ChangeKind::Extra, ShiftCode::Morning), 5,
         "fm 06:00-14:00 extra, em 14:00-22:00 rotation", 2, 'E'},
        {"an extra shift on a day off", Make(1, 1, ChangeKind::Extra, ShiftCode::Day12), 1,
         "fm1 06:00-18:00 extra", 1, 'E'},
        {"the 8-hour night on a Saturday", Make(10, 10, ChangeKind::Extra, ShiftCode::Night), 10,
         "na 22:00-06:00 extra", 3, 'E'},
        {"own times", Make(7, 7, ChangeKind::Extra, ShiftCode::Afternoon, {}, Hours(15, 23)), 7,
         "em 15:00-23:00 extra", 2, 'E'},
        {"given away", Make(5, 5, ChangeKind::SwappedAway, ShiftCode::None, C_Skift), 5, "", 0,
         'B'},
        {"crew B's night taken", Make(1, 1, ChangeKind::SwappedIn, ShiftCode::None, B_Skift), 1,
         "na 22:00-06:00 taken", 3, 'T'},
        {"a taken shift replaces the own", Make(5, 5, ChangeKind::SwappedIn, ShiftCode::Morning), 5,
         "fm 06:00-14:00 taken", 1, 'T'},
        {"crew C is off: nothing to work",
         Make(1, 1, ChangeKind::SwappedIn, ShiftCode::None, C_Skift), 1, "", 0, 'T'},
        {"vacation over a working day", Make(1, 7, ChangeKind::Vacation), 2, "", 0, 'F'},
        {"and over a day off", Make(1, 7, ChangeKind::Vacation), 7, "", 0, 'F'},
        {"sick", Make(5, 5, ChangeKind::Sick), 5, "", 0, 'S'},
        {"other time off", Make(5, 6, ChangeKind::Off), 6, "", 0, 'O'},
        {"outside the change", Make(1, 1, ChangeKind::Sick), 5, "em 14:00-22:00 rotation", 2, '\0'},
    };
    const WorkingTimes times = WorkingTimes::Defaults();
    for (const Case& c : cases) {
        const Schedule schedule(A_Skift, ChangeSet({c.change}));
        // Adding 0.75 (18:00) shows that DayOf drops the time of day and keys on the whole day.
        const EffectiveDay day = schedule.DayOf(A_Skift, Jan2004(c.day) + 0.75);
        EXPECT_EQ(day.day, Jan2004(c.day)) << c.what;
        EXPECT_EQ(day.rotation, RotationShiftOf(A_Skift, Jan2004(c.day))) << c.what;
        EXPECT_EQ(Describe(ShiftsOf(day, times)), c.shifts) << c.what;
        EXPECT_EQ(day.MarkedKind(), c.markedKind) << c.what;
        EXPECT_EQ(day.Badge(), c.badge) << c.what;
        // The days that count as absence are exactly those with the vacation, sick and
        // other-time-off badges.
        EXPECT_EQ(day.IsAbsence(), c.badge == 'F' || c.badge == 'S' || c.badge == 'O') << c.what;
        // Other crews keep the plain rotation.
        for (TrvSkift crew : {B_Skift, E_Skift}) {
            const EffectiveDay other = schedule.DayOf(crew, Jan2004(c.day));
            EXPECT_FALSE(other.HasChange()) << c.what;
            EXPECT_EQ(other.Marked(), RotationShiftOf(crew, Jan2004(c.day))) << c.what;
        }
    }
}

TEST(Schedule, WorkedShiftMoments)
{
    const Schedule schedule(A_Skift, ChangeSet({Make(5, 5, ChangeKind::Extra, ShiftCode::Night)}));
    const WorkedShifts shifts =
        ShiftsOf(schedule.DayOf(A_Skift, Jan2004(5)), WorkingTimes::Defaults());
    ASSERT_EQ(shifts.size(), 2u);
    // The extra night is second because it starts at 22:00, after the own afternoon.
    const WorkedShift& night = *(shifts.begin() + 1);
    EXPECT_DOUBLE_EQ(night.Start(Jan2004(5)), Jan2004(5) + 22.0 / 24);
    // A night crosses midnight, so its end is 06:00 on the next day.
    EXPECT_DOUBLE_EQ(night.End(Jan2004(5)), Jan2004(6) + 6.0 / 24);
    // Another working time moves every output that asks with it.
    WorkingTimes other = WorkingTimes::Defaults();
    // Only the afternoon moves; the extra night keeps the default night times.
    other.Set(ShiftCode::Afternoon, Hours(13, 21));
    EXPECT_EQ(Describe(ShiftsOf(schedule.DayOf(A_Skift, Jan2004(5)), other)),
              "em 13:00-21:00 rotation, na 22:00-06:00 extra");
}

TEST(Schedule, WithoutChangesOrOwnCrewIsTheRotation)
{
    const Schedule plain;
    // An own crew with no changes behaves the same as a schedule with no own crew.
    const Schedule empty(C_Skift, ChangeSet{});
    EXPECT_FALSE(plain.OwnCrew());
    for (TDateTime day = EncodeDate(2003, 12, 1); day < EncodeDate(2004, 3, 1); day += 1)
        for (TrvSkift crew : kCrews)
            for (const Schedule* s : {&plain, &empty}) {
                const EffectiveDay d = s->DayOf(crew, day);
                ASSERT_FALSE(d.HasChange());
                ASSERT_EQ(d.MarkedKind(), ShiftKindOf(crew, day));
                ASSERT_EQ(d.Marked(), RotationShiftOf(crew, day));
            }
    // A date without a whole-day value is a day off, as the rotation has it.
    const Schedule own(A_Skift, ChangeSet({Make(1, 1, ChangeKind::Sick)}));
    // 1e300 has no whole-day value, so no change can cover it.
    EXPECT_FALSE(own.DayOf(A_Skift, 1e300).HasChange());
    EXPECT_EQ(own.DayOf(A_Skift, std::numeric_limits<double>::quiet_NaN()).Marked(),
              ShiftCode::None);
}

// Random change sets over two years: the day table and the search give the same days, each day
// of the own crew carries exactly the change that covers it, and the rotation's shift is
// ShiftKindOf's with the 12-hour days of Fridays to Sundays.
TEST(Schedule, TableAndSearchAgreeOverRandomChanges)
{
    // The fixed seed makes every run draw the same changes.
    std::mt19937 random(7);
    const std::int32_t start = WholeDays(EncodeDate(2026, 1, 1));
    for (int round = 0; round < 20; ++round) {
        ChangeSet set;
        for (int i = 0; i < 40; ++i) {
            const std::int32_t first = start + static_cast<std::int32_t>(random() % 730);
            Change c;
            c.first = first;
            // One change in ten spans up to 20 further days; the rest cover a single day.
            c.last = first + static_cast<std::int32_t>(random() % 10 == 0 ? random() % 21 : 0);
            c.kind = kChangeKinds[random() % kChangeKinds.size()];
            if (WorksShift(c.kind))
                c.shift = kShiftCodes[random() % kShiftCodes.size()];
            // Half of the taken shifts name another crew instead of a code, so that crew's
            // rotation shift on that day is what is worked.
            if (c.kind == ChangeKind::SwappedIn && random() % 2 == 0) {
                c.shift = ShiftCode::None;
                c.crew = kCrews[random() % 5];
            }
            set.Set(c);
        }
        const TrvSkift own = kCrews[static_cast<std::size_t>(round) % 5];
        const Schedule table(own, set);
        const Schedule search(own, set, 0);
        for (std::int32_t day = start - 3; day < start + 740; ++day) {
            for (TrvSkift crew : kCrews) {
                const EffectiveDay a = table.DayOf(crew, day);
                const EffectiveDay b = search.DayOf(crew, day);
                ASSERT_EQ(a.rotation, b.rotation);
                ASSERT_EQ(a.changed, b.changed);
                ASSERT_EQ(a.change ? *a.change : Change{}, b.change ? *b.change : Change{});
                // Changes may overlap, so the expected change is read back through set.On instead
                // of from the changes as they were made.
                const Change* expected = crew == own ? set.On(day) : nullptr;
                ASSERT_EQ(a.change ? *a.change : Change{}, expected ? *expected : Change{});
                const int kind = ShiftKindOf(crew, day);
                // The rotation's code is the rotation's kind, in its 12-hour form on Fridays to
                // Sundays.
                ASSERT_EQ(a.rotation, ShiftCodeOf(kind, IsTwelveHourDay(day)));
            }
        }
    }
}

// What a legend of the shown days lists: the kinds of the changes that reach into them, for the
// own crew only.
TEST(Schedule, ChangeKindsShownInARange)
{
    ChangeSet set;
    set.Set(Make(5, 9, ChangeKind::Vacation));
    set.Set(Make(12, 12, ChangeKind::Sick));
    set.Set(Make(20, 20, ChangeKind::Extra, ShiftCode::Night));
    const Schedule schedule(A_Skift, set);
    const auto kinds = [&schedule](TrvSkift crew, int first, int last) {
        std::string letters;
        const std::array<bool, kChangeKindCount> shown =
            ChangeKindsShown(schedule, crew, Jan2004(first), Jan2004(last));
        for (const ChangeKind kind : kChangeKinds)
            if (shown[static_cast<std::size_t>(kind)])
                letters += ChangeBadge(kind);
        return letters;
    };
    struct Case {
        TrvSkift crew;
        int first, last;
        const char* letters;
    };
    // The changes cover the 5th to 9th, the 12th and the 20th. So 9..12 touches the vacation's
    // last day and the sick day and gives "FS", while 13..19 touches nothing; letters follow the
    // order of kChangeKinds.
    const Case cases[] = {
        {A_Skift, 1, 31, "EFS"}, {A_Skift, 9, 12, "FS"}, {A_Skift, 1, 4, ""},
        {A_Skift, 13, 19, ""},   {A_Skift, 20, 20, "E"}, {B_Skift, 1, 31, ""},
        {A_Skift, 12, 5, ""},  // a range that ends before it starts shows nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(kinds(c.crew, c.first, c.last), c.letters)
            << CrewLetter(c.crew) << " " << c.first << ".." << c.last;
    const Schedule plain;
    EXPECT_FALSE(ChangeKindsShown(plain, A_Skift, Jan2004(1), Jan2004(31))[3]);
}

}  // namespace
