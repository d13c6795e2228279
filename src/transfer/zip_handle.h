#pragma once

// libzip's handles with the ownership its manual gives them:
// - an archive is freed by a zip_close that succeeds; one that fails, or one never closed, must
//   be let go with zip_discard;
// - a zip_source_t belongs to the caller until zip_file_add (or zip_open_from_source) succeeds,
//   which hands it to the archive;
// - a member opened for reading is closed with zip_fclose.
// And the one way members are read: whole, within a size limit, to the end so that libzip
// checks the CRC, and checked once more against the central directory.

#include <zip.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rv {

// The text of a libzip error code, "Not a zip archive" and so on.
std::string ZipErrorText(int code);

class ZipSource {
public:
    ZipSource() noexcept = default;
    explicit ZipSource(zip_source_t* source) noexcept : source_(source) {}
    zip_source_t* Get() const noexcept { return source_.get(); }
    // The archive took it over.
    zip_source_t* Release() noexcept { return source_.release(); }

private:
    struct Free {
        void operator()(zip_source_t* s) const noexcept { zip_source_free(s); }
    };
    std::unique_ptr<zip_source_t, Free> source_;
};

class ZipArchive {
public:
    ZipArchive() noexcept = default;
    explicit ZipArchive(zip_t* archive) noexcept : archive_(archive) {}
    zip_t* Get() const noexcept { return archive_.get(); }
    explicit operator bool() const noexcept { return archive_ != nullptr; }

    // zip_close: writes the archive and frees it. On failure the handle stays for the
    // destructor's zip_discard and the libzip text is returned; empty on success.
    std::string Close();

    // libzip's last error on this archive.
    std::string ErrorText() const;

private:
    struct Discard {
        void operator()(zip_t* z) const noexcept { zip_discard(z); }
    };
    std::unique_ptr<zip_t, Discard> archive_;
};

// Opens an archive file for reading with libzip's consistency checks. On failure the archive
// is empty and errorCode holds the libzip code (ZIP_ER_NOZIP, ZIP_ER_INCONS, ZIP_ER_OPEN, ...).
ZipArchive OpenArchiveForReading(const std::string& path, int& errorCode);

// Why a member could not be read.
enum class MemberFault {
    None,
    TooLarge,     // its size in the directory is above the limit; nothing was inflated
    Damaged,      // unreadable, more or fewer bytes than the directory says, or a wrong CRC
    Unsupported,  // a compression method libzip cannot inflate, or encryption
};

struct MemberRead {
    MemberFault fault = MemberFault::None;
    // libzip's text or what did not match, for a fault; for Unsupported what is not supported
    // ("komprimeringsmetode 14", "kryptering")
    std::string detail;
    std::string bytes;  // the member, when there is no fault
};

// Reads member index whole. bytesRead, when given, is called with the bytes inflated so far.
MemberRead ReadMember(zip_t* archive, std::uint64_t index, std::uint64_t limit,
                      const std::function<void(std::uint64_t)>& bytesRead = {});

// The uncompressed size the central directory gives for a member; 0 when it cannot be read.
std::uint64_t MemberSize(zip_t* archive, std::uint64_t index);

// What a member is when it is not a regular file, as its name and attributes say ("en symbolsk
// lenke", "en mappe", "en enhet", "en FIFO", "en sokkel"); empty for a regular file. Unix modes
// are read from Unix archives, the folder attribute from the others; a member without a type
// counts as a regular file.
std::string_view MemberKind(zip_t* archive, std::uint64_t index);

}  // namespace rv
