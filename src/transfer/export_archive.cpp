/*
 * Writes the export archive. It refuses a target that is a data file, reads the chosen data files
 * under the data lock, and adds the caller's extra members and a version-info member. It then
 * builds the whole ZIP in memory with libzip and writes it through a PendingFile. The temporary
 * file is read back member by member and opened as the import would open it. The file is committed
 * over the target only when every member matches and the import would take it; otherwise the
 * result says why and the target stays as it was.
 */
#include "transfer/export_archive.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "storage/atomic_file.h"
#include "storage/data_lock.h"
#include "transfer/import_archive.h"
#include "transfer/transfer_error.h"
#include "transfer/transfer_texts.h"
#include "transfer/version_info.h"
#include "transfer/zip_handle.h"

namespace rv {

namespace {

struct Entry {
    std::string name;
    std::string bytes;
    std::time_t modified = 0;
};

// The parts are read as local time; tm_isdst = -1 lets mktime decide whether summer time applies
// on that date instead of assuming either.
std::time_t LocalTimeOf(TDateTime moment)
{
    const DateTimeParts p = SplitDateTime(moment);
    std::tm tm{};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An archive written over one of the data files would destroy what it is meant to keep.
void RefuseDataFileAsTarget(const ExportRequest& request)
{
    // A target that does not exist yet cannot be a data file. Comparing device and inode rather
    // than path strings also catches a link to a data file.
    struct stat target {};
    if (::stat(request.target.c_str(), &target) != 0)
        return;
    for (const DataMemberInfo& info : kDataMembers) {
        struct stat data {};
        const std::string path = request.dataFolder + std::string(MemberName(info.member));
        if (::stat(path.c_str(), &data) == 0 && SameFile(target, data))
            throw TransferError(request.target +
                                " er en av datafilene og kan ikke brukes som arkiv");
    }
}

// The chosen data files, read whole before anything is written, so the archive holds one
// consistent copy of each.
std::vector<Entry> ReadDataFiles(const ExportRequest& request, ExportResult& result)
{
    std::vector<Entry> entries;
    // Walking kDataMembers rather than the set keeps the archive's member order the enum order.
    for (const DataMemberInfo& info : kDataMembers) {
        if (!request.members.test(IndexOf(info.member)))
            continue;
        Entry entry;
        entry.name = std::string(MemberName(info.member));
        const std::string path = request.dataFolder + entry.name;
        int error = 0;
        switch (ReadWholeFile(path, entry.bytes, &error)) {
        // A missing file is only noted in result.missing and skipped; a read failure aborts the
        // export.
        case FileRead::Missing: result.missing.push_back(info.member); continue;
        case FileRead::Failed:
            throw TransferError("Kan ikke lese " + path + ": " + ReadErrorText(error));
        case FileRead::Ok: break;
        }
        // This is the limit the import applies, so the export never writes a data member the
        // import would refuse for its size.
        if (entry.bytes.size() > kMaxDataMemberBytes)
            throw TransferError(path + " er større enn 64 MB");
        struct stat st {};
        // If stat fails after a successful read, the member is stamped with the present time.
        entry.modified = ::stat(path.c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr);
        entries.push_back(std::move(entry));
    }
    // The message tells an empty choice apart from chosen files that are all missing.
    if (entries.empty() && request.dataRequired)
        throw TransferError(request.members.none()
                                ? "Ingen datafiler er valgt"
                                : "Ingen av de valgte datafilene finnes i " + request.dataFolder);
    return entries;
}

struct ProgressState {
    const TransferEvents* events;
    std::uint64_t total;
};

void OnZipProgress(zip_t*, double fraction, void* data)
{
    const auto* state = static_cast<const ProgressState*>(data);
    // libzip reports a fraction of its work, which is scaled to bytes: 0.5 of 2000 gives 1000. The
    // result is clamped so that rounding never reports more than the total.
    const auto done = static_cast<std::uint64_t>(fraction * static_cast<double>(state->total));
    state->events->Progress(std::min(done, state->total), state->total);
}

[[noreturn]] void ThrowBuildError(const std::string& detail)
{
    throw TransferError("Kan ikke lage arkivet: " + detail);
}

// The whole archive as bytes: the entries in order, each deflated at level 9, and the marker as
// the archive comment.
std::string BuildArchive(const std::vector<Entry>& entries, std::uint64_t totalBytes,
                         const TransferEvents& events)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into an empty memory buffer, so nothing reaches the disk until
    // PendingFile writes the finished bytes.
    ZipSource buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer.Get()) {
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        ThrowBuildError(text);
    }
    ZipArchive archive(zip_open_from_source(buffer.Get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        ThrowBuildError(text);
    }
    zip_error_fini(&error);
    // The archive now holds a reference to the buffer; keep one of our own to read the written
    // bytes after zip_close has let go of its.
    zip_source_keep(buffer.Get());

    if (zip_set_archive_comment(archive.Get(), kArchiveMarker.data(),
                                static_cast<zip_uint16_t>(kArchiveMarker.size())) != 0)
        ThrowBuildError(archive.ErrorText());
    for (const Entry& entry : entries) {
        events.Status(entry.name == kVersionInfoName ? std::string(kAddingVersionInfoLine)
                                                     : CopyingLine(entry.name));
        // With freep 0, libzip reads entry.bytes in place without freeing it, so the entries must
        // stay alive until Close. They do, because the caller owns them.
        ZipSource source(
            zip_source_buffer(archive.Get(), entry.bytes.data(), entry.bytes.size(), 0));
        if (!source.Get())
            ThrowBuildError(archive.ErrorText());
        const zip_int64_t index = zip_file_add(archive.Get(), entry.name.c_str(), source.Get(), 0);
        if (index < 0)
            ThrowBuildError(archive.ErrorText());
        // Once zip_file_add succeeds, the archive owns the source and our handle lets go. Before
        // that point, the handle frees it on any throw.
        source.Release();
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive.Get(), at, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_mtime(archive.Get(), at, entry.modified, 0) != 0)
            ThrowBuildError(archive.ErrorText());
    }

