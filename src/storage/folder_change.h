#pragma once

// A change of several data files that happens whole or not at all, also when the process is
// killed or the power fails half-way:
//   1. every new file is written and synced beside its target (".Data.rvd.tmp-k3x9a0qz");
//   2. every file to be replaced is saved beside itself (".Data.rvd.old-k3x9a0qz", a second
//      link to it, or a copy where the file system has no links);
//   3. the intent record names them all (intent_record.h);
//   4. the new files are renamed into place (a file to remove is renamed to its saved name);
//   5. the record and the saved files are removed.
// Up to 3 a failure changes nothing. From 4 on, a program that finds the record finishes the
// renames, or, when a new file has gone missing, puts the saved files back
// (FinishInterruptedChange). A data file that is a symbolic link has the file it points to
// replaced, and the link stays, as with every other write of ours.
//
// The caller holds the folder's DataLock from the first Replace to the end of Commit.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/intent_record.h"

namespace rv {

class PendingFile;

class FolderChange {
public:
    explicit FolderChange(std::string folder);  // ends in "/"
    // Without Commit, every new file written for the change is removed: nothing changed.
    ~FolderChange();
    FolderChange(const FolderChange&) = delete;
    FolderChange& operator=(const FolderChange&) = delete;

    // The data file `name` is to hold these bytes. WriteError when its new file cannot be
    // written; nothing has changed then.
    void Replace(std::string_view name, std::string_view bytes);
    // The data file `name` is to go, when it exists.
    void Remove(std::string_view name);

    // Steps 2 to 5. WriteError (with the system's reason) when a step up to the record fails;
    // the folder is then as it was. Once the record is written, the change is done here or by
    // the next program that starts.
    void Commit();

private:
    struct Staged {
        IntentEntry entry;
        std::unique_ptr<PendingFile> file;  // Replace: the new file
    };
    std::string folder_;
    std::vector<Staged> staged_;
};

enum class Recovery {
    Nothing,   // no record
    Finished,  // the renames were finished
    Undone,    // a new file was missing: the saved files were put back
    Failed,    // the record could not be read or acted on; it was removed when unreadable
};

// Acts on the intent record of the folder (ends in "/"), if there is one. The caller holds the
// folder's DataLock (taking it does this).
Recovery FinishInterruptedChange(const std::string& folder) noexcept;

// Temporary files of ours that a killed run left in the data folder and its backup folder:
// the new and saved files of a change, of a settings or notes write, of the wallpaper pictures
// and of the backups, by their own names only, when they are older than kStaleAge. The caller
// holds the DataLock. The age counts from the file's last change of bytes or of links (a saved
// old file is a new link to an old file). Returns how many were removed.
inline constexpr std::chrono::minutes kStaleAge{5};
int RemoveStaleTemporaries(
    const std::string& folder,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) noexcept;

// What every program of ours does when it starts, before it reads the data folder: finishes a
// change that a killed run left and removes stale temporary files, under the lock. When there
// is nothing to do it takes no lock (and so makes no lock file); when another program holds the
// lock it leaves the work to that one.
void RecoverDataFolder(const std::string& folder) noexcept;

}  // namespace rv
