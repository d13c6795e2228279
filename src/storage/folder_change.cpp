#include "storage/folder_change.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <functional>
#include <set>
#include <stdexcept>

#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "storage/unique_fd.h"

namespace rv {

namespace {

// Where the files of one entry lie: the file itself (for a replace, the file a symbolic link
// there points to), its new file and its saved old file beside it.
struct EntryPaths {
    std::string file;
    std::string fresh;
    std::string saved;
};

EntryPaths PathsOf(const std::string& folder, const IntentEntry& e)
{
    const std::string named = folder + e.name;
    EntryPaths paths;
    paths.file = e.action == IntentEntry::Action::Replace ? ResolveLink(named) : named;
    const std::size_t slash = paths.file.rfind('/');
    const std::string dir = paths.file.substr(0, slash + 1);
    const std::string base = paths.file.substr(slash + 1);
    paths.fresh = dir + "." + base + ".tmp-" + e.suffix;
    paths.saved = dir + "." + base + ".old-" + e.suffix;
    return paths;
}

bool Exists(const std::string& path) noexcept
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Whether the file holds exactly the entry's new bytes.
bool HoldsNewBytes(const std::string& path, const IntentEntry& e)
{
    std::string bytes;
    return ReadWholeFile(path, bytes, nullptr, e.size + 1) == FileRead::Ok &&
           bytes.size() == e.size && ContentHash(bytes) == e.hash;
}

// A second name for the file, or where the file system has no links, a synced copy.
void SaveBeside(const std::string& file, const std::string& saved)
{
    if (::link(file.c_str(), saved.c_str()) == 0)
        return;
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS)
        throw WriteError(saved, errno);
    std::string bytes;
    int error = 0;
    if (ReadWholeFile(file, bytes, &error) != FileRead::Ok)
        throw WriteError(saved, error > 0 ? error : EIO);
    struct stat st {};
    const mode_t mode = ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0600;
    UniqueFd fd(::open(saved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!fd)
        throw WriteError(saved, errno);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd.Get(), rest.data(), rest.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int writeError = errno;
            ::unlink(saved.c_str());
            throw WriteError(saved, writeError);
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd.Get()) != 0 || !fd.Close()) {
        const int syncError = errno;
        ::unlink(saved.c_str());
        throw WriteError(saved, syncError);
    }
}

void SyncFolders(const std::string& folder, const IntentRecord& record)
{
    std::set<std::string> folders = {folder};
    for (const IntentEntry& e : record.entries)
        folders.insert(FolderOf(PathsOf(folder, e).file));
    for (const std::string& f : folders)
        SyncFolder(f);
}

// The record goes first: from then on the change counts as done, whatever saved files a kill
// leaves (those are stale temporary files then).
void Complete(const std::string& folder, const IntentRecord& record)
{
    ::unlink((folder + std::string(kIntentRecordName)).c_str());
    SyncFolder(folder);
    for (const IntentEntry& e : record.entries)
        ::unlink(PathsOf(folder, e).saved.c_str());
}

enum class EntryState { Done, Pending, Lost };

EntryState StateOf(const std::string& folder, const IntentEntry& e)
{
    const EntryPaths p = PathsOf(folder, e);
    if (e.action == IntentEntry::Action::Remove)
        return Exists(p.file) ? EntryState::Pending : EntryState::Done;
    if (Exists(p.fresh))
        return HoldsNewBytes(p.fresh, e) ? EntryState::Pending : EntryState::Lost;
    return HoldsNewBytes(p.file, e) ? EntryState::Done : EntryState::Lost;
}

// The step that puts an entry in place: the new file over the old, or the file to remove
// aside under its saved name.
bool PutInPlace(const EntryPaths& p, const IntentEntry& e) noexcept
{
    if (e.action == IntentEntry::Action::Replace)
        return ::rename(p.fresh.c_str(), p.file.c_str()) == 0;
    return ::rename(p.file.c_str(), p.saved.c_str()) == 0;
}

