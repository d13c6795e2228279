/*
 * Groups the decimal digits by putting the separator before each position that leaves a multiple
 * of three digits, so 1234567 becomes 1 234 567.
 */
#include "calendar/regional_number.h"

namespace rv {

std::string FormatThousands(std::uint64_t value)
{
    const std::string digits = std::to_string(value);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 * kThousandsSeparator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += kThousandsSeparator;
        text += digits[i];
    }
    return text;
}

}  // namespace rv
