/*
 * Writes an archive's data members into the data folder, and undoes the last import. Both paths
 * build a list of NewFile entries; Apply stages them in a FolderChange, writes a verified backup
 * of the files they cover, and only then commits. Run wraps that writing part so that any failure
 * becomes one reason and a restored count of zero. RestoreMembers reads and checks every chosen
 * member before it takes the lock. UndoLastImport takes the lock first, then reads the newest
 * import backup, putting back its members and removing the files that backup lists as absent.
 */
#include "transfer/restore.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "calendar/tdatetime.h"
#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "storage/folder_change.h"
#include "storage/wallpaper_paths.h"
#include "transfer/import_archive.h"
#include "transfer/import_backup.h"
#include "transfer/transfer_error.h"
#include "transfer/transfer_texts.h"

namespace rv {

namespace {

// A data file and what it is to hold; nothing when it is to go.
struct NewFile {
    DataMember member;
    std::optional<std::string> bytes;
};

// Creates the folder and any missing folders above it, each for the user alone as the XDG
// rules ask of data folders.
void EnsureFolder(const std::string& folder)
{
    // Makes each prefix that ends before a slash, in turn: "/a/b/" gives "/a", then "/a/b". The
    // empty prefix before a leading slash is skipped, and EEXIST is accepted for levels that
    // already exist.
    std::string path;
    std::size_t start = 0;
    while (start < folder.size()) {
        std::size_t end = folder.find('/', start);
        if (end == std::string::npos)
            end = folder.size();
        path = folder.substr(0, end);
        start = end + 1;
        if (path.empty())
            continue;
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            throw TransferError("Kan ikke lage mappen " + QuotedName(path) + ": " +
                                std::strerror(errno));
    }
    struct stat st {};
    // The final stat catches a level that exists but is not a folder, which mkdir's EEXIST does
    // not reveal.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw TransferError("Kan ikke lage mappen " + QuotedName(folder));
}

// Every new file written, then the backup of what they replace, then all of them in place at
// once. The caller holds the lock.
void Apply(const std::string& folder, const std::vector<NewFile>& files, std::string_view prefix,
           std::string_view description)
{
    // covered holds every member that is to be replaced or removed, so the backup lists the
    // covered files that do not exist, and the undo can remove them again.
    MemberSet covered;
    FolderChange change(folder);
    for (const NewFile& f : files) {
        covered.set(IndexOf(f.member));
        if (f.bytes)
            change.Replace(MemberName(f.member), *f.bytes);
        else
            change.Remove(MemberName(f.member));
    }
    // If the backup throws, Commit is never reached.
    WriteBackup(folder, covered, prefix, Now(), description);
    change.Commit();
}

// A write the system refused, said once for the whole run: where and why.
std::string WriteFailure(const std::string& folder, int errorNumber)
{
    std::string reason = "Kan ikke skrive i " + QuotedName(folder);
    // An error number of 0 gives the reason without any system text.
    if (errorNumber != 0)
        reason += ": " + std::string(std::strerror(errorNumber));
    return reason;
}

// Runs the part that writes; every failure becomes its one reason, with the system's reason for
// a failed write, and the line that nothing was restored.
RestoreResult Run(const std::string& folder, const TransferEvents& events,
                  const std::function<int()>& body)
{
    std::string reason;
    try {
        // The finished lines are given only after body returns, so a throw inside body never
        // reports the import as finished.
        const int restored = body();
        events.Status(kImportFinishedLine);
        events.Status(RestoredCountLine(restored));
        return {restored, {}};
    } catch (const WriteError& e) {
        reason = WriteFailure(folder, e.ErrorNumber());
    } catch (const TransferError& e) {
        // A TransferError that carries a system error number is reported as a write failure in the
        // folder, rather than by its own text.
        reason = e.ErrorNumber() != 0 ? WriteFailure(folder, e.ErrorNumber()) : e.what();
    } catch (const std::exception& e) {
        reason = e.what();  // TransferError, DataBusyError
    }
    events.Status(RestoredCountLine(0));
    return {0, {reason}};
}

std::string FileNameOf(const std::string& path)
{
    // The text after the last slash. With no slash, rfind gives npos, npos + 1 wraps to 0, and the
    // whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

MemberSet ReplacedFiles(MemberSet members, const std::string& dataFolder)
{
    MemberSet replaced;
    for (const DataMemberInfo& info : kDataMembers) {
        struct stat st {};
        const std::string path = dataFolder + std::string(MemberName(info.member));
        // A chosen member counts as replaced when any entry of its name exists, even a dangling
        // link, since lstat does not follow links.
        replaced.set(IndexOf(info.member),
                     members.test(IndexOf(info.member)) && ::lstat(path.c_str(), &st) == 0);
    }
    return replaced;
}

RestoreResult RestoreMembers(const ImportArchive& archive, MemberSet chosen,
                             const std::string& dataFolder, const TransferEvents& events,
                             const std::function<void()>& pause)
{
    // Only members that are both chosen and passed by the check are restored; a refused archive
    // has an empty set, so it restores nothing.
    const MemberSet members = chosen & archive.Check().members;
    std::uint64_t total = 0;
    for (const DataMemberInfo& info : kDataMembers)
        if (members.test(IndexOf(info.member)))
            total += archive.SizeOf(info.member);

    // Every member is read and checked before anything is written.
    std::vector<NewFile> files;
    std::uint64_t done = 0;
    events.Progress(0, total);
    for (const DataMemberInfo& info : kDataMembers) {
        if (!members.test(IndexOf(info.member)))
            continue;
        events.Status(RestoringLine(MemberName(info.member)));
        if (pause)
            pause();
        try {
            files.push_back({info.member, archive.ReadData(info.member, [&](std::uint64_t n) {
                                 // Progress is clamped to total in case a member inflates to more
                                 // bytes than its recorded size.
                                 events.Progress(std::min(done + n, total), total);
                             })});
        } catch (const TransferError& e) {
            events.Status(RestoredCountLine(0));
            return {0, {e.what()}};
        }
        // done advances by the recorded size, not by the bytes reported, so each member's share
        // matches its part of total.
        done += archive.SizeOf(info.member);
        events.Progress(std::min(done, total), total);
    }

    return Run(dataFolder, events, [&] {
        // With nothing to restore, the run returns 0 without creating the folder, taking the lock
        // or writing a backup.
        if (files.empty())
            return 0;
        EnsureFolder(dataFolder);
        // The lock is held from before the wallpaper cleanup until Apply has committed, and it is
        // released when the lambda returns or throws.
        const DataLock lock(dataFolder);
        for (NewFile& f : files) {
            if (f.member != DataMember::Wallpaper)
                continue;
            // Wallpaper settings are cleaned against the data folder before anything is written; a
            // refusal aborts the whole run with nothing changed.
            CleanedWallpaperSettings cleaned = CleanWallpaperPaths(*f.bytes, dataFolder);
            if (!cleaned.refusal.empty())
                throw TransferError(cleaned.refusal);
            for (const std::string& line : cleaned.lines)
                events.Status(line);
            f.bytes = std::move(cleaned.bytes);
        }
        Apply(dataFolder, files, kImportBackupPrefix,
              "Sikkerhetskopi før import av " + FileNameOf(archive.Path()));
        return static_cast<int>(files.size());
    });
}

RestoreResult UndoLastImport(const std::string& dataFolder, const TransferEvents& events)
{
    return Run(dataFolder, events, [&] {
        // The lock is taken first, so the backups are listed and read under it.
        const DataLock lock(dataFolder);
        const std::vector<std::string> backups = BackupsOf(dataFolder, kImportBackupPrefix);
        if (backups.empty())
            throw TransferError("Det finnes ingen import å angre");
        // backups is sorted newest first, so front() is the last import's backup.
        const ImportArchive archive(backups.front(), ArchiveUse::Undo);
        const ArchiveCheck& check = archive.Check();
        // Besides a valid backup, this also accepts one that has version info but no data file.
        // Such a backup came from a folder that had none of the covered files, so its absent list
        // is all there is to undo.
        if (!check.Valid() && !(check.fault == ArchiveFault::NoDataMember && check.hasVersionInfo))
            throw TransferError("Sikkerhetskopien " + QuotedName(FileNameOf(backups.front())) +
                                " kan ikke brukes: " + check.reason);
        events.Status("Angrer importen: " + FileNameOf(backups.front()));

        std::vector<NewFile> files;
        for (const DataMemberInfo& info : kDataMembers) {
            if (!check.members.test(IndexOf(info.member)))
                continue;
            events.Status(RestoringLine(MemberName(info.member)));
            files.push_back({info.member, archive.ReadData(info.member)});
        }
        const std::optional<std::string> absent = archive.ReadOtherMember(kAbsentListName);
        // A listed name that is also a member is put back rather than removed. A backup without
        // the list gives empty text, and so no removals.
        for (DataMember member : ReadAbsentList(absent.value_or(""))) {
            if (check.members.test(IndexOf(member)))
                continue;
            events.Status("Fjerner ..." + std::string(MemberName(member)));
            files.push_back({member, std::nullopt});
        }
        if (files.empty())
            return 0;
        // The undo is itself backed up under the other prefix, so it is not found as an import by
        // BackupsOf and a second undo will not reverse it.
        Apply(dataFolder, files, kUndoBackupPrefix, "Sikkerhetskopi før angring av import");
        return static_cast<int>(files.size());
    });
}

bool CanUndoImport(const std::string& dataFolder)
{
    // Any import backup counts here, whether or not it would pass the check.
    return !BackupsOf(dataFolder, kImportBackupPrefix).empty();
}

}  // namespace rv
