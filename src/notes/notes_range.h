#pragma once

// What the notes maintenance dialog deletes, as a range of start dates for the notes store: all
// notes older than an age, all up to a date, all between two dates. Plain C++ so that the rules
// can be checked against a real notes file without a dialog.

#include <array>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_store.h"

namespace rv {

// The units of "Slett alle eldre enn", in the order of the unit list. "Lysår" is a joke entry:
// choosing it only shows a message.
enum class AgeUnit { Days, Weeks, Months, Years, LightYears };
inline constexpr std::array<std::string_view, 5> kAgeUnitNames = {"Dager", "Uker", "Måneder", "År",
                                                                  "Lysår"};

// A range for CountNotesBetween and DeleteNotesBetween.
struct NotesRange {
    TDateTime lower = 0;
    TDateTime upper = 0;
    UpperDay upperDay = UpperDay::Start;
};

// The age limit of "Slett alle eldre enn": the cut-off and the unit text for the question
// ("2 måneder", "1 dag", "5 år").
struct AgeLimit {
    TDateTime cutoff = 0;
    std::string unitText;
    // From day 0 of the date scale (30 December 1899) to 00:00 of the cut-off's day.
    NotesRange Range() const { return {0, cutoff, UpperDay::Start}; }
};

// value is the number field's value and shown its text as the field shows it; now the current
// date and time. The unit text is singular for a value below 2 ("0 dag"); years have one form.
// A cut-off before the year 1 (a huge age) becomes 1 January of the year 1, older than any note
// can be. std::invalid_argument for LightYears, which is no age.
AgeLimit OlderThan(TDateTime now, int value, std::string_view shown, AgeUnit unit);

// "Slett alle frem til" and "Slett alle fra og med ... til og med": the texts say "til og med",
// so the upper date's whole day is inside.
constexpr NotesRange UpTo(TDateTime date) noexcept
{
    return {0, date, UpperDay::Whole};
}
constexpr NotesRange Between(TDateTime from, TDateTime to) noexcept
{
    return {from, to, UpperDay::Whole};
}

}  // namespace rv
