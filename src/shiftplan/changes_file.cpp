/*
 * Turns the changes file's bytes into a ChangesDocument and back, and wraps both in a locked
 * read-modify-write. Reader walks the text line by line and keeps its 1-based line count in line_,
 * so every Fail throws a ChangesFileError that names that line. The first line must be the format
 * line. Lines opening with '#' or a letter are kept verbatim, and lines opening with a digit are
 * split into words and read as one Change each. Disjoint then sorts the changes by first day and
 * refuses overlaps, and ChangeRecord writes a Change back in the same word form Reader reads.
 */
#include "shiftplan/changes_file.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "calendar/iso_date.h"
#include "storage/atomic_file.h"
#include "storage/data_lock.h"
#include "storage/text_encoding.h"

namespace rv {

namespace {

constexpr std::string_view kFormatName = "Rondavik-endringer";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRangeMark = "..";

// Field names.
constexpr std::string_view kShiftField = "vakt";
constexpr std::string_view kCrewField = "skift";
constexpr std::string_view kStartField = "start";
constexpr std::string_view kEndField = "slutt";
constexpr std::string_view kTextField = "tekst";

// The longest piece of a line that an error message quotes, in characters.
constexpr std::size_t kQuotedLength = 40;

bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

bool IsAsciiLetter(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsFieldNameCharacter(char c) noexcept
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Shows at most the first kQuotedLength characters of the text inside « », taken through
// Utf8Prefix, and adds … when the text was cut.
std::string Quoted(std::string_view text)
{
    const std::string_view shown = Utf8Prefix(text, kQuotedLength);
    return "«" + std::string(shown) + (shown.size() < text.size() ? "…»" : "»");
}

// A word of a change line: a bare word (the days, the kind) or a field "name=value", its value
// unquoted. raw is the word as it stands in the line.
struct Word {
    std::string_view raw;
    std::string_view name;  // empty for a bare word
    std::string value;
};

// Reads one file; knows the line it is on, for the errors.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    ChangesDocument Read(std::string_view bytes)
    {
        ChangesDocument document;
        // An empty file is an empty document and needs no format line. A file holding only a
        // byte-order mark is not empty and still needs one.
        if (bytes.empty())
            return document;
        if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            bytes.remove_prefix(kByteOrderMark.size());
        std::vector<std::pair<Change, int>> changes;
        // Each pass takes one line up to '\n' or the end. A final line feed leaves start equal to
        // the size, so it adds no empty line at the end.
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string_view::npos)
                end = bytes.size();
            std::string_view line = bytes.substr(start, end - start);
            // A carriage return just before the line feed is dropped, so CRLF files read like LF
            // files. Any other carriage return is refused by CheckCharacters as a control
            // character.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            start = end + 1;
            ++line_;
            // This check also runs on the first line, so a damaged first line reports its encoding
            // or control character rather than a wrong format.
            CheckCharacters(line);
            if (line_ == 1) {
                ReadFormatLine(line);
                continue;
            }
            const std::size_t first = line.find_first_not_of(" \t");
            if (first == std::string_view::npos)
                continue;  // a blank line carries nothing
            // Comment lines and letter-led records are kept whole, leading blanks included, and
            // get no further check. Digit-led lines become changes, paired with their line number
            // for overlap errors.
            if (line[first] == '#' || IsAsciiLetter(line[first]))
                document.keptLines.emplace_back(line);
            else if (line[first] >= '0' && line[first] <= '9')
                changes.emplace_back(ReadChange(line), line_);
            else
                Fail("ukjent linje " + Quoted(line.substr(first)));
        }
        if (line_ == 0) {
            line_ = 1;  // a byte-order mark alone
            ReadFormatLine({});
        }
        document.changes = Disjoint(std::move(changes));
        return document;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw ChangesFileError(file_, line_, reason);
    }

