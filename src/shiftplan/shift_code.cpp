/*
 * Maps each shift code to its token, short label and long name through one table indexed by the
 * code's value. It also parses a token back to a code by comparing it, ignoring case, against each
 * worked code's token.
 */
#include "shiftplan/shift_code.h"

#include "storage/text_encoding.h"

namespace rv {

namespace {

struct CodeTexts {
    std::string_view token;
    std::string_view label;
    std::string_view name;
};

// Indexed by the code's value, None first.
constexpr std::array<CodeTexts, kShiftCodeCount + 1> kTexts = {{
    {"", "Fri", "Fri"},
    {"fm", "Fm", "Formiddag"},
    {"em", "Em", "Ettermiddag"},
    {"na", "Na", "Natt"},
    {"fm1", "Fm1", "Dag 12 t"},
    {"na1", "Na1", "Natt 12 t"},
}};

const CodeTexts& TextsOf(ShiftCode code) noexcept
{
    const auto i = static_cast<std::size_t>(code);
    // A value outside the table falls back to None's row, so a stray value 7 gives "", "Fri" and
    // "Fri".
    return kTexts[i < kTexts.size() ? i : 0];
}

}  // namespace

std::string_view ShiftCodeToken(ShiftCode code) noexcept
{
    return TextsOf(code).token;
}

bool ParseShiftCode(std::string_view text, ShiftCode& code) noexcept
{
    // Only the five worked codes are tried, so empty text never matches None's empty token.
    for (ShiftCode candidate : kShiftCodes) {
        if (EqualsIgnoringCase(text, ShiftCodeToken(candidate))) {
            code = candidate;
            return true;
        }
    }
    return false;
}

std::string_view ShiftCodeLabel(ShiftCode code) noexcept
{
    return TextsOf(code).label;
}

std::string_view ShiftCodeName(ShiftCode code) noexcept
{
    return TextsOf(code).name;
}

}  // namespace rv
