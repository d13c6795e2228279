#pragma once

// Where the user's data lives: the per-user data folder (XDG data home followed by
// "Tindvik/Rondavik/") or, in portable mode, the folder of the program's executable.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

enum class DataFileKind : int {
    Buddy = 0,       // "Buddy.rvb", the host's friends list
    Data = 1,        // "Data.rvd", main settings
    Notes = 2,       // "Rondavik.rvn", notes (XML)
    Countdowns = 3,  // "Countdowns.rvd", the host's countdowns
    Wallpaper = 4,   // "Wallpaper.rvd", the wallpaper wizard's last choices
    Folder = 5,      // the data folder itself
    Changes = 6,     // "Endringer.rvd", the user's changes to single days
};

// Other files our programs keep in the data folder: the wallpaper's default pictures (the logon
// refresh's and the wizard's), and the folder of the backups an import makes first.
inline constexpr std::array<std::string_view, 2> kDefaultPictureNames = {"NyBakgrunn.jpg",
                                                                         "NyBakgrunn.bmp"};
inline constexpr std::string_view kBackupFolderName = "Sikkerhetskopier";

// Process-wide portable marker, set at library load when the host was started with
// "/portable" and cleared at unload.
bool IsPortable() noexcept;
void SetPortableMarker(bool on) noexcept;

// True when one of the command-line arguments after the program name is exactly "/portable".
bool HasPortableArgument(const std::vector<std::string>& args) noexcept;

// The process's own command line, from /proc/self/cmdline (program name first).
std::vector<std::string> ProcessArguments();

// The per-user application-data folder ending in "/": $XDG_DATA_HOME when it is an absolute
// path, else $HOME/.local/share; empty when neither can be named.
std::string SpecialFolderPath();

// No data folder can be named: neither XDG_DATA_HOME nor HOME is set (or, portable, the
// program's own folder is unknown). Nothing is then read from or written into the current
// folder in its place.
inline constexpr std::string_view kNoDataFolderText =
    "Finner ingen mappe til Rondavik-dataene: verken XDG_DATA_HOME eller HOME er satt.";
class NoDataFolderError : public std::runtime_error {
public:
    NoDataFolderError() : std::runtime_error(std::string(kNoDataFolderText)) {}
};

// The data folder ending in "/". Computed on the first call and cached until the cache is
// dropped; a change of the portable marker after the first call has no effect.
// NoDataFolderError when there is none.
std::string DataFolder();
void DropDataFolderCache() noexcept;

// DataFolder() followed by the kind's file name; the folder alone for kind 5; empty for any
// value that is not a DataFileKind. NoDataFolderError as DataFolder().
std::string DataFilePath(int kind);
inline std::string DataFilePath(DataFileKind kind)
{
    return DataFilePath(static_cast<int>(kind));
}

// File name of a data file kind, empty for kind 5 and values that are not a DataFileKind.
std::string_view DataFileName(int kind) noexcept;
// Whether the name is exactly one of the five data files' names.
bool IsDataFileName(std::string_view name) noexcept;

// The folder of the running executable (/proc/self/exe cut after its last "/").
std::string ExecutableFolder();

}  // namespace rv
