#include "shiftplan/notes_store.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>

#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "storage/file_lock.h"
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
// Parsed as a fragment, which keeps text outside the document element and a second document
// element as nodes instead of dropping them, so that the check below can refuse such a file.
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_declaration | pugi::parse_comments |
    pugi::parse_pi | pugi::parse_doctype | pugi::parse_ws_pcdata | pugi::parse_fragment;

bool HasByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

std::string PositionMessage(std::string_view description, std::ptrdiff_t offset,
                            std::string_view bytes)
{
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t end =
        std::min(bytes.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, offset)));
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::string(description) + " at line " + std::to_string(line) + ", column " +
           std::to_string(column);
}

bool IsWhitespaceText(const char* text)
{
    for (const char* p = text; *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            return false;
    return true;
}

// What makes a parsed fragment no well-formed document: no document element, a second one,
// text outside it, or a declaration or document type in the wrong place. The description and
// the offending node, or nothing when the document is well-formed.
std::optional<std::pair<const char*, pugi::xml_node>> MalformedPart(const pugi::xml_document& doc)
{
    pugi::xml_node element;
    for (pugi::xml_node node : doc.children()) {
        switch (node.type()) {
        case pugi::node_element:
            if (element)
                return std::pair{"More than one document element", node};
            element = node;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (node.type() == pugi::node_cdata || !IsWhitespaceText(node.value()))
                return std::pair{"Text outside the document element", node};
            break;
        case pugi::node_declaration:
            if (node != doc.first_child())
                return std::pair{"Misplaced XML declaration", node};
            break;
        case pugi::node_doctype:
            if (element)
                return std::pair{"Document type after the document element", node};
            break;
        default: break;
        }
    }
    if (!element)
        return std::pair{"No document element found", pugi::xml_node()};
    return std::nullopt;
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
            // Quoted literals, comments and processing instructions of the internal subset may
            // hold any "[", "]" or ">".
            int depth = 0;
            char quote = 0;
            for (std::size_t i = start; i < b.size() && end == std::string_view::npos; ++i) {
                const char c = b[i];
                if (quote != 0) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (depth > 0 && (b.substr(i, 4) == "<!--" || b.substr(i, 2) == "<?")) {
                    const bool comment = b[i + 1] == '!';
                    const std::size_t close = b.find(comment ? "-->" : "?>", i + 2);
                    if (close == std::string_view::npos)
                        break;
                    i = close + (comment ? 2 : 1);
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']') {
                    --depth;
                } else if (c == '>' && depth == 0) {
                    end = i + 1;
                }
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
// The notes file changed on disk between reading it and saving the change.
class FileChanged : public std::exception {};

class ActiveDocument {
public:
    explicit ActiveDocument(const std::string& path) : path_(path)
    {
        // Taken before reading: a change during the read shows as a change before saving.
        stamp_ = FileStampOf(path);
        int error = 0;
        switch (ReadWholeFile(path, bytes_, &error)) {
        case FileRead::Missing: return;
        case FileRead::Failed:
            throw NotesFileError("Cannot open file \"" + path + "\". " + ReadErrorText(error));
        case FileRead::Ok: break;
        }
        // What lies around the document element is kept as read; the rest is parsed in place,
        // which spares a copy of the whole file.
        contentHash_ = std::hash<std::string_view>()(bytes_);
        byteOrderMark_ = HasByteOrderMark(bytes_);
        if (const auto span = DocumentElementSpan(bytes_)) {
            prolog_.assign(bytes_, 0, span->first);
            epilog_.assign(bytes_, span->second);
            keepsSurroundings_ = true;
        }
        const pugi::xml_parse_result result = doc_.load_buffer_inplace(
            bytes_.data(), bytes_.size(), kParseOptions, pugi::encoding_auto);
        const auto malformed = result ? MalformedPart(doc_) : std::nullopt;
        if (!result || malformed) {
            // The parser has written into the buffer; the position is counted on the file.
            std::string original;
            ReadWholeFile(path, original);
            if (!result)
                throw NotesFileError(
                    PositionMessage(result.description(), result.offset, original));
            const std::ptrdiff_t at = malformed->second ? malformed->second.offset_debug() : 0;
            throw NotesFileError(PositionMessage(malformed->first, at, original));
        }
        fromFile_ = true;
        encoding_ = result.encoding;
    }

    pugi::xml_node Root() const { return doc_.document_element(); }

    // Saves a document that came from a file; one without a file keeps nothing. FileChanged,
    // with nothing written, when the file is no longer the one that was read: replacing it would
    // drop what another program wrote meanwhile.
    void Save()
    {
        if (!fromFile_)
            return;
        // The stamp misses a rewrite in place of the same size within the file system's clock
        // tick; the content does not.
        std::string now;
        if (FileStampOf(path_) != stamp_ || ReadWholeFile(path_, now) != FileRead::Ok ||
            std::hash<std::string_view>()(now) != contentHash_)
            throw FileChanged();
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
    std::optional<FileStamp> stamp_;
    std::size_t contentHash_ = 0;
};

// Runs a change of the notes file under the data folder's lock. When another program that takes
// no lock changed the file between the read and the save, the change is made once more on the
// new file; a second such change fails, leaving the other program's file as it is.
template <class Change>
auto UpdateNotesFile(const std::string& path, Change change)
{
    // Without a file (or without a data folder) there is nothing to change: no lock is taken,
    // and so no lock file made.
    std::optional<DataLock> lock;
    if (FileStampOf(path))
        lock.emplace(FolderOf(path));
    for (int attempt = 0;; ++attempt) {
        try {
            ActiveDocument active(path);
            return change(active);
        } catch (const FileChanged&) {
            if (attempt > 0)
                throw NotesFileError("The notes file \"" + path +
                                     "\" was changed by another program; nothing was deleted");
        }
    }
}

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

// One pass over the notes. Whether a note matches depends on that note alone, so deleting as the
// walk goes gives the same notes as a walk that starts again from the first note after every
// deletion, in time linear in the number of notes.
std::int32_t Walk(ActiveDocument& active, TDateTime from, TDateTime to, UpperDay upper, bool remove,
                  const std::function<TDateTime()>& now)
{
    const EncodedNames& names = Names();
    pugi::xml_node root = active.Root();
    if (!root)
        return 0;
    const auto low = static_cast<TDateTime>(WholeDays(from));
    const auto high = static_cast<TDateTime>(WholeDays(to));
    // The day after the upper bound starts at high + 1; a start on that midnight is outside.
    const auto inside = [&](TDateTime start) {
        return low <= start && (upper == UpperDay::Whole ? start < high + 1 : start <= high);
    };
    std::int32_t matches = 0;
    for (pugi::xml_node note = root.first_child(); note;) {
        const pugi::xml_node next = note.next_sibling();
        if (IsNote(note)) {
            if (const pugi::xml_node dato = note.child(names.dato.c_str())) {
                const TDateTime start = StampOf(dato);
                if (inside(start)) {
                    ++matches;
                    if (remove)
                        RemoveNote(root, note);
                }
            }
        }
        note = next;
    }
    if (remove) {
        SetEncodedAttribute(root, names.modified, EncodedStamp(now()));
        active.Save();
    }
    return matches;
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

std::int32_t NotesDocument::CountNotesBetween(TDateTime from, TDateTime to, UpperDay upper)
{
    return WalkBetween(from, to, upper, false);
}

std::int32_t NotesDocument::DeleteNotesBetween(TDateTime from, TDateTime to, UpperDay upper)
{
    return WalkBetween(from, to, upper, true);
}

// A delete runs under the data folder's lock (UpdateNotesFile); a count only reads.
std::int32_t NotesDocument::WalkBetween(TDateTime from, TDateTime to, UpperDay upper, bool remove)
{
    if (!remove) {
        ActiveDocument active(path_);
        return Walk(active, from, to, upper, false, now_);
    }
    return UpdateNotesFile(
        path_, [&](ActiveDocument& active) { return Walk(active, from, to, upper, true, now_); });
}

void NotesDocument::NotesStatistics(NotesStats& statistics)
{
    const ActiveDocument active(path_);
    pugi::xml_node root = active.Root();
    if (!root)
        return;
    NotesStats result;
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
    return UpdateNotesFile(path_, [&](ActiveDocument& active) {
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
    });
}

namespace {

// The library's document. Never destroyed with the process's static objects: when the process
// ends, those are destroyed before the library's unload step runs, and that step releases the
// document itself.
struct LibraryNotes {
    std::mutex mutex;
    std::optional<std::string> path;
    std::unique_ptr<NotesDocument> document;
};

LibraryNotes& Library()
{
    static auto* notes = new LibraryNotes;
    return *notes;
}

NotesDocument& Document()
{
    if (!Library().document) {
        if (!Library().path) {
            try {
                Library().path = DataFilePath(DataFileKind::Notes);
            } catch (const NoDataFolderError&) {
                Library().path = std::string();  // no file: no notes, nothing to change
            }
        }
        Library().document = std::make_unique<NotesDocument>(*Library().path);
        Library().document->Check();
    }
    return *Library().document;
}

}  // namespace

void FixNotesFilePath(std::string path)
{
    const std::lock_guard lock(Library().mutex);
    Library().path = std::move(path);
    Library().document.reset();
}

std::string NotesFilePath()
{
    const std::lock_guard lock(Library().mutex);
    return Library().path.value_or(std::string{});
}

void ReleaseNotes() noexcept
{
    const std::lock_guard lock(Library().mutex);
    Library().document.reset();
    Library().path.reset();
}

void OpenNotes()
{
    const std::lock_guard lock(Library().mutex);
    Document();
}

void NotesOfMonth(int month, int year, NoteDayList& list)
{
    const std::lock_guard lock(Library().mutex);
    Document().NotesOfMonth(month, year, list);
}

std::int32_t CountNotesBetween(TDateTime from, TDateTime to, UpperDay upper)
{
    const std::lock_guard lock(Library().mutex);
    return Document().CountNotesBetween(from, to, upper);
}

std::int32_t DeleteNotesBetween(TDateTime from, TDateTime to, UpperDay upper)
{
    const std::lock_guard lock(Library().mutex);
    return Document().DeleteNotesBetween(from, to, upper);
}

void NotesStatistics(NotesStats& statistics)
{
    const std::lock_guard lock(Library().mutex);
    Document().NotesStatistics(statistics);
}

bool DeleteAllNotes()
{
    const std::lock_guard lock(Library().mutex);
    return Document().DeleteAllNotes();
}

}  // namespace rv
