/*
 * Gives each change kind its name, file token and badge letter, checks changes in two stages, and
 * works out which shift a change works on a day. ChangeProblem judges a change on its own.
 * NewChangeProblem adds the text length limit and, when the user's crew is known,
 * ConflictWithRotation, which walks the change's days against that crew's rotation.
 * WorkedShiftCode and WorkedShiftTimes are shared by that check and by callers. Overlaps are
 * tested on minutes counted from day 0.
 */
#include "shiftplan/change.h"

#include "calendar/iso_date.h"
#include "calendar/tdatetime.h"
#include "storage/text_encoding.h"

namespace rv {

namespace {

struct KindTexts {
    std::string_view name;
    std::string_view token;
    char badge;
};

// Indexed by the kind's value.
constexpr std::array<KindTexts, kChangeKindCount> kTexts = {{
    {"Ekstravakt", "ekstravakt", 'E'},
    {"Byttet bort", "byttet-bort", 'B'},
    {"Byttet til", "byttet-til", 'T'},
    {"Ferie", "ferie", 'F'},
    {"Syk", "syk", 'S'},
    {"Kurs", "kurs", 'K'},
    {"Avspasering", "avspasering", 'A'},
    {"Permisjon", "permisjon", 'P'},
    {"Fri", "fri", 'O'},
}};

const KindTexts& TextsOf(ChangeKind kind) noexcept
{
    // The modulo keeps any value from indexing past the table: a value of 9 maps to Ekstravakt's
    // texts.
    return kTexts[static_cast<std::size_t>(kind) % kTexts.size()];
}

std::string Quoted(ChangeKind kind)
{
    // Wraps the token in guillemets, e.g. «ferie», for messages.
    return "«" + std::string(ChangeKindToken(kind)) + "»";
}

// Minutes since day 0 at which a shift starts and ends.
struct Span {
    std::int64_t begin;
    std::int64_t end;
};

Span SpanOf(std::int32_t day, ShiftTimes times) noexcept
{
    // begin is day * kMinutesPerDay + start, and the end adds the shift's length, so the end may
    // lie in a later day.
    const std::int64_t begin = std::int64_t{day} * kMinutesPerDay + times.start;
    return {begin, begin + times.LengthMinutes()};
}

// The day's shift of the crew that overlaps the span: its own day's, or the night before that
// reaches into it, or the next morning an extra shift reaches into. None when there is none.
ShiftCode OverlappedRotationShift(TrvSkift crew, std::int32_t day, Span extra,
                                  const WorkingTimes& times)
{
    // Tries the day before, the day itself and the day after, earliest first, so a neighbouring
    // day's shift that crosses midnight is caught.
    for (std::int32_t d = day - 1; d <= day + 1; ++d) {
        const ShiftCode own = RotationShiftOf(crew, d);
        if (own == ShiftCode::None)
            continue;
        const Span span = SpanOf(d, times.Of(own));
        // The spans are half-open: shifts that only touch (one ending at 900, the other starting
        // at 900) do not overlap, since 900 < 900 is false.
        if (span.begin < extra.end && extra.begin < span.end)
            return own;
    }
    return ShiftCode::None;
}

std::string ConflictWithRotation(const Change& change, TrvSkift own, const WorkingTimes& times)
{
    // A swap with one's own crew is rejected before any day is looked at.
    if ((change.kind == ChangeKind::SwappedAway || change.kind == ChangeKind::SwappedIn) &&
        change.crew == own)
        return "du kan ikke bytte med ditt eget skift";
    // The change stands when at least one of its days has a shift; only a range without any gets
    // an error.
    bool anyShift = false;
    for (std::int32_t day = change.first; day <= change.last; ++day) {
        switch (change.kind) {
        case ChangeKind::SwappedAway:
            anyShift |= RotationShiftOf(own, day) != ShiftCode::None;
            break;
        case ChangeKind::SwappedIn:
            // For a taken shift without a code of its own, this is the taken crew's rotation
            // shift, so days that crew is off add nothing.
            anyShift |= WorkedShiftCode(change, day) != ShiftCode::None;
            break;
        case ChangeKind::Extra: {
            const ShiftCode worked = WorkedShiftCode(change, day);
            // The change's own times override those of the shift code.
            const Span span = SpanOf(day, WorkedShiftTimes(change, worked, times));
            const ShiftCode hit = OverlappedRotationShift(own, day, span, times);
            if (hit != ShiftCode::None)
                return "ekstravakten " + FormatIsoDate(day) + " overlapper din egen vakt (" +
                       std::string(ShiftCodeToken(hit)) + ")";
            anyShift = true;
            break;
        }
        // The other kinds cannot conflict with the rotation, so the first day returns empty.
        default: return {};
        }
    }
    if (anyShift)
        return {};
    if (change.kind == ChangeKind::SwappedAway)
        return "du har ingen vakt å bytte bort på disse dagene";
    // Only a taken shift gets here. ChangeProblem made one without a code carry a crew, and one
    // with a code always has a shift, so crew is set.
    return std::string(CrewName(*change.crew)) + " har ingen vakt på disse dagene";
}

}  // namespace

std::string_view ChangeKindName(ChangeKind kind) noexcept
{
    return TextsOf(kind).name;
}

std::string_view ChangeKindToken(ChangeKind kind) noexcept
{
    return TextsOf(kind).token;
}

char ChangeBadge(ChangeKind kind) noexcept
{
    return TextsOf(kind).badge;
}

bool IsOneLineText(std::string_view text) noexcept
{
    // Validity is checked first, so the byte scan below may rely on well-formed sequences.
    if (!IsValidUtf8(text))
        return false;
    // Bytes below 0x20 and DEL are C0 controls. C1 controls are lead C2 followed by 80..9F; in
    // valid text a C2 lead always has a continuation of at least 0x80, so < 0xA0 picks exactly
    // those.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F)
            return false;
        // U+0080..U+009F are encoded as C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            return false;
    }
    return true;
}

