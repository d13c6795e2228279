#pragma once

// The backups an import makes before it replaces anything, so that it can be undone: export
// archives in the data folder's "Sikkerhetskopier" folder, named "før-import-YYYY-MM-DD-hhmmss.iez"
// (and "før-angring-..." for the state an undo replaces), of which the five newest of each kind
// are kept. A backup holds the data files the import replaces, as they were, and in the member
// "Manglende.rvi" the names of those it covers that did not exist (an undo removes them again).
// It is an ordinary export archive: the wizard can import it as well.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tdatetime.h"
#include "transfer/archive_format.h"

namespace rv {

inline constexpr std::string_view kImportBackupPrefix = "før-import-";
inline constexpr std::string_view kUndoBackupPrefix = "før-angring-";
inline constexpr std::string_view kAbsentListName = "Manglende.rvi";
inline constexpr std::size_t kBackupsKept = 5;

// The backup folder of a data folder (ending in "/"): "<folder>Sikkerhetskopier/".
std::string BackupFolder(const std::string& dataFolder);

// Writes the backup of the chosen data files as they are now (the caller holds the data
// folder's lock) and removes the oldest of its kind beyond kBackupsKept. Returns its path.
// TransferError when it cannot be written or read back.
std::string WriteBackup(const std::string& dataFolder, MemberSet files, std::string_view prefix,
                        TDateTime moment, std::string_view description);

// The backups of one kind in the folder, newest first (by the moment in their names).
std::vector<std::string> BackupsOf(const std::string& dataFolder, std::string_view prefix);

// The names of Manglende.rvi's lines that are data files' names.
std::vector<DataMember> ReadAbsentList(std::string_view bytes);

}  // namespace rv
