#include "storage/ini_file.h"

#include <cerrno>

#include "storage/atomic_file.h"
#include "storage/data_lock.h"
#include "storage/str_convert.h"
#include "storage/text_encoding.h"

namespace rv {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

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
    std::string text;
    if (fileBytes.starts_with(kUtf8Bom)) {
        doc.bom_ = kUtf8Bom;
        fileBytes.remove_prefix(kUtf8Bom.size());
    } else if (fileBytes.starts_with(kUtf16LeBom) || fileBytes.starts_with(kUtf16BeBom)) {
        const bool bigEndian = fileBytes.starts_with(kUtf16BeBom);
        doc.bom_ = fileBytes.substr(0, 2);
        doc.encoding_ = bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
        fileBytes.remove_prefix(2);
        // What cannot be decoded is read as far as it goes, replaced, and never written back.
        if (!Utf16ToUtf8(fileBytes, bigEndian, text)) {
            doc.writable_ = false;
            text = Windows1252ToUtf8(fileBytes);
        }
    }
    if (doc.encoding_ == Encoding::Utf8) {
        doc.writable_ = fileBytes.find('\0') == std::string_view::npos;
        text = DecodeUtf8OrWindows1252(fileBytes);
    }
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
    doc.Index();
    return doc;
}

std::string IniDocument::Serialize() const
{
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.end;
    }
    if (encoding_ == Encoding::Utf8)
        return bom_ + text;
    return bom_ + Utf8ToUtf16(text, encoding_ == Encoding::Utf16Be);
}

void IniDocument::Index()
{
    sections_.clear();
    keys_.clear();
    // Keys count only under the first header of a name, as FindKey searches them.
    const std::string* section = nullptr;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text = lines_[i].text;
        if (const auto name = SectionName(text)) {
            const auto [at, added] = sections_.try_emplace(FoldCaseForComparison(*name), i);
            section = added ? &at->first : nullptr;
        } else if (section != nullptr) {
            if (const auto k = KeyOf(text))
                keys_.try_emplace(*section + '\n' + FoldCaseForComparison(k->key), i);
        }
    }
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
    const auto at = sections_.find(FoldCaseForComparison(TrimBlanks(section)));
    return at == sections_.end() ? lines_.size() : at->second;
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
    const std::string section = FoldCaseForComparison(*SectionName(lines_[header].text));
    const auto at = keys_.find(section + '\n' + FoldCaseForComparison(TrimBlanks(key)));
    return at == keys_.end() ? lines_.size() : at->second;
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
        const std::size_t end = SectionEnd(header);
        // After the section's last line that is neither blank nor a comment, so that blank lines
        // and a comment heading the next section stay where they were.
        std::size_t after = header;
        for (std::size_t i = header + 1; i < end; ++i)
            if (!IsBlankOrComment(lines_[i].text))
                after = i;
        if (lines_[after].end.empty())
            lines_[after].end = newLine;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after) + 1,
                      Line{std::string(TrimBlanks(key)) + "=" + std::string(value), newLine});
        Index();
        return;
    }
    if (!lines_.empty() && lines_.back().end.empty())
        lines_.back().end = newLine;
    std::string sectionLine = "[";
    sectionLine.append(TrimBlanks(section)).append("]");
    lines_.push_back({std::move(sectionLine), newLine});
    lines_.push_back({std::string(TrimBlanks(key)) + "=" + std::string(value), newLine});
    Index();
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
    Index();
    return true;
}

bool IniDocument::CanStore(std::string_view section, std::string_view key, std::string_view value)
{
    const auto hasBreak = [](std::string_view s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    const std::string_view k = TrimBlanks(key);
    // The document holds UTF-8 and a file without a byte-order mark is read as UTF-8 only when
    // all of it is; bytes that are not UTF-8 would make the next read take the whole file for
    // Windows-1252 and garble every other text in it.
    return IsValidUtf8(section) && IsValidUtf8(key) && IsValidUtf8(value) && !hasBreak(section) &&
           !hasBreak(key) && !hasBreak(value) && section.find(']') == std::string_view::npos &&
           !k.empty() && k.find('=') == std::string_view::npos && k.front() != '[' &&
           k.front() != ';';
}

namespace {

// The parsed files of the thread's open SettingsReadScope; a file that is missing or cannot be
// read is an empty document.
struct ReadCache {
    int depth = 0;
    std::unordered_map<std::string, IniDocument> documents;
};

thread_local ReadCache t_cache;

IniDocument ReadDocument(const std::string& path)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != FileRead::Ok)
        return {};
    return IniDocument::Parse(bytes);
}

// The document a write starts from: always the file as it is now, never the cached one.
IniDocument DocumentToChange(const std::string& path, FileRead& state)
{
    std::string bytes;
    int error = 0;
    state = ReadWholeFile(path, bytes, &error);
    // A file that exists but cannot be read must not be replaced by one holding a single key.
    if (state == FileRead::Failed)
        throw WriteError(path, error > 0 ? error : EINVAL);
    IniDocument doc = IniDocument::Parse(bytes);
    if (!doc.Writable())
        throw WriteError(path, EILSEQ);
    return doc;
}

void Store(const std::string& path, IniDocument&& doc)
{
    WriteFileAtomically(path, doc.Serialize());
    if (t_cache.depth > 0)
        t_cache.documents.insert_or_assign(path, std::move(doc));
}

}  // namespace

SettingsReadScope::SettingsReadScope() noexcept
{
    ++t_cache.depth;
}

SettingsReadScope::~SettingsReadScope()
{
    if (--t_cache.depth == 0)
        t_cache.documents.clear();
}

std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section,
                                        std::string_view key)
{
    if (t_cache.depth == 0)
        return ReadDocument(path).Value(section, key);
    auto at = t_cache.documents.find(path);
    if (at == t_cache.documents.end())
        at = t_cache.documents.emplace(path, ReadDocument(path)).first;
    return at->second.Value(section, key);
}

bool UpdateIniFile(const std::string& path, const std::function<bool(IniDocument&)>& change)
{
    if (path.empty())
        throw WriteError(path, ENOENT);
    // The read and the write under one lock: another program's change cannot fall between.
    const DataLock lock(FolderOf(path));
    FileRead state = FileRead::Ok;
    IniDocument doc = DocumentToChange(path, state);
    if (!change(doc))
        return false;
    Store(path, std::move(doc));
    return true;
}

void WriteIniValue(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value)
{
    if (!IniDocument::CanStore(section, key, value))
        throw WriteError(path, EINVAL);
    UpdateIniFile(path, [&](IniDocument& doc) {
        doc.SetValue(section, key, value);
        return true;
    });
}

bool DeleteIniValue(const std::string& path, std::string_view section, std::string_view key)
{
    return UpdateIniFile(path, [&](IniDocument& doc) { return doc.Remove(section, key); });
}

}  // namespace rv
