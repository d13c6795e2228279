#pragma once

// An INI text file with the rules of the Windows profile functions: "[Section]" lines followed
// by "Key=Value" lines, section and key names matched without regard to letter case, blanks
// around names and values ignored, the first matching section and key winning. Everything the
// library does not touch (other sections and keys, comments, blank lines, their order and line
// ends) is written back as it was read.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rv {

class IniDocument {
public:
    IniDocument() = default;

    // The text of a file: UTF-8, or Windows-1252 where the bytes are not valid UTF-8, or UTF-16
    // after its byte-order mark. A byte-order mark is kept.
    static IniDocument Parse(std::string_view fileBytes);
    // The file's bytes, in the file's own encoding: UTF-16 for a UTF-16 file, else UTF-8.
    std::string Serialize() const;
    // False when writing the document back would not give the file's text in one encoding: a
    // UTF-16 file that is not well-formed, or a file holding NUL bytes (UTF-16 without its
    // mark, or no text at all).
    bool Writable() const noexcept { return writable_; }

    // The value of a key, blanks around it removed, or nothing when the section or key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the value of the key, or adds the key at the end of its section, or adds the
    // section at the end of the file.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Removes the key's line; false when there was no such key.
    bool Remove(std::string_view section, std::string_view key);

    // Whether a section name, key name and value can be written so that they read back the same:
    // UTF-8 throughout, no line breaks or NUL characters anywhere, no "]" in a section name, a key name that is not
    // blank and holds no "=" and does not start with "[" or ";".
    static bool CanStore(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text;  // without its line end
        std::string end;   // "\r\n", "\n", "\r" or empty for a last line without one
    };

    enum class Encoding { Utf8, Utf16Le, Utf16Be };

    // Index of the first line of the section's header, or lines_.size().
    std::size_t FindSection(std::string_view section) const;
    // Index of the key's line within the section starting at header, or lines_.size().
    std::size_t FindKey(std::size_t header, std::string_view key) const;
    std::size_t SectionEnd(std::size_t header) const;
    const std::string& NewLine() const;
    // Rebuilds the lookup tables after the lines changed.
    void Index();

    std::string bom_;
    Encoding encoding_ = Encoding::Utf8;
    bool writable_ = true;
    std::vector<Line> lines_;
    // Case-folded section name to its first header line, and case-folded section name, "\n"
    // and key name to the key's line in that section: a file of millions of lines answers
    // each lookup at once.
    std::unordered_map<std::string, std::size_t> sections_;
    std::unordered_map<std::string, std::size_t> keys_;
};

// While one of these lives on a thread, the settings reads of that thread (ReadIniValue and
// what is built on it) read and parse each file once, when first asked, and answer the later
// reads from that parse; the library's own writes keep it up to date. One operation (a command,
// a refresh, a printed sheet) holds one, so that it sees every file as it was when it started
// reading it, and a file of millions of lines is not parsed again for every key. Scopes nest;
// the outermost one ends the caching.
class SettingsReadScope {
public:
    SettingsReadScope() noexcept;
    ~SettingsReadScope();
    SettingsReadScope(const SettingsReadScope&) = delete;
    SettingsReadScope& operator=(const SettingsReadScope&) = delete;
};

// One read or write of one file, opening and closing it each time (reads within a
// SettingsReadScope excepted). A write reads and replaces the file under the data folder's lock
// (the folder the file is in; data_lock.h), which may fail with DataBusyError. A file that is missing or cannot be read (not a regular file,
// larger than kDataFileLimit) reads as empty. Writes go through WriteFileAtomically and fail
// with WriteError ("Unable to write to <path>"), leaving the file as it was; so do names or
// values that CanStore refuses, a file that exists but cannot be read (writing it would lose its
// other keys), and a file that is not Writable. A missing file is created by the first write,
// its folder is not.
std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section,
                                        std::string_view key);
void WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value);
// False when there was nothing to remove (the file is then not written).
bool DeleteIniValue(const std::string& path, std::string_view section, std::string_view key);

// The read-modify-write under all of these: under the lock of the file's folder, reads the file
// as it is now, lets change() alter it, and when change() returns true writes it once. The
// errors of WriteIniValue; whatever change() throws leaves the file as it was.
bool UpdateIniFile(const std::string& path, const std::function<bool(IniDocument&)>& change);

}  // namespace rv
