#include "storage/ini_file.h"

#include "storage/atomic_file.h"
#include "storage/str_convert.h"
#include "storage/text_encoding.h"

namespace rv {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The name of a "[Name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return TrimBlanks(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::size_t equals;  // position of "=" in the line
};

// The key of a "Key=Value" line, or nothing for comments, headers and lines without "=".
std::optional<KeyLine> KeyOf(std::string_view line)
{
    const std::string_view start = TrimBlanks(line);
    if (start.empty() || start.front() == ';' || start.front() == '[')
        return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{TrimBlanks(line.substr(0, equals)), equals};
}

bool IsBlankOrComment(std::string_view line)
{
    const std::string_view t = TrimBlanks(line);
    return t.empty() || t.front() == ';';
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view fileBytes)
{
    IniDocument doc;
    if (fileBytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        doc.bom_ = kUtf8Bom;
        fileBytes.remove_prefix(kUtf8Bom.size());
    }
    const std::string text = DecodeUtf8OrWindows1252(fileBytes);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lineEnd = text.find_first_of("\r\n", pos);
        if (lineEnd == std::string::npos) {
            doc.lines_.push_back({text.substr(pos), ""});
            break;
        }
        const std::size_t endLength =
            text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n' ? 2 : 1;
        doc.lines_.push_back({text.substr(pos, lineEnd - pos), text.substr(lineEnd, endLength)});
        pos = lineEnd + endLength;
    }
    return doc;
}

std::string IniDocument::Serialize() const
{
    std::string out = bom_;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.end;
    }
    return out;
}

const std::string& IniDocument::NewLine() const
{
    // New lines follow the file's own convention; a new file gets the Linux one.
    static const std::string kLf = "\n";
    for (const Line& line : lines_)
        if (!line.end.empty())
            return line.end;
    return kLf;
}

std::size_t IniDocument::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i].text);
        if (name && EqualsIgnoringCase(*name, TrimBlanks(section)))
            return i;
    }
    return lines_.size();
}

std::size_t IniDocument::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i].text))
        ++i;
    return i;
}

std::size_t IniDocument::FindKey(std::size_t header, std::string_view key) const
{
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto k = KeyOf(lines_[i].text);
        if (k && EqualsIgnoringCase(k->key, TrimBlanks(key)))
            return i;
    }
    return lines_.size();
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const
{
    const std::size_t header = FindSection(section);
    if (header == lines_.size())
        return std::nullopt;
    const std::size_t line = FindKey(header, key);
    if (line == lines_.size())
        return std::nullopt;
    const std::string_view text = lines_[line].text;
    return std::string(TrimBlanks(text.substr(KeyOf(text)->equals + 1)));
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string newLine = NewLine();
    const std::size_t header = FindSection(section);
    if (header < lines_.size()) {
        const std::size_t line = FindKey(header, key);
        if (line < lines_.size()) {
            std::string& text = lines_[line].text;
            text = text.substr(0, KeyOf(text)->equals + 1) + std::string(value);
            return;
        }
        // After the section's last line that is neither blank nor a comment, so that blank lines
        // and a comment heading the next section stay where they were.
        std::size_t after = header;
        for (std::size_t i = header + 1; i < SectionEnd(header); ++i)
            if (!IsBlankOrComment(lines_[i].text))
                after = i;
        if (lines_[after].end.empty())
            lines_[after].end = newLine;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                      Line{std::string(TrimBlanks(key)) + "=" + std::string(value), newLine});
        return;
    }
    if (!lines_.empty() && lines_.back().end.empty())
        lines_.back().end = newLine;
    std::string sectionLine = "[";
    sectionLine.append(TrimBlanks(section)).append("]");
    lines_.push_back({std::move(sectionLine), newLine});
    lines_.push_back({std::string(TrimBlanks(key)) + "=" + std::string(value), newLine});
}

bool IniDocument::Remove(std::string_view section, std::string_view key)
{
    const std::size_t header = FindSection(section);
    if (header == lines_.size())
        return false;
    const std::size_t line = FindKey(header, key);
    if (line == lines_.size())
        return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    return true;
}

bool IniDocument::CanStore(std::string_view section, std::string_view key, std::string_view value)
{
    const auto hasBreak = [](std::string_view s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    const std::string_view k = TrimBlanks(key);
    return !hasBreak(section) && !hasBreak(key) && !hasBreak(value) &&
           section.find(']') == std::string_view::npos && !k.empty() &&
           k.find('=') == std::string_view::npos && k.front() != '[' && k.front() != ';';
}

std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section,
                                        std::string_view key)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != FileRead::Ok)
        return std::nullopt;
    return IniDocument::Parse(bytes).Value(section, key);
}

void WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value)
{
    if (!IniDocument::CanStore(section, key, value))
        throw WriteError(path);
    std::string bytes;
    // A file that exists but cannot be read must not be replaced by one holding a single key.
    if (ReadWholeFile(path, bytes) == FileRead::Failed)
        throw WriteError(path);
    IniDocument doc = IniDocument::Parse(bytes);
    doc.SetValue(section, key, value);
    WriteFileAtomically(path, doc.Serialize());
}

bool DeleteIniValue(const std::string& path, std::string_view section, std::string_view key)
{
    std::string bytes;
    const FileRead state = ReadWholeFile(path, bytes);
    if (state == FileRead::Missing)
        return false;
    if (state == FileRead::Failed)
        throw WriteError(path);
    IniDocument doc = IniDocument::Parse(bytes);
    if (!doc.Remove(section, key))
        return false;
    WriteFileAtomically(path, doc.Serialize());
    return true;
}

}  // namespace rv
