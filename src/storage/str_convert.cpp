/*
 * Parses integers by hand: it collects the digits into a 64-bit magnitude checked against a limit
 * for each base, then applies the sign by unsigned negation, so hexadecimal may fill all 32 bits.
 * Boolean parsing tries, in order, an integer, a decimal fraction through std::from_chars, and the
 * words true and false. StrToInt and StrToBool wrap the Try forms and throw ConvertError with the
 * runtime's messages.
 */
#include "storage/str_convert.h"

#include <charconv>
#include <cstdint>

#include "storage/text_encoding.h"

namespace rv {

namespace {

// Gives -1 for a non-digit or for a digit at or above base. For example, 'a' is -1 in base 10 but
// 10 in base 16.
int DigitValue(char c, int base) noexcept
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

}  // namespace

std::string_view TrimBlanks(std::string_view s) noexcept
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool TryStrToInt(std::string_view text, std::int32_t& value) noexcept
{
    // Only leading spaces are skipped, not tabs, and nothing may follow the digits: " 12" parses,
    // while "12 " and "\t12" fail.
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // A sign or prefix with no digits after it, such as "-", "$" or "0x", fails.
    if (s.empty())
        return false;

    // Decimal: up to 2^31 (the magnitude of the smallest value); hexadecimal: all 32 bits.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (char c : s) {
        const int d = DigitValue(c, base);
        if (d < 0)
            return false;
        // The limit is checked after every digit, so magnitude stays below 0xFFFFFFFF * 16 + 16
        // and the 64-bit value cannot overflow, even for a very long string of digits.
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (magnitude > limit)
            return false;
    }
    // Negation is done on the unsigned value. "-2147483648" gives 0x80000000 and stays INT32_MIN.
    // "$FFFFFFFF" gives -1. "-$1" gives 0xFFFFFFFF, which is also -1.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    value = static_cast<std::int32_t>(bits);
    return true;
}

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

bool TryStrToBool(std::string_view text, bool& value) noexcept
{
    std::int32_t number = 0;
    if (TryStrToInt(text, number)) {
        value = number != 0;
        return true;
    }
    // Only the decimal check uses the trimmed text. The word comparisons below see the text as
    // given, so " true" fails.
    const std::string_view s = TrimBlanks(text);
    // A decimal fraction such as "0.0" or "-1.5e3"; not the words "inf" or "nan".
    const bool looksDecimal = !s.empty() && s.front() != '+' &&
                              s.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
    double real = 0;
    if (looksDecimal) {
        // Only the character set was checked above, so from_chars must also use the whole text.
        // "1-2" parses "1" and stops early, so it is rejected.
        const auto [end, ec] =
            std::from_chars(s.data(), s.data() + s.size(), real, std::chars_format::general);
        if (ec == std::errc{} && end == s.data() + s.size()) {
            // "0.0" and "-0e5" give false, and "-0.5" gives true.
            value = real != 0;
            return true;
        }
    }
    if (EqualsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

bool StrToBool(std::string_view text)
{
    bool value = false;
    if (!TryStrToBool(text, value))
        throw ConvertError("'" + std::string(text) + "' is not a valid boolean value");
    return value;
}

}  // namespace rv
