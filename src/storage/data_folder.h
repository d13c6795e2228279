#pragma once

// Where the user's data lives: the per-user data folder (XDG data home followed by
// "Tindvik/Rondavik/") or, in portable mode, the folder of the program's executable.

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

// The data folder ending in "/". Computed on the first call and cached until the cache is
// dropped; a change of the portable marker after the first call has no effect.
std::string DataFolder();
void DropDataFolderCache() noexcept;

// DataFolder() followed by the kind's file name; the folder alone for kind 5; empty for any
// value that is not a DataFileKind.
std::string DataFilePath(int kind);
inline std::string DataFilePath(DataFileKind kind)
{
    return DataFilePath(static_cast<int>(kind));
}

// File name of a data file kind, empty for kind 5 and values that are not a DataFileKind.
std::string_view DataFileName(int kind) noexcept;

// The folder of the running executable (/proc/self/exe cut after its last "/").
std::string ExecutableFolder();

}  // namespace rv
