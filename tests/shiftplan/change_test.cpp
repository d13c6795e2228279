/*
 * Checks the change kinds and the two validators of a single change. Each kind is tested for its
 * display name, file token and one-letter badge, and for parsing either text back in lower and
 * upper case. ChangeProblem is tested on its own, for what no change may hold whatever the crew.
 * NewChangeProblem is tested against the rotation of crew A with the default working times, and
 * must reduce to ChangeProblem when no own crew is given. Both return an empty string when a
 * change may stand, and otherwise a Norwegian reason that the tests match by prefix or by
 * substring.
 */
#include <string>

#include <gtest/gtest.h>

#include "calendar/iso_date.h"
#include "calendar/tdatetime.h"
#include "shiftplan/change.h"

namespace {

using namespace rv;

// Turns a calendar date into the whole day number held by Change.first and Change.last, so test
// dates can be written as year, month and day.
std::int32_t Day(int y, int m, int d)
{
    return WholeDays(EncodeDate(y, m, d));
}

TEST(ChangeKinds, NamesTokensAndBadges)
{
    struct Case {
        ChangeKind kind;
        const char* name;
        const char* token;
        char badge;
    };
    const Case cases[] = {
        {ChangeKind::Extra, "Ekstravakt", "ekstravakt", 'E'},
        {ChangeKind::SwappedAway, "Byttet bort", "byttet-bort", 'B'},
        {ChangeKind::SwappedIn, "Byttet til", "byttet-til", 'T'},
        {ChangeKind::Vacation, "Ferie", "ferie", 'F'},
        {ChangeKind::Sick, "Syk", "syk", 'S'},
        {ChangeKind::Course, "Kurs", "kurs", 'K'},
        {ChangeKind::TimeOffInLieu, "Avspasering", "avspasering", 'A'},
        {ChangeKind::Leave, "Permisjon", "permisjon", 'P'},
        {ChangeKind::Off, "Fri", "fri", 'O'},
    };
    // The table has one row per kind. If a kind is added to kChangeKinds without a row here, the
    // test stops before any per-row check.
    ASSERT_EQ(std::size(cases), kChangeKinds.size());
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeKindName(c.kind), c.name);
        EXPECT_EQ(ChangeKindToken(c.kind), c.token);
        EXPECT_EQ(ChangeBadge(c.kind), c.badge);
        // Both the display name and the file token must parse back to the same kind. The name may
        // hold a space, as in «Byttet bort».
        for (const std::string& text : {std::string(c.name), std::string(c.token)}) {
            std::string upper = text;
            // Upper-cases only ASCII a to z. Every name and token in the table is plain ASCII, so
            // this gives the full upper-case form.
            for (char& ch : upper)
                if (ch >= 'a' && ch <= 'z')
                    ch = static_cast<char>(ch - 'a' + 'A');
            for (const std::string& form : {text, upper}) {
                // Seeded with Off, so a parse that reports success without writing would fail
                // every row except the Off row.
                ChangeKind parsed = ChangeKind::Off;
                EXPECT_TRUE(ParseChangeKind(form, parsed)) << form;
                EXPECT_EQ(parsed, c.kind) << form;
            }
        }
    }
    ChangeKind kind = ChangeKind::Off;
    // There is no loose matching. The empty string, a bare prefix of a token, an underscore in
    // place of the hyphen, a trailing space and a shortened name are all refused.
    for (const char* bad : {"", "byttet", "byttet_bort", "ferie ", "ekstra"})
        EXPECT_FALSE(ParseChangeKind(bad, kind)) << bad;
}

