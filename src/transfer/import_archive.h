#pragma once

// Reading an export archive back: the check that decides whether it may be imported, and the
// reading of the members it restores (restore.h writes them).
//
// An archive may be imported when its comment holds the marker, it has a version-info member
// whose first line is the marker, whose "Version" is 1 and whose "Date" reads as a short date
// and time, and it holds at least one of the data files. Beyond that, because the file
// comes from outside, it is refused when it is not a regular file, when any member is named to
// lead out of a folder ("../x", "/tmp/x"), when a member is stored twice (under the same name,
// or the version-info member or a data member under two names that differ in letter case or
// folder part), and when a member the import would read is not a regular file (a symbolic link,
// a folder), is larger than the limits of archive_format.h, uses a compression method or an
// encryption that cannot be read, or fails its CRC or size check. Every member the import would
// restore is read and tested during the check, so a refused archive has changed nothing.
//
// Member names are never used as paths: a data member is restored under the data file's own
// name, and a member counts as one when its name without any folder part is that name (any
// letter case). Names in the reasons have their control characters escaped.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transfer/archive_format.h"
#include "transfer/version_info.h"
#include "transfer/zip_handle.h"

namespace rv {

enum class ArchiveFault {
    None,
    Unopenable,           // the file cannot be opened or read
    NotRegularFile,       // a folder, a device, a FIFO: "er ikke en vanlig fil"
    NotZip,               // not a ZIP file
    Damaged,              // inconsistent or cut short, or a member fails its size or CRC check
    EscapingName,         // a member named to lead out of its folder
    DuplicateName,        // a member stored twice
    NotRegularMember,     // the version-info member or a data member is a link, folder, device
    UnsupportedMethod,    // ... or uses a compression method or encryption that is not read
    NoMarker,             // the comment lacks the marker
    NoVersionInfo,        // no version-info member
    VersionInfoTooLarge,  // larger than kMaxVersionInfoBytes
    FirstLine,            // its first line is not the marker
    VersionNotANumber,    // "Version" is not a whole number (a conversion message)
    OtherVersion,         // "Version" is not 1
    DateNotReadable,      // "Date" is not a date and time (a conversion message)
    NoDataMember,         // none of the data files
    MemberTooLarge,       // a data member above kMaxDataMemberBytes
};

struct ArchiveCheck {
    ArchiveFault fault = ArchiveFault::None;
    std::string reason;  // for a fault, the user's text naming it
    // The version-info member is in order (marker, version, date): info holds the moment it
    // was saved and the description's first line, also when the archive is refused later.
    bool hasVersionInfo = false;
    VersionInfo info;
    // The data members that may be restored; empty unless the archive is valid.
    MemberSet members;

    bool Valid() const noexcept { return fault == ArchiveFault::None; }
    // Faults whose reason is the runtime's conversion message ("'x' is not a valid integer
    // value", "'x' is not a valid date and time"), which the wizard shows in an error box.
    bool IsConversionFault() const noexcept
    {
        return fault == ArchiveFault::VersionNotANumber || fault == ArchiveFault::DateNotReadable;
    }
};

class ImportArchive {
public:
    // Opens the file and checks it. A bad archive is not an exception: Check() tells why.
    explicit ImportArchive(const std::string& path, ArchiveUse use = ArchiveUse::Import);

    const ArchiveCheck& Check() const noexcept { return check_; }
    const std::string& Path() const noexcept { return path_; }

    // The size of a data member the archive holds, for the progress total; 0 otherwise.
    std::uint64_t SizeOf(DataMember member) const;

    // One data member, read whole and checked again (size, CRC). bytesRead is told the bytes
    // inflated so far. TransferError with the reason when the archive is not valid, does not
    // hold the member, or the member fails its checks.
    std::string ReadData(DataMember member,
                         const std::function<void(std::uint64_t)>& bytesRead = {}) const;

    // A member other than the data members by its name without folder part (any letter case),
    // read as they are, of at most kMaxVersionInfoBytes; nothing when the archive has none. Also
    // for an archive refused only for holding no data member. TransferError when it is stored
    // twice, is no regular file or fails its checks.
    std::optional<std::string> ReadOtherMember(std::string_view name) const;

private:
    void Refuse(ArchiveFault fault, std::string reason);
    bool CheckNames();
    bool CheckVersionInfo();
    void CheckDataMembers();
    // Refuses the archive, with the reason, when the member cannot be read as a regular file
    // of at most limit bytes.
    bool CheckMember(std::uint64_t index, std::string_view name, std::uint64_t limit);

    std::string path_;
    ArchiveUse use_;
    ZipArchive archive_;
    std::optional<std::uint64_t> versionIndex_;
    std::array<std::optional<std::uint64_t>, kDataMemberCount> index_;
    ArchiveCheck check_;
};

// A name or path as it may stand in a message: in quotes, control characters escaped.
std::string QuotedName(std::string_view name);

}  // namespace rv
