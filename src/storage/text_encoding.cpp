/*
 * Converts between UTF-8 and Windows-1252 or UTF-16, and folds case and escapes text for display.
 * NextCodePoint is the only UTF-8 decoder: on a malformed sequence it returns kInvalid and moves
 * on one byte, so each caller resynchronises at the next byte. AppendUtf8 is the only encoder.
 * Windows-1252 bytes 0x80..0x9F go through kHighControls, and every other byte is the code point
 * of the same number. Utf8Length and Utf8Prefix count lead bytes instead of decoding.
 */
#include "storage/text_encoding.h"

#include <array>

namespace rv {

namespace {

// Windows-1252 characters of the bytes 0x80..0x9F; the unassigned bytes map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Lies above U+10FFFF, so no character that NextCodePoint decodes can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Picks 1 to 4 bytes by range, with no check for surrogates or values above U+10FFFF. For example,
// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the character at pos and moves pos past it; kInvalid (moving one byte) for a
// malformed sequence.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) noexcept
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and above only values
    // past U+10FFFF, so all of them fall to the invalid branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kInvalid;
    }
    // A sequence cut off by the end of the text consumes only its lead byte.
    if (pos + length > s.size()) {
        ++pos;
        return kInvalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            // Only the lead is consumed, so the next call decodes the offending byte again, either
            // as a new character or as its own invalid byte.
            ++pos;
            return kInvalid;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates. E0 80 80 decodes to 0, which is
    // below 0x800, and ED A0 80 decodes to the surrogate 0xD800.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += length;
    return c;
}

// Calls f with each character of the text, in order: its code point (kInvalid for a byte that
// is not part of well-formed UTF-8) and its bytes.
template <typename F>
void ForEachCharacter(std::string_view text, F f)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(text, pos);
        f(c, text.substr(start, pos - start));
    }
}

// The small letter of a capital of Windows-1252's repertoire, else the character itself.
constexpr char32_t FoldCase(char32_t c) noexcept
{
    // Latin-1 capitals 0xC0..0xDE, except 0xD7 (×), have their small form 0x20 higher: 0xC9 É
    // becomes 0xE9 é. 0xDF ß is left as it is.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x0160: return 0x0161;  // Š
    case 0x0152: return 0x0153;  // Œ
    case 0x017D: return 0x017E;  // Ž
    // Ÿ's small form lies in Latin-1, not next to it.
    case 0x0178: return 0x00FF;  // Ÿ
    default: return c;
    }
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) noexcept
{
    std::size_t pos = 0;
    while (pos < bytes.size())
        if (NextCodePoint(bytes, pos) == kInvalid)
            return false;
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // For example, 0x80 becomes U+20AC (3 bytes) and 0xE9 becomes U+00E9 (C3 A9).
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view utf8, char replacement)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, pos);
        // ASCII and U+00A0..U+00FF are the same byte in both encodings. Everything else is looked
        // up in kHighControls. kInvalid and C1 characters not in the table, such as U+0080, find
        // no entry and get the replacement byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = replacement;
        for (std::size_t i = 0; i < kHighControls.size(); ++i)
            if (kHighControls[i] == c)
                mapped = static_cast<char>(0x80 + i);
        out += mapped;
    }
    return out;
}

std::string DecodeUtf8OrWindows1252(std::string_view bytes)
{
    // Pure ASCII gives the same text either way. Windows-1252 bytes that happen to form valid
    // UTF-8 are kept as UTF-8.
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

bool Utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& out)
{
    if (bytes.size() % 2 != 0)
        return false;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    out.clear();
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A low surrogate without a high one before it fails.
        if (c >= 0xDC00 && c <= 0xDFFF)
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // i and the size are both even, so this means the high surrogate is the last unit.
            if (i + 2 >= bytes.size())
                return false;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, c);
    }
    return true;
}

std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    const auto put = [&](char32_t u) {
        // Keeps only the low 16 bits. The loop below passes only values below 0x10000.
        const auto hi = static_cast<char>(u >> 8);
        const auto lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    };
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = NextCodePoint(utf8, pos);
        // Each malformed byte becomes its own U+FFFD, since NextCodePoint moves one byte at a
        // time.
        if (c == kInvalid)
            c = 0xFFFD;
        if (c >= 0x10000) {
            c -= 0x10000;
            // For example, U+1F600 becomes 0xF600 after the subtraction, then D83D and DE00.
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

std::string FoldCaseForComparison(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](char32_t c, std::string_view bytes) {
        // Malformed bytes are copied through unchanged, so folding never drops or alters them.
        if (c == kInvalid)
            out.append(bytes);
        else
            AppendUtf8(out, FoldCase(c));
    });
    return out;
}

std::size_t Utf8Length(std::string_view utf8) noexcept
{
    std::size_t count = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx). This equals the number of code
    // points only for valid UTF-8: "é" (C3 A9) counts as 1.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string_view Utf8Prefix(std::string_view utf8, std::size_t count) noexcept
{
    std::size_t pos = 0;
    for (std::size_t seen = 0; pos < utf8.size(); ++pos) {
        // Stops at the lead byte of character number count, counting from zero, so a character is
        // never split. With count 2, "aéb" gives "aé" (3 bytes), and count 0 gives an empty view.
        if ((static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return utf8.substr(0, pos);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const std::size_t startA = i;
        const std::size_t startB = j;
        const char32_t ca = NextCodePoint(a, i);
        const char32_t cb = NextCodePoint(b, j);
        // A malformed byte on either side is compared as a raw lead byte, with no folding.
        if (ca == kInvalid || cb == kInvalid) {
            if (a[startA] != b[startB])
                return false;
        } else if (FoldCase(ca) != FoldCase(cb)) {
            return false;
        }
    }
    // Both texts must be used up, so a text is never equal to a longer one that starts with it.
    return i == a.size() && j == b.size();
}

std::string EscapeControlCharacters(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](char32_t c, std::string_view bytes) {
        // Kept only when the character is valid and not C0, DEL or C1. ESC becomes "\x1b", a lone
        // 0xFF becomes "\xff", and U+0085 becomes "\xc2\x85".
        if (c != kInvalid && c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
            out.append(bytes);
            return;
        }
        for (const char b : bytes) {
            const auto byte = static_cast<unsigned char>(b);
            out.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
        }
    });
    return out;
}

}  // namespace rv