// Changes that cannot be stored at all, whatever the crew.
TEST(ChangeProblems, WhatCannotBeStored)
{
    const std::int32_t d = Day(2027, 3, 15);
    // Builds a one-day change on d of the given kind, with shift, crew, times and text left at
    // their defaults.
    const auto change = [d](ChangeKind kind) {
        Change c;
        c.first = c.last = d;
        c.kind = kind;
        return c;
    };
    struct Case {
        Change change;
        const char* problem;  // empty: the change can stand
    };
    // Each block edits one Change step by step and pushes a copy after each step. A row therefore
    // holds every edit made before it in its block, so reordering the steps changes what is
    // tested.
    std::vector<Case> cases;
    {
        Change c = change(ChangeKind::Extra);
        cases.push_back({c, "en ekstravakt trenger en vakt"});
        c.shift = ShiftCode::Night;
        c.crew = C_Skift;
        c.times = ShiftTimes{21 * 60, 5 * 60};
        c.text = "for Ola «Nordmann» 😀";
        // With a shift, a crew, own times and a text holding quotes, guillemets and a character
        // outside the basic plane, an extra shift is storable.
        cases.push_back({c, ""});
        c.text = "to\nlinjer";
        cases.push_back({c, "teksten kan ikke ha linjeskift"});
        // A byte sequence written in escapes must be refused with the same line-break reason as a
        // plain newline.
        c.text = "C1 \xC2\x85 tegn";
        cases.push_back({c, "teksten kan ikke ha linjeskift"});
        c.text = "ikke UTF-8 \xE5";
        cases.push_back({c, "teksten kan ikke ha linjeskift"});
    }
    {
        Change c = change(ChangeKind::SwappedIn);
        // A swap in that names neither a crew nor a shift is refused. It needs one of the two, and
        // the next two rows show that either one alone is enough.
        cases.push_back({c, "«byttet-til» trenger skiftet"});
        c.crew = B_Skift;
        cases.push_back({c, ""});
        c.crew.reset();
        c.shift = ShiftCode::Day12;
        cases.push_back({c, ""});
    }
    {
        Change c = change(ChangeKind::SwappedAway);
        c.crew = D_Skift;
        cases.push_back({c, ""});
        // A swap away may name the crew taking the shift but not a shift itself, so adding Morning
        // makes it unstorable.
        c.shift = ShiftCode::Morning;
        cases.push_back({c, "«byttet-bort» har ingen vakt"});
    }
    {
        Change c = change(ChangeKind::Vacation);
        // A 21-day range of vacation is fine. The rows below refuse a last day before the first,
        // own times on vacation and a crew on vacation.
        c.last = d + 20;
        cases.push_back({c, ""});
        c.last = d - 1;
        cases.push_back({c, "sluttdatoen ligger før startdatoen"});
        c.last = d;
        c.times = ShiftTimes{0, 60};
        cases.push_back({c, "«ferie» har ingen arbeidstid"});
        c.times.reset();
        c.crew = A_Skift;
        cases.push_back({c, "«ferie» gjelder ikke et annet skift"});
    }
    {
        Change c = change(ChangeKind::Sick);
        // One day past kLastDayNumber lies outside the range of days that can be stored.
        c.first = kLastDayNumber + 1;
        c.last = c.first;
        cases.push_back({c, "datoen ligger utenfor"});
    }
    for (const Case& c : cases) {
        const std::string problem = ChangeProblem(c.change);
        // rfind with position 0 only finds a match that starts at 0. This checks that the reason
        // begins with the expected text, so longer reasons carrying details still pass.
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "") << ChangeKindToken(c.change.kind);
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }
}

