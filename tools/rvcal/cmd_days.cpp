// rvcal days flag|holiday|marked YEAR: every entry of the table in that year, as the number,
// the ISO date and the label.

#include <cstdio>
#include <string_view>

#include "calendar/special_days.h"
#include "commands.h"

namespace rvcal {

namespace {

// One selectable table: the word typed on the command line, the number of entries, and functions
// giving entry n's date in a given year and its label. Entries are numbered from 1 to count.
struct DayTable {
    std::string_view name;
    int count;
    rv::TDateTime (*date)(int n, int year);
    std::string_view (*label)(int n) noexcept;
};

constexpr DayTable kTables[] = {
    {"flag", rv::kFlagDayCount, rv::FlagDayDate, rv::FlagDayName},
    {"holiday", rv::kHolidayCount, rv::HolidayDate, rv::HolidayName},
    {"marked", rv::kMarkedDayCount, rv::MarkedDayDate, rv::MarkedDayName},
};

}  // namespace

// At most one table name matches, since the three names differ. Each entry prints as its number,
// ISO date and label. The label is a string_view, so it is printed with "%.*s" and an explicit
// length, because it may not end in a NUL.
int CmdDays(const Args& args)
{
    if (args.size() != 2)
        throw UsageError("expected flag|holiday|marked YEAR");
    const DayTable* table = nullptr;
    for (const DayTable& t : kTables)
        if (args[0] == t.name)
            table = &t;
    if (table == nullptr)
        throw UsageError("not a table (flag, holiday or marked): " + args[0]);
    const int year = ParseInt(args[1], 1, 9999, "YEAR");
    for (int n = 1; n <= table->count; ++n) {
        const std::string_view label = table->label(n);
        std::printf("%d %s %.*s\n", n, IsoDate(table->date(n, year)).c_str(),
                    static_cast<int>(label.size()), label.data());
    }
    return 0;
}

}  // namespace rvcal
