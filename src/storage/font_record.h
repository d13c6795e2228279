#pragma once

// The stored font value: 128 hexadecimal digits for 64 bytes, the Windows logical-font record
// (LOGFONTA, 60 bytes, little-endian) followed by the 32-bit colour. Mapped onto a QFont in
// font_record_qt.h.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rv {

// A stored font value too short for the record.
class StreamReadError : public std::runtime_error {
public:
    StreamReadError() : std::runtime_error("Stream read error") {}
};

inline constexpr std::size_t kFontRecordSize = 64;

struct FontRecord {
    std::int32_t height = 0;       // negative: character height in pixels; positive: cell height
    std::int32_t width = 0;        // average character width, 0 = default
    std::int32_t escapement = 0;   // tenths of a degree
    std::int32_t orientation = 0;  // tenths of a degree
    std::int32_t weight = 0;       // 400 normal, 700 bold, 0 default
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;     // UTF-8; stored as Windows-1252, at most 31 bytes
    std::uint32_t color = 0;  // colour value (color_value.h)

    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

using FontRecordBytes = std::array<std::uint8_t, kFontRecordSize>;

FontRecord DecodeFontRecord(const FontRecordBytes& bytes);
// The face name is cut to 31 bytes of Windows-1252 and zero-filled.
FontRecordBytes EncodeFontRecord(const FontRecord& record);

// A stored value: pairs of hexadecimal digits, of which the first 64 bytes are the record;
// StreamReadError when the text holds fewer than 128 digits or a pair within them is not
// hexadecimal.
FontRecord ParseFontValue(std::string_view text);
// 128 upper-case hexadecimal digits.
std::string FormatFontValue(const FontRecord& record);

}  // namespace rv
