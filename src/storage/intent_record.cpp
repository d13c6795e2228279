/*
 * Turns an IntentRecord into text and back. FormatIntentRecord writes the first line, one line per
 * entry and the closing line. ParseIntentRecord splits the bytes into lines, demands the same
 * first and last lines, and passes each line between them to ReadEntry, which splits it with Words
 * and checks every field. One bad field, unknown action or repeated name makes the whole parse
 * return nothing, never a partial record.
 */
#include "storage/intent_record.h"

#include <charconv>
#include <cstdio>

#include "storage/atomic_file.h"
#include "storage/data_folder.h"

namespace rv {

namespace {

constexpr std::string_view kFirstLine = "Rondavik intent 1";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kReplace = "replace";
constexpr std::string_view kRemove = "remove";
constexpr std::string_view kSaved = "saved";
constexpr std::string_view kNew = "new";

// Splits at each single space and keeps empty words: "a  b" gives "a", "", "b", and an empty line
// gives one empty word, because the loop runs while start <= size. Extra blanks therefore change
// the word count, and ReadEntry refuses the line.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A whole decimal or hexadecimal number, no sign, no blanks, no leading zeros beyond one.
bool ReadNumber(std::string_view text, int base, std::uint64_t& value)
{
    // Decimal "0" passes and "01" fails; hexadecimal keeps its leading zeros, which the 16-digit
    // hash needs.
    if (text.empty() || (text.size() > 1 && text.front() == '0' && base == 10))
        return false;
    // from_chars reports a value above 2^64-1 as an error, and the end check refuses trailing
    // characters such as "12x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

// Empty text passes, so callers check the length first; uppercase is refused, so only the form
// FormatIntentRecord writes reads back.
bool IsLowerHex(std::string_view text) noexcept
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::optional<IntentEntry> ReadEntry(std::string_view line)
{
    const std::vector<std::string_view> w = Words(line);
    IntentEntry entry;
    if (w.size() == 6 && w[0] == kReplace) {
        entry.action = IntentEntry::Action::Replace;
        if (w[3] != kSaved && w[3] != kNew)
            return std::nullopt;
        entry.saved = w[3] == kSaved;
        if (!ReadNumber(w[4], 10, entry.size) || entry.size > kDataFileLimit || w[5].size() != 16 ||
            !IsLowerHex(w[5]) || !ReadNumber(w[5], 16, entry.hash))
            return std::nullopt;
    } else if (w.size() == 3 && w[0] == kRemove) {
        entry.action = IntentEntry::Action::Remove;
    } else {
        return std::nullopt;
    }
    // Both actions share this check on words 1 and 2.
    if (!IsDataFileName(w[1]) || !IsTemporarySuffix(w[2]))
        return std::nullopt;
    entry.name = std::string(w[1]);
    entry.suffix = std::string(w[2]);
    return entry;
}

}  // namespace

// Entries are written in the given order without checks; the text parses back only if each name
// and suffix passes ReadEntry and no name repeats.
std::string FormatIntentRecord(const IntentRecord& record)
{
    std::string text(kFirstLine);
    text += '\n';
    for (const IntentEntry& e : record.entries) {
        if (e.action == IntentEntry::Action::Remove) {
            text.append(kRemove).append(" ").append(e.name).append(" ").append(e.suffix);
        } else {
            char hex[17];
            // Zero-pads to 16 lowercase digits, 0x1f giving "000000000000001f", the exact form
            // ReadEntry demands; hex has room for the NUL.
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(e.hash));
            text.append(kReplace).append(" ").append(e.name).append(" ").append(e.suffix);
            text.append(" ").append(e.saved ? kSaved : kNew).append(" ");
            text.append(std::to_string(e.size)).append(" ").append(hex);
        }
        text += '\n';
    }
    text.append(kLastLine).append("\n");
    return text;
}

std::optional<IntentRecord> ParseIntentRecord(std::string_view bytes)
{
    // The record is small: a few lines per data file.
    if (bytes.size() > 4096 || !bytes.ends_with('\n'))
        return std::nullopt;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The bytes end in a newline, so find always succeeds here and no empty last line is made:
    // "X\nend\n" gives "X" and "end".
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // Just the two fixed lines parse as a record with no entries.
    if (lines.size() < 2 || lines.front() != kFirstLine || lines.back() != kLastLine)
        return std::nullopt;
    IntentRecord record;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        std::optional<IntentEntry> entry = ReadEntry(lines[i]);
        if (!entry)
            return std::nullopt;
        // Compares names only: two entries for one file with different suffixes are refused.
        for (const IntentEntry& other : record.entries)
            if (other.name == entry->name)
                return std::nullopt;
        record.entries.push_back(std::move(*entry));
    }
    return record;
}

std::uint64_t ContentHash(std::string_view bytes) noexcept
{
    // XORs in each byte, then multiplies, wrapping modulo 2^64; empty input returns this starting
    // value.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool IsTemporarySuffix(std::string_view suffix) noexcept
{
    if (suffix.size() != 8)
        return false;
    for (char c : suffix)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

}  // namespace rv
