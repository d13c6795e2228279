#pragma once

// Reading an export archive back: the check that decides whether it may be imported, and the
// restoring of chosen members into the data folder.
//
// An archive may be imported when its comment holds the marker, it has a version-info member
// whose first line is the marker, whose "Version" is 1 and whose "Date" reads as a short date
// and time, and it holds at least one of the five data files. Beyond that, because the file
// comes from outside, it is refused when any member is named to lead out of a folder ("../x",
// "/tmp/x"), when a member the import would read is stored twice, is larger than the limits of
// archive_format.h, or fails its CRC or size check. Every member the import would restore is
// read and tested during the check, so a refused archive has changed nothing.
//
// Member names are never used as paths: a data member is restored under the data file's own
// name, and only a member stored under exactly that name (any letter case) counts as one.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transfer/archive_format.h"
#include "transfer/transfer_events.h"
#include "transfer/version_info.h"
#include "transfer/zip_handle.h"

namespace rv {

enum class ArchiveFault {
    None,
    Unopenable,           // the file cannot be opened or read
    NotZip,               // not a ZIP file
    Damaged,              // inconsistent or cut short, or a member fails its size or CRC check
    EscapingName,         // a member named to lead out of its folder
    DuplicateName,        // the version-info member or a data member stored twice
    NoMarker,             // the comment lacks the marker
    NoVersionInfo,        // no version-info member
    VersionInfoTooLarge,  // larger than kMaxVersionInfoBytes
    FirstLine,            // its first line is not the marker
    VersionNotANumber,    // "Version" is not a whole number (a conversion message)
    OtherVersion,         // "Version" is not 1
    DateNotReadable,      // "Date" is not a date and time (a conversion message)
    NoDataMember,         // none of the five data files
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
    explicit ImportArchive(const std::string& path);

    const ArchiveCheck& Check() const noexcept { return check_; }

    // The size of a data member the archive holds, for the progress total; 0 otherwise.
    std::uint64_t SizeOf(DataMember member) const;

    // Restores one data member: reads it whole, checks its size and CRC, creates the data
    // folder when it is missing and replaces the data file through a temporary file, so a
    // failure leaves the old file whole. bytesRead is told the bytes inflated so far. Throws
    // TransferError with the reason when the archive is not valid, does not hold the member,
    // the member fails its checks or the file cannot be written.
    void RestoreMember(DataMember member, const std::string& dataFolder,
                       const std::function<void(std::uint64_t)>& bytesRead = {});

private:
    void Refuse(ArchiveFault fault, std::string reason);
    bool CheckNames();
    bool CheckVersionInfo();
    void CheckDataMembers();

    std::string path_;
    ZipArchive archive_;
    std::optional<std::uint64_t> versionIndex_;
    std::array<std::optional<std::uint64_t>, kDataMemberCount> index_;
    ArchiveCheck check_;
};

struct RestoreResult {
    int restored = 0;
    std::vector<std::string> failures;  // one reason per member that could not be restored
};

// The import run over the chosen members the archive holds, in the order of kDataMembers: for
// each, the line "Gjenoppretter ...<name>", then pause (the wizard waits a second there while
// it handles events; may be empty), then the restore. A member that fails is recorded and the
// run goes on. Ends with "Fullført..." and " ...N filer ble gjenopprettet.".
RestoreResult RestoreMembers(ImportArchive& archive, MemberSet chosen,
                             const std::string& dataFolder, const TransferEvents& events,
                             const std::function<void()>& pause = {});

}  // namespace rv
