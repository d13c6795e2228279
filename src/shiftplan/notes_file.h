#pragma once

// One operation's view of the notes file Rondavik.rvn: the document read from disk when the
// operation starts, saved (atomically, keeping everything around the document element byte for
// byte) when it changed something, gone when the operation ends. The notes store's reads and
// writes are built on it.

#include <cstddef>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_store.h"
#include "storage/atomic_file.h"
#include "storage/data_lock.h"
#include "storage/file_lock.h"

namespace rv {

// Element and attribute names as the file stores them.
struct NoteNames {
    std::string id;
    std::string dato;
    std::string slutt;
    std::string emne;
    std::string sted;
    std::string alarm;
    std::string lastid;
    std::string modified;
};
const NoteNames& EncodedNoteNames();

// The notes file changed on disk between reading it and saving the change.
class FileChanged : public std::exception {};

class ActiveDocument {
public:
    // Reads the file; a missing file is an empty document. NotesFileError for a file that cannot
    // be read or is no well-formed XML document, with the parser's message and position.
    explicit ActiveDocument(const std::string& path);

    pugi::xml_node Root() const { return doc_.document_element(); }

    // Saves a document that came from a file; one without a file keeps nothing. FileChanged,
    // with nothing written, when the file is no longer the one that was read: replacing it would
    // drop what another program wrote meanwhile.
    void Save();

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
                                     "\" was changed by another program; nothing was changed");
        }
    }
}

// A note is any element child of the document element.
bool IsNote(pugi::xml_node node);
// Removes a note with the line break and indentation before it, so deleting notes leaves no
// blank lines behind.
void RemoveNote(pugi::xml_node root, pugi::xml_node note);
// An element's text, decoded.
std::string DecodedText(pugi::xml_node element);
// An element holding a packed file time, as a moment.
TDateTime StampOf(pugi::xml_node element);
void SetEncodedAttribute(pugi::xml_node root, const std::string& name, std::string_view value);
std::string EncodedStamp(TDateTime moment);

}  // namespace rv
