#pragma once

// Text to number and Boolean the way the host's runtime converts them, shared by the settings
// reader (which falls back to a default) and the notes store (which fails with the runtime's
// conversion texts).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rv {

// A text that is not a number or not a Boolean: "'%s' is not a valid integer value" or
// "'%s' is not a valid boolean value".
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text without the blanks and tabs at its start and end.
std::string_view TrimBlanks(std::string_view s) noexcept;

// A 32-bit integer: leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$", "0x" or "0X". Nothing may follow the digits. Decimal values must fit the
// signed range; hexadecimal ones may use all 32 bits ("$FFFFFFFF" is -1, "0xFF000018" a system
// colour).
bool TryStrToInt(std::string_view text, std::int32_t& value) noexcept;
std::int32_t StrToInt(std::string_view text);

// A Boolean: a number (0 false, any other value true; decimal fractions with "." allowed) or
// the word "True" or "False" in any letter case.
bool TryStrToBool(std::string_view text, bool& value) noexcept;
bool StrToBool(std::string_view text);

}  // namespace rv
