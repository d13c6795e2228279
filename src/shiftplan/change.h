#pragma once

// A change to single days on top of the rotation: an extra shift, a swap, or a kind of time
// off, covering one day or a range of days (a range covers its days off too). The changes belong
// to the user's own crew; schedule.h puts them over the rotation.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shiftplan/rotation.h"
#include "shiftplan/shift_code.h"
#include "shiftplan/working_times.h"

namespace rv {

enum class ChangeKind : std::uint8_t {
    Extra = 0,          // "Ekstravakt": a shift worked besides the rotation's
    SwappedAway = 1,    // "Byttet bort": the day's shift given away, perhaps to a crew
    SwappedIn = 2,      // "Byttet til": another crew's shift worked instead of one's own
    Vacation = 3,       // "Ferie"
    Sick = 4,           // "Syk"
    Course = 5,         // "Kurs"
    TimeOffInLieu = 6,  // "Avspasering"
    Leave = 7,          // "Permisjon"
    Off = 8,            // "Fri": other time off
};

inline constexpr int kChangeKindCount = 9;
inline constexpr std::array<ChangeKind, kChangeKindCount> kChangeKinds = {
    ChangeKind::Extra,         ChangeKind::SwappedAway, ChangeKind::SwappedIn,
    ChangeKind::Vacation,      ChangeKind::Sick,        ChangeKind::Course,
    ChangeKind::TimeOffInLieu, ChangeKind::Leave,       ChangeKind::Off};

// The kinds of time off, Vacation..Off: days without a shift, counted by their kind.
constexpr bool IsAbsence(ChangeKind kind) noexcept
{
    return kind >= ChangeKind::Vacation;
}

// The kinds that work a shift of their own (and so may carry a shift code and own times).
constexpr bool WorksShift(ChangeKind kind) noexcept
{
    return kind == ChangeKind::Extra || kind == ChangeKind::SwappedIn;
}

// "Ekstravakt", "Byttet bort", "Byttet til", "Ferie", "Syk", "Kurs", "Avspasering",
// "Permisjon", "Fri".
std::string_view ChangeKindName(ChangeKind kind) noexcept;
// The name as one lower-case word, as the command line and the changes file write it:
// "ekstravakt", "byttet-bort", "byttet-til", "ferie", ...
std::string_view ChangeKindToken(ChangeKind kind) noexcept;
// The badge letter of a changed day: E, B, T, F, S, K, A, P, O.
char ChangeBadge(ChangeKind kind) noexcept;
// A token or a name, in either case ("Byttet bort", "BYTTET-BORT"); false for anything else.
bool ParseChangeKind(std::string_view text, ChangeKind& kind) noexcept;

struct Change {
    std::int32_t first = 0;  // first and last day covered (whole day numbers), first <= last
    std::int32_t last = 0;
    ChangeKind kind = ChangeKind::Off;
    // The shift an extra shift works (required), or a taken shift (else the crew's shift of the
    // day); None for the other kinds.
    ShiftCode shift = ShiftCode::None;
    // Byttet bort: the crew the shift went to; Byttet til: the crew whose shift is worked;
    // Ekstravakt: the crew covered for. None for time off.
    std::optional<TrvSkift> crew;
    // Own start and end of an extra or taken shift, instead of the working times of its code.
    std::optional<ShiftTimes> times;
    std::string text;  // a short note, UTF-8, one line
    // Fields that a newer program wrote and this one does not know, "key=value" as they stood
    // in the file; they travel with the change and are written back with it.
    std::vector<std::string> unknownFields;

    constexpr bool Covers(std::int32_t day) const noexcept { return first <= day && day <= last; }
    friend bool operator==(const Change&, const Change&) = default;
};

// Valid UTF-8 without control characters (C0, DEL, C1): a text that stays one line wherever it
// is written.
bool IsOneLineText(std::string_view text) noexcept;

// The text in quotation marks, a quotation mark or backslash in it preceded by a backslash, as the
// changes file and the command line write a change's text.
std::string QuotedChangeText(std::string_view text);

// The longest text a user may give a change, in characters.
inline constexpr std::size_t kMaxChangeTextLength = 200;

// Why the change cannot stand, as a Norwegian phrase ("en ekstravakt trenger en vakt"), or
// empty when it can: the dates in order and in the years 1..9999, a shift where the kind needs
// one and none where it takes none, own times only on a worked shift, a crew only on a swap or
// an extra shift, a text of valid UTF-8 without line breaks or other control characters.
std::string ChangeProblem(const Change& change);

// ChangeProblem, and what else is wrong with a change a user is entering: a text longer than
// kMaxChangeTextLength, and, when the user's own crew is known, a change that contradicts its
// rotation: a swap with the own crew, a shift given away on days without one, a taken crew's
// shift on days that crew is off, an extra shift that overlaps the crew's own shift.
std::string NewChangeProblem(const Change& change, std::optional<TrvSkift> ownCrew,
                             const WorkingTimes& times);

// The shift a change works on one of its days: an extra shift's code; a taken shift's code, or
// else the crew's rotation shift of that day. None for the other kinds, and for a taken shift on a
// day its crew is off.
ShiftCode WorkedShiftCode(const Change& change, std::int32_t day) noexcept;
// Start and end of that shift: the change's own times, else the working times of its code.
ShiftTimes WorkedShiftTimes(const Change& change, ShiftCode worked,
                            const WorkingTimes& times) noexcept;

}  // namespace rv
