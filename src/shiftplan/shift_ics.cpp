/*
 * Writes the shift plan as iCalendar text. ShiftIcsEvents walks the days from..to and asks the
 * schedule for each effective day, using a plain-rotation schedule when none is given. It emits a
 * timed VEVENT for each worked shift, an all-day event for an absence or for an unchanged day off,
 * and an all-day event for a holiday or flag day. Each event is built in a scratch string and
 * moved into the list under its UID by take. ShiftCalendarIcs wraps the events between
 * IcsCalendarHead, which always carries the Oslo time zone, and the calendar tail. Text values
 * pass through EscapeIcsText, and AddLine folds every line through FoldIcsLine.
 */
#include "shiftplan/shift_ics.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "calendar/special_days.h"

namespace rv {

namespace {

constexpr std::string_view kCrlf = "\r\n";
// iCalendar content lines are limited to 75 octets, not counting the line break.
constexpr std::size_t kMaxLineOctets = 75;
constexpr std::string_view kUidDomain = kIcsUidDomain;

// Europe/Oslo since 1996: summer time from the last Sunday of March, 02:00, to the last
// Sunday of October, 03:00.
constexpr std::string_view kOsloTimeZone =
    "BEGIN:VTIMEZONE\r\n"
    "TZID:Europe/Oslo\r\n"
    "BEGIN:DAYLIGHT\r\n"
    "TZOFFSETFROM:+0100\r\n"
    "TZOFFSETTO:+0200\r\n"
    "TZNAME:CEST\r\n"
    "DTSTART:19960331T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "END:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\n"
    "TZOFFSETFROM:+0200\r\n"
    "TZOFFSETTO:+0100\r\n"
    "TZNAME:CET\r\n"
    "DTSTART:19961027T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "END:STANDARD\r\n"
    "END:VTIMEZONE\r\n";

std::string CompactDate(TDateTime date)
{
    const CivilDate c = DecodeDate(date);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", c.year, c.month, c.day);
    return buffer;
}

// Local date and time of minutes after the day's midnight (up to the next day's end).
std::string LocalTime(std::int32_t day, int minutes)
{
    char buffer[16];
    // minutes can pass midnight for a night shift, and the whole days carry into the date: start
    // 1320 plus length 480 gives 1800, which is T060000 on the next day.
    const int minuteOfDay = minutes % kMinutesPerDay;
    std::snprintf(buffer, sizeof buffer, "T%02d%02d00", minuteOfDay / 60, minuteOfDay % 60);
    return CompactDate(day + minutes / kMinutesPerDay) + buffer;
}

std::string Uid(const std::string& date, const std::string& crewLetter, std::string_view what)
{
    // The UID is built only from the date, crew letter and kind of entry, so exporting the same
    // day again yields the same UID.
    return date + "-" + crewLetter + "-" + std::string(what) + "@" + std::string(kUidDomain);
}

// What a calendar shows of a changed day beside its summary: the crew of a swap or an extra
// shift, and the change's text.
std::string ChangeDescription(const Change& change)
{
    std::string description;
    // The crew is named after the change kind when the change has one, and the change's own text
    // follows on a new line.
    if (change.crew)
        description =
            std::string(ChangeKindName(change.kind)) + ": " + std::string(CrewName(*change.crew));
    if (!change.text.empty())
        description += (description.empty() ? "" : "\n") + EscapeIcsText(change.text);
    return description;
}

void AddLine(std::string& out, const std::string& line)
{
    out += FoldIcsLine(line);
}

void AddAllDayEvent(std::string& out, TDateTime day, const std::string& uid,
                    const std::string& summary, const std::string& category,
                    const std::string& stamp, const std::string& description = {})
{
    out += "BEGIN:VEVENT\r\n";
    AddLine(out, "UID:" + uid);
    AddLine(out, "DTSTAMP:" + stamp);
    AddLine(out, "DTSTART;VALUE=DATE:" + CompactDate(day));
    // An all-day event ends on the following date, which it does not include.
    AddLine(out, "DTEND;VALUE=DATE:" + CompactDate(day + 1));
    AddLine(out, "SUMMARY:" + EscapeIcsText(summary));
    AddLine(out, "CATEGORIES:" + EscapeIcsText(category));
    if (!description.empty())
        AddLine(out, "DESCRIPTION:" + description);
    // Marked transparent, so all-day entries do not block the day as busy time.
    out += "TRANSP:TRANSPARENT\r\n";
    out += "END:VEVENT\r\n";
}

// One worked shift of the day. A rotation shift keeps the UID and summary it has always had; an
// extra or a taken shift is named by its change.
void AddShiftEvent(std::string& out, const EffectiveDay& day, const WorkedShift& shift,
                   const std::string& crewName, const std::string& crewLetter,
                   const std::string& stamp, std::optional<int> alarmMinutes)
{
    // Indexed by KindOfShift 0..3, so a rotation UID names the kind: a 12-hour day uses "fm", the
    // same as a morning.
    static constexpr std::string_view kKindCodes[] = {"fri", "fm", "em", "na"};
    const std::string date = CompactDate(day.day);
    const std::uint8_t kind = KindOfShift(shift.code);
    std::string uid, summary;
    std::string categories = EscapeIcsText(std::string(ShiftKindName(kind)));
    std::string description;
    if (shift.source == ShiftSource::Rotation) {
        uid = Uid(date, crewLetter, kKindCodes[kind]);
        summary = std::string(ShiftCodeName(shift.code)) + " (" + crewName + ")";
    } else {
        // ShiftsOf only gives the Extra or Taken source when the day has a change, so day.change
        // is set here.
        const std::string_view change = ChangeKindToken(day.change->kind);
        // Adding the change kind token and the shift token keeps an extra shift's UID apart from
        // the rotation shift's UID on the same day.
        uid = Uid(date, crewLetter,
                  "endring-" + std::string(change) + "-" + std::string(ShiftCodeToken(shift.code)));
        const std::string name(ChangeKindName(day.change->kind));
        summary = std::string(ShiftCodeName(shift.code)) + " (" + name + ")";
        // The category list keeps its separating comma unescaped.
        categories += "," + EscapeIcsText(name);
        description = ChangeDescription(*day.change);
    }
    out += "BEGIN:VEVENT\r\n";
    AddLine(out, "UID:" + uid);
    AddLine(out, "DTSTAMP:" + stamp);
    AddLine(out, "DTSTART;TZID=Europe/Oslo:" + LocalTime(day.day, shift.times.start));
    AddLine(out, "DTEND;TZID=Europe/Oslo:" +
                     LocalTime(day.day, shift.times.start + shift.times.LengthMinutes()));
    AddLine(out, "SUMMARY:" + EscapeIcsText(summary));
    AddLine(out, "CATEGORIES:" + categories);
    if (!description.empty())
        AddLine(out, "DESCRIPTION:" + description);
    out += "TRANSP:OPAQUE\r\n";
    if (alarmMinutes) {
        out += "BEGIN:VALARM\r\n";
        out += "ACTION:DISPLAY\r\n";
        AddLine(out, "DESCRIPTION:" + EscapeIcsText(summary));
        // The alarm fires that many minutes before the start: 60 gives "TRIGGER:-PT60M".
        AddLine(out, "TRIGGER:-PT" + std::to_string(*alarmMinutes) + "M");
        out += "END:VALARM\r\n";
    }
    out += "END:VEVENT\r\n";
}

}  // namespace

std::string EscapeIcsText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\n': out += "\\n"; break;
        // Carriage returns are dropped, so "\r\n" in text becomes a single escaped "\n".
        case '\r': break;
        default: out += c;
        }
    }
    return out;
}

