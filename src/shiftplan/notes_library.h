#pragma once

// The library's notes document, one for the process: the exports, the notes dialog and the views
// reach the notes file through these functions, one at a time.

#include <cstdint>
#include <optional>
#include <string>

#include "shiftplan/notes_store.h"

namespace rv {

// The library's notes document: its path is fixed at load (after the portable marker), the
// object is created by the first operation and released at unload. Without a fixed path, the
// first operation takes DataFilePath of the notes file.
void FixNotesFilePath(std::string path);
std::string NotesFilePath();
void ReleaseNotes() noexcept;

void OpenNotes();
NoteDayList NotesOfMonth(int month, int year);
std::int32_t CountNotesBetween(TDateTime from, TDateTime to, UpperDay upper = UpperDay::Start);
std::int32_t DeleteNotesBetween(TDateTime from, TDateTime to, UpperDay upper = UpperDay::Start);
std::optional<NotesStats> NotesStatistics();
bool DeleteAllNotes();

}  // namespace rv
