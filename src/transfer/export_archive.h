#pragma once

// Writing an export archive. The chosen data files and the version-info text are put into a ZIP
// built in memory (deflate, level 9, the marker as the archive comment), written to a
// temporary file beside the target, read back member by member and checked as the import
// checks an archive, and only when every member came back whole and the import would take it
// renamed over the target. A run that fails anywhere leaves an existing file of the target's
// name as it was, and nothing is written into the data folder but its lock file. The data files are read
// under the data folder's lock, so they are one consistent state.

#include <string>
#include <utility>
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
    // Members of other names, after the data files (the backups of an import list the data
    // files that did not exist in one), and whether the archive must hold a data file: a backup
    // of a folder that had none of the files it covers holds none.
    std::vector<std::pair<std::string, std::string>> otherMembers = {};
    bool dataRequired = true;
    // What the archive is read back for: an export must be one the import takes; a backup is
    // for the undo, which puts the user's files back as they were, damaged or not.
    ArchiveUse use = ArchiveUse::Import;
};

struct ExportResult {
    // Members the archive holds (the version-info member among them) and how many of them
    // passed the read-back; the target was replaced exactly when the two are equal.
    int members = 0;
    int passed = 0;
    // Chosen data files that do not exist in the data folder and were left out.
    std::vector<DataMember> missing;
    // Why the import would refuse the written archive; empty when it would take it.
    std::string importFault;

    bool Verified() const noexcept
    {
        return members > 0 && passed == members && importFault.empty();
    }
};

// Runs the export, reporting the status lines and progress on events:
//   "Kopierer ...<name>" per data file, "Legger til versjonsinformasjon...",
//   "Starter verifisering...", then "...Alle N filer testet OK" or the failure line.
// Throws TransferError, before anything is replaced, when the description is longer than the
// import reads (kMaxDescriptionSize), the target cannot be written, a chosen data file exists
// but cannot be read or is larger than kMaxDataMemberBytes, none of the chosen files exists,
// the archive cannot be built, or the data folder's lock cannot be had (kDataBusyText). A
// failed read-back or import check is no exception: the result says so, its status line has
// been given, and the target is left as it was.
ExportResult ExportArchive(const ExportRequest& request, const TransferEvents& events);

}  // namespace rv
