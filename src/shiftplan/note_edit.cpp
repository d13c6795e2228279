#include "shiftplan/note_edit.h"

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "shiftplan/notes_codec.h"
#include "shiftplan/notes_file.h"
#include "storage/atomic_file.h"
#include "storage/data_lock.h"
#include "storage/file_lock.h"
#include "storage/str_convert.h"

namespace rv {

namespace {

// The names a file made here gives its elements; a file of the host's keeps its own.
constexpr char kNewRootName[] = "merknader";
constexpr char kNewNoteName[] = "merknad";

// A note's id; none when it has no id that reads as a number.
std::optional<std::int32_t> IdOf(pugi::xml_node note)
{
    std::int32_t id = 0;
    if (!TryStrToInt(DecodeNoteText(note.attribute(EncodedNoteNames().id.c_str()).value()), id))
        return std::nullopt;
    return id;
}

// The note with the id; a note without a readable id is never the one meant.
pugi::xml_node FindNote(pugi::xml_node root, std::int32_t id)
{
    for (pugi::xml_node node : root.children())
        if (IsNote(node) && IdOf(node) == id)
            return node;
    return {};
}

// One above "lastid" and above every note's id.
std::int32_t NextId(pugi::xml_node root)
{
    std::int32_t highest = 0;
    TryStrToInt(DecodeNoteText(root.attribute(EncodedNoteNames().lastid.c_str()).value()), highest);
    for (pugi::xml_node node : root.children())
        if (IsNote(node))
            highest = std::max(highest, IdOf(node).value_or(0));
    return highest + 1;
}

// Sets the child element's text, making the element when it is missing; removes it when the
// field is not given.
void SetField(pugi::xml_node note, const std::string& name, bool given, const std::string& text)
{
    pugi::xml_node child = note.child(name.c_str());
    if (!given) {
        if (child)
            note.remove_child(child);
        return;
    }
    if (!child)
        child = note.append_child(name.c_str());
    child.text().set(text.c_str());
}

void WriteFields(pugi::xml_node note, const TMURMeetingPost& post)
{
    const NoteNames& names = EncodedNoteNames();
    const auto stamp = [](TDateTime moment) { return EncodeNoteText(EncodedStamp(moment)); };
    SetField(note, names.dato, true, stamp(post.dato));
    SetField(note, names.slutt, post.slutt != 0, stamp(post.slutt));
    SetField(note, names.emne, !post.emne.empty(), EncodeNoteText(post.emne));
    SetField(note, names.sted, !post.sted.empty(), EncodeNoteText(post.sted));
    // The store reads the reminder as a plain Boolean.
    SetField(note, names.alarm, true, post.alarm ? "True" : "False");
}

// A new note element after the last note, indented as that note is.
pugi::xml_node AppendNote(pugi::xml_node root)
{
    pugi::xml_node last;
    for (pugi::xml_node node : root.children())
        if (IsNote(node))
            last = node;
    if (!last) {
        root.append_child(pugi::node_pcdata).set_value("\n  ");
        pugi::xml_node note = root.append_child(kNewNoteName);
        root.append_child(pugi::node_pcdata).set_value("\n");
        return note;
    }
    pugi::xml_node note = root.insert_child_after(last.name(), last);
    const pugi::xml_node indent = last.previous_sibling();
    if (indent.type() == pugi::node_pcdata)
        root.insert_child_before(pugi::node_pcdata, note).set_value(indent.value());
    return note;
}

// Puts the note under its id into the document and stamps it.
void Put(pugi::xml_node root, const TMURMeetingPost& post, TDateTime now)
{
    const NoteNames& names = EncodedNoteNames();
    pugi::xml_node note = FindNote(root, post.id);
    if (!note) {
        note = AppendNote(root);
        note.append_attribute(names.id.c_str())
            .set_value(EncodeNoteText(std::to_string(post.id)).c_str());
    }
    WriteFields(note, post);
    std::int32_t lastid = 0;
    TryStrToInt(DecodeNoteText(root.attribute(names.lastid.c_str()).value()), lastid);
    if (lastid < post.id)
        SetEncodedAttribute(root, names.lastid, std::to_string(post.id));
    SetEncodedAttribute(root, names.modified, EncodedStamp(now));
}

// A file that did not exist, made with the note in it, under the data folder's lock. False when
// another program made the file meanwhile (nothing written then).
bool MakeFile(const std::string& path, TMURMeetingPost post, TDateTime now)
{
    const DataLock lock(FolderOf(path));
    if (FileStampOf(path))
        return false;
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node root = doc.append_child(kNewRootName);
    SetEncodedAttribute(root, EncodedNoteNames().lastid, "0");
    Put(root, post, now);
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw);
    WriteFileAtomically(path, text.str());
    return true;
}

}  // namespace

std::int32_t AddNote(const std::string& path, TMURMeetingPost note, TDateTime now)
{
    for (;;) {
        const std::int32_t id = UpdateNotesFile(path, [&](ActiveDocument& active) {
            const pugi::xml_node root = active.Root();
            if (!root)
                return 0;
            note.id = NextId(root);
            Put(root, note, now);
            active.Save();
            return note.id;
        });
        if (id != 0)
            return id;
        note.id = 1;
        if (MakeFile(path, note, now))
            return 1;
    }
}

void PutNote(const std::string& path, const TMURMeetingPost& note, TDateTime now)
{
    for (;;) {
        const bool written = UpdateNotesFile(path, [&](ActiveDocument& active) {
            const pugi::xml_node root = active.Root();
            if (!root)
                return false;
            Put(root, note, now);
            active.Save();
            return true;
        });
        if (written || MakeFile(path, note, now))
            return;
    }
}

bool DeleteNote(const std::string& path, std::int32_t id, TDateTime now)
{
    return UpdateNotesFile(path, [&](ActiveDocument& active) {
        const pugi::xml_node root = active.Root();
        const pugi::xml_node note = root ? FindNote(root, id) : pugi::xml_node();
        if (!note)
            return false;
        RemoveNote(root, note);
        SetEncodedAttribute(root, EncodedNoteNames().modified, EncodedStamp(now));
        active.Save();
        return true;
    });
}

}  // namespace rv
