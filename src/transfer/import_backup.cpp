/*
 * Writes the backups that an import and an undo make, and finds them again. A backup's name
 * carries a stamp of its moment, plus a counter for a further backup made within the same second.
 * NameKey parses both back out of a name, which lets BackupsOf sort the backups newest first, and
 * lets WriteBackup pick the next free name and then prune all but the kBackupsKept newest. Each
 * backup is written through ExportArchive as an undo archive that need hold no data file, together
 * with a list of the covered files that were absent.
 */
#include "transfer/import_backup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "transfer/export_archive.h"
#include "transfer/import_archive.h"
#include "transfer/transfer_error.h"

namespace rv {

namespace {

constexpr std::string_view kBackupExtension = ".iez";

std::string Stamp(TDateTime moment)
{
    // Zero-padded fields make the names sort by time as plain text: 2026-12-17 05:39:33 becomes
    // "2026-12-17-053933".
    const DateTimeParts p = SplitDateTime(moment);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
    return text;
}

// The moment and the counter of a backup's name ("før-import-2026-12-17-053933-2.iez": the
// second of that second), or nothing when the name is not one of the kind.
std::optional<std::pair<std::string, int>> NameKey(std::string_view name, std::string_view prefix)
{
    // 4 + 1 + 2 + 1 + 2 + 1 + 6 characters.
    constexpr std::size_t kStampLength = 17;  // YYYY-MM-DD-hhmmss
    if (!name.starts_with(prefix) || !name.ends_with(kBackupExtension))
        return std::nullopt;
    const std::string_view rest =
        name.substr(prefix.size(), name.size() - prefix.size() - kBackupExtension.size());
    if (rest.size() < kStampLength)
        return std::nullopt;
    const std::string_view stamp = rest.substr(0, kStampLength);
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        // Dashes stand at positions 4, 7 and 10; every other position, the six time digits
        // included, must be a digit.
        const bool dash = i == 4 || i == 7 || i == 10;
        if (dash ? stamp[i] != '-' : (stamp[i] < '0' || stamp[i] > '9'))
            return std::nullopt;
    }
    // A name without a tail is the first backup of its second and counts as 1, so a name ending in
    // "-2" sorts after it.
    int counter = 1;
    const std::string_view tail = rest.substr(kStampLength);
    if (!tail.empty()) {
        // The tail must be '-' followed by one to three digits, so counters run up to 999; any
        // other tail means the name is not a backup.
        if (tail.size() < 2 || tail.size() > 4 || tail.front() != '-')
            return std::nullopt;
        counter = 0;
        for (char c : tail.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            counter = counter * 10 + (c - '0');
        }
    }
    return std::pair{std::string(stamp), counter};
}

bool Exists(const std::string& path)
{
    struct stat st {};
    // lstat, so a dangling link or any other kind of entry also counts as a name already taken.
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string BackupFolder(const std::string& dataFolder)
{
    return dataFolder + std::string(kBackupFolderName) + "/";
}

std::vector<std::string> BackupsOf(const std::string& dataFolder, std::string_view prefix)
{
    const std::string folder = BackupFolder(dataFolder);
    std::vector<std::tuple<std::string, int, std::string>> found;
    // A folder that is missing or cannot be opened yields no backups rather than an error.
    if (DIR* stream = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(stream))
            if (const auto key = NameKey(entry->d_name, prefix))
                found.emplace_back(key->first, key->second, folder + entry->d_name);
        ::closedir(stream);
    }
    // The tuples compare by stamp, then by counter, so greater<> puts the newest first; within one
    // second, "-3" comes before "-2", which comes before the plain name.
    std::sort(found.begin(), found.end(), std::greater<>());
    std::vector<std::string> paths;
    for (auto& [stamp, counter, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

std::string WriteBackup(const std::string& dataFolder, MemberSet files, std::string_view prefix,
                        TDateTime moment, std::string_view description)
{
    const std::string folder = BackupFolder(dataFolder);
    // made records whether this call created the folder, so a failed export removes only a folder
    // that this call made.
    const bool made = ::mkdir(folder.c_str(), 0700) == 0;
    if (!made && errno != EEXIST)
        throw WriteError(folder, errno);
    // A second backup within one second counts on from the last of that second, so that the
    // names keep the order the backups were made in.
    const std::string stamp = Stamp(moment);
    int last = 0;
    for (const std::string& existing : BackupsOf(dataFolder, prefix)) {
        const auto key = NameKey(existing.substr(existing.rfind('/') + 1), prefix);
        if (key && key->first == stamp)
            last = std::max(last, key->second);
    }
    const std::string base = folder + std::string(prefix) + stamp;
    std::string path = base + std::string(kBackupExtension);
    // With "...-053933.iez" and "...-053933-2.iez" both present, last is 2 and counter starts at
    // 3. With only the plain name present, last is 1, so counter starts at 2.
    if (last > 0 || Exists(path)) {
        int counter = std::max(2, last + 1);
        do
            path = base + "-" + std::to_string(counter++) + std::string(kBackupExtension);
        while (Exists(path));
    }

    // The names are joined with CRLF; ReadAbsentList splits on either character.
    std::string absent;
    for (const DataMemberInfo& info : kDataMembers)
        if (files.test(IndexOf(info.member)) &&
            !Exists(dataFolder + std::string(MemberName(info.member))))
            absent.append(MemberName(info.member)).append("\r\n");
    ExportRequest request{path, dataFolder, files, std::string(description), moment};
    request.dataRequired = false;
    request.use = ArchiveUse::Undo;
    if (!absent.empty())
        request.otherMembers.emplace_back(std::string(kAbsentListName), absent);
    ExportResult result;
    try {
        result = ExportArchive(request, {});
    } catch (...) {
        if (made)
            ::rmdir(folder.c_str());
        throw;
    }
    // A backup that did not read back whole throws here. Apply calls this before Commit, so the
    // data files are not replaced.
    if (!result.Verified())
        throw TransferError("Sikkerhetskopien " + QuotedName(path) + " kunne ikke skrives" +
                            (result.importFault.empty() ? "" : ": " + result.importFault));

    // Pruning happens only after the new backup has been verified. The folder is listed again so
    // that the new backup counts, and any failure to remove a file is ignored.
    const std::vector<std::string> backups = BackupsOf(dataFolder, prefix);
    for (std::size_t i = kBackupsKept; i < backups.size(); ++i)
        std::remove(backups[i].c_str());
    return path;
}

// Splitting on either '\r' or '\n' makes a "\r\n" pair yield an empty line between them, which
// must then pass IsDataFileName like any other line. A line must pass both IsDataFileName and
// DataMemberNamed, and duplicate lines are all kept.
std::vector<DataMember> ReadAbsentList(std::string_view bytes)
{
    std::vector<DataMember> members;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        if (IsDataFileName(line))
            if (const std::optional<DataMember> member = DataMemberNamed(line))
                members.push_back(*member);
        start = end + 1;
    }
    return members;
}

}  // namespace rv
