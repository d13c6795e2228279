/*
 * Names the user's data folder and the data files in it. The atomic portable marker chooses
 * between the executable's folder and the XDG data home plus kDataSubfolder. DataFolder works that
 * out once under g_cacheMutex and keeps it until DropDataFolderCache. DataFilePath and
 * DataFileName look a DataFileKind number up in kDataFileNames.
 */
#include "storage/data_folder.h"

#include <unistd.h>
#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace rv {

namespace {

constexpr std::string_view kPortableArgument = "/portable";
constexpr std::string_view kDataSubfolder = "Tindvik/Rondavik/";

// Indexed by DataFileKind; the folder (5) has no name.
constexpr std::array<std::string_view, 7> kDataFileNames = {
    "Buddy.rvb",     "Data.rvd", "Rondavik.rvn", "Countdowns.rvd",
    "Wallpaper.rvd", "",         "Endringer.rvd"};
// Ties the table's length to the last kind, so a kind added without a name does not build.
static_assert(kDataFileNames.size() == static_cast<std::size_t>(DataFileKind::Changes) + 1);

std::atomic<bool> g_portable{false};

std::mutex g_cacheMutex;
std::optional<std::string> g_dataFolder;

std::string WithTrailingSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

}  // namespace

bool IsPortable() noexcept
{
    return g_portable.load();
}

void SetPortableMarker(bool on) noexcept
{
    g_portable.store(on);
}

bool HasPortableArgument(const std::vector<std::string>& args) noexcept
{
    // Starts at 1, so the program name itself never counts as "/portable".
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i] == kPortableArgument)
            return true;
    return false;
}

std::vector<std::string> ProcessArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> args;
    std::string current;
    for (char c : raw) {
        if (c == '\0') {
            // An empty argument between two NULs is kept as an empty string, so argument positions
            // are preserved.
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // Each argument in /proc/self/cmdline ends in a NUL, so this piece is normally empty; a last
    // argument without one is still kept.
    if (!current.empty())
        args.push_back(current);
    return args;
}

std::string SpecialFolderPath()
{
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return WithTrailingSlash(xdg);
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return WithTrailingSlash(std::string(home) + "/.local/share");
    return {};
}

std::string ExecutableFolder()
{
    std::string buffer(4096, '\0');
    // readlink writes no terminating NUL, so the buffer is cut to the n bytes it returns.
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return {};
    buffer.resize(static_cast<std::size_t>(n));
    const std::size_t slash = buffer.rfind('/');
    // Keeps the slash: "/opt/rv/rondavik" gives "/opt/rv/".
    return slash == std::string::npos ? std::string{} : buffer.substr(0, slash + 1);
}

std::string DataFolder()
{
    const std::lock_guard lock(g_cacheMutex);
    if (!g_dataFolder) {
        const std::string base = IsPortable() ? ExecutableFolder() : SpecialFolderPath();
        // Throwing leaves the cache empty, so a later call tries again.
        if (base.empty())
            throw NoDataFolderError();
        // The executable's folder already ends in "/"; otherwise the result is, say,
        // "/home/u/.local/share/Tindvik/Rondavik/".
        g_dataFolder = IsPortable() ? base : base + std::string(kDataSubfolder);
    }
    return *g_dataFolder;
}

void DropDataFolderCache() noexcept
{
    const std::lock_guard lock(g_cacheMutex);
    g_dataFolder.reset();
}

std::string_view DataFileName(int kind) noexcept
{
    return kind >= 0 && kind < static_cast<int>(kDataFileNames.size())
               ? kDataFileNames[static_cast<std::size_t>(kind)]
               : std::string_view{};
}

bool IsDataFileName(std::string_view name) noexcept
{
    // The folder's own slot has no name; an empty name would name the folder itself.
    if (name.empty())
        return false;
    for (std::string_view known : kDataFileNames)
        if (name == known)
            return true;
    return false;
}

std::string DataFilePath(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kDataFileNames.size()))
        return {};
    // The folder's slot has an empty name, so it returns the folder alone.
    if (kind == static_cast<int>(DataFileKind::Folder))
        return DataFolder();
    return DataFolder() + std::string(DataFileName(kind));
}

}  // namespace rv
