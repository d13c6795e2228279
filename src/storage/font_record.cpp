/*
 * Converts the stored font value between its 128-digit hexadecimal text, the 64 raw bytes and the
 * FontRecord fields. Reading goes from ParseFontValue, which turns digit pairs into bytes, to
 * DecodeFontRecord, which picks the little-endian fields out at fixed offsets. Writing runs the
 * other way: EncodeFontRecord fills a zeroed array, and FormatFontValue prints each byte as two
 * upper-case digits. The face name is converted between UTF-8 and Windows-1252 on the way.
 */
#include "storage/font_record.h"

#include "storage/text_encoding.h"

namespace rv {

namespace {

// The 28 bytes of numeric fields come first, then the face in bytes 28 to 59 and the colour in
// bytes 60 to 63.
constexpr std::size_t kFaceOffset = 28;
constexpr std::size_t kFaceSize = 32;
constexpr std::size_t kColorOffset = 60;

std::uint32_t ReadLe32(const FontRecordBytes& b, std::size_t at)
{
    // Bytes 01 02 00 00 give 0x0201, which is 513.
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

void WriteLe32(FontRecordBytes& b, std::size_t at, std::uint32_t v)
{
    for (std::size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

FontRecord DecodeFontRecord(const FontRecordBytes& b)
{
    FontRecord r;
    // A stored 0xFFFFFFF4 reads as -12, a negative height.
    r.height = static_cast<std::int32_t>(ReadLe32(b, 0));
    r.width = static_cast<std::int32_t>(ReadLe32(b, 4));
    r.escapement = static_cast<std::int32_t>(ReadLe32(b, 8));
    r.orientation = static_cast<std::int32_t>(ReadLe32(b, 12));
    r.weight = static_cast<std::int32_t>(ReadLe32(b, 16));
    r.italic = b[20];
    r.underline = b[21];
    r.strikeOut = b[22];
    r.charSet = b[23];
    r.outPrecision = b[24];
    r.clipPrecision = b[25];
    r.quality = b[26];
    r.pitchAndFamily = b[27];
    std::size_t faceLength = 0;
    // The face ends at its first zero byte, or after all 32 bytes when none is zero.
    while (faceLength < kFaceSize && b[kFaceOffset + faceLength] != 0)
        ++faceLength;
    r.faceName = Windows1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(b.data() + kFaceOffset), faceLength));
    r.color = ReadLe32(b, kColorOffset);
    return r;
}

FontRecordBytes EncodeFontRecord(const FontRecord& r)
{
    FontRecordBytes b{};
    WriteLe32(b, 0, static_cast<std::uint32_t>(r.height));
    WriteLe32(b, 4, static_cast<std::uint32_t>(r.width));
    WriteLe32(b, 8, static_cast<std::uint32_t>(r.escapement));
    WriteLe32(b, 12, static_cast<std::uint32_t>(r.orientation));
    WriteLe32(b, 16, static_cast<std::uint32_t>(r.weight));
    b[20] = r.italic;
    b[21] = r.underline;
    b[22] = r.strikeOut;
    b[23] = r.charSet;
    b[24] = r.outPrecision;
    b[25] = r.clipPrecision;
    b[26] = r.quality;
    b[27] = r.pitchAndFamily;
    // At most 31 bytes, so the zero-filled array keeps at least one zero after the face.
    const std::string face = Utf8ToWindows1252(r.faceName).substr(0, kFaceSize - 1);
    for (std::size_t i = 0; i < face.size(); ++i)
        b[kFaceOffset + i] = static_cast<std::uint8_t>(face[i]);
    WriteLe32(b, kColorOffset, r.color);
    return b;
}

FontRecord ParseFontValue(std::string_view text)
{
    // Only the first 128 digits are read, so any longer text has its rest ignored.
    if (text.size() / 2 < kFontRecordSize)
        throw StreamReadError();
    FontRecordBytes bytes{};
    for (std::size_t i = 0; i < kFontRecordSize; ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw StreamReadError();
        // For example, "7F" gives 7 and 15, which make the byte 0x7F.
        bytes[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return DecodeFontRecord(bytes);
}

std::string FormatFontValue(const FontRecord& record)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * kFontRecordSize);
    for (std::uint8_t byte : EncodeFontRecord(record)) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace rv
