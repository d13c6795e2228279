#include "shiftplan/notes_file.h"

#include <algorithm>
#include <functional>

#include "shiftplan/notes_codec.h"
#include "shiftplan/xml_prolog.h"
#include "storage/atomic_file.h"
#include "storage/str_convert.h"

namespace rv {

const NoteNames& EncodedNoteNames()
{
    static const NoteNames names{EncodeNoteText("id"),     EncodeNoteText("dato"),
                                 EncodeNoteText("slutt"),  EncodeNoteText("emne"),
                                 EncodeNoteText("sted"),   EncodeNoteText("alarm"),
                                 EncodeNoteText("lastid"), EncodeNoteText("modified")};
    return names;
}

namespace {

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

}  // namespace

ActiveDocument::ActiveDocument(const std::string& path) : path_(path)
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
        prolog_.assign(bytes_, 0, span->begin);
        epilog_.assign(bytes_, span->end);
        keepsSurroundings_ = true;
    }
    const pugi::xml_parse_result result =
        doc_.load_buffer_inplace(bytes_.data(), bytes_.size(), kParseOptions, pugi::encoding_auto);
    const auto malformed = result ? MalformedPart(doc_) : std::nullopt;
    if (!result || malformed) {
        // The parser has written into the buffer; the position is counted on the file.
        std::string original;
        ReadWholeFile(path, original);
        if (!result)
            throw NotesFileError(PositionMessage(result.description(), result.offset, original));
        const std::ptrdiff_t at = malformed->second ? malformed->second.offset_debug() : 0;
        throw NotesFileError(PositionMessage(malformed->first, at, original));
    }
    fromFile_ = true;
    encoding_ = result.encoding;
}

void ActiveDocument::Save()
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

bool IsNote(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

void RemoveNote(pugi::xml_node root, pugi::xml_node note)
{
    if (const pugi::xml_node before = note.previous_sibling();
        before.type() == pugi::node_pcdata && IsWhitespaceText(before.value()))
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

}  // namespace rv
