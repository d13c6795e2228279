/*
 * Decides whether a ZIP file may be imported, and reads its members afterwards. The constructor
 * runs the checks in a fixed order: a stat of the path, the libzip open, then CheckNames,
 * CheckVersionInfo and CheckDataMembers. Each check stops at the first problem it finds by calling
 * Refuse, so check_ holds a single fault and its reason. CheckNames fills versionIndex_ and
 * index_, which the later checks and the readers (SizeOf, ReadData, ReadOtherMember) depend on.
 * The readers decline to work unless check_ allows it, and check_.members is set only at the very
 * end, once every member the import could restore has been read and tested.
 */
#include "transfer/import_archive.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "shiftplan/changes_file.h"
#include "storage/text_encoding.h"
#include "transfer/transfer_error.h"

namespace rv {

namespace {

// Whole mebibytes are shown in MB, and anything else in whole KB rounded down: 5242880 gives "5
// MB" and 1536 gives "1 KB".
std::string SizeText(std::uint64_t bytes)
{
    return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MB"
                                   : std::to_string(bytes >> 10) + " KB";
}

}  // namespace

std::string QuotedName(std::string_view name)
{
    return "\"" + EscapeControlCharacters(name) + "\"";
}

ImportArchive::ImportArchive(const std::string& path, ArchiveUse use) : path_(path), use_(use)
{
    // Opening a FIFO or a device would wait or read for ever; a folder is no archive either.
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes this test and is then opened
    // as that file.
    if (::stat(path.c_str(), &st) != 0) {
        Refuse(ArchiveFault::Unopenable,
               "Kan ikke åpne " + QuotedName(path) + ": " + std::strerror(errno));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        Refuse(ArchiveFault::NotRegularFile, QuotedName(path) + " er ikke en vanlig fil");
        return;
    }
    // When the open fails, code receives libzip's error code, and the switch below turns it into a
    // fault.
    int code = 0;
    archive_ = OpenArchiveForReading(path, code);
    if (!archive_) {
        switch (code) {
        case ZIP_ER_NOENT:
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
            Refuse(ArchiveFault::Unopenable,
                   "Kan ikke åpne " + QuotedName(path) + ": " + ZipErrorText(code));
            break;
        case ZIP_ER_NOZIP:
            Refuse(ArchiveFault::NotZip, QuotedName(path) + " er ikke et ZIP-arkiv");
            break;
        // libzip refuses a directory that names one member twice.
        case ZIP_ER_EXISTS:
            Refuse(ArchiveFault::DuplicateName, "Arkivet har et medlem lagret mer enn én gang");
            break;
        // Any libzip error not named above is reported as a damaged archive, with libzip's own
        // text.
        default:
            Refuse(ArchiveFault::Damaged, QuotedName(path) + " er skadet: " + ZipErrorText(code));
            break;
        }
        return;
    }
    // CheckVersionInfo and CheckDataMembers read the indexes that CheckNames fills, so they must
    // run after it. Each check returns false once it has refused, which makes the first fault
    // found the one that is reported.
    if (CheckNames() && CheckVersionInfo())
        CheckDataMembers();
}

// Clearing members keeps the rule that a refused archive offers nothing to restore. hasVersionInfo
// and info are left untouched, so a refusal that comes after the version-info check still carries
// the saved moment.
void ImportArchive::Refuse(ArchiveFault fault, std::string reason)
{
    check_.fault = fault;
    check_.reason = std::move(reason);
    check_.members.reset();
}

// Walks every entry of the directory once, taking raw names without any encoding conversion. The
// escaping test comes before anything else, so a name leading out of its folder refuses the
// archive even when its base name is of no interest. Only the version-info name and the data
// files' names fill a slot, and a second hit on a filled slot (for example "a/NAME" beside "name")
// is a duplicate.
bool ImportArchive::CheckNames()
{
    const zip_int64_t count = zip_get_num_entries(archive_.Get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::uint64_t>(i);
        const char* raw = zip_get_name(archive_.Get(), index, ZIP_FL_ENC_RAW);
        // A null name means libzip could not read this entry of the directory.
        if (!raw) {
            Refuse(ArchiveFault::Damaged,
                   QuotedName(path_) + " er skadet: " + archive_.ErrorText());
            return false;
        }
        const std::string_view name(raw);
        if (IsEscapingName(name)) {
            Refuse(ArchiveFault::EscapingName,
                   "Arkivet har et medlem som peker ut av mappen sin: " + QuotedName(name));
            return false;
        }
        // slot points at the optional index this name would fill; nullptr means the entry is
        // ignored.
        std::optional<std::uint64_t>* slot = nullptr;
        if (EqualsIgnoringCase(BaseName(name), kVersionInfoName))
            slot = &versionIndex_;
        else if (const std::optional<DataMember> member = DataMemberNamed(name))
            slot = &index_[IndexOf(*member)];
        if (!slot)
            continue;
        if (slot->has_value()) {
            Refuse(ArchiveFault::DuplicateName,
                   "Arkivet har " + QuotedName(BaseName(name)) + " mer enn én gang");
            return false;
        }
        *slot = index;
    }
    return true;
}

bool ImportArchive::CheckMember(std::uint64_t index, std::string_view name, std::uint64_t limit)
{
    // An empty kind means a regular file. Testing the kind before reading makes a link or a folder
    // be reported as such, rather than as a failed read.
    if (const std::string_view kind = MemberKind(archive_.Get(), index); !kind.empty()) {
        Refuse(ArchiveFault::NotRegularMember,
               QuotedName(name) + " i arkivet er ikke en vanlig fil, men " + std::string(kind));
        return false;
    }
    // The member is read whole under limit, and whatever fault that read reports becomes the
    // refusal, with its detail text.
    const MemberRead read = ReadMember(archive_.Get(), index, limit);
    switch (read.fault) {
    case MemberFault::None: return true;
    case MemberFault::TooLarge:
        Refuse(ArchiveFault::MemberTooLarge,
               QuotedName(name) + " er større enn " + SizeText(limit) + " (" + read.detail + ")");
        return false;
    case MemberFault::Unsupported:
        Refuse(ArchiveFault::UnsupportedMethod,
               QuotedName(name) + " bruker " + read.detail + ", som ikke støttes");
        return false;
    case MemberFault::Damaged:
        Refuse(ArchiveFault::Damaged, QuotedName(name) + " er skadet: " + read.detail);
        return false;
    }
    return false;
}

// Checks in this order: the marker in the archive comment, then the presence of the version-info
// member, then that it reads within kMaxVersionInfoBytes, then its parsed content. On success it
// stores info and sets hasVersionInfo, which ReadOtherMember and the undo rely on even when the
// data-member check refuses later.
bool ImportArchive::CheckVersionInfo()
{
    int length = 0;
    const char* comment = zip_get_archive_comment(archive_.Get(), &length, ZIP_FL_ENC_RAW);
    // An archive without a comment is treated as having empty text, which then lacks the marker.
    const std::string_view text =
        comment ? std::string_view(comment, static_cast<std::size_t>(length)) : std::string_view();
    // The marker may stand anywhere in the comment, not only at its start.
    if (text.find(kArchiveMarker) == std::string_view::npos) {
        Refuse(ArchiveFault::NoMarker,
               "Arkivets kommentar inneholder ikke " + QuotedName(kArchiveMarker));
        return false;
    }
    if (!versionIndex_) {
        Refuse(ArchiveFault::NoVersionInfo, "Arkivet mangler " + std::string(kVersionInfoName));
        return false;
    }
    if (!CheckMember(*versionIndex_, kVersionInfoName, kMaxVersionInfoBytes)) {
        // CheckMember reports any oversized member with the general fault; here it is narrowed to
        // the version-info member's own fault.
        if (check_.fault == ArchiveFault::MemberTooLarge)
            check_.fault = ArchiveFault::VersionInfoTooLarge;
        return false;
    }
    // The member is read a second time because CheckMember keeps no bytes; the first read has
    // already shown that it fits the limit.
    const MemberRead read = ReadMember(archive_.Get(), *versionIndex_, kMaxVersionInfoBytes);
    const VersionInfoRead info = ReadVersionInfo(read.bytes);
    switch (info.fault) {
    case VersionInfoFault::None: break;
    case VersionInfoFault::FirstLine:
        Refuse(ArchiveFault::FirstLine, "Første linje i " + std::string(kVersionInfoName) +
                                            " er ikke " + QuotedName(kArchiveMarker));
        return false;
    case VersionInfoFault::VersionNotANumber:
        Refuse(ArchiveFault::VersionNotANumber, EscapeControlCharacters(info.detail));
        return false;
    case VersionInfoFault::OtherVersion:
        Refuse(ArchiveFault::OtherVersion,
               "Arkivet har versjon " + info.detail + "; bare versjon 1 kan importeres");
        return false;
    case VersionInfoFault::DateNotReadable:
        Refuse(ArchiveFault::DateNotReadable, EscapeControlCharacters(info.detail));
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
    // An archive holding only valid version info stops here with hasVersionInfo already set.
    // ReadOtherMember and UndoLastImport accept exactly this fault, which keeps a backup without
    // any data file usable.
    if (present.none()) {
        Refuse(ArchiveFault::NoDataMember, "Arkivet inneholder ingen av datafilene");
        return;
    }
    // Every member that could be restored is tested now, so that a bad one refuses the archive
    // before anything has been written.
    for (const DataMemberInfo& info : kDataMembers) {
        const std::optional<std::uint64_t>& index = index_[IndexOf(info.member)];
        if (index && !CheckMember(*index, MemberName(info.member), kMaxDataMemberBytes))
            return;
    }
    // A changes file that does not parse would leave every view of the own crew on the plain
    // rotation after the import, and the next change would be refused: the archive is
    // refused now, with the file's line and reason. An undo puts back what was there.
    const std::optional<std::uint64_t>& changes = index_[IndexOf(DataMember::Changes)];
    if (changes && use_ == ArchiveUse::Import) {
        // This is the third read of the changes member. ParseChangesFile is called only for the
        // exception it may throw, and its result is dropped.
        const MemberRead read = ReadMember(archive_.Get(), *changes, kMaxDataMemberBytes);
        try {
            ParseChangesFile(read.bytes, std::string(MemberName(DataMember::Changes)));
        } catch (const ChangesFileError& e) {
            // The exception text, carrying the file's line and reason, becomes check_.reason
            // unchanged.
            Refuse(ArchiveFault::Damaged, e.what());
            return;
        }
    }
    // Reached only when no check above returned early, so an early return leaves members empty.
    check_.members = present;
}

std::uint64_t ImportArchive::SizeOf(DataMember member) const
{
    const std::optional<std::uint64_t>& index = index_[IndexOf(member)];
    // The size comes from the archive's directory, without inflating. A refused archive, or a
    // member it lacks, gives 0, so the progress total counts only what will actually be read.
    return check_.Valid() && index ? MemberSize(archive_.Get(), *index) : 0;
}

std::string ImportArchive::ReadData(DataMember member,
                                    const std::function<void(std::uint64_t)>& bytesRead) const
{
    const std::string name(MemberName(member));
    if (!check_.Valid())
        throw TransferError(check_.reason);
    const std::optional<std::uint64_t>& index = index_[IndexOf(member)];
    if (!index)
        throw TransferError("Arkivet inneholder ikke " + name);
    // The member is read afresh on every call. Any read fault, whether size, method or damage, is
    // thrown under a single message naming the member.
    MemberRead read = ReadMember(archive_.Get(), *index, kMaxDataMemberBytes, bytesRead);
    if (read.fault != MemberFault::None)
        throw TransferError(name + " er skadet: " + read.detail);
    return std::move(read.bytes);
}

std::optional<std::string> ImportArchive::ReadOtherMember(std::string_view name) const
{
    // Besides a valid archive, this also accepts one refused only for holding no data member,
    // provided its version info passed. That lets an undo read the absent list from a backup that
    // holds no data file.
    const bool usable =
        check_.Valid() || (check_.fault == ArchiveFault::NoDataMember && check_.hasVersionInfo);
    if (!usable)
        throw TransferError(check_.reason);
    // All entries are searched, because CheckNames recorded indexes only for the version info and
    // the data members. For the same reason, a second match for this name is refused here rather
    // than during the check.
    std::optional<std::uint64_t> found;
    const zip_int64_t count = zip_get_num_entries(archive_.Get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw =
            zip_get_name(archive_.Get(), static_cast<std::uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!raw || !EqualsIgnoringCase(BaseName(raw), name))
            continue;
        if (found)
            throw TransferError("Arkivet har " + QuotedName(name) + " mer enn én gang");
        found = static_cast<std::uint64_t>(i);
    }
    if (!found)
        return std::nullopt;
    if (!MemberKind(archive_.Get(), *found).empty())
        throw TransferError(QuotedName(name) + " i arkivet er ikke en vanlig fil");
    // The version-info limit also bounds every member read through this method.
    MemberRead read = ReadMember(archive_.Get(), *found, kMaxVersionInfoBytes);
    if (read.fault != MemberFault::None)
        throw TransferError(QuotedName(name) + " kan ikke leses: " + read.detail);
    return std::move(read.bytes);
}

}  // namespace rv