    ProgressState progress{&events, totalBytes};
    // The callback state lives in this frame. It is called only during Close, every 1% of
    // progress, and Close returns before the frame ends.
    zip_register_progress_callback_with_state(archive.Get(), 0.01, OnZipProgress, nullptr,
                                              &progress);
    const std::string closeError = archive.Close();
    if (!closeError.empty())
        ThrowBuildError(closeError);

    std::string bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    // After the close, the kept buffer source holds the finished archive; its size must be known
    // to size the string before reading.
    if (zip_source_stat(buffer.Get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        zip_source_open(buffer.Get()) != 0)
        ThrowBuildError(zip_error_strerror(zip_source_error(buffer.Get())));
    bytes.resize(static_cast<std::size_t>(st.size));
    std::size_t got = 0;
    // zip_source_read may return less than was asked, so it is called in a loop. A short total
    // counts as an error rather than being returned truncated.
    while (got < bytes.size()) {
        const zip_int64_t n = zip_source_read(buffer.Get(), bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    zip_source_close(buffer.Get());
    if (got != bytes.size())
        ThrowBuildError("det skrevne arkivet kunne ikke leses tilbake");
    return bytes;
}

// Reads every member of the written file back and compares it with what went in. Returns the
// number of members that came back whole; members is the number the file holds, at least the
// number put in.
int VerifyArchive(const std::string& path, const std::vector<Entry>& entries,
                  std::uint64_t totalBytes, const TransferEvents& events, int& members)
{
    // members starts at the number put in, so an archive that cannot be opened reports every
    // member as failed.
    members = static_cast<int>(entries.size());
    int code = 0;
    ZipArchive archive = OpenArchiveForReading(path, code);
    if (!archive)
        return 0;
    const zip_int64_t count = zip_get_num_entries(archive.Get(), 0);
    // Extra members in the file raise members without raising passed, so an unexpected member
    // fails the check just as a missing one does.
    members = std::max(members, static_cast<int>(count));
    int passed = 0;
    std::uint64_t done = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.Get(), index, 0);
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& e) { return name && e.name == name; });
        if (entry == entries.end())
            continue;
        const MemberRead read = ReadMember(
            archive.Get(), index, entry->bytes.size(),
            [&](std::uint64_t n) { events.Progress(std::min(done + n, totalBytes), totalBytes); });
        done += entry->bytes.size();
        if (read.fault == MemberFault::None && read.bytes == entry->bytes)
            ++passed;
    }
    events.Progress(totalBytes, totalBytes);
    return passed;
}