// A change a user enters, against the rotation of the own crew A. In January 2004 crew A is
// off on Thursday the 1st, works fm1 from Friday the 2nd to Sunday the 4th, em on Monday the 5th
// and Tuesday the 6th, fm on Monday the 12th, and na from Monday the 19th to Thursday the 22nd.
TEST(ChangeProblems, WhatContradictsTheOwnRotation)
{
    // Builds a change whose first and last days fall in January 2004, with an optional crew and
    // optional own times. The three helpers below fix the kind.
    const auto make = [](int first, int last, ChangeKind kind, ShiftCode shift,
                         std::optional<TrvSkift> crew = {}, std::optional<ShiftTimes> own = {}) {
        Change c;
        c.first = Day(2004, 1, first);
        c.last = Day(2004, 1, last);
        c.kind = kind;
        c.shift = shift;
        c.crew = crew;
        c.times = own;
        return c;
    };
    const auto extra = [&make](int day, ShiftCode shift, std::optional<ShiftTimes> own = {}) {
        return make(day, day, ChangeKind::Extra, shift, {}, own);
    };
    const auto away = [&make](int first, int last, std::optional<TrvSkift> crew = {}) {
        return make(first, last, ChangeKind::SwappedAway, ShiftCode::None, crew);
    };
    // A one-day swap in from another crew. With ShiftCode::None, the shift must come from that
    // crew's rotation.
    const auto taken = [&make](int day, TrvSkift crew, ShiftCode shift = ShiftCode::None) {
        return make(day, day, ChangeKind::SwappedIn, shift, crew);
    };
    // On the 5th, 08:00 to 14:01 ends one minute past 14:00. The row below expects this to clash
    // with the own em shift, while the default morning shift on the same day does not.
    const ShiftTimes eightToPastTwo{8 * 60, 14 * 60 + 1};
    struct Case {
        Change change;
        const char* problem;  // a part of the problem; empty when the change may be set
    };
    // Rows with an empty reason must pass. Every other row must contain the given text somewhere
    // in the reason, which names the date and the own shift.
    const Case cases[] = {
        {extra(5, ShiftCode::Morning), ""},  // before the own em
        {extra(5, ShiftCode::Night), ""},    // after it
        {extra(5, ShiftCode::Afternoon), "ekstravakten 2004-01-05 overlapper din egen vakt (em)"},
        {extra(5, ShiftCode::Morning, eightToPastTwo), "2004-01-05 overlapper din egen vakt (em)"},
        {extra(3, ShiftCode::Morning), "2004-01-03 overlapper din egen vakt (fm1)"},
        // The night before reaches into the morning; the next morning into a long night.
        {extra(20, ShiftCode::Morning, Hours(5, 13)), "2004-01-20 overlapper din egen vakt (na)"},
        {extra(23, ShiftCode::Morning), ""},
        {extra(11, ShiftCode::Night, Hours(22, 7)), "2004-01-11 overlapper din egen vakt (fm)"},
        {extra(11, ShiftCode::Night), ""},
        // A range of extra shifts is refused at its first clash.
        {make(7, 13, ChangeKind::Extra, ShiftCode::Morning), "2004-01-12 overlapper"},
        {away(1, 1), "du har ingen vakt å bytte bort"},
        {away(1, 2, C_Skift), ""},
        {away(2, 2, A_Skift), "du kan ikke bytte med ditt eget skift"},
        {taken(1, C_Skift), "C-Skift har ingen vakt"},
        {taken(1, B_Skift), ""},
        {taken(1, C_Skift, ShiftCode::Morning), ""},
        {make(1, 7, ChangeKind::Vacation, ShiftCode::None), ""},
    };
    // The default working times set where each shift starts and ends, so the overlaps expected
    // above hold for these times.
    const WorkingTimes times = WorkingTimes::Defaults();
    for (const Case& c : cases) {
        const std::string problem = NewChangeProblem(c.change, A_Skift, times);
        // The date and the token label a failing row in the test output.
        const std::string what =
            FormatIsoDate(c.change.first) + " " + std::string(ChangeKindToken(c.change.kind));
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "") << what;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << what << ": " << problem;
        // Without an own crew only what cannot be stored counts.
        EXPECT_EQ(NewChangeProblem(c.change, std::nullopt, times), ChangeProblem(c.change));
    }
}

TEST(ChangeProblems, TextLength)
{
    Change c;
    c.first = c.last = Day(2027, 1, 1);
    c.kind = ChangeKind::Sick;
    // Fills the text with exactly kMaxChangeTextLength copies of ø, which takes two bytes in
    // UTF-8. The empty result then shows that the limit counts characters, since a byte count
    // would already pass it.
    for (std::size_t i = 0; i < kMaxChangeTextLength; ++i)
        c.text += "ø";
    EXPECT_EQ(NewChangeProblem(c, A_Skift, WorkingTimes::Defaults()), "");
    // One more character crosses the limit. The expected reason names 200, the value this test
    // expects the constant to have.
    c.text += "x";
    EXPECT_EQ(NewChangeProblem(c, A_Skift, WorkingTimes::Defaults()),
              "teksten er lengre enn 200 tegn");
}

}  // namespace
