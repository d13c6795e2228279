#include "transfer/import_archive.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "storage/atomic_file.h"
#include "storage/text_encoding.h"
#include "transfer/transfer_error.h"
#include "transfer/transfer_texts.h"

namespace rv {

namespace {

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Creates the folder and any missing folders above it, each for the user alone as the XDG
// rules ask of data folders.
void EnsureFolder(const std::string& folder)
{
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
            throw TransferError("Kan ikke lage mappen " + path + ": " + std::strerror(errno));
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw TransferError("Kan ikke lage mappen " + folder);
}

}  // namespace

ImportArchive::ImportArchive(const std::string& path) : path_(path)
{
    int code = 0;
    archive_ = OpenArchiveForReading(path, code);
    if (!archive_) {
        switch (code) {
        case ZIP_ER_NOENT:
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
            Refuse(ArchiveFault::Unopenable, "Kan ikke åpne " + path + ": " + ZipErrorText(code));
            break;
        case ZIP_ER_NOZIP: Refuse(ArchiveFault::NotZip, path + " er ikke et ZIP-arkiv"); break;
        default: Refuse(ArchiveFault::Damaged, path + " er skadet: " + ZipErrorText(code)); break;
        }
        return;
    }
    if (CheckNames() && CheckVersionInfo())
        CheckDataMembers();
}

void ImportArchive::Refuse(ArchiveFault fault, std::string reason)
{
    check_.fault = fault;
    check_.reason = std::move(reason);
    check_.members.reset();
}

bool ImportArchive::CheckNames()
{
    const zip_int64_t count = zip_get_num_entries(archive_.Get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::uint64_t>(i);
        const char* raw = zip_get_name(archive_.Get(), index, ZIP_FL_ENC_RAW);
        if (!raw) {
            Refuse(ArchiveFault::Damaged, path_ + " er skadet: " + archive_.ErrorText());
            return false;
        }
        const std::string_view name(raw);
        if (IsEscapingName(name)) {
            Refuse(ArchiveFault::EscapingName,
                   "Arkivet har et medlem som peker ut av mappen sin: " + Quoted(name));
            return false;
        }
        std::optional<std::uint64_t>* slot = nullptr;
        if (EqualsIgnoringCase(name, kVersionInfoName))
            slot = &versionIndex_;
        else if (const std::optional<DataMember> member = DataMemberNamed(name))
            slot = &index_[IndexOf(*member)];
        if (!slot)
            continue;
        if (slot->has_value()) {
            Refuse(ArchiveFault::DuplicateName, "Arkivet har " + Quoted(name) + " mer enn én gang");
            return false;
        }
        *slot = index;
    }
    return true;
}

bool ImportArchive::CheckVersionInfo()
{
    int length = 0;
    const char* comment = zip_get_archive_comment(archive_.Get(), &length, ZIP_FL_ENC_RAW);
    const std::string_view text =
        comment ? std::string_view(comment, static_cast<std::size_t>(length)) : std::string_view();
    if (text.find(kArchiveMarker) == std::string_view::npos) {
        Refuse(ArchiveFault::NoMarker,
               "Arkivets kommentar inneholder ikke " + Quoted(kArchiveMarker));
        return false;
    }
    if (!versionIndex_) {
        Refuse(ArchiveFault::NoVersionInfo, "Arkivet mangler " + std::string(kVersionInfoName));
        return false;
    }
    const MemberRead read = ReadMember(archive_.Get(), *versionIndex_, kMaxVersionInfoBytes);
    if (read.fault == MemberFault::TooLarge) {
        Refuse(ArchiveFault::VersionInfoTooLarge,
               std::string(kVersionInfoName) + " er større enn 16 KB (" + read.detail + ")");
        return false;
    }
    if (read.fault == MemberFault::Damaged) {
        Refuse(ArchiveFault::Damaged, std::string(kVersionInfoName) + " er skadet: " + read.detail);
        return false;
    }
    const VersionInfoRead info = ReadVersionInfo(read.bytes);
    switch (info.fault) {
    case VersionInfoFault::None: break;
    case VersionInfoFault::FirstLine:
        Refuse(ArchiveFault::FirstLine, "Første linje i " + std::string(kVersionInfoName) +
                                            " er ikke " + Quoted(kArchiveMarker));
        return false;
    case VersionInfoFault::VersionNotANumber:
        Refuse(ArchiveFault::VersionNotANumber, info.detail);
        return false;
    case VersionInfoFault::OtherVersion:
        Refuse(ArchiveFault::OtherVersion,
               "Arkivet har versjon " + info.detail + "; bare versjon 1 kan importeres");
        return false;
    case VersionInfoFault::DateNotReadable:
        Refuse(ArchiveFault::DateNotReadable, info.detail);
        return false;
    }
    check_.hasVersionInfo = true;
    check_.info = info.info;
    return true;
}

void ImportArchive::CheckDataMembers()
{
    MemberSet present;
    for (const DataMemberInfo& info : kDataMembers)
        present.set(IndexOf(info.member), index_[IndexOf(info.member)].has_value());
    if (present.none()) {
        Refuse(ArchiveFault::NoDataMember, "Arkivet inneholder ingen av datafilene");
        return;
    }
    // Every member that could be restored is tested now, so that a bad one refuses the archive
    // before anything has been written.
    for (const DataMemberInfo& info : kDataMembers) {
        const std::optional<std::uint64_t>& index = index_[IndexOf(info.member)];
        if (!index)
            continue;
        const std::string name(MemberName(info.member));
        const MemberRead read = ReadMember(archive_.Get(), *index, kMaxDataMemberBytes);
        if (read.fault == MemberFault::TooLarge) {
            Refuse(ArchiveFault::MemberTooLarge,
                   name + " er større enn 64 MB (" + read.detail + ")");
            return;
        }
        if (read.fault == MemberFault::Damaged) {
            Refuse(ArchiveFault::Damaged, name + " er skadet: " + read.detail);
            return;
        }
    }
    check_.members = present;
}

std::uint64_t ImportArchive::SizeOf(DataMember member) const
{
    const std::optional<std::uint64_t>& index = index_[IndexOf(member)];
    return check_.Valid() && index ? MemberSize(archive_.Get(), *index) : 0;
}

void ImportArchive::RestoreMember(DataMember member, const std::string& dataFolder,
                                  const std::function<void(std::uint64_t)>& bytesRead)
{
    const std::string name(MemberName(member));
    if (!check_.Valid())
        throw TransferError(check_.reason);
    const std::optional<std::uint64_t>& index = index_[IndexOf(member)];
    if (!index)
        throw TransferError("Arkivet inneholder ikke " + name);
    const MemberRead read = ReadMember(archive_.Get(), *index, kMaxDataMemberBytes, bytesRead);
    if (read.fault != MemberFault::None)
        throw TransferError(name + " er skadet: " + read.detail);
    EnsureFolder(dataFolder);
    try {
        WriteFileAtomically(dataFolder + name, read.bytes);
    } catch (const WriteError& e) {
        throw TransferError(e.what());
    }
}

RestoreResult RestoreMembers(ImportArchive& archive, MemberSet chosen,
                             const std::string& dataFolder, const TransferEvents& events,
                             const std::function<void()>& pause)
{
    const MemberSet members = chosen & archive.Check().members;
    std::uint64_t total = 0;
    for (const DataMemberInfo& info : kDataMembers)
        if (members.test(IndexOf(info.member)))
            total += archive.SizeOf(info.member);

    RestoreResult result;
    std::uint64_t done = 0;
    events.Progress(0, total);
    for (const DataMemberInfo& info : kDataMembers) {
        if (!members.test(IndexOf(info.member)))
            continue;
        events.Status(RestoringLine(MemberName(info.member)));
        if (pause)
            pause();
        try {
            archive.RestoreMember(info.member, dataFolder, [&](std::uint64_t n) {
                events.Progress(std::min(done + n, total), total);
            });
            ++result.restored;
        } catch (const TransferError& e) {
            result.failures.emplace_back(e.what());
        }
        done += archive.SizeOf(info.member);
        events.Progress(std::min(done, total), total);
    }
    events.Status(kImportFinishedLine);
    events.Status(RestoredCountLine(result.restored));
    return result;
}

}  // namespace rv
