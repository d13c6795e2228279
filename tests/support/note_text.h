#pragma once

// Values as a notes file stores them, for the tests that write notes files by hand: a moment to
// the second, each text encoded, a moment as its encoded packed file time.

#include <string>
#include <string_view>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_codec.h"

namespace rvtest {

inline rv::TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return rv::EncodeDate(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0;
}

inline std::string Enc(std::string_view text)
{
    return rv::EncodeNoteText(text);
}

inline std::string Stamp(rv::TDateTime moment)
{
    return Enc(std::to_string(rv::PackFileTime(moment)));
}

}  // namespace rvtest