    void CheckCharacters(std::string_view line) const
    {
        if (!IsValidUtf8(line))
            Fail("linjen er ikke gyldig UTF-8");
        for (char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                Fail("linjen har kontrolltegn");
    }

    // Accepts the format name, one space, then 1 to 9 digits with no leading zero. Nine digits
    // keep stoi within int. Any version up to kChangesFormatVersion is read: "Rondavik-endringer
    // 1" passes, while a version of 2 or "01" fails.
    void ReadFormatLine(std::string_view line) const
    {
        const std::string expected =
            std::string(kFormatName) + " " + std::to_string(kChangesFormatVersion);
        const std::string_view prefix = line.substr(0, kFormatName.size() + 1);
        const std::string_view digits = line.substr(std::min(line.size(), prefix.size()));
        if (prefix != std::string(kFormatName) + " " || digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos ||
            digits.front() == '0')
            Fail("første linje skal være «" + expected + "»");
        const int version = std::stoi(std::string(digits));
        if (version > kChangesFormatVersion)
            Fail("filen har formatversjon " + std::to_string(version) +
                 ", nyere enn dette programmet kan lese (" + std::to_string(kChangesFormatVersion) +
                 ")");
    }

    // Splits on blanks and tabs; a word ends at a blank, '=' or '"'. With '=', the part before it
    // is the name and the value is read quoted or bare. raw spans from the word's start to where
    // reading stopped, so for tekst="for Ola" it keeps the quotes and escapes. A '"' before any
    // '=' is refused.
    std::vector<Word> Split(std::string_view line) const
    {
        std::vector<Word> words;
        std::size_t i = 0;
        const std::size_t n = line.size();
        for (;;) {
            while (i < n && IsBlank(line[i]))
                ++i;
            if (i == n)
                return words;
            const std::size_t start = i;
            Word word;
            while (i < n && !IsBlank(line[i]) && line[i] != '=' && line[i] != '"')
                ++i;
            if (i < n && line[i] == '"')
                Fail("anførselstegn på feil sted i " + Quoted(line.substr(start)));
            if (i < n && line[i] == '=') {
                word.name = line.substr(start, i - start);
                ++i;
                word.value = i < n && line[i] == '"' ? ReadQuoted(line, i) : ReadBare(line, i);
            } else {
                word.value = std::string(line.substr(start, i - start));
            }
            word.raw = line.substr(start, i - start);
            words.push_back(std::move(word));
        }
    }

    // A value up to the next blank; no quotation mark inside.
    std::string ReadBare(std::string_view line, std::size_t& i) const
    {
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            if (line[i] == '"')
                Fail("anførselstegn på feil sted i " + Quoted(line.substr(start)));
            ++i;
        }
        return std::string(line.substr(start, i - start));
    }

    // A value in quotation marks, where \" stands for " and \\ for \; a blank or the line's end
    // must follow the closing mark.
    std::string ReadQuoted(std::string_view line, std::size_t& i) const
    {
        // i enters on the opening mark and leaves just past the closing one, so Split's raw covers
        // the whole quoted value. For example, tekst="a\"b" yields the value a"b.
        std::string value;
        ++i;
        for (;;) {
            if (i >= line.size())
                Fail("anførselstegnet lukkes ikke");
            const char c = line[i++];
            if (c == '"')
                break;
            if (c == '\\') {
                if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                    Fail("ukjent \\-tegn i teksten (bare \\\" og \\\\ finnes)");
                value += line[i++];
                continue;
            }
            value += c;
        }
        if (i < line.size() && !IsBlank(line[i]))
            Fail("tegn rett etter anførselstegnet");
        return value;
    }

    void ReadDays(const Word& word, Change& change) const
    {
        // A value containing ".." splits into a first and a last day, e.g. 2027-07-05..2027-07-25.
        // Without it, both days are the same date. A word with a name is refused just like an
        // unparseable date.
        const std::size_t range = word.value.find(kRangeMark);
        const std::string_view text = word.value;
        const std::string_view first = text.substr(0, range);
        const std::string_view last =
            range == std::string::npos ? first : text.substr(range + kRangeMark.size());
        if (!word.name.empty() || !ParseIsoDate(first, change.first) ||
            !ParseIsoDate(last, change.last))
            Fail("ugyldig dato " + Quoted(word.raw));
    }

