/*
 * Gathers a month's flag days, holidays and marked days into one list: a line is added unless an
 * equal line, ignoring letter case, is already there, the list is re-sorted by line after each
 * kind, and each line is split into day and name.
 */
#include "wallpaper/special_day_list.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QString>

#include "calendar/special_days.h"
#include "calendar/tdatetime.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

int CompareLines(const std::string& a, const std::string& b)
{
    return QString::compare(FromUtf8(a), FromUtf8(b), Qt::CaseInsensitive);
}

// "DD Label.": the day from the first two characters, the name from the third on.
TMerkedagRec EntryOfLine(int kind, const std::string& line, int year, int month)
{
    TMerkedagRec rec;
    rec.kind = kind;
    rec.line = line;
    // The day comes from the first two characters' digit values: "07 Name" gives day 7 and name "
    // Name"; a line shorter than two characters gives day 0.
    rec.day = line.size() >= 2 ? (line[0] - '0') * 10 + (line[1] - '0') : 0;
    rec.dayText = std::to_string(rec.day) + ".";
    rec.name = line.size() > 2 ? line.substr(2) : std::string{};
    TDateTime date = 0;
    // A day TryEncodeDate refuses, such as 0, is never a public holiday.
    rec.publicHoliday = TryEncodeDate(year, month, rec.day, date) && HolidayOf(date) != 0;
    return rec;
}

}  // namespace

std::vector<TMerkedagRec> GatherSpecialDays(int year, int month)
{
    const TDateTime first = EncodeDate(year, month, 1);
    const std::vector<std::string> kinds[3] = {FlagDaysOfMonth(first), HolidaysOfMonth(first),
                                               MarkedDaysOfMonth(first)};
    std::vector<TMerkedagRec> list;
    for (int kind = 0; kind < 3; ++kind) {
        for (const std::string& line : kinds[kind]) {
            // Earlier kinds win: a line already listed as a flag day is not added again as a
            // holiday.
            const bool known = std::any_of(list.begin(), list.end(), [&](const TMerkedagRec& r) {
                return CompareLines(r.line, line) == 0;
            });
            if (!known)
                list.push_back(EntryOfLine(kind, line, year, month));
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const TMerkedagRec& a, const TMerkedagRec& b) {
                             return CompareLines(a.line, b.line) < 0;
                         });
    }
    return list;
}

}  // namespace rv
