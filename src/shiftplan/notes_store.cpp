/*
 * Reads and changes the notes through an ActiveDocument made afresh for each call, so every call
 * sees the file as it is on disk at that moment. Reads (a month's notes, counts, statistics) only
 * parse the file; deletions go through UpdateNotesFile, which holds the data folder's lock and
 * reruns the change once on a newer file, and they stamp the root's modified attribute with now_
 * before saving.
 */
#include "shiftplan/notes_store.h"

#include <functional>
#include <pugixml.hpp>

#include "shiftplan/notes_codec.h"
#include "shiftplan/notes_file.h"
#include "storage/str_convert.h"
#include "storage/text_encoding.h"

namespace rv {

namespace {

// One pass over the notes. Whether a note matches depends on that note alone, so deleting as the
// walk goes gives the same notes as a walk that starts again from the first note after every
// deletion, in time linear in the number of notes.
std::int32_t Walk(ActiveDocument& active, TDateTime from, TDateTime to, UpperDay upper, bool remove,
                  const std::function<TDateTime()>& now)
{
    const NoteNames& names = EncodedNoteNames();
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
        // Taken before any removal: RemoveNote detaches this note and the whitespace before it,
        // never what follows, so next stays valid.
        const pugi::xml_node next = note.next_sibling();
        if (IsNote(note)) {
            // A note without a dato child is neither counted nor removed.
            if (const pugi::xml_node dato = note.child(names.dato.c_str())) {
                // A stamp that names no real moment throws out of the walk before Save, so a
                // delete then writes nothing.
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
    // A delete stamps and saves even when no note matched.
    if (remove) {
        SetEncodedAttribute(root, names.modified, EncodedStamp(now()));
        active.Save();
    }
    return matches;
}

}  // namespace

// now_ gives the moment for modified stamps; it starts as Now.
NotesDocument::NotesDocument(std::string path) : path_(std::move(path)), now_(Now)
{}

void NotesDocument::Check()
{
    const ActiveDocument active(path_);
}

NoteDayList NotesDocument::NotesOfMonth(int month, int year)
{
    const NoteNames& names = EncodedNoteNames();
    const ActiveDocument active(path_);
    NoteDayList found;
    // A missing file has no document element; the null node's children are an empty range, so
    // nothing is found.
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
        // The key is the day of the month as text without a leading zero, for example "7".
        found.push_back({std::to_string(start.day), std::move(post)});
    }
    return found;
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
    // When the file changed before saving, Walk runs again on the re-read document, so the number
    // returned is that of the file actually written.
    return UpdateNotesFile(
        path_, [&](ActiveDocument& active) { return Walk(active, from, to, upper, true, now_); });
}

std::optional<NotesStats> NotesDocument::NotesStatistics()
{
    const ActiveDocument active(path_);
    pugi::xml_node root = active.Root();
    if (!root)
        return std::nullopt;
    NotesStats result;
    for (pugi::xml_node note : root.children())
        if (IsNote(note))
            ++result.count;
    result.modified = UnpackFileTime(
        StrToInt(DecodeNoteText(root.attribute(EncodedNoteNames().modified.c_str()).value())));
    return result;
}

bool NotesDocument::DeleteAllNotes()
{
    const NoteNames& names = EncodedNoteNames();
    return UpdateNotesFile(path_, [&](ActiveDocument& active) {
        pugi::xml_node root = active.Root();
        // False only without a document element, and then nothing is saved.
        if (!root)
            return false;
        for (pugi::xml_node node = root.first_child(); node;) {
            const pugi::xml_node next = node.next_sibling();
            if (IsNote(node))
                RemoveNote(root, node);
            node = next;
        }
        // With lastid at 0 and no notes left, the next AddNote gets id 1.
        SetEncodedAttribute(root, names.lastid, "0");
        SetEncodedAttribute(root, names.modified, EncodedStamp(now_()));
        active.Save();
        return true;
    });
}

}  // namespace rv
