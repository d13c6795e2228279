/*
 * Builds the plain-text tool tip of one calendar day, one line for each fact that applies. DayTip
 * reads the crew's effective day from the given schedule, or from a default-constructed one. It
 * turns that day into worked shifts, then adds lines for the change, the special days, the moon
 * phase and the notes. The helpers above it each format one shift, change or note. NotesOn picks a
 * day's notes out of a list for the caller to put in DayTipFacts::notes.
 */
#include "day_tip.h"

#include <QStringList>

#include <cmath>

#include "calendar/moon_days.h"
#include "calendar/moon_phases.h"
#include "calendar/regional_date.h"
#include "calendar/special_days.h"
#include "shiftplan/rotation.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

QString TimesText(ShiftTimes times)
{
    // Start and end are joined by an en dash, with no spaces around it.
    return FromUtf8(FormatClockTime(times.start)) + QChar(0x2013) +
           FromUtf8(FormatClockTime(times.end));
}

QString ShiftLine(const WorkedShift& shift, const Change* change)
{
    QString line = FromUtf8(ShiftCodeName(shift.code)) + QLatin1Char(' ') + TimesText(shift.times);
    // Extra shifts are marked as such. A taken shift names the other crew only when the day's
    // change exists and has a crew; otherwise it gets no suffix.
    if (shift.source == ShiftSource::Extra)
        line += QStringLiteral(" (ekstravakt)");
    else if (shift.source == ShiftSource::Taken && change && change->crew)
        line += QStringLiteral(" (%1s vakt)").arg(FromUtf8(CrewName(*change->crew)));
    return line;
}

QString ChangeLine(const Change& change)
{
    QString line = FromUtf8(ChangeKindName(change.kind));
    if (change.crew) {
        const QString crew = FromUtf8(CrewName(*change.crew));
        // The preposition follows the kind: til for a shift swapped away, fra for one swapped in,
        // and for in every other kind.
        switch (change.kind) {
        case ChangeKind::SwappedAway: line += QStringLiteral(" til ") + crew; break;
        case ChangeKind::SwappedIn: line += QStringLiteral(" fra ") + crew; break;
        default: line += QStringLiteral(" for ") + crew; break;
        }
    }
    if (change.first != change.last)
        line += QStringLiteral(", %1–%2").arg(FromUtf8(FormatShortDate(change.first)),
                                              FromUtf8(FormatShortDate(change.last)));
    if (!change.text.empty())
        line += QStringLiteral(": «%1»").arg(FromUtf8(change.text));
    return line;
}

QString NoteLine(const TMURMeetingPost& note)
{
    QString line = QStringLiteral("Merknad: ");
    // The fraction of dato is the time of day. A note at a whole number such as 45000.0 shows no
    // time, while 45000.5 does.
    const double time = note.dato - std::floor(note.dato);
    if (time > 0)
        line += FromUtf8(FormatLongTime(note.dato)).left(5) + QLatin1Char(' ');
    line += FromUtf8(note.emne);
    if (!note.sted.empty())
        line += QStringLiteral(" (%1)").arg(FromUtf8(note.sted));
    return line;
}

}  // namespace

QString MoonPhaseName(int code)
{
    switch (code) {
    case kNewMoon: return QStringLiteral("Nymåne");
    case kFirstQuarter: return QStringLiteral("Første kvarter");
    case kFullMoon: return QStringLiteral("Fullmåne");
    case kLastQuarter: return QStringLiteral("Siste kvarter");
    default: return {};
    }
}

std::vector<TMURMeetingPost> NotesOn(const NoteDayList& notes, TDateTime date)
{
    // Both the entry's day-of-month text and the whole day must match. An entry for the 12th whose
    // note falls in another month is therefore left out.
    const std::string day = std::to_string(DecodeDate(date).day);
    std::vector<TMURMeetingPost> found;
    for (const NoteOfDay& entry : notes)
        if (entry.day == day && WholeDays(entry.note.dato) == WholeDays(date))
            found.push_back(entry.note);
    return found;
}

QString DayTip(const DayTipFacts& facts)
{
    QStringList lines;
    lines << Capitalised(FormatLongDate(facts.date));

    const Schedule plain;
    // plain lives to the end of the function, so the reference stays valid for every use below.
    const Schedule& schedule = facts.schedule ? *facts.schedule : plain;
    const EffectiveDay day = schedule.DayOf(facts.crew, facts.date);
    const WorkedShifts shifts = ShiftsOf(day, facts.times);
    const QString crew = FromUtf8(CrewName(facts.crew));
    // With no shifts, the line names the absence's change kind, or Fri when the day is not an
    // absence.
    if (shifts.empty()) {
        lines << crew + QStringLiteral(": ") +
                     (day.IsAbsence() ? FromUtf8(ChangeKindName(day.change->kind))
                                      : QStringLiteral("Fri"));
    } else {
        QStringList worked;
        for (const WorkedShift& shift : shifts)
            worked << ShiftLine(shift, day.change);
        lines << crew + QStringLiteral(": ") + worked.join(QStringLiteral(" + "));
    }
    if (day.change)
        lines << QStringLiteral("Endring: ") + ChangeLine(*day.change);

    // Each lookup gives 0 when the date has no such day, which skips its line.
    if (const int n = HolidayOf(facts.date))
        lines << QStringLiteral("Helligdag: ") + FromUtf8(HolidayName(n));
    if (const int n = FlagDayOf(facts.date))
        lines << QStringLiteral("Flaggdag: ") + FromUtf8(FlagDayName(n));
    if (const int n = MarkedDayOf(facts.date))
        lines << QStringLiteral("Merkedag: ") + FromUtf8(MarkedDayName(n));

    const CivilDate civil = DecodeDate(facts.date);
    // The whole month's moon phases are parsed and then searched by day number. A day with no
    // phase adds no line.
    const std::vector<MoonDay> moon = ParseMoonDays(MoonPhasesOfMonth(civil.month, civil.year));
    if (const std::optional<int> code = MoonCodeOf(moon, civil.day))
        lines << QStringLiteral("Månefase: ") + MoonPhaseName(*code);

    for (const TMURMeetingPost& note : facts.notes)
        lines << NoteLine(note);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace rv
