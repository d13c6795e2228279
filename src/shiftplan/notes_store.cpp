#include "shiftplan/notes_store.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>

#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/str_convert.h"
#include "storage/text_encoding.h"

namespace rv {

namespace {

// Element and attribute names as the file stores them.
struct EncodedNames {
    std::string id = EncodeNoteText("id");
    std::string dato = EncodeNoteText("dato");
    std::string slutt = EncodeNoteText("slutt");
    std::string emne = EncodeNoteText("emne");
    std::string sted = EncodeNoteText("sted");
    std::string alarm = EncodeNoteText("alarm");
    std::string lastid = EncodeNoteText("lastid");
    std::string modified = EncodeNoteText("modified");
};

const EncodedNames& Names()
{
    static const EncodedNames names;
    return names;
}

// Everything the host wrote comes back on saving: declaration, comments, processing
// instructions, the document type, whitespace between elements and its line ends (no end-of-line
// normalisation), the character encoding and a byte-order mark.
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) |
                                   pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_doctype | pugi::parse_ws_pcdata;

bool HasByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

std::string ParserMessage(const pugi::xml_parse_result& result, std::string_view bytes)
{
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end = std::min(
        bytes.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset)));
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::string(result.description()) + " at line " + std::to_string(line) + ", column " +
           std::to_string(column);
}

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the document element starts and where what follows it starts, in a file of an
// ASCII-compatible encoding. The library never changes anything outside the document element, and
// pugixml keeps the declaration, comments and processing instructions there but not the line
// breaks between them, so those bytes are written back as they were read. Nothing when the
// layout is not the expected one.
std::optional<std::pair<std::size_t, std::size_t>> DocumentElementSpan(std::string_view b)
{
    std::size_t start = b.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (start < b.size() && IsXmlSpace(b[start]))
            ++start;
        const std::string_view rest = b.substr(start);
        std::size_t end = std::string_view::npos;
        if (rest.starts_with("<?")) {
            end = b.find("?>", start + 2);
            end = end == std::string_view::npos ? end : end + 2;
        } else if (rest.starts_with("<!--")) {
            end = b.find("-->", start + 4);
            end = end == std::string_view::npos ? end : end + 3;
        } else if (rest.starts_with("<!DOCTYPE")) {
            int depth = 0;
            for (std::size_t i = start; i < b.size() && end == std::string_view::npos; ++i) {
                if (b[i] == '[')
                    ++depth;
                else if (b[i] == ']')
                    --depth;
                else if (b[i] == '>' && depth == 0)
                    end = i + 1;
            }
        } else {
            break;
        }
        if (end == std::string_view::npos)
            return std::nullopt;
        start = end;
    }
    if (start >= b.size() || b[start] != '<')
        return std::nullopt;

    std::size_t end = b.size();
    for (;;) {
        while (end > start && IsXmlSpace(b[end - 1]))
            --end;
        const std::string_view head = b.substr(0, end);
        std::size_t open = std::string_view::npos;
        if (head.ends_with("-->"))
            open = head.rfind("<!--", end - 3);
        else if (head.ends_with("?>"))
            open = head.rfind("<?", end - 2);
        else
            break;
        if (open == std::string_view::npos || open <= start)
            return std::nullopt;
        end = open;
    }
    if (end <= start || b[end - 1] != '>')
        return std::nullopt;
    return std::pair{start, end};
}

// The document while one operation runs: read from disk when the operation starts, saved when
// it changed something, gone when the operation ends.
class ActiveDocument {
public:
    explicit ActiveDocument(const std::string& path) : path_(path)
    {
        int error = 0;
        switch (ReadWholeFile(path, bytes_, &error)) {
        case FileRead::Missing: return;
        case FileRead::Failed:
            throw NotesFileError("Cannot open file \"" + path + "\". " + std::strerror(error));
        case FileRead::Ok: break;
        }
        // What lies around the document element is kept as read; the rest is parsed in place,
        // which spares a copy of the whole file.
        byteOrderMark_ = HasByteOrderMark(bytes_);
        if (const auto span = DocumentElementSpan(bytes_)) {
            prolog_.assign(bytes_, 0, span->first);
            epilog_.assign(bytes_, span->second);
            keepsSurroundings_ = true;
        }
        const pugi::xml_parse_result result = doc_.load_buffer_inplace(
            bytes_.data(), bytes_.size(), kParseOptions, pugi::encoding_auto);
        if (!result) {
            // The parser has written into the buffer; the position is counted on the file.
            std::string original;
            ReadWholeFile(path, original);
            throw NotesFileError(ParserMessage(result, original));
        }
        fromFile_ = true;
        encoding_ = result.encoding;
    }