Recovery Finish(const std::string& folder, const IntentRecord& record)
{
    for (const IntentEntry& e : record.entries)
        if (StateOf(folder, e) == EntryState::Pending && !PutInPlace(PathsOf(folder, e), e))
            return Recovery::Failed;
    SyncFolders(folder, record);
    Complete(folder, record);
    return Recovery::Finished;
}

Recovery Undo(const std::string& folder, const IntentRecord& record)
{
    for (const IntentEntry& e : record.entries) {
        const EntryState state = StateOf(folder, e);
        const EntryPaths p = PathsOf(folder, e);
        if (e.action == IntentEntry::Action::Remove) {
            if (state == EntryState::Done && Exists(p.saved))
                ::rename(p.saved.c_str(), p.file.c_str());
            continue;
        }
        if (state == EntryState::Done) {
            if (e.saved && Exists(p.saved))
                ::rename(p.saved.c_str(), p.file.c_str());
            else if (!e.saved)
                ::unlink(p.file.c_str());
        }
        ::unlink(p.fresh.c_str());
    }
    SyncFolders(folder, record);
    Complete(folder, record);
    return Recovery::Undone;
}

// The names of the data folder's own temporary files: "." + a file of ours + ".tmp-" or
// ".old-" + a suffix; in the backup folder, the backups' ".før-....iez.tmp-" + a suffix.
bool IsOurTemporary(std::string_view name, bool backupFolder) noexcept
{
    if (name.size() < 1 + 5 + 8 || name.front() != '.')
        return false;
    const std::string_view suffix = name.substr(name.size() - 8);
    const std::string_view kind = name.substr(name.size() - 13, 5);
    const std::string_view base = name.substr(1, name.size() - 14);
    if (!IsTemporarySuffix(suffix))
        return false;
    if (backupFolder)
        return kind == ".tmp-" && base.starts_with("før-") && base.ends_with(".iez") &&
               base.find('/') == std::string_view::npos;
    if (kind != ".tmp-" && kind != ".old-")
        return false;
    if (IsDataFileName(base))
        return true;
    for (std::string_view picture : kDefaultPictureNames)
        if (base == picture)
            return kind == ".tmp-";
    return base == kIntentRecordName && kind == ".tmp-";
}

// Calls found with the path of every stale temporary file of ours.
void ForEachStale(const std::string& folder, std::chrono::system_clock::time_point at,
                  const std::function<void(const std::string&)>& found)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(at);
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(kStaleAge).count();
    for (const bool backups : {false, true}) {
        const std::string dir = backups ? folder + std::string(kBackupFolderName) + "/" : folder;
        DIR* stream = ::opendir(dir.c_str());
        if (!stream)
            continue;
        while (const dirent* entry = ::readdir(stream)) {
            if (!IsOurTemporary(entry->d_name, backups))
                continue;
            const std::string path = dir + entry->d_name;
            struct stat st {};
            // The newer of the two times: a saved file is a second link to an old file, whose
            // contents may be years old while the link is minutes old.
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                now - std::max(st.st_mtime, st.st_ctime) >= age)
                found(path);
        }
        ::closedir(stream);
    }
}

}  // namespace

FolderChange::FolderChange(std::string folder) : folder_(std::move(folder))
{}

FolderChange::~FolderChange() = default;

void FolderChange::Replace(std::string_view name, std::string_view bytes)
{
    if (!IsDataFileName(name))
        throw std::invalid_argument("not a data file: " + std::string(name));
    IntentEntry entry;
    entry.action = IntentEntry::Action::Replace;
    entry.name = std::string(name);
    auto file = std::make_unique<PendingFile>(folder_ + entry.name);
    file->Write(bytes);
    file->Finish();
    entry.suffix = file->TemporaryPath().substr(file->TemporaryPath().size() - 8);
    entry.size = bytes.size();
    entry.hash = ContentHash(bytes);
    std::erase_if(staged_, [&](const Staged& s) { return s.entry.name == entry.name; });
    staged_.push_back({std::move(entry), std::move(file)});
}