std::string FoldIcsLine(const std::string& line)
{
    std::string out;
    std::size_t pos = 0;
    // The first line carries up to 75 octets; each continuation starts with one blank, which
    // leaves 74 octets for content.
    std::size_t limit = kMaxLineOctets;  // the first line; continuations lose one to the blank
    while (line.size() - pos > limit) {
        std::size_t cut = pos + limit;
        // Never cut inside a UTF-8 sequence: back up to the start of the character.
        while (cut > pos && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line, pos, cut - pos);
        out += kCrlf;
        out += ' ';
        pos = cut;
        limit = kMaxLineOctets - 1;
    }
    out.append(line, pos, std::string::npos);
    out += kCrlf;
    return out;
}

std::string IcsUtcStampNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // gmtime_r is the POSIX call that fills tm as UTC; the stamp uses the basic format with a
    // trailing Z.
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

std::string IcsCalendarHead(const std::string& calendarName, bool publishMethod)
{
    std::string out;
    out += "BEGIN:VCALENDAR\r\n";
    out += "VERSION:2.0\r\n";
    out += "PRODID:-//Tindvik//Rondavik rvwiz//NB\r\n";
    out += "CALSCALE:GREGORIAN\r\n";
    // METHOD:PUBLISH is added only when asked for, as for a whole calendar file.
    if (publishMethod)
        out += "METHOD:PUBLISH\r\n";
    // The calendar-name lines appear only when a name is given.
    if (!calendarName.empty()) {
        AddLine(out, "X-WR-CALNAME:" + EscapeIcsText(calendarName));
        out += "X-WR-TIMEZONE:Europe/Oslo\r\n";
    }
    // The VTIMEZONE is always added so that every TZID=Europe/Oslo reference in the events has a
    // definition.
    out += kOsloTimeZone;
    return out;
}

