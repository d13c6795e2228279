// rvcal month YYYY-MM [--crew X] [--plain]: the month for one crew in the terminal. Weeks run
// Monday to Sunday with their ISO numbers; under each day number stands the crew's shift. Red days
// carry "*", flag days "⚑", and a list of the month's special days follows the grid. For the
// user's own crew a changed day shows its effective shift and the change's badge letter ("Na E"),
// and the month's changes are listed after the special days; --plain shows the rotation alone.
// In colour when standard output is a terminal and NO_COLOR is not set.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "calendar/iso_week.h"
#include "calendar/special_days.h"
#include "change_text.h"
#include "commands.h"

namespace rvcal {

namespace {

constexpr std::string_view kRedMark = "*";
constexpr std::string_view kFlagMark = "⚑";

// Columns: the week number, then seven days of kCellWidth characters each.
constexpr int kCellWidth = 6;
constexpr int kWeekWidth = 5;

// ANSI styles; every piece of text is wrapped only when colour is on, so the layout is the
// same either way.
struct Painter {
    bool colour = false;

    std::string operator()(std::string_view text, const char* sgr) const
    {
        if (!colour || sgr == nullptr)
            return std::string(text);
        return std::string("\x1b[") + sgr + "m" + std::string(text) + "\x1b[0m";
    }
};

constexpr const char* kBold = "1";
constexpr const char* kDim = "2";
constexpr const char* kRed = "1;31";
constexpr const char* kFlag = "1;94";
constexpr const char* kToday = "7";

const char* ShiftStyle(int kind)
{
    switch (kind) {
    case rv::kMorning: return "33";
    case rv::kAfternoon: return "36";
    case rv::kNight: return "35";
    default: return kDim;
    }
}

bool UseColour()
{
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour != nullptr && *noColour != '\0')
        return false;
    const char* term = std::getenv("TERM");
    if (term != nullptr && std::strcmp(term, "dumb") == 0)
        return false;
    return isatty(STDOUT_FILENO) == 1;
}

// Display width of UTF-8 text: one column per code point (every text here is narrow).
int Width(std::string_view text)
{
    int width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++width;
    return width;
}

std::string Pad(int columns)
{
    return std::string(static_cast<std::size_t>(columns > 0 ? columns : 0), ' ');
}

std::string TrimRight(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string Capitalised(std::string_view name)
{
    std::string text(name);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The labels of a day in the three tables, each once: "Pinsedag" is a holiday and a flag day.
std::string SpecialDayText(rv::TDateTime day)
{
    std::vector<std::string_view> labels;
    const auto add = [&labels](std::string_view label) {
        if (label.empty())
            return;
        for (std::string_view seen : labels)
            if (seen == label)
                return;
        labels.push_back(label);
    };
    add(rv::HolidayName(rv::HolidayOf(day)));
    add(rv::FlagDayName(rv::FlagDayOf(day)));
    add(rv::MarkedDayName(rv::MarkedDayOf(day)));
    std::string text;
    for (std::string_view label : labels) {
        if (!text.empty())
            text += ", ";
        text += label;
    }
    return text;
}

struct MonthChoice {
    rv::TDateTime first = 0;  // the 1st of the month
    rv::TrvSkift crew = rv::A_Skift;
    bool plain = false;
    rv::Schedule schedule;  // the crew's changes, when it is the own crew
};

MonthChoice ParseMonthChoice(const Args& args)
{
    if (args.empty())
        throw UsageError("expected YYYY-MM [--crew X]");
    MonthChoice choice;
    bool haveMonth = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--crew") {
            choice.crew = ParseCrew(OptionValue(args, i));
        } else if (args[i] == "--plain") {
            choice.plain = true;
        } else if (!haveMonth) {
            choice.first = ParseIsoMonth(args[i]);
            haveMonth = true;
        } else {
            throw UsageError("unexpected argument: " + args[i]);
        }
    }
    if (!haveMonth)
        throw UsageError("expected YYYY-MM [--crew X]");
    choice.schedule = ScheduleFor(choice.crew, choice.plain);
    return choice;
}

constexpr int kGridWidth = kWeekWidth + 1 + 7 * kCellWidth;

// The title centred over the grid, the weekday names and the rule under them.
std::string GridHead(const MonthChoice& c, const Painter& paint)
{
    const rv::CivilDate month = rv::DecodeDate(c.first);
    const std::string title =
        std::string(rv::MonthNames[static_cast<std::size_t>(month.month - 1)]) + " " +
        std::to_string(month.year) + " · " + std::string(rv::CrewName(c.crew));
    std::string out = Pad((kGridWidth - Width(title)) / 2) + paint(title, kBold) + "\n\n";

    out += paint(" Uke ", kDim) + "│";
    std::string header;
    for (int i = 0; i < 7; ++i) {
        const std::string name = Capitalised(rv::ShortDayName(rv::WeekdayFromMondayZero(i)));
        header += " " + paint(name, i == 6 ? kRed : kBold) + Pad(kCellWidth - 1 - Width(name));
    }
    out += TrimRight(header) + "\n";
    std::string rule;
    for (int i = 0; i < kWeekWidth; ++i)
        rule += "─";
    rule += "┼";
    for (int i = 0; i < 7 * kCellWidth; ++i)
        rule += "─";
    return out + paint(rule, kDim) + "\n";
}

// One day's two cells: the number with its marks, and the crew's shift under it.
void AppendDay(const MonthChoice& c, rv::TDateTime date, int day, std::int32_t today,
               const Painter& paint, std::string& numbers, std::string& shifts)
{
    const bool red = rv::IsRedDay(date);
    const bool flag = rv::IsFlagDay(date);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%2d", day);
    const char* style = rv::WholeDays(date) == today ? kToday : red ? kRed : nullptr;
    std::string cell = " " + paint(digits, style);
    int used = 3;
    if (red) {
        cell += paint(kRedMark, kRed);
        ++used;
    }
    if (flag) {
        cell += paint(kFlagMark, kFlag);
        ++used;
    }
    numbers += cell + Pad(kCellWidth - used);

    const rv::EffectiveDay effective = c.schedule.DayOf(c.crew, date);
    if (!effective.HasChange()) {
        const int kind = rv::ShiftKindOf(c.crew, date);
        const std::string label = rv::ShiftLabel(c.crew, date, false, true);
        shifts += " " + paint(label, ShiftStyle(kind)) + Pad(kCellWidth - 1 - Width(label));
        return;
    }
    // The shift that marks the day and the change's badge: "Fm1 E" fills the cell.
    const std::string label(rv::ShiftCodeLabel(effective.Marked()));
    const std::string badge(1, effective.Badge());
    shifts += " " + paint(label, ShiftStyle(effective.MarkedKind())) + " " + paint(badge, kBold) +
              Pad(kCellWidth - 3 - Width(label));
}

// Weeks from the Monday on or before the 1st until the week holding the last day: a line of
// day numbers under the ISO week and a line of shifts.
std::string WeekRows(const MonthChoice& c, const Painter& paint)
{
    const rv::CivilDate month = rv::DecodeDate(c.first);
    const int length = rv::DaysInMonth(month.year, month.month);
    const int leading = rv::DaysFromTo(std::chrono::Monday, rv::WeekdayOf(c.first));
    const std::int32_t today = rv::WholeDays(rv::Today());
    std::string out;
    for (int start = 1 - leading; start <= length; start += 7) {
        std::string numbers, shifts;
        for (int col = 0; col < 7; ++col) {
            const int d = start + col;
            if (d < 1 || d > length) {
                numbers += Pad(kCellWidth);
                shifts += Pad(kCellWidth);
                continue;
            }
            AppendDay(c, c.first + d - 1, d, today, paint, numbers, shifts);
        }
        char week[16];
        std::snprintf(week, sizeof week, "%4d ",
                      rv::IsoWeekNumber(c.first + (start < 1 ? 0 : start - 1)));
        out += paint(week, kDim) + "│" + TrimRight(numbers) + "\n";
        out += Pad(kWeekWidth) + "│" + TrimRight(shifts) + "\n";
    }
    return out;
}

// The month's special days, one a line; empty when it has none.
std::string SpecialDayList(const MonthChoice& c, const Painter& paint)
{
    const rv::CivilDate month = rv::DecodeDate(c.first);
    const int length = rv::DaysInMonth(month.year, month.month);
    std::string list;
    for (int d = 1; d <= length; ++d) {
        const rv::TDateTime date = c.first + d - 1;
        const std::string text = SpecialDayText(date);
        if (text.empty())
            continue;
        char head[32];
        std::snprintf(head, sizeof head, "%3d. %s  ", d,
                      std::string(rv::ShortDayName(rv::WeekdayOf(date))).c_str());
        std::string marks;
        if (rv::IsRedDay(date))
            marks += " " + paint(kRedMark, kRed);
        if (rv::IsFlagDay(date))
            marks += " " + paint(kFlagMark, kFlag);
        list += std::string(head) + text + marks + "\n";
    }
    return list;
}

// The month's changes, one a line as `rvcal change list` prints them; empty when it has none.
std::string ChangeList(const MonthChoice& c)
{
    const rv::CivilDate month = rv::DecodeDate(c.first);
    const std::int32_t first = rv::WholeDays(c.first);
    const std::int32_t last = first + rv::DaysInMonth(month.year, month.month) - 1;
    std::string list;
    const auto changes = c.schedule.Changes().Overlapping(first, last);
    if (changes.empty())
        return list;
    const rv::WorkingTimes times = ReadWorkRulesFor("month").shifts;
    for (const rv::Change& change : changes)
        list += ChangeLine(change, times) + "\n";
    return list;
}

// What the marks mean; the badges when the month shows changes.
std::string Legend(const Painter& paint, bool badges)
{
    std::string legend = "\n " + paint("Fm", ShiftStyle(rv::kMorning)) + " formiddag  " +
                         paint("Em", ShiftStyle(rv::kAfternoon)) + " ettermiddag  " +
                         paint("Na", ShiftStyle(rv::kNight)) + " natt  Fm1 Na1 12-timersskift  " +
                         paint(kRedMark, kRed) + " rød dag  " + paint(kFlagMark, kFlag) +
                         " flaggdag\n";
    if (!badges)
        return legend;
    std::string line;
    for (rv::ChangeKind kind : rv::kChangeKinds) {
        std::string name(rv::ChangeKindName(kind));
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        line += " " + paint(std::string(1, rv::ChangeBadge(kind)), kBold) + " " + name + " ";
    }
    return legend + TrimRight(line) + "\n";
}

}  // namespace

int CmdMonth(const Args& args)
{
    const MonthChoice choice = ParseMonthChoice(args);
    const Painter paint{UseColour()};
    std::string out = GridHead(choice, paint) + WeekRows(choice, paint);
    if (const std::string list = SpecialDayList(choice, paint); !list.empty())
        out += "\n" + list;
    const std::string changes = ChangeList(choice);
    if (!changes.empty())
        out += "\n" + changes;
    out += Legend(paint, !changes.empty());
    std::fputs(out.c_str(), stdout);
    return 0;
}

}  // namespace rvcal
