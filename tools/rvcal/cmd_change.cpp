// rvcal change set FROM [TO] KIND [--shift CODE] [--crew X] [--start HH:MM --end HH:MM]
//                  [--text T]
// rvcal change clear FROM [TO]
// rvcal change list [FROM TO]
// The user's changes to single days in Endringer.rvd of the data folder. set and clear print
// nothing; list prints one line a change (change_text.h). A damaged file stops every one of them
// with its reason (exit 1) and stays as it is.

#include <cstdio>
#include <optional>

#include "change_text.h"
#include "commands.h"
#include "shiftplan/changes_file.h"
#include "shiftplan/personal_schedule.h"

namespace rvcal {

namespace {

// Turns an ISO date into the whole-day number that rv::Change ranges and ChangeSet queries are
// kept in.
std::int32_t Day(const std::string& text)
{
    return rv::WholeDays(ParseIsoDate(text));
}

// Only the first character is looked at. A digit means an optional TO follows FROM, so a word
// starting with a letter (such as a kind or "--shift") is never taken for TO. A malformed text
// that starts with a digit goes on to Day and its date parser.
bool LooksLikeDate(const std::string& text)
{
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

// A text that rv::ParseClockTime rejects becomes a usage error instead of passing on a zero time.
int ClockTime(const std::string& text)
{
    int minutes = 0;
    if (!rv::ParseClockTime(text, minutes))
        throw UsageError("not a time of day (HH:MM): " + text);
    return minutes;
}

// FROM [TO] from args[at], moving at past them; TO may not lie before FROM.
void ParseDays(const Args& args, std::size_t& at, rv::Change& change)
{
    if (at >= args.size())
        throw UsageError("expected FROM");
    // With no TO, the range is the single day FROM..FROM.
    change.first = change.last = Day(args[at++]);
    if (at < args.size() && LooksLikeDate(args[at]))
        change.last = Day(args[at++]);
    if (change.last < change.first)
        throw UsageError("TO lies before FROM");
}

rv::Change ParseSet(const Args& args)
{
    rv::Change change;
    // args[0] is the action word "set", so parsing starts at 1.
    std::size_t i = 1;
    ParseDays(args, i, change);
    if (i >= args.size())
        throw UsageError("expected a KIND after the days");
    if (!rv::ParseChangeKind(args[i], change.kind))
        throw UsageError("not a kind of change: " + args[i] +
                         " (ekstravakt, byttet-bort, byttet-til, ferie, syk, kurs, avspasering, "
                         "permisjon, fri)");
    // Held apart until every option is read, so the two may come in either order. Both are checked
    // together after the loop.
    std::optional<int> start, end;
    for (++i; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--shift") {
            const std::string& code = OptionValue(args, i);
            if (!rv::ParseShiftCode(code, change.shift))
                throw UsageError("not a shift (fm, em, na, fm1, na1): " + code);
        } else if (a == "--crew") {
            change.crew = ParseCrew(OptionValue(args, i));
        } else if (a == "--start") {
            start = ClockTime(OptionValue(args, i));
        } else if (a == "--end") {
            end = ClockTime(OptionValue(args, i));
        } else if (a == "--text") {
            change.text = OptionValue(args, i);
        } else {
            throw UsageError("unexpected argument: " + a);
        }
    }
    if (start.has_value() != end.has_value())
        throw UsageError("--start and --end go together");
    // The minutes are narrowed to int16_t only after both times are known to be present.
    if (start)
        change.times =
            rv::ShiftTimes{static_cast<std::int16_t>(*start), static_cast<std::int16_t>(*end)};
    return change;
}

int Set(const Args& args)
{
    const rv::Change change = ParseSet(args);
    const std::optional<rv::TrvSkift> own = rv::ReadOwnCrew();
    // Checked against the own crew and the work rules' shift times before the file is opened for
    // update, so a rejected change leaves Endringer.rvd as it was.
    if (const std::string problem =
            rv::NewChangeProblem(change, own, ReadWorkRulesFor("change").shifts);
        !problem.empty())
        throw UsageError(problem);
    // The lambda's bool goes back to UpdatePersonalChanges. Set always returns true, while Clear
    // returns what ChangeSet::Clear reports.
    rv::UpdatePersonalChanges([&change](rv::ChangeSet& changes) {
        changes.Set(change);
        return true;
    });
    // The change is stored even without an own crew. Only this note on stderr tells the user that
    // it has no visible effect yet.
    if (!own)
        std::fprintf(stderr,
                     "rvcal change: merk: eget skift er ikke valgt (MinSkift i [Oppstart] i "
                     "Data.rvd), så endringen vises ikke i noen skiftplan ennå\n");
    return 0;
}

int Clear(const Args& args)
{
    // Only first and last are filled; the Change serves here as a day range.
    rv::Change days;
    std::size_t i = 1;
    ParseDays(args, i, days);
    // Clear takes nothing after the days, so a kind or option here is rejected.
    if (i != args.size())
        throw UsageError("unexpected argument: " + args[i]);
    rv::UpdatePersonalChanges(
        [&days](rv::ChangeSet& changes) { return changes.Clear(days.first, days.last); });
    return 0;
}

int List(const Args& args)
{
    // With args[0] being "list", a size of 1 means no days and a size of 3 means FROM and TO. A
    // lone FROM is rejected.
    if (args.size() != 1 && args.size() != 3)
        throw UsageError("list takes no days, or FROM and TO");
    // With no days given, the whole span kFirstDayNumber..kLastDayNumber is searched.
    std::int32_t first = rv::kFirstDayNumber, last = rv::kLastDayNumber;
    if (args.size() == 3) {
        first = Day(args[1]);
        last = Day(args[2]);
        if (last < first)
            throw UsageError("TO lies before FROM");
    }
    // List reads through ReadChangesFile, not UpdatePersonalChanges.
    const rv::ChangesDocument document = rv::ReadChangesFile(rv::ChangesFilePath());
    const rv::WorkingTimes times = ReadWorkRulesFor("change").shifts;
    for (const rv::Change& change : document.changes.Overlapping(first, last))
        std::printf("%s\n", ChangeLine(change, times).c_str());
    return 0;
}

}  // namespace

// args[0] picks the action, and the whole of args, action word included, is handed on. Each
// handler therefore reads its own arguments from index 1.
int CmdChange(const Args& args)
{
    if (args.empty())
        throw UsageError("expected set, clear or list");
    if (args[0] == "set")
        return Set(args);
    if (args[0] == "clear")
        return Clear(args);
    if (args[0] == "list")
        return List(args);
    throw UsageError("unknown action " + args[0]);
}

}  // namespace rvcal
