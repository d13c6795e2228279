#pragma once

// The tool tip of a day in the calendars: the date in words, the shifts the crew works that day
// with their hours, the day's change and its text, the names of its holiday, flag day and
// marked day, its moon phase and its notes, one line each (lines with nothing to say are left
// out).

#include <QString>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_store.h"
#include "shiftplan/schedule.h"
#include "shiftplan/working_times.h"

namespace rv {

struct DayTipFacts {
    TDateTime date = 0;
    TrvSkift crew = A_Skift;
    const Schedule* schedule = nullptr;  // the plain rotation when null
    WorkingTimes times = WorkingTimes::Defaults();
    // The notes that start on the day.
    std::vector<TMURMeetingPost> notes;
};

// Plain text, lines separated by line feeds. DateEncodeError for a date outside 1..9999.
QString DayTip(const DayTipFacts& facts);

// "Nymåne", "Første kvarter", "Fullmåne", "Siste kvarter" for the phase codes 0, 2, 4, 6 of the
// moon lists; empty for any other code.
QString MoonPhaseName(int code);

// The notes of notes that start on the date's day.
std::vector<TMURMeetingPost> NotesOn(const NoteDayList& notes, TDateTime date);

}  // namespace rv
