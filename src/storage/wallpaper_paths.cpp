/*
 * Checks the two paths that Wallpaper.rvd names and, for an import, blanks the ones that break a
 * rule. PictureRefusal and TargetRefusal each return a message, or an empty string when the path
 * may be used. CleanWallpaperPaths parses the bytes as an IniDocument, runs both checks on the
 * values that are not empty, and serializes the document again only when a key was cleared. The
 * target check also looks at the file already on disk: an existing file is accepted only when its
 * first bytes look like a picture, or when it is one of the data folder's default pictures.
 */
#include "storage/wallpaper_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/data_folder.h"
#include "storage/ini_file.h"
#include "storage/text_encoding.h"
#include "storage/unique_fd.h"

namespace rv {

namespace {

std::string Quoted(std::string_view path)
{
    return "\"" + EscapeControlCharacters(path) + "\"";
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end)
{
    // The size test must come first: for "a.jp" against ".jpeg", size() - end.size() would wrap to
    // a huge start, and substr would throw out_of_range.
    return text.size() >= end.size() &&
           EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// Whether the file's first bytes are those of a BMP ("BM") or a JPEG (FF D8 FF) file. Opened
// without blocking and only when it is a regular file.
bool StartsAsPicture(const std::string& path)
{
    // O_NONBLOCK keeps open from hanging when the path names a FIFO. The regular-file test is made
    // on the opened descriptor, so the test and the read concern the same file.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    unsigned char head[3] = {};
    // pread may return fewer than three bytes. A two-byte file "BM" still counts as a BMP, while a
    // JPEG needs all three bytes; an n of 0 or -1 fails both tests.
    const ssize_t n = ::pread(fd.Get(), head, sizeof head, 0);
    return (n >= 2 && head[0] == 'B' && head[1] == 'M') ||
           (n == 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF);
}

bool SameFile(const std::string& a, const std::string& b)
{
    // Equal strings match without touching the disk. Otherwise both paths must exist and share
    // device and inode, so a hard link or a symbolic link to a default picture also matches.
    if (a == b)
        return true;
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool IsDefaultPicture(const std::string& target, const std::string& dataFolder)
{
    if (dataFolder.empty())
        return false;
    for (std::string_view name : kDefaultPictureNames)
        if (SameFile(target, dataFolder + std::string(name)))
            return true;
    return false;
}

}  // namespace

std::string PictureRefusal(std::string_view picture)
{
    if (picture.empty() || picture.front() != '/')
        return "Bildet " + Quoted(picture) + " er ikke oppgitt med full sti";
    return {};
}

std::string TargetRefusal(std::string_view target, const std::string& dataFolder)
{
    if (target.empty() || target.front() != '/')
        return "Den nye bakgrunnen " + Quoted(target) + " er ikke oppgitt med full sti";
    if (!EndsWithIgnoringCase(target, ".bmp") && !EndsWithIgnoringCase(target, ".jpg") &&
        !EndsWithIgnoringCase(target, ".jpeg"))
        return "Den nye bakgrunnen " + Quoted(target) + " slutter ikke på .bmp, .jpg eller .jpeg";
    const std::string path(target);
    struct stat st {};
    // lstat looks at the path itself, so a symbolic link counts as an existing file even when it
    // points nowhere. A path that does not exist passes, since nothing would be overwritten.
    if (::lstat(path.c_str(), &st) == 0 && !StartsAsPicture(path) &&
        !IsDefaultPicture(path, dataFolder))
        return "Filen " + Quoted(target) +
               " finnes og er ikke et bilde; den blir ikke skrevet over";
    return {};
}

CleanedWallpaperSettings CleanWallpaperPaths(std::string_view bytes, const std::string& dataFolder)
{
    CleanedWallpaperSettings cleaned;
    cleaned.bytes = std::string(bytes);
    IniDocument doc = IniDocument::Parse(bytes);
    // An empty reason leaves the key alone, so each check's result can be passed straight in.
    const auto clear = [&](std::string_view key, const std::string& reason) {
        if (reason.empty())
            return;
        doc.SetValue(kWallpaperSectionName, key, "");
        cleaned.lines.push_back("Wallpaper.rvd: \"" + std::string(key) + "\" er tømt. " + reason +
                                ".");
    };
    // An empty value stands for the default and breaks no rule.
    const std::string picture = doc.Value(kWallpaperSectionName, kPictureKey).value_or("");
    if (!picture.empty())
        clear(kPictureKey, PictureRefusal(picture));
    const std::string target = doc.Value(kWallpaperSectionName, kTargetKey).value_or("");
    if (!target.empty())
        clear(kTargetKey, TargetRefusal(target, dataFolder));
    if (cleaned.lines.empty())
        return cleaned;
    // Writable is asked only once a rule is broken, so a file that cannot be serialized again
    // still passes unchanged when its paths are acceptable. When a path is not acceptable, the
    // per-key lines are dropped and the refusal replaces them.
    if (!doc.Writable()) {
        cleaned.lines.clear();
        cleaned.refusal =
            "Wallpaper.rvd har stier som ikke kan brukes, og filen er ikke tekst som kan rettes";
        return cleaned;
    }
    cleaned.bytes = doc.Serialize();
    return cleaned;
}

}  // namespace rv
