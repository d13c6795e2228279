/*
 * Builds the year planner's tables: the cell texts, the day records and each cell's fill colour.
 * The records get their dates, flag days and first note ids here, and their shift colours and
 * changes later. YearCellColor finds a day's record through the number in its cell text, so both
 * tables must be built for the same year and week start.
 */
#include "views/year_view_cells.h"

#include <algorithm>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "calendar/special_days.h"
#include "shiftplan/notes_store.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

constexpr int kMonths = kYearLastRow;

// The weekday of a day column; column 1 shows the week's first weekday.
Weekday WeekdayOfColumn(int col, TypDOW start) noexcept
{
    return WeekdayAfter(WeekdayFromMondayZero(start), col - 1);
}

}  // namespace

int YearCellTexts::DayAt(int col, int row) const noexcept
{
    // Row 0 and column 0 hold headings, so they never count as days.
    if (col < 1 || col > kYearLastColumn || row < 1 || row > kYearLastRow)
        return 0;
    const QString& text = Text(col, row);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int day = text.toInt(&ok);
    return ok ? day : 0;
}

void BuildHeadings(YearCellTexts& cells, TypDOW start)
{
    for (int col = 1; col <= kYearLastColumn; ++col) {
        cells.SetText(col, 0,
                      FromUtf8(ShortDayName(WeekdayOfColumn(col, start))).left(1).toUpper());
    }
    for (int month = 1; month <= kMonths; ++month) {
        QString name = FromUtf8(MonthNames[static_cast<unsigned>(month - 1)]);
        name[0] = name[0].toUpper();
        cells.SetText(0, month, name.left(kMaxCellText));
    }
}

int MonthColumnOffset(int year, int month, TypDOW start)
{
    // Example: with a week starting on Monday and the first on a Wednesday, the offset is 2 and
    // day 1 lands in column 3. The largest offset, 6, puts day 31 in column 37.
    return DaysFromTo(WeekdayFromMondayZero(start), WeekdayOf(EncodeDate(year, month, 1)));
}

void BuildDayNumbers(YearCellTexts& cells, int year, TypDOW start)
{
    // All offsets are computed first, so a year that EncodeDate rejects throws before any cell is
    // cleared.
    std::array<int, kMonths + 1> offsets{};
    for (int month = 1; month <= kMonths; ++month)
        offsets[static_cast<unsigned>(month)] = MonthColumnOffset(year, month, start);

    cells.SetText(0, 0, QString());
    for (int month = 1; month <= kMonths; ++month) {
        // Every day column is cleared, so days of a longer month left from another year or week
        // start do not linger.
        for (int col = 1; col <= kYearLastColumn; ++col)
            cells.SetText(col, month, QString());
        const int offset = offsets[static_cast<unsigned>(month)];
        const int length = DaysInMonth(year, month);
        for (int day = 1; day <= length; ++day)
            cells.SetText(day + offset, month, QString::number(day));
    }
}

void BuildDayInfo(YearDayInfo& info, int year, const NotesSource& notes)
{
    for (int month = 1; month <= kMonths; ++month) {
        auto& days = info[static_cast<unsigned>(month)];
        const int length = DaysInMonth(year, month);
        for (int day = 1; day < static_cast<int>(days.size()); ++day) {
            YearDay& d = days[static_cast<unsigned>(day)];
            d = YearDay{};
            if (day <= length) {
                d.date = EncodeDate(year, month, day);
                d.flagDay = IsFlagDay(d.date) ? 1 : 0;
            }
        }
    }
    for (int month = 1; month <= kMonths; ++month) {
        // Notes are read only after all dates and flags are set, so a failing notes file leaves
        // those in place.
        const NoteDayList monthNotes = notes.NotesOfMonth(month, year);
        auto& days = info[static_cast<unsigned>(month)];
        for (const NoteOfDay& n : monthNotes) {
            bool ok = false;
            const int day = FromUtf8(n.day).toInt(&ok);
            if (!ok || day < 1 || day >= static_cast<int>(days.size()))
                continue;
            YearDay& d = days[static_cast<unsigned>(day)];
            // Only the first note listed for a day is kept.
            if (d.noteRef == 0)
                d.noteRef = n.note.id;
        }
    }
}

ColorValue ShiftColorOf(const YearLook& look, int kind) noexcept
{
    // A kind outside 0..3 falls back to the day-off colour.
    return look.shiftColors.OfKind(kind, look.shiftColors.dayOff);
}

void RecolourDays(YearDayInfo& info, const YearLook& look)
{
    TDateTime previous = 0;
    for (int month = 1; month <= kMonths; ++month) {
        auto& days = info[static_cast<unsigned>(month)];
        for (std::size_t day = 1; day < days.size(); ++day) {
            YearDay& d = days[day];
            // Dates rise through the year, so a reset position, whose date is 0, never passes this
            // test and keeps the colour BuildDayInfo gave it.
            if (d.date > previous) {
                const EffectiveDay worked = look.schedule->DayOf(look.crew, d.date);
                d.color = ShiftColorOf(look, worked.MarkedKind());
                d.change = worked.HasChange() ? std::optional(worked.change->kind) : std::nullopt;
            }
            // Set on every position, which makes YearCellColor take the record's colour instead of
            // the weekend or day colour.
            d.coloured = 1;
            previous = d.date;
        }
    }
}

ColorValue YearCellColor(const YearLook& look, const YearCellTexts& cells, const YearDayInfo& info,
                         int year, int col, int row, CivilDate today) noexcept
{
    if (col == 0 && row == 0)
        return look.yearColor;
    // Month names alternate: odd rows such as January and March take the month colour and even
    // rows none, unless the row is today's month in the shown year.
    if (col == 0) {
        if (look.markCurrentMonth && row == today.month && year == today.year)
            return kCurrentMonthColor;
        return row % 2 == 1 ? look.monthColor : kNoColor;
    }
    const int day = cells.DayAt(col, row);
    if (day > 0) {
        const YearDay& d = info[static_cast<unsigned>(row)][static_cast<unsigned>(day)];
        if (d.coloured)
            return d.color;
    }
    if (IsWeekendColumn(col, look.startDayOfWeek)) {
        if (row == 0)
            return look.weekendHeadingColor;
        // With noDayPriority set, empty cells in weekend columns take the no-day colour instead of
        // the weekend colour.
        return look.noDayPriority && day == 0 ? look.noDayColor : look.weekendColor;
    }
    if (row == 0)
        return look.headingColor;
    return day > 0 ? look.dayColor : look.noDayColor;
}

}  // namespace rv
