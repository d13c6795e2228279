#pragma once

// Notes files as the host writes them, for the tests of the notes maintenance rules and dialog.

#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_codec.h"
#include "support/note_text.h"

namespace rvtest {

// One note per start, id i + 1 for the i-th start; last changed on 3 December 2026 at 14:05:32.
inline std::string NotesFile(const std::vector<rv::TDateTime>& starts)
{
    using rv::EncodeNoteText;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rondavik " +
                      EncodeNoteText("lastid") + "=\"" + EncodeNoteText("9") + "\" " +
                      EncodeNoteText("modified") + "=\"" + Stamp(At(2026, 12, 3, 14, 5, 32)) +
                      "\">";
    for (std::size_t i = 0; i < starts.size(); ++i)
        xml += "\r\n  <note " + EncodeNoteText("id") + "=\"" +
               EncodeNoteText(std::to_string(i + 1)) + "\"><" + EncodeNoteText("dato") + ">" +
               Stamp(starts[i]) + "</" + EncodeNoteText("dato") + "></note>";
    return xml + "\r\n</rondavik>\r\n";
}

}  // namespace rvtest