std::string QuotedChangeText(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

bool ParseChangeKind(std::string_view text, ChangeKind& kind) noexcept
{
    // Token and name are tried for each kind in enum order; the first match sets kind.
    for (ChangeKind candidate : kChangeKinds) {
        if (EqualsIgnoringCase(text, ChangeKindToken(candidate)) ||
            EqualsIgnoringCase(text, ChangeKindName(candidate))) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

std::string ChangeProblem(const Change& change)
{
    // The range is checked before the order, so out-of-range dates get this message.
    if (!IsDateInRange(change.first) || !IsDateInRange(change.last))
        return "datoen ligger utenfor årene 1-9999";
    if (change.last < change.first)
        return "sluttdatoen ligger før startdatoen";
    // The kind is checked before Quoted, which would otherwise map an unknown value to another
    // kind's token.
    if (static_cast<std::size_t>(change.kind) >= kChangeKinds.size())
        return "ukjent endring";
    const std::string kind = Quoted(change.kind);
    if (change.kind == ChangeKind::Extra && change.shift == ShiftCode::None)
        return "en ekstravakt trenger en vakt (fm, em, na, fm1 eller na1)";
    // A taken shift needs either a code or a crew whose rotation supplies one.
    if (change.kind == ChangeKind::SwappedIn && change.shift == ShiftCode::None && !change.crew)
        return kind + " trenger skiftet du tar vakten til, eller vakten";
    if (!WorksShift(change.kind) && change.shift != ShiftCode::None)
        return kind + " har ingen vakt";
    if (!WorksShift(change.kind) && change.times)
        return kind + " har ingen arbeidstid";
    // A shift value outside the known codes has an empty token.
    if (change.shift != ShiftCode::None && ShiftCodeToken(change.shift).empty())
        return "ukjent vakt";
    if (IsAbsence(change.kind) && change.crew)
        return kind + " gjelder ikke et annet skift";
    if (change.crew && (*change.crew < A_Skift || *change.crew > E_Skift))
        return "ukjent skift";
    // start and end must each lie in 0..kMinutesPerDay-1; an end before the start is not rejected
    // here.
    if (change.times && (change.times->start < 0 || change.times->start >= kMinutesPerDay ||
                         change.times->end < 0 || change.times->end >= kMinutesPerDay))
        return "klokkeslettet ligger utenfor 00:00-23:59";
    if (!IsOneLineText(change.text))
        return "teksten kan ikke ha linjeskift eller andre kontrolltegn";
    return {};
}

std::string NewChangeProblem(const Change& change, std::optional<TrvSkift> ownCrew,
                             const WorkingTimes& times)
{
    if (std::string problem = ChangeProblem(change); !problem.empty())
        return problem;
    // Length is counted in UTF-8 characters, not bytes.
    if (Utf8Length(change.text) > kMaxChangeTextLength)
        return "teksten er lengre enn " + std::to_string(kMaxChangeTextLength) + " tegn";
    // Without the own crew there is no rotation to check against.
    return ownCrew ? ConflictWithRotation(change, *ownCrew, times) : std::string{};
}

ShiftCode WorkedShiftCode(const Change& change, std::int32_t day) noexcept
{
    if (!WorksShift(change.kind))
        return ShiftCode::None;
    // An explicit code wins, and without a crew the (possibly None) code is returned as it stands.
    if (change.shift != ShiftCode::None || !change.crew)
        return change.shift;
    return RotationShiftOf(*change.crew, day);
}

ShiftTimes WorkedShiftTimes(const Change& change, ShiftCode worked,
                            const WorkingTimes& times) noexcept
{
    // Own times replace the code's times whole, whatever worked is.
    return change.times ? *change.times : times.Of(worked);
}

}  // namespace rv
