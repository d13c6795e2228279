/*
 * Keeps one notes document for the process behind a single mutex: each exported function locks it,
 * builds the document on first need and hands the call to it. FixNotesFilePath and ReleaseNotes
 * drop the document, so the next call builds a new one from the fixed path or, once the path is
 * cleared, from the data folder.
 */
#include "shiftplan/notes_library.h"

#include <memory>
#include <mutex>

#include "storage/data_folder.h"

namespace rv {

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

// Callers must hold the mutex. The path is resolved once, and Check reads the file at once, so a
// file that cannot be read or is malformed raises NotesFileError on the call that opens the
// document.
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
    // Dropping the document makes the next call open the new path.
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

NoteDayList NotesOfMonth(int month, int year)
{
    const std::lock_guard lock(Library().mutex);
    return Document().NotesOfMonth(month, year);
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

std::optional<NotesStats> NotesStatistics()
{
    const std::lock_guard lock(Library().mutex);
    return Document().NotesStatistics();
}

bool DeleteAllNotes()
{
    const std::lock_guard lock(Library().mutex);
    return Document().DeleteAllNotes();
}

}  // namespace rv
