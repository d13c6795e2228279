/*
 * Wraps libzip's archive and member handles and reads members with checks at every step.
 * ZipErrorText and ZipArchive::ErrorText turn libzip errors into text. ZipArchive::Close gives up
 * ownership only when zip_close succeeds. ReadMember first checks the central directory entry:
 * size, CRC, encryption, method and the caller's limit. It then streams the member through a 64
 * KiB buffer and computes its own CRC with zlib. MemberSize and MemberKind read directory data
 * without inflating anything.
 */
#include "transfer/zip_handle.h"

#include <sys/stat.h>
#include <zlib.h>

namespace rv {

std::string ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied into a std::string before zip_error_fini releases the error it came from.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string ZipArchive::Close()
{
    if (!archive_)
        return "no archive";
    if (zip_close(archive_.get()) != 0)
        return ErrorText();
    (void)archive_.release();  // zip_close freed it
    return {};
}

std::string ZipArchive::ErrorText() const
{
    return archive_ ? zip_error_strerror(zip_get_error(archive_.get())) : "no archive";
}

ZipArchive OpenArchiveForReading(const std::string& path, int& errorCode)
{
    // Set first so that the caller sees ZIP_ER_OK when the open succeeds.
    errorCode = ZIP_ER_OK;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &errorCode);
    // A failed open gives a null handle, which makes an empty ZipArchive.
    return ZipArchive(archive);
}

namespace {

// Closes the opened member with zip_fclose on every return path of ReadMember.
class ZipFile {
public:
    explicit ZipFile(zip_file_t* file) noexcept : file_(file) {}
    zip_file_t* Get() const noexcept { return file_.get(); }

private:
    struct Close {
        void operator()(zip_file_t* f) const noexcept { zip_fclose(f); }
    };
    std::unique_ptr<zip_file_t, Close> file_;
};

// A faulted result keeps its bytes empty.
MemberRead Fault(MemberFault fault, std::string detail)
{
    MemberRead read;
    read.fault = fault;
    read.detail = std::move(detail);
    return read;
}

}  // namespace

std::uint64_t MemberSize(zip_t* archive, std::uint64_t index)
{
    zip_stat_t st;
    zip_stat_init(&st);
    // A member that cannot be read and a member that is truly empty both give 0.
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return 0;
    return st.size;
}

std::string_view MemberKind(zip_t* archive, std::uint64_t index)
{
    // The raw stored name is used; a trailing "/" marks a folder whatever the attributes say.
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (name && *name && std::string_view(name).back() == '/')
        return "en mappe";
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return {};
    if (system == ZIP_OPSYS_UNIX) {
        // The Unix mode sits in the upper 16 bits. Example: attributes 0xA1FF0000 shift to 0xA1FF,
        // whose type bits 0xA000 are S_IFLNK. A mode with no type bits (case 0) counts as a
        // regular file.
        switch ((attributes >> 16) & S_IFMT) {
        case 0:
        case S_IFREG: return {};
        case S_IFLNK: return "en symbolsk lenke";
        case S_IFDIR: return "en mappe";
        case S_IFCHR:
        case S_IFBLK: return "en enhet";
        case S_IFIFO: return "en FIFO";
        case S_IFSOCK: return "en sokkel";
        default: return "en ukjent filtype";
        }
    }
    // For archives made on other systems, only this folder bit is looked at.
    constexpr zip_uint32_t kFolderAttribute = 0x10;
    return (attributes & kFolderAttribute) != 0 ? "en mappe" : std::string_view{};
}

MemberRead ReadMember(zip_t* archive, std::uint64_t index, std::uint64_t limit,
                      const std::function<void(std::uint64_t)>& bytesRead)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0)
        return Fault(MemberFault::Damaged, zip_error_strerror(zip_get_error(archive)));
    // Both values are needed, because the stream is later checked against the stated size and CRC.
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_CRC))
        return Fault(MemberFault::Damaged, "størrelse eller CRC mangler i arkivets katalog");
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        return Fault(MemberFault::Unsupported, "kryptering");
    if ((st.valid & ZIP_STAT_COMP_METHOD) &&
        !zip_compression_method_supported(static_cast<zip_int32_t>(st.comp_method), 0))
        return Fault(MemberFault::Unsupported,
                     "komprimeringsmetode " + std::to_string(st.comp_method));
    // Refused before a byte is inflated: a small member that claims gigabytes stays small.
    if (st.size > limit)
        return Fault(MemberFault::TooLarge, std::to_string(st.size) + " byte");

    ZipFile file(zip_fopen_index(archive, index, 0));
    if (!file.Get())
        return Fault(MemberFault::Damaged, zip_error_strerror(zip_get_error(archive)));

    MemberRead read;
    // Reserving st.size is bounded, because st.size was just checked against limit.
    read.bytes.reserve(static_cast<std::size_t>(st.size));
    // The zlib seed for a running CRC-32.
    uLong crc = crc32(0L, Z_NULL, 0);
    char buffer[65536];
    // Read to the end, not just st.size bytes: libzip checks the CRC only when the end is reached.
    for (;;) {
        const zip_int64_t n = zip_fread(file.Get(), buffer, sizeof buffer);
        if (n < 0)
            return Fault(MemberFault::Damaged, zip_error_strerror(zip_file_get_error(file.Get())));
        if (n == 0)
            break;
        const auto count = static_cast<std::uint64_t>(n);
        // A stream that inflates past its stated size is stopped here, whatever it holds.
        if (read.bytes.size() + count > st.size)
            return Fault(MemberFault::Damaged, "mer data enn arkivets katalog oppgir");
        read.bytes.append(buffer, static_cast<std::size_t>(count));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(count));
        // Called after each chunk with the running total, not with the chunk size.
        if (bytesRead)
            bytesRead(read.bytes.size());
    }
    // A stream that ends early fails here even when its CRC would have matched.
    if (read.bytes.size() != st.size)
        return Fault(MemberFault::Damaged, "mindre data enn arkivets katalog oppgir");
    if (crc != st.crc)
        return Fault(MemberFault::Damaged, "feil CRC");
    return read;
}

}  // namespace rv