void FolderChange::Remove(std::string_view name)
{
    if (!IsDataFileName(name))
        throw std::invalid_argument("not a data file: " + std::string(name));
    IntentEntry entry;
    entry.action = IntentEntry::Action::Remove;
    entry.name = std::string(name);
    entry.suffix = TemporarySuffix();
    std::erase_if(staged_, [&](const Staged& s) { return s.entry.name == entry.name; });
    staged_.push_back({std::move(entry), nullptr});
}

void FolderChange::Commit()
{
    IntentRecord record;
    std::vector<std::string> saved;
    try {
        for (Staged& s : staged_) {
            const EntryPaths p = PathsOf(folder_, s.entry);
            struct stat st {};
            const bool present = ::lstat(p.file.c_str(), &st) == 0;
            if (s.entry.action == IntentEntry::Action::Remove && !present)
                continue;
            if (s.entry.action == IntentEntry::Action::Replace && present) {
                SaveBeside(p.file, p.saved);
                saved.push_back(p.saved);
                s.entry.saved = true;
            }
            record.entries.push_back(s.entry);
        }
        if (record.entries.empty())
            return;
        SyncFolders(folder_, record);
        WriteFileAtomically(folder_ + std::string(kIntentRecordName), FormatIntentRecord(record));
    } catch (...) {
        for (const std::string& path : saved)
            ::unlink(path.c_str());
        throw;
    }

    // The new files now belong to the record: a signal must leave them for the recovery.
    for (Staged& s : staged_)
        if (s.file)
            s.file->Detach();
    for (const IntentEntry& e : record.entries) {
        if (!PutInPlace(PathsOf(folder_, e), e)) {
            const int error = errno;
            // Finished or undone now if it can be, else by the next program that starts.
            FinishInterruptedChange(folder_);
            throw WriteError(folder_ + e.name, error);
        }
    }
    SyncFolders(folder_, record);
    Complete(folder_, record);
}

Recovery FinishInterruptedChange(const std::string& folder) noexcept
{
    try {
        const std::string path = folder + std::string(kIntentRecordName);
        std::string bytes;
        switch (ReadWholeFile(path, bytes, nullptr, 64 << 10)) {
        case FileRead::Missing: return Recovery::Nothing;
        case FileRead::Failed: return Recovery::Failed;
        case FileRead::Ok: break;
        }
        const std::optional<IntentRecord> record = ParseIntentRecord(bytes);
        if (!record) {
            // Not one of ours: nothing it names can be trusted, so nothing is touched.
            ::unlink(path.c_str());
            SyncFolder(folder);
            return Recovery::Failed;
        }
        for (const IntentEntry& e : record->entries)
            if (StateOf(folder, e) == EntryState::Lost)
                return Undo(folder, *record);
        return Finish(folder, *record);
    } catch (...) {
        return Recovery::Failed;
    }
}

int RemoveStaleTemporaries(const std::string& folder,
                           std::chrono::system_clock::time_point now) noexcept
{
    int removed = 0;
    try {
        ForEachStale(folder, now, [&](const std::string& path) {
            if (::unlink(path.c_str()) == 0)
                ++removed;
        });
    } catch (...) {
        // Out of memory while listing: the rest waits for the next start.
    }
    return removed;
}

void RecoverDataFolder(const std::string& folder) noexcept
{
    try {
        bool work = Exists(folder + std::string(kIntentRecordName));
        if (!work)
            ForEachStale(folder, std::chrono::system_clock::now(),
                         [&](const std::string&) { work = true; });
        if (!work)
            return;
        const DataLock lock(folder);
        RemoveStaleTemporaries(folder);
    } catch (...) {
        // Busy: the holder finishes the change when it takes the lock; the temporary files
        // wait for the next start.
    }
}

}  // namespace rv
