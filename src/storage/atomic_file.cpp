#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <random>

#include "storage/temporary_files.h"
#include "storage/unique_fd.h"

namespace rv {

namespace {

// Creates a fresh file next to the target, named after it with a random suffix, without ever
// opening an existing file. Returns -1 when the folder refuses it.
int CreateTemporary(const std::string& target, std::string& tempPath)
{
    const std::size_t slash = target.rfind('/');
    const std::string folderPart = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string namePart = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folderPart + "." + namePart + ".tmp-" + TemporarySuffix();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes into a character device or a FIFO as it stands: no temporary file, no rename. A FIFO
// without a reader is refused at once instead of blocking.
void WriteIntoDevice(const std::string& path, std::string_view bytes)
{
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 ||
        !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        throw WriteError(path, fd ? errno : EINVAL);
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) == 0;
    ok = ok && WriteAll(fd.Get(), bytes);
    const int error = errno;
    ok = fd.Close() && ok;
    if (!ok)
        throw WriteError(path, error);
}

}  // namespace

std::string TemporarySuffix()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::minstd_rand random(std::random_device{}());
    std::string suffix(8, 'x');
    for (char& c : suffix)
        c = kLetters[random() % (sizeof kLetters - 1)];
    return suffix;
}

std::string ResolveLink(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void SyncFolder(const std::string& folder) noexcept
{
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.Get());
}

WriteError::WriteError(const std::string& path, int errorNumber)
    : std::runtime_error("Unable to write to " + path), path_(path), errorNumber_(errorNumber)
{}

PendingFile::PendingFile(const std::string& path) : path_(path)
{
    if (path.empty() || path.back() == '/')
        throw WriteError(path, EINVAL);
    target_ = ResolveLink(path);

    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists) {
        // Only a regular file can be replaced by rename; a device or a FIFO would become one.
        if (!S_ISREG(existing.st_mode))
            throw WriteError(path, S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
        // Replacing by rename would get past a read-only file; ask what an ordinary write would get.
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
            throw WriteError(path, errno);
    }

    fd_.Reset(CreateTemporary(target_, tempPath_));
    if (!fd_)
        throw WriteError(path, errno);
    RememberTemporary(tempPath_);

    if (exists) {
        // Owner first, since a change of owner clears set-id bits that the mode then restores.
        // Only root may give a file away; for anyone else the file is written all the same.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(fd_.Get(), existing.st_uid, existing.st_gid) != 0) {
            // Refused: the new file belongs to this process's user.
        }
        if (::fchmod(fd_.Get(), existing.st_mode & 07777) != 0) {
            const int error = errno;
            Discard();
            throw WriteError(path, error);
        }
    }
}

PendingFile::~PendingFile()
{
    if (!tempPath_.empty())
        Discard();
}

void PendingFile::Discard() noexcept
{
    fd_.Reset();
    ::unlink(tempPath_.c_str());
    ForgetTemporary(tempPath_);
    tempPath_.clear();
}

void PendingFile::Write(std::string_view bytes)
{
    if (!fd_ || !WriteAll(fd_.Get(), bytes))
        throw WriteError(path_, fd_ ? errno : EBADF);
}

void PendingFile::Finish()
{
    if (!fd_)
        return;
    const bool synced = ::fsync(fd_.Get()) == 0;
    const int syncError = errno;
    if (!fd_.Close())
        throw WriteError(path_, errno);
    if (!synced)
        throw WriteError(path_, syncError);
}

void PendingFile::Commit()
{
    Finish();
    if (tempPath_.empty())
        throw WriteError(path_, EINVAL);
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        throw WriteError(path_, errno);
    ForgetTemporary(tempPath_);
    tempPath_.clear();
    SyncFolder(FolderOf(target_));
}

std::string PendingFile::Detach()
{
    Finish();
    ForgetTemporary(tempPath_);
    return std::exchange(tempPath_, std::string());
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    struct stat existing {};
    if (!path.empty() && ::stat(path.c_str(), &existing) == 0 &&
        (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
        WriteIntoDevice(path, bytes);
        return;
    }
    PendingFile file(path);
    file.Write(bytes);
    file.Commit();
}

namespace {

// A file to read, opened without blocking (opening a FIFO for reading would otherwise wait for a
// writer) and checked to be a regular file of at most limit bytes. state tells whether it is,
// error why not.
struct ReadableFile {
    ReadableFile(const std::string& path, std::size_t limit) noexcept
        : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
        struct stat st {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
            error = errno;
            state = fd.Get() < 0 && (error == ENOENT || error == ENOTDIR) ? FileRead::Missing
                                                                          : FileRead::Failed;
            return;
        }
        error = S_ISDIR(st.st_mode)                               ? EISDIR
                : !S_ISREG(st.st_mode)                            ? kNotRegularFile
                : static_cast<std::uintmax_t>(st.st_size) > limit ? EFBIG
                                                                  : 0;
        state = error == 0 ? FileRead::Ok : FileRead::Failed;
        size = static_cast<std::size_t>(st.st_size);
    }

    UniqueFd fd;
    FileRead state = FileRead::Ok;
    int error = 0;
    std::size_t size = 0;
};

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::string& bytes, int* errorNumber,
                       std::size_t limit)
{
    bytes.clear();
    const auto fail = [&](FileRead result, int error) {
        if (errorNumber)
            *errorNumber = error;
        bytes.clear();
        return result;
    };
    const ReadableFile file(path, limit);
    if (file.state != FileRead::Ok)
        return fail(file.state, file.error);
    // One allocation of the right size, instead of growing in steps.
    bytes.reserve(file.size + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd.Get(), buffer, sizeof buffer);
        if (n == 0)
            return FileRead::Ok;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(FileRead::Failed, errno);
        }
        // A file that grows while it is read stops at the limit as well.
        if (bytes.size() + static_cast<std::size_t>(n) > limit)
            return fail(FileRead::Failed, EFBIG);
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

FileRead ReadWholeFileInto(const std::string& path, const std::function<char*(std::size_t)>& place,
                           std::size_t& length, int* errorNumber, std::size_t limit)
{
    length = 0;
    const auto fail = [&](FileRead result, int error) {
        if (errorNumber)
            *errorNumber = error;
        length = 0;
        return result;
    };
    const ReadableFile file(path, limit);
    if (file.state != FileRead::Ok)
        return fail(file.state, file.error);
    char* out = place(file.size);
    if (out == nullptr)
        return fail(FileRead::Failed, ENOMEM);
    while (length < file.size) {
        const ssize_t n = ::read(file.fd.Get(), out + length, file.size - length);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(FileRead::Failed, errno);
        }
        length += static_cast<std::size_t>(n);
    }
    return FileRead::Ok;
}

std::string ReadErrorText(int errorNumber)
{
    if (errorNumber == kNotRegularFile)
        return "Not a regular file";
    return std::strerror(errorNumber);
}

}  // namespace rv
