// The notes file Rondavik.rvn: every operation of the notes store on whatever the file holds.
// A delete that succeeds must leave a file that reads again and holds no note of the range.

#include <cstdint>
#include <cstdlib>
#include <exception>

#include "fuzz_support.h"
#include "shiftplan/notes_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = rvfuzz::WriteInput("Rondavik.rvn", rvfuzz::Bytes(data, size));
    rv::NotesDocument doc(path);
    doc.SetClock([] { return 39000.5; });
    try {
        doc.Check();
        doc.NotesOfMonth(3, 2008);
        doc.NotesStatistics();
        doc.CountNotesBetween(0, 3000000);
        doc.DeleteNotesBetween(39000, 40000);
    } catch (const std::exception&) {
        return 0;
    }
    // What was saved is a notes file again, without the deleted notes.
    try {
        doc.Check();
        if (doc.CountNotesBetween(39000, 40000) != 0)
            std::abort();
    } catch (const std::exception&) {
        std::abort();
    }
    return 0;
}