    pugi::xml_node Root() const { return doc_.document_element(); }

    // Saves a document that came from a file; one without a file keeps nothing.
    void Save()
    {
        if (!fromFile_)
            return;
        StringWriter writer;
        const bool asciiCompatible =
            encoding_ == pugi::encoding_utf8 || encoding_ == pugi::encoding_latin1;
        if (keepsSurroundings_ && asciiCompatible) {
            writer.text.reserve(bytes_.size());
            writer.text = prolog_;
            Root().print(writer, "", pugi::format_raw, encoding_);
            writer.text += epilog_;
        } else {
            unsigned flags = pugi::format_raw | pugi::format_no_declaration;
            if (byteOrderMark_)
                flags |= pugi::format_write_bom;
            doc_.save(writer, "", flags, encoding_);
        }
        WriteFileAtomically(path_, writer.text);
    }

private:
    const std::string& path_;
    std::string bytes_;  // the parsed document points into it
    pugi::xml_document doc_;
    bool fromFile_ = false;
    pugi::xml_encoding encoding_ = pugi::encoding_utf8;
    bool byteOrderMark_ = false;
    bool keepsSurroundings_ = false;
    std::string prolog_;
    std::string epilog_;
};

bool IsNote(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

bool IsWhitespace(pugi::xml_node node)
{
    if (node.type() != pugi::node_pcdata)
        return false;
    for (const char* p = node.value(); *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            return false;
    return true;
}

// Removes a note with the line break and indentation before it, so deleting notes leaves no
// blank lines behind.
void RemoveNote(pugi::xml_node root, pugi::xml_node note)
{
    if (const pugi::xml_node before = note.previous_sibling(); IsWhitespace(before))
        root.remove_child(before);
    root.remove_child(note);
}

std::string DecodedText(pugi::xml_node element)
{
    return DecodeNoteText(element.text().get());
}

TDateTime StampOf(pugi::xml_node element)
{
    return UnpackFileTime(StrToInt(DecodedText(element)));
}

void SetEncodedAttribute(pugi::xml_node root, const std::string& name, std::string_view value)
{
    pugi::xml_attribute attribute = root.attribute(name.c_str());
    if (!attribute)
        attribute = root.append_attribute(name.c_str());
    attribute.set_value(EncodeNoteText(value).c_str());
}

std::string EncodedStamp(TDateTime moment)
{
    return std::to_string(PackFileTime(moment));
}

}  // namespace

NotesDocument::NotesDocument(std::string path) : path_(std::move(path)), now_(Now)
{}

void NotesDocument::Check()
{
    const ActiveDocument active(path_);
}

void NotesDocument::NotesOfMonth(int month, int year, NoteDayList& list)
{
    const EncodedNames& names = Names();
    const ActiveDocument active(path_);
    NoteDayList found;
    for (pugi::xml_node note : active.Root().children()) {
        if (!IsNote(note))
            continue;
        TMURMeetingPost post;
        post.id = StrToInt(DecodeNoteText(note.attribute(names.id.c_str()).value()));
        const pugi::xml_node dato = note.child(names.dato.c_str());
        if (!dato)
            continue;
        post.dato = StampOf(dato);
        if (const pugi::xml_node slutt = note.child(names.slutt.c_str()))
            post.slutt = StampOf(slutt);
        const CivilDate start = DecodeDate(post.dato);
        if (start.month != month || start.year != year)
            continue;
        // Subject and place are the host's text: UTF-8, or Windows-1252 from a Windows host.
        if (const pugi::xml_node emne = note.child(names.emne.c_str()))
            post.emne = DecodeUtf8OrWindows1252(DecodedText(emne));
        if (const pugi::xml_node sted = note.child(names.sted.c_str()))
            post.sted = DecodeUtf8OrWindows1252(DecodedText(sted));
        if (const pugi::xml_node alarm = note.child(names.alarm.c_str()))
            post.alarm = StrToBool(alarm.text().get());
        found.push_back({std::to_string(start.day), std::move(post)});
    }
    list.insert(list.end(), std::make_move_iterator(found.begin()),
                std::make_move_iterator(found.end()));
}

std::int32_t NotesDocument::CountNotesBetween(TDateTime from, TDateTime to)
{
    return WalkBetween(from, to, false);
}

std::int32_t NotesDocument::DeleteNotesBetween(TDateTime from, TDateTime to)
{
    return WalkBetween(from, to, true);
}

// One pass over the notes. Whether a note matches depends on that note alone, so deleting as the
// walk goes gives the same notes as a walk that starts again from the first note after every
// deletion, in time linear in the number of notes.
std::int32_t NotesDocument::WalkBetween(TDateTime from, TDateTime to, bool remove)
{
    const EncodedNames& names = Names();
    ActiveDocument active(path_);
    pugi::xml_node root = active.Root();
    if (!root)
        return 0;
    const auto low = static_cast<TDateTime>(WholeDays(from));
    const auto high = static_cast<TDateTime>(WholeDays(to));
    std::int32_t matches = 0;
    for (pugi::xml_node note = root.first_child(); note;) {
        const pugi::xml_node next = note.next_sibling();
        if (IsNote(note)) {
            if (const pugi::xml_node dato = note.child(names.dato.c_str())) {
                const TDateTime start = StampOf(dato);
                if (low <= start && start <= high) {
                    ++matches;
                    if (remove)
                        RemoveNote(root, note);
                }
            }
        }
        note = next;
    }
    if (remove) {
        SetEncodedAttribute(root, names.modified, EncodedStamp(now_()));
        active.Save();
    }
    return matches;
}

void NotesDocument::NotesStatistics(TNotesStatistics& statistics)
{
    const ActiveDocument active(path_);
    pugi::xml_node root = active.Root();
    if (!root)
        return;
    TNotesStatistics result;
    for (pugi::xml_node note : root.children())
        if (IsNote(note))
            ++result.count;
    result.modified =
        UnpackFileTime(StrToInt(DecodeNoteText(root.attribute(Names().modified.c_str()).value())));
    statistics = result;
}

bool NotesDocument::DeleteAllNotes()
{
    const EncodedNames& names = Names();
    ActiveDocument active(path_);
    pugi::xml_node root = active.Root();
    if (!root)
        return false;
    for (pugi::xml_node node = root.first_child(); node;) {
        const pugi::xml_node next = node.next_sibling();
        if (IsNote(node))
            RemoveNote(root, node);
        node = next;
    }
    SetEncodedAttribute(root, names.lastid, "0");
    SetEncodedAttribute(root, names.modified, EncodedStamp(now_()));
    active.Save();
    return true;
}

namespace {

std::mutex g_notesMutex;
std::optional<std::string> g_notesPath;
std::unique_ptr<NotesDocument> g_notes;

NotesDocument& Document()
{
    if (!g_notes) {
        if (!g_notesPath)
            g_notesPath = DataFilePath(DataFileKind::Notes);
        g_notes = std::make_unique<NotesDocument>(*g_notesPath);
        g_notes->Check();
    }
    return *g_notes;
}

}  // namespace

void FixNotesFilePath(std::string path)
{
    const std::lock_guard lock(g_notesMutex);
    g_notesPath = std::move(path);
    g_notes.reset();
}

std::string NotesFilePath()
{
    const std::lock_guard lock(g_notesMutex);
    return g_notesPath.value_or(std::string{});
}

void ReleaseNotes() noexcept
{
    const std::lock_guard lock(g_notesMutex);
    g_notes.reset();
    g_notesPath.reset();
}

void OpenNotes()
{
    const std::lock_guard lock(g_notesMutex);
    Document();
}

void NotesOfMonth(int month, int year, NoteDayList& list)
{
    const std::lock_guard lock(g_notesMutex);
    Document().NotesOfMonth(month, year, list);
}

std::int32_t CountNotesBetween(TDateTime from, TDateTime to)
{
    const std::lock_guard lock(g_notesMutex);
    return Document().CountNotesBetween(from, to);
}

std::int32_t DeleteNotesBetween(TDateTime from, TDateTime to)
{
    const std::lock_guard lock(g_notesMutex);
    return Document().DeleteNotesBetween(from, to);
}

void NotesStatistics(TNotesStatistics& statistics)
{
    const std::lock_guard lock(g_notesMutex);
    Document().NotesStatistics(statistics);
}

bool DeleteAllNotes()
{
    const std::lock_guard lock(g_notesMutex);
    return Document().DeleteAllNotes();
}

}  // namespace rv
