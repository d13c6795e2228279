#pragma once

// The import run, and its undo. Both change the data folder all or nothing, under its lock
// (data_lock.h): every new file is written and the replaced ones are kept before the first is
// renamed into place (folder_change.h), and the files as they were are saved first as a backup
// (import_backup.h), from which "Angre siste import" restores them the same way.

#include <functional>
#include <string>
#include <vector>

#include "transfer/archive_format.h"
#include "transfer/transfer_events.h"

namespace rv {

class ImportArchive;

struct RestoreResult {
    int restored = 0;                   // files restored (or removed again, for an undo)
    std::vector<std::string> failures;  // why nothing was restored; empty on success
};

// The import of the chosen members the archive holds, in the order of kDataMembers: for each,
// the line "Gjenoppretter ...<name>", then pause (the wizard waits a second there while it
// handles events; may be empty), then the member is read and checked. Only when all of them
// read well: the data folder is made when missing and locked, path keys of Wallpaper.rvd that
// may not be used are cleared (a line says which), the backup is written, and all files are
// put in place at once. Ends with "Fullført..." and " ...N filer ble gjenopprettet.". A
// failure anywhere restores nothing: the result holds its one reason (a failed write with the
// system's reason), and the last line says that no file was restored.
RestoreResult RestoreMembers(const ImportArchive& archive, MemberSet chosen,
                             const std::string& dataFolder, const TransferEvents& events,
                             const std::function<void()>& pause = {});

// The data files an import of these members would replace: those that exist now.
MemberSet ReplacedFiles(MemberSet members, const std::string& dataFolder);

// Restores the newest backup of an import ("før-import-..."), after saving what it replaces as
// a "før-angring-..." backup: "Angrer importen: <backup's name>", a "Gjenoppretter ...<name>"
// line per file it restores and "Fjerner ...<name>" per file that the import had added, then
// the closing lines of an import. No backup: the reason "Det finnes ingen import å angre".
RestoreResult UndoLastImport(const std::string& dataFolder, const TransferEvents& events);

// Whether there is an import to undo.
bool CanUndoImport(const std::string& dataFolder);

}  // namespace rv