// Why the import would refuse the archive at path, or empty when it would take it.
std::string ImportFault(const std::string& path, bool dataRequired, ArchiveUse use)
{
    const ImportArchive archive(path, use);
    const ArchiveCheck& check = archive.Check();
    // When data is not required, an archive holding only the version info is accepted despite the
    // NoDataMember fault.
    const bool backupWithoutData =
        !dataRequired && check.fault == ArchiveFault::NoDataMember && check.hasVersionInfo;
    return check.Valid() || backupWithoutData ? std::string() : check.reason;
}

}  // namespace

ExportResult ExportArchive(const ExportRequest& request, const TransferEvents& events)
{
    const std::size_t descriptionSize = DescriptionSize(request.description);
    if (descriptionSize > kMaxDescriptionSize)
        throw TransferError(DescriptionTooLongText(descriptionSize));
    ExportResult result;
    // The target is checked before the PendingFile is made, so a data-file target never gets a
    // temporary file beside it.
    RefuseDataFileAsTarget(request);
    std::unique_ptr<PendingFile> file;
    try {
        file = std::make_unique<PendingFile>(request.target);
    } catch (const WriteError& e) {
        throw TransferError(e.what(), e.ErrorNumber());
    }

    std::vector<Entry> entries;
    try {
        // The lock is released at the end of this block, once the data files are read and before
        // the archive is built.
        const DataLock lock(request.dataFolder);
        entries = ReadDataFiles(request, result);
    } catch (const DataBusyError& e) {
        throw TransferError(e.what());
    }
    // Extra members go after the data files, and the version info is pushed last, so it is always
    // the final entry.
    for (const auto& [name, bytes] : request.otherMembers)
        entries.push_back({name, bytes, LocalTimeOf(request.moment)});
    Entry versionInfo;
    versionInfo.name = std::string(kVersionInfoName);
    versionInfo.bytes = BuildVersionInfo(request.moment, request.description);
    versionInfo.modified = LocalTimeOf(request.moment);
    entries.push_back(std::move(versionInfo));

    // The sum of all entries, version info included, is the scale for both the build and verify
    // progress phases.
    std::uint64_t totalBytes = 0;
    for (const Entry& entry : entries)
        totalBytes += entry.bytes.size();

    // The archive is written and finished at the temporary path only; the target is replaced
    // later, by Commit.
    const std::string bytes = BuildArchive(entries, totalBytes, events);
    try {
        file->Write(bytes);
        file->Finish();
    } catch (const WriteError& e) {
        throw TransferError(e.what(), e.ErrorNumber());
    }

    // Progress restarts at zero for the verify phase.
    events.Progress(0, totalBytes);
    events.Status(kVerifyStartLine);
    result.passed =
        VerifyArchive(file->TemporaryPath(), entries, totalBytes, events, result.members);
    // Any missing, damaged or unexpected member stops the export here, and its count goes into the
    // status line.
    if (result.passed != result.members || result.members == 0) {
        events.Status(VerifyFailedLine(result.members - result.passed));
        return result;  // the temporary file goes with `file`, the target stays as it was
    }
    // What the import would say of it: an archive that cannot be brought back is no backup.
    result.importFault = ImportFault(file->TemporaryPath(), request.dataRequired, request.use);
    if (!result.importFault.empty()) {
        events.Status(NotImportableLine(result.importFault));
        return result;
    }
    try {
        // Commit replaces the target only now, after both checks have passed.
        file->Commit();
    } catch (const WriteError& e) {
        throw TransferError(e.what(), e.ErrorNumber());
    }
    events.Status(VerifiedLine(result.members));
    return result;
}

}  // namespace rv
