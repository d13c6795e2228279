#pragma once

// Writing single notes into the notes file: add one, put one back under its id, remove one. The
// rest of the file (its declaration, comments, the element names, attributes and child elements
// this program does not know, the whitespace between notes) is written back as it was read. Each
// write is one update under the data folder's lock, saved atomically; a file that is not a
// well-formed document is refused (NotesFileError) and left as it is.

#include <cstdint>
#include <string>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_store.h"

namespace rv {

// Adds the note under a new id (one above "lastid" and every id in the file), raises "lastid" to
// it and stamps "modified" with now; returns the id. A missing file is made, with a new document
// (its folder must exist).
std::int32_t AddNote(const std::string& path, TMURMeetingPost note, TDateTime now);

// Writes the note under note.id: over the note of that id (keeping what the element holds besides
// the five fields), or added after the last note when none has it; raises "lastid" to the id when
// lower and stamps "modified". A field that is empty or 0 (slutt, sted, emne) is left out. A
// missing file is made as AddNote makes it.
void PutNote(const std::string& path, const TMURMeetingPost& note, TDateTime now);

// Removes the note of that id and stamps "modified"; false (and nothing written) when the file
// has none.
bool DeleteNote(const std::string& path, std::int32_t id, TDateTime now);

}  // namespace rv
