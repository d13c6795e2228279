/*
 * Turns note names and values into the file's stored text and back, and packs and unpacks its time
 * stamps. Encoding is standard Base64 with '-' as the pad, then ROT13 over the whole output;
 * decoding undoes ROT13 per character before looking it up in a table built from the same
 * alphabet, so both directions rest on kAlphabet alone.
 */
#include "shiftplan/notes_codec.h"

#include <array>

namespace rv {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '-';

// Its own inverse: letters move 13 places within their case, and everything else (digits, '+', '/'
// and the '-' pad) is unchanged, which is why the pad comes through encoding as it is.
constexpr char Rot13(char c) noexcept
{
    if ((c >= 'A' && c <= 'M') || (c >= 'a' && c <= 'm'))
        return static_cast<char>(c + 13);
    if ((c >= 'N' && c <= 'Z') || (c >= 'n' && c <= 'z'))
        return static_cast<char>(c - 13);
    return c;
}
static_assert(Rot13('A') == 'N' && Rot13('z') == 'm' && Rot13('5') == '5');

constexpr std::array<std::int8_t, 256> MakeDecodeTable() noexcept
{
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string EncodeNoteText(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
    };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // Example: "id" is 0x69 0x64, so rest is 2 and the indices are 26, 22, 16 plus one pad,
    // "aWQ-", which ROT13 turns into "nJD-".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        const std::uint32_t n = byte(i) << 16 | (rest == 2 ? byte(i + 1) << 8 : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : kPad;
        out += kPad;
    }
    for (char& c : out)
        c = Rot13(c);
    return out;
}

std::string DecodeNoteText(std::string_view text)
{
    if (text.empty() || text.size() % 4 != 0)
        return {};
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == kPad)
        ++padding;
    const std::size_t dataLength = text.size() - padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t accumulator = 0;
    int bits = 0;
    // Decoding "nJD-": one pad, ROT13 gives indices 26, 22, 16; after two characters 12 bits yield
    // byte 105 ('i') with 4 left, after the third 10 bits yield 100 ('d'), and the last 2 bits are
    // dropped.
    for (std::size_t i = 0; i < dataLength; ++i) {
        const std::int8_t v = kDecode[static_cast<unsigned char>(Rot13(text[i]))];
        if (v < 0)
            return {};
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((accumulator >> bits) & 0xFF);
        }
    }
    return out;
}

TDateTime UnpackFileTime(PackedFileTime stamp)
{
    const auto bits = static_cast<std::uint32_t>(stamp);
    const auto field = [bits](int shift, std::uint32_t mask) {
        return static_cast<int>((bits >> shift) & mask);
    };
    const TDateTime date = EncodeDate(field(25, 0x7F) + 1980, field(21, 0x0F), field(16, 0x1F));
    const int hour = field(11, 0x1F);
    const int minute = field(5, 0x3F);
    // The field holds seconds halved, so 29 gives 58, while 30 and 31 give 60 and 62, which the
    // check below refuses.
    const int second = field(0, 0x1F) * 2;
    if (hour > 23 || minute > 59 || second > 59)
        throw TimeEncodeError();
    // The time of day as a fraction of a day: 12:30:00 adds 45000 / 86400 = 0.520833.
    return date + (hour * 3600 + minute * 60 + second) / 86400.0;
}

PackedFileTime PackFileTime(TDateTime dateTime) noexcept
{
    const DateTimeParts p = SplitDateTime(dateTime);
    // Seven bits hold year - 1980, so 2107 (127) is the last year that fits.
    if (p.year < 1980 || p.year > 2107)
        return 0;
    const std::uint32_t bits =
        static_cast<std::uint32_t>(p.year - 1980) << 25 |
        static_cast<std::uint32_t>(p.month) << 21 | static_cast<std::uint32_t>(p.day) << 16 |
        static_cast<std::uint32_t>(p.hour) << 11 | static_cast<std::uint32_t>(p.minute) << 5 |
        static_cast<std::uint32_t>(p.second / 2);
    return static_cast<PackedFileTime>(bits);
}

}  // namespace rv
