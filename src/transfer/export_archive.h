#pragma once

// Writing an export archive. The chosen data files and the version-info text are put into a ZIP
// built in memory (deflate, level 9, the marker as the archive comment), written to a
// temporary file beside the target, read back member by member, and only when every member
// came back whole renamed over the target. A run that fails anywhere leaves an existing file
// of the target's name as it was, and nothing is ever written into the data folder.

#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "transfer/archive_format.h"
#include "transfer/transfer_events.h"

namespace rv {

struct ExportRequest {
    std::string target;       // the archive's path
    std::string dataFolder;   // ends in "/"
    MemberSet members;        // the data files to export
    std::string description;  // UTF-8, may hold line breaks; empty for none
    TDateTime moment = 0;     // local time, for the "Date" line
};

struct ExportResult {
    // Members the archive holds (the version-info member among them) and how many of them
    // passed the read-back; the target was replaced exactly when the two are equal.
    int members = 0;
    int passed = 0;
    // Chosen data files that do not exist in the data folder and were left out.
    std::vector<DataMember> missing;

    bool Verified() const noexcept { return members > 0 && passed == members; }
};

// Runs the export, reporting the status lines and progress on events:
//   "Kopierer ...<name>" per data file, "Legger til versjonsinformasjon...",
//   "Starter verifisering...", then "...Alle N filer testet OK" or the failure line.
// Throws TransferError, before anything is replaced, when the target cannot be written, a
// chosen data file exists but cannot be read or is larger than kMaxDataMemberBytes, none of the
// chosen files exists, or the archive cannot be built. A failed read-back is no exception: the
// result says so, its status line has been given, and the target is left as it was.
ExportResult ExportArchive(const ExportRequest& request, const TransferEvents& events);

}  // namespace rv