    Change ReadChange(std::string_view line) const
    {
        // words[0] exists because Read only passes lines whose first non-blank character is a
        // digit. The second word must be a bare kind, and every later word must be a field, each
        // name at most once. ChangeProblem gets the final say on the assembled change; a non-empty
        // answer becomes the error.
        const std::vector<Word> words = Split(line);
        Change change;
        ReadDays(words[0], change);
        if (words.size() < 2)
            Fail("linjen sier ikke hva slags endring det er");
        if (!words[1].name.empty() || !ParseChangeKind(words[1].value, change.kind))
            Fail("ukjent endring " + Quoted(words[1].raw));
        std::vector<std::string_view> seen;
        std::optional<int> start, end;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const Word& word = words[i];
            if (word.name.empty())
                Fail("ventet felt=verdi, fant " + Quoted(word.raw));
            for (char c : word.name)
                if (!IsFieldNameCharacter(c))
                    Fail("ugyldig feltnavn " + Quoted(word.name));
            // The duplicate search covers unknown names too, so two equal unknown fields are
            // refused as well.
            if (std::find(seen.begin(), seen.end(), word.name) != seen.end())
                Fail("feltet «" + std::string(word.name) + "» står to ganger");
            seen.push_back(word.name);
            ReadField(word, change, start, end);
        }
        // start and slutt must appear both or neither; the times are set only when both are known.
        if (start.has_value() != end.has_value())
            Fail("start og slutt må stå sammen");
        if (start)
            change.times =
                ShiftTimes{static_cast<std::int16_t>(*start), static_cast<std::int16_t>(*end)};
        if (const std::string problem = ChangeProblem(change); !problem.empty())
            Fail(problem);
        return change;
    }

    void ReadField(const Word& word, Change& change, std::optional<int>& start,
                   std::optional<int>& end) const
    {
        // Known names fill change directly, while start and slutt go to the caller's optionals. A
        // field with any other name is kept by its raw text, quotes included, so ChangeRecord
        // writes it back unchanged.
        const auto bad = [&](const char* what) {
            Fail(std::string("ugyldig ") + what + " " + Quoted(word.raw));
        };
        int minutes = 0;
        if (word.name == kShiftField) {
            if (!ParseShiftCode(word.value, change.shift))
                bad("vakt");
        } else if (word.name == kCrewField) {
            // The letter is parsed into a local first, so change.crew is set only after
            // ParseCrewLetter succeeded.
            TrvSkift crew = A_Skift;
            if (!ParseCrewLetter(word.value, crew))
                bad("skift");
            change.crew = crew;
        } else if (word.name == kStartField || word.name == kEndField) {
            if (!ParseClockTime(word.value, minutes))
                bad("klokkeslett");
            (word.name == kStartField ? start : end) = minutes;
        } else if (word.name == kTextField) {
            change.text = word.value;
        } else {
            change.unknownFields.emplace_back(word.raw);
        }
    }

    ChangeSet Disjoint(std::vector<std::pair<Change, int>> changes) const
    {
        // After sorting by first day, comparing each change with the one before is enough: if any
        // two overlap, the change right after the earlier one starts no later than that one's last
        // day. Days count inclusively, so a change starting on the previous one's last day is
        // refused.
        std::sort(changes.begin(), changes.end(),
                  [](const auto& a, const auto& b) { return a.first.first < b.first.first; });
        std::vector<Change> list;
        list.reserve(changes.size());
        for (std::size_t i = 0; i < changes.size(); ++i) {
            if (i > 0 && changes[i].first.first <= changes[i - 1].first.last) {
                const auto [earlier, later] = std::minmax(changes[i - 1].second, changes[i].second);
                throw ChangesFileError(file_, later,
                                       "overlapper endringen på linje " + std::to_string(earlier));
            }
            list.push_back(std::move(changes[i].first));
        }
        return ChangeSet(std::move(list));
    }

    const std::string& file_;
    int line_ = 0;
};

std::string ChangeRecord(const Change& change)
{
    // A single day is written without "..". The kind follows, then fields in a fixed order (vakt,
    // skift, start and slutt together, tekst), then unknown fields as read, so the file's own
    // field order is not kept on rewrite.
    std::string line = FormatIsoDate(change.first);
    if (change.last != change.first)
        line += std::string(kRangeMark) + FormatIsoDate(change.last);
    line += ' ';
    line += ChangeKindToken(change.kind);
    const auto field = [&line](std::string_view name, std::string_view value) {
        line += ' ';
        line += name;
        line += '=';
        line += value;
    };
    if (change.shift != ShiftCode::None)
        field(kShiftField, ShiftCodeToken(change.shift));
    if (change.crew)
        field(kCrewField, CrewLetter(*change.crew));
    if (change.times) {
        field(kStartField, FormatClockTime(change.times->start));
        field(kEndField, FormatClockTime(change.times->end));
    }
    if (!change.text.empty())
        field(kTextField, QuotedChangeText(change.text));
    for (const std::string& unknown : change.unknownFields)
        line += ' ' + unknown;
    return line;
}

}  // namespace

ChangesFileError::ChangesFileError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + (line > 0 ? ", linje " + std::to_string(line) : std::string()) +
                         ": " + reason),
      line_(line), reason_(reason)
{}

ChangesDocument ParseChangesFile(std::string_view bytes, const std::string& file)
{
    return Reader(file).Read(bytes);
}

std::string SerializeChangesFile(const ChangesDocument& document)
{
    // The current version's format line is always written, and all kept lines come before the
    // changes, so comments that stood between changes move above them on rewrite.
    std::string out = std::string(kFormatName) + " " + std::to_string(kChangesFormatVersion) + "\n";
    for (const std::string& line : document.keptLines)
        out += line + "\n";
    for (const Change& change : document.changes.Changes())
        out += ChangeRecord(change) + "\n";
    return out;
}

ChangesDocument ReadChangesFile(const std::string& path)
{
    std::string bytes;
    int error = 0;
    switch (ReadWholeFile(path, bytes, &error)) {
    case FileRead::Ok: return ParseChangesFile(bytes, path);
    case FileRead::Missing: return {};
    case FileRead::Failed: break;
    }
    throw ChangesFileError(path, 0, ReadErrorText(error));
}

bool UpdateChangesFile(const std::string& path, const std::function<bool(ChangeSet&)>& edit)
{
    // The data folder's lock, which also covers the file's first creation.
    const std::size_t slash = path.rfind('/');
    // The lock is on the folder holding the file: the path up to and including the last '/', or
    // "." for a bare name. It is taken before reading, so no other writer can change the file
    // between the read and the write.
    const DataLock lock(slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1));
    ChangesDocument document = ReadChangesFile(path);
    // When edit declines, nothing is written and the file stays as it was.
    if (!edit(document.changes))
        return false;
    WriteFileAtomically(path, SerializeChangesFile(document));
    return true;
}

}  // namespace rv