std::string ShiftCalendarIcs(const ShiftIcsOptions& options)
{
    std::string out = IcsCalendarHead("Skiftplan " + std::string(CrewName(options.crew)), true);
    for (const IcsEvent& event : ShiftIcsEvents(options))
        out += event.text;
    out += kIcsCalendarTail;
    return out;
}

std::vector<IcsEvent> ShiftIcsEvents(const ShiftIcsOptions& options)
{
    const std::string crewName(CrewName(options.crew));
    const std::string crewLetter(CrewLetter(options.crew));
    // One stamp serves every event of the export, so all of them share the same DTSTAMP.
    const std::string stamp = options.stamp.empty() ? IcsUtcStampNow() : options.stamp;

    std::vector<IcsEvent> events;
    std::string out;
    // Each Add* appends one VEVENT to out; this moves it into the list under its UID.
    const auto take = [&](TDateTime day) {
        // out holds only one event, since take clears it after each one; the UID runs from "UID:"
        // up to the first CRLF after it.
        const std::size_t begin = out.find("UID:") + 4;
        events.push_back({out.substr(begin, out.find("\r\n", begin) - begin), out, day});
        out.clear();
    };

    // A default Schedule gives the plain rotation for every crew.
    static const Schedule kPlainRotation;
    const Schedule& schedule = options.schedule ? *options.schedule : kPlainRotation;
    // TDateTime counts days as a double, so adding 1 steps to the next date.
    for (TDateTime day = options.from; day <= options.to; day += 1) {
        const EffectiveDay effective = schedule.DayOf(options.crew, day);
        const WorkedShifts shifts = ShiftsOf(effective, options.times);
        const std::string date = CompactDate(day);
        for (const WorkedShift& shift : shifts) {
            AddShiftEvent(out, effective, shift, crewName, crewLetter, stamp, options.alarmMinutes);
            take(day);
        }
        // An absence gets one all-day event named by its kind. A day off without a change gets an
        // event only with daysOff set. A changed day without shifts that is not an absence gets
        // none.
        if (effective.IsAbsence()) {
            const std::string name(ChangeKindName(effective.change->kind));
            AddAllDayEvent(out, day,
                           Uid(date, crewLetter,
                               "endring-" + std::string(ChangeKindToken(effective.change->kind))),
                           name, name, stamp, ChangeDescription(*effective.change));
            take(day);
        } else if (shifts.empty() && !effective.HasChange() && options.daysOff) {
            AddAllDayEvent(out, day, Uid(date, crewLetter, "fri"), "Fri (" + crewName + ")", "Fri",
                           stamp);
            take(day);
        }
        if (options.holidays) {
            // Public holidays and flag days by name; a plain Sunday is red but not an event.
            const int holiday = HolidayOf(day);
            const int flag = FlagDayOf(day);
            if (holiday != 0 || flag != 0) {
                std::string summary;
                std::string category;
                if (holiday != 0) {
                    summary = std::string(HolidayName(holiday));
                    category = "Helligdag";
                }
                // On a day that is both, the summary joins the two names unless they are equal,
                // and the categories become "Helligdag,Flaggdag".
                if (flag != 0) {
                    const std::string flagName(FlagDayName(flag));
                    if (summary.empty())
                        summary = flagName;
                    else if (flagName != summary)
                        summary += " / " + flagName;
                    category += category.empty() ? "Flaggdag" : ",Flaggdag";
                }
                // The category list keeps its separating comma unescaped.
                out += "BEGIN:VEVENT\r\n";
                // The UID has no crew letter, so a holiday has the same UID in every crew's
                // export.
                AddLine(out, "UID:" + date + "-dag@" + std::string(kUidDomain));
                AddLine(out, "DTSTAMP:" + stamp);
                AddLine(out, "DTSTART;VALUE=DATE:" + date);
                AddLine(out, "DTEND;VALUE=DATE:" + CompactDate(day + 1));
                AddLine(out, "SUMMARY:" + EscapeIcsText(summary));
                AddLine(out, "CATEGORIES:" + category);
                out += "TRANSP:TRANSPARENT\r\n";
                out += "END:VEVENT\r\n";
                take(day);
            }
        }
    }
    return events;
}

}  // namespace rv
