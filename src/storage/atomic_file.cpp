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

namespace rv {

namespace {

// Closes a descriptor on every path out of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const noexcept { return fd_; }
    // Closes now and reports whether the close succeeded: on some file systems a late write
    // error shows up only here.
    bool Close() noexcept
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The file a path finally names: the target of a symbolic link, else the path itself. A link
// that points nowhere is replaced as it stands.
std::string ResolveTarget(const std::string& path)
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

// Creates a fresh file next to the target, named after it with a random suffix, without ever
// opening an existing file. Returns -1 when the folder refuses it.
int CreateTemporary(const std::string& target, std::string& tempPath)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::minstd_rand random(seed());
    const std::size_t slash = target.rfind('/');
    const std::string folderPart = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string namePart = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(8, 'x');
        for (char& c : suffix)
            c = kLetters[random() % (sizeof kLetters - 1)];
        tempPath = folderPart + "." + namePart + ".tmp-" + suffix;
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

// Makes the rename itself durable. A folder that cannot be synced changes nothing about the
// outcome: the new file is already in place.
void SyncFolder(const std::string& folder) noexcept
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes into a character device or a FIFO as it stands: no temporary file, no rename. A FIFO
// without a reader is refused at once instead of blocking.
void WriteIntoDevice(const std::string& path, std::string_view bytes)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 ||
        !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        throw WriteError(path);
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) == 0;
    ok = ok && WriteAll(fd.Get(), bytes);
    ok = fd.Close() && ok;
    if (!ok)
        throw WriteError(path);
}

}  // namespace

WriteError::WriteError(const std::string& path)
    : std::runtime_error("Unable to write to " + path), path_(path)
{}

PendingFile::PendingFile(const std::string& path) : path_(path)
{
    if (path.empty() || path.back() == '/')
        throw WriteError(path);
    target_ = ResolveTarget(path);

    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists) {
        // Only a regular file can be replaced by rename; a device or a FIFO would become one.
        if (!S_ISREG(existing.st_mode))
            throw WriteError(path);
        // Replacing by rename would get past a read-only file; ask what an ordinary write would get.
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
            throw WriteError(path);
    }

    fd_ = CreateTemporary(target_, tempPath_);
    if (fd_ < 0)
        throw WriteError(path);

    if (exists) {
        // Owner first, since a change of owner clears set-id bits that the mode then restores.
        // Only root may give a file away; for anyone else the file is written all the same.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
            // Refused: the new file belongs to this process's user.
        }
        if (::fchmod(fd_, existing.st_mode & 07777) != 0) {
            ::close(fd_);
            ::unlink(tempPath_.c_str());
            throw WriteError(path);
        }
    }
}

PendingFile::~PendingFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_)
        ::unlink(tempPath_.c_str());
}

void PendingFile::Write(std::string_view bytes)
{
    if (fd_ < 0 || !WriteAll(fd_, bytes))
        throw WriteError(path_);
}

void PendingFile::Finish()
{
    if (fd_ < 0)
        return;
    FileDescriptor fd(fd_);
    fd_ = -1;
    const bool synced = ::fsync(fd.Get()) == 0;
    if (!(fd.Close() && synced))
        throw WriteError(path_);
}

void PendingFile::Commit()
{
    Finish();
    if (committed_ || ::rename(tempPath_.c_str(), target_.c_str()) != 0)
        throw WriteError(path_);
    committed_ = true;
    SyncFolder(FolderOf(target_));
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

    FileDescriptor fd;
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
