#pragma once

// An INI text file with the rules of the Windows profile functions: "[Section]" lines followed
// by "Key=Value" lines, section and key names matched without regard to letter case, blanks
// around names and values ignored, the first matching section and key winning. Everything the
// library does not touch (other sections and keys, comments, blank lines, their order and line
// ends) is written back as it was read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class IniDocument {
public:
    IniDocument() = default;

    // The text of a file: UTF-8, or Windows-1252 where the bytes are not valid UTF-8. A UTF-8
    // byte-order mark is kept.
    static IniDocument Parse(std::string_view fileBytes);
    // The file's bytes, in UTF-8.
    std::string Serialize() const;

    // The value of a key, blanks around it removed, or nothing when the section or key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the value of the key, or adds the key at the end of its section, or adds the
    // section at the end of the file.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Removes the key's line; false when there was no such key.
    bool Remove(std::string_view section, std::string_view key);

    // Whether a section name, key name and value can be written so that they read back the same:
    // no line breaks or NUL characters anywhere, no "]" in a section name, a key name that is not
    // blank and holds no "=" and does not start with "[" or ";".
    static bool CanStore(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text;  // without its line end
        std::string end;   // "\r\n", "\n", "\r" or empty for a last line without one
    };

    // Index of the first line of the section's header, or lines_.size().
    std::size_t FindSection(std::string_view section) const;
    // Index of the key's line within the section starting at header, or lines_.size().
    std::size_t FindKey(std::size_t header, std::string_view key) const;
    std::size_t SectionEnd(std::size_t header) const;
    const std::string& NewLine() const;

    std::string bom_;
    std::vector<Line> lines_;
};

// One read or write of one file, opening and closing it each time. A file that is missing or
// cannot be read reads as empty. Writes go through WriteFileAtomically and fail with
// WriteError ("Unable to write to <path>"), leaving the file as it was; so do names or values
// that CanStore refuses, and a file that exists but cannot be read (writing it would lose its
// other keys). A missing file is created by the first write, its folder is not.
std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section,
                                        std::string_view key);
void WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value);
// False when there was nothing to remove (the file is then not written).
bool DeleteIniValue(const std::string& path, std::string_view section, std::string_view key);

}  // namespace rv
