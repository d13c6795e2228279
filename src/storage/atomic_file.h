#pragma once

// Whole-file reads, and writes that either replace the target completely or leave it as it
// was: the settings files, the notes file, restored data files and the wallpaper picture all go
// through here, so a failure half-way never leaves a truncated file behind.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "storage/unique_fd.h"

namespace rv {

// A write that the system refused. The text is "Unable to write to " followed by the path; the
// system's reason (an errno value, 0 when there is none) comes with it for whoever reports it.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const std::string& path, int errorNumber = 0);
    const std::string& Path() const noexcept { return path_; }
    int ErrorNumber() const noexcept { return errorNumber_; }

private:
    std::string path_;
    int errorNumber_ = 0;
};

// Writes bytes to a temporary file in the target's folder, flushes it to disk and renames it
// over the target, so a reader sees either the old file or the new one, never a mixture.
//
// - An existing target keeps its permission bits (and, where the system allows it, its owner
//   and group); a new file gets 0666 less the process's umask.
// - A symbolic link is followed: the file it points to is replaced and the link stays.
// - A target that is a character device or a FIFO (a terminal, /dev/stdout, a pipe) is written
//   straight into, since there is no file to replace; a FIFO that nobody reads, a socket or a
//   block device is refused. Renaming over any of them would put a plain file in its place.
// - Throws WriteError, leaving the target as it was and no temporary file behind, when the
//   folder is missing or not writable, the target may not be written to (a read-only file,
//   judged as open() would judge it), the target is a folder, or any step of the write fails.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same write in steps, for a caller that must check the new file before it replaces the
// target (the export archive is read back and tested first). The constructor checks the target
// and creates the temporary file; Finish flushes and closes it, after which it may be read at
// TemporaryPath(); Commit renames it over the target. Destroyed before Commit, it removes the
// temporary file and the target stays as it was. Every step throws WriteError; so does a target
// that exists and is not a regular file, since it cannot be replaced. While it exists the
// temporary file is one that a signal removes (temporary_files.h).
class PendingFile {
public:
    explicit PendingFile(const std::string& path);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void Write(std::string_view bytes);
    void Finish();
    void Commit();
    // Finishes the file and hands it over to a caller that renames it itself (a change of
    // several files, folder_change.h): the temporary file's path, which this object then
    // neither renames nor removes.
    std::string Detach();
    const std::string& TemporaryPath() const noexcept { return tempPath_; }
    // The file that Commit replaces: the path, or the file a symbolic link there points to.
    const std::string& Target() const noexcept { return target_; }

private:
    void Discard() noexcept;

    std::string path_;    // as the caller named it, for the error text
    std::string target_;  // the file that is replaced, a symbolic link resolved
    std::string tempPath_;
    UniqueFd fd_;
};

// Eight random characters of a-z and 0-9, which name a temporary file (".Data.rvd.tmp-k3x9a0qz").
std::string TemporarySuffix();

// The file a path finally names: the target of a symbolic link, else the path itself. A link
// that points nowhere stands for itself.
std::string ResolveLink(const std::string& path);
// The folder part of a path, without its last "/" ("." for a bare name, "/" for the root).
std::string FolderOf(const std::string& path);
// Makes renames and removals in the folder durable; a folder that cannot be synced is passed
// over (what was renamed is in place all the same).
void SyncFolder(const std::string& folder) noexcept;

enum class FileRead {
    Ok,
    Missing,  // no such file, or a folder on its path is missing or is not a folder
    Failed,   // the file exists but could not be read (no permission, a folder, an I/O error)
};

// The largest data file read: settings and notes files are kilobytes, seldom a few megabytes.
inline constexpr std::size_t kDataFileLimit = std::size_t{64} << 20;

// errorNumber of a failed read whose path names something other than a regular file (a FIFO, a
// device, a socket): reading one could block for ever or never end.
inline constexpr int kNotRegularFile = -1;

// The whole file into bytes (empty unless Ok); errorNumber receives errno, or kNotRegularFile,
// when it fails. Only regular files are read, opened without blocking; a file larger than limit
// bytes fails with EFBIG.
FileRead ReadWholeFile(const std::string& path, std::string& bytes, int* errorNumber = nullptr,
                       std::size_t limit = kDataFileLimit);

// The same straight into memory the caller gives, without a copy: place(size) is called once,
// with the file's size when it was opened, and returns where its bytes go (null when there is no
// such memory: Failed with ENOMEM). length receives the number of bytes read, which is less
// when the file shrinks meanwhile; what it gains meanwhile is not read.
FileRead ReadWholeFileInto(const std::string& path, const std::function<char*(std::size_t)>& place,
                           std::size_t& length, int* errorNumber = nullptr,
                           std::size_t limit = kDataFileLimit);

// The reason of a failed read for a message: the system's text of errorNumber, or "not a
// regular file".
std::string ReadErrorText(int errorNumber);

}  // namespace rv
