#pragma once

// Text in the core is UTF-8. Files that the host wrote on Windows hold its ANSI code page,
// Windows-1252; these helpers convert between the two and compare names the way Windows does
// for the letters that code page has.

#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes) noexcept;

// Every byte as its Windows-1252 character; the five bytes that code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, as Windows
// itself maps them.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 text in Windows-1252; characters the code page lacks become the replacement byte.
// Malformed UTF-8 bytes are replaced as well.
std::string Utf8ToWindows1252(std::string_view utf8, char replacement = '?');

// Bytes from a file: kept when they are valid UTF-8, otherwise read as Windows-1252.
std::string DecodeUtf8OrWindows1252(std::string_view bytes);

// UTF-16 bytes (without their byte-order mark) as UTF-8; false, with out unspecified, when they
// are not well-formed (an odd number of bytes, a surrogate without its pair).
bool Utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& out);
// Valid UTF-8 text as UTF-16 bytes, without a byte-order mark.
std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian);

// The text with every character case-folded as EqualsIgnoringCase folds it, so that two texts
// are equal without regard to case exactly when their folded forms are equal.
std::string FoldCaseForComparison(std::string_view text);

// Number of characters (code points) of valid UTF-8 text.
std::size_t Utf8Length(std::string_view utf8) noexcept;

// The first count characters of UTF-8 text.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t count) noexcept;

// The text as it may be shown on a terminal or in a message: control characters (C0, DEL and
// C1) and bytes that are not UTF-8 become "\xNN" (each byte of the character), so a name from a
// file can never move the cursor, recolour or retitle the terminal it is printed on.
std::string EscapeControlCharacters(std::string_view text);

// Equality without regard to letter case for ASCII and the letters of Windows-1252
// (À..Þ, Š, Œ, Ž, Ÿ and their small forms); other characters must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept;

}  // namespace rv
