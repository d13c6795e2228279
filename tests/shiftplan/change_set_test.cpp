/*
 * Exercises ChangeSet, which holds non-overlapping day ranges sorted by first day. Set writes a
 * change over its days, cutting or splitting whatever it overlaps; Clear empties days and reports
 * whether any were covered; On finds the change on one day and Overlapping those touching a range.
 * A random test checks them all against a per-day model, and the list constructor refuses overlaps
 * and reversed ranges.
 */
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "shiftplan/change_set.h"

namespace {

using namespace rv;

Change Make(std::int32_t first, std::int32_t last, ChangeKind kind, std::string text = {})
{
    Change c;
    c.first = first;
    c.last = last;
    c.kind = kind;
    // Only Extra changes get a shift.
    if (kind == ChangeKind::Extra)
        c.shift = ShiftCode::Night;
    c.text = std::move(text);
    return c;
}

// first..last and text of each change, for comparing.
using RunList = std::vector<std::tuple<int, int, std::string>>;

// Kind, shift and unknownFields are left out, so comparisons see only days and text.
RunList Runs(const ChangeSet& set)
{
    RunList runs;
    for (const Change& c : set.Changes())
        runs.emplace_back(c.first, c.last, c.text);
    return runs;
}

TEST(ChangeSet, SetSplitsAndCutsWhatItOverlaps)
{
    struct Case {
        const char* what;
        int first, last;
        RunList after;
    };
    // Before each case: a vacation 10..20 ("a") and a sick day 25 ("b").
    const Case cases[] = {
        {"inside splits in two",
         14,
         15,
         {{10, 13, "a"}, {14, 15, "new"}, {16, 20, "a"}, {25, 25, "b"}}},
        {"over the start", 5, 12, {{5, 12, "new"}, {13, 20, "a"}, {25, 25, "b"}}},
        {"over the end", 18, 22, {{10, 17, "a"}, {18, 22, "new"}, {25, 25, "b"}}},
        {"the same days", 10, 20, {{10, 20, "new"}, {25, 25, "b"}}},
        {"over two", 20, 25, {{10, 19, "a"}, {20, 25, "new"}}},
        {"first day", 10, 10, {{10, 10, "new"}, {11, 20, "a"}, {25, 25, "b"}}},
        {"last day", 20, 20, {{10, 19, "a"}, {20, 20, "new"}, {25, 25, "b"}}},
        {"between", 21, 24, {{10, 20, "a"}, {21, 24, "new"}, {25, 25, "b"}}},
        {"over all", 1, 99, {{1, 99, "new"}}},
    };
    // Traced: setting 14..15 over 10..20 leaves 10..13 and 16..20 as two parts of a with b
    // untouched, while 20..25 trims a to 10..19 and drops b entirely.
    for (const Case& c : cases) {
        ChangeSet set;
        set.Set(Make(25, 25, ChangeKind::Sick, "b"));
        Change a = Make(10, 20, ChangeKind::Vacation, "a");
        // An unknown field, to check that splitting copies it to every part.
        a.unknownFields = {"kilde=import"};
        set.Set(a);
        set.Set(Make(c.first, c.last, ChangeKind::Extra, "new"));
        EXPECT_EQ(Runs(set), c.after) << c.what;
        // Every part of a split change keeps what it carried.
        for (const Change& part : set.Changes())
            if (part.text == "a") {
                EXPECT_EQ(part.kind, ChangeKind::Vacation) << c.what;
                EXPECT_EQ(part.unknownFields, a.unknownFields) << c.what;
            }
    }
}

TEST(ChangeSet, ClearKeepsTheDaysOutside)
{
    struct Case {
        int first, last;
        bool changed;
        RunList after;
    };
    const Case cases[] = {
        {14, 15, true, {{10, 13, "a"}, {16, 20, "a"}, {25, 25, "b"}}},
        {5, 12, true, {{13, 20, "a"}, {25, 25, "b"}}},
        {20, 30, true, {{10, 19, "a"}}},
        {21, 24, false, {{10, 20, "a"}, {25, 25, "b"}}},
        {1, 9, false, {{10, 20, "a"}, {25, 25, "b"}}},
        {0, 100, true, {}},
    };
    for (const Case& c : cases) {
        ChangeSet set;
        set.Set(Make(10, 20, ChangeKind::Vacation, "a"));
        set.Set(Make(25, 25, ChangeKind::Sick, "b"));
        // Clear returns true only if some day in the range was covered: 21..24 and 1..9 give
        // false, while 20..30 trims a to 10..19 and removes b.
        EXPECT_EQ(set.Clear(c.first, c.last), c.changed) << c.first << ".." << c.last;
        EXPECT_EQ(Runs(set), c.after) << c.first << ".." << c.last;
    }
    ChangeSet set;
    // A range whose first day is after its last throws from both Clear and Set.
    EXPECT_THROW(set.Clear(5, 4), std::invalid_argument);
    EXPECT_THROW(set.Set(Make(5, 4, ChangeKind::Sick)), std::invalid_argument);
}

// Random sets and clears against a model that keeps, for every day, the number of the change that
// covers it: the set's changes must be exactly the model's runs, and On and Overlapping must
// agree with it.
TEST(ChangeSet, RandomEditsAgreeWithADayModel)
{
    constexpr int kDays = 120;
    // A fixed seed makes every run draw the same edits, so a failing round repeats.
    std::mt19937 random(31);
    for (int round = 0; round < 200; ++round) {
        ChangeSet set;
        std::vector<int> model(kDays, 0);
        for (int step = 1; step <= 25; ++step) {
            const int a = static_cast<int>(random() % kDays);
            // Ranges span 1 to 15 days, capped at the last day; about a quarter of the steps
            // clear.
            const int b = std::min(kDays - 1, a + static_cast<int>(random() % 15));
            const bool clear = random() % 4 == 0;
            if (clear) {
                bool covered = false;
                for (int d = a; d <= b; ++d)
                    covered |= model[d] != 0;
                // Clear's result must match whether the model had any covered day in the range
                // before this step.
                ASSERT_EQ(set.Clear(a, b), covered);
            } else {
                set.Set(Make(a, b, ChangeKind::Course, std::to_string(step)));
            }
            for (int d = a; d <= b; ++d)
                model[d] = clear ? 0 : step;
        }
        RunList expected;
        for (int d = 0; d < kDays; ++d) {
            if (model[d] == 0)
                continue;
            // Days join a run only when adjacent and set by the same step; pieces of a split
            // change are kept apart by other changes or by cleared days, so each run is exactly
            // one change.
            if (!expected.empty() && std::get<1>(expected.back()) == d - 1 &&
                std::get<2>(expected.back()) == std::to_string(model[d]))
                std::get<1>(expected.back()) = d;
            else
                expected.emplace_back(d, d, std::to_string(model[d]));
        }
        ASSERT_EQ(Runs(set), expected) << "round " << round;
        // Days -1 and kDays lie outside the model and must have no change; a null from On is
        // compared as "0".
        for (int d = -1; d <= kDays; ++d) {
            const Change* on = set.On(d);
            const int id = d >= 0 && d < kDays ? model[d] : 0;
            ASSERT_EQ(on ? on->text : "0", std::to_string(id)) << d;
        }
        const int a = static_cast<int>(random() % kDays);
        // b may run past the last modelled day; Overlapping must return, in day order, every
        // change with first <= b and last >= a.
        const int b = a + static_cast<int>(random() % 30);
        std::vector<std::string> seen;
        for (const Change& c : set.Overlapping(a, b))
            seen.push_back(c.text);
        std::vector<std::string> want;
        for (const auto& [first, last, text] : expected)
            if (first <= b && last >= a)
                want.push_back(text);
        ASSERT_EQ(seen, want) << a << ".." << b;
    }
}

TEST(ChangeSet, FromAListRefusesOverlaps)
{
    // Given out of order, the list is sorted, so 1..5 comes first.
    const ChangeSet set({Make(20, 22, ChangeKind::Sick), Make(1, 5, ChangeKind::Vacation)});
    ASSERT_EQ(set.Changes().size(), 2u);
    EXPECT_EQ(set.Changes()[0].first, 1);
    // These two ranges share day 5, so they overlap and the constructor throws.
    EXPECT_THROW(ChangeSet({Make(1, 5, ChangeKind::Sick), Make(5, 6, ChangeKind::Sick)}),
                 std::invalid_argument);
    EXPECT_THROW(ChangeSet({Make(5, 1, ChangeKind::Sick)}), std::invalid_argument);
}

}  // namespace
