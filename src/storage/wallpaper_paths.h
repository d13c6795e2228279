#pragma once

// The two paths that Wallpaper.rvd names, read as untrusted: an archive or any program can write
// the file, and the logon refresh acts on it unattended. The picture must be named by an
// absolute path; so must the target the composed wallpaper is written to, which must also end
// in .bmp, .jpg or .jpeg, and which may only replace a file that is a picture (its first bytes a
// BMP or JPEG header) or one of the data folder's own default pictures. The wizard refuses a
// Fullfør that breaks a rule and says why; the refresh writes nothing; an import clears the key.

#include <string>
#include <string_view>
#include <vector>

namespace rv {

inline constexpr std::string_view kWallpaperSectionName = "WallWizLast";
inline constexpr std::string_view kPictureKey = "Wallpaper";
inline constexpr std::string_view kTargetKey = "Wallpaper Target";

// Why the picture may not be used, or empty when it may.
std::string PictureRefusal(std::string_view picture);

// Why the composed wallpaper may not be written to the target, or empty when it may. dataFolder
// (ending in "/", or empty when there is none) names the folder of the default pictures.
std::string TargetRefusal(std::string_view target, const std::string& dataFolder);

// Wallpaper.rvd's bytes with every path key that breaks a rule set empty, and one line per key
// cleared saying which and why. Bytes that hold nothing to clear come back unchanged. A file
// that breaks a rule but cannot be written back as text (not well-formed UTF-16, NUL bytes)
// comes back with a refusal instead: it may not be restored at all.
struct CleanedWallpaperSettings {
    std::string bytes;
    std::vector<std::string> lines;
    std::string refusal;
};
CleanedWallpaperSettings CleanWallpaperPaths(std::string_view bytes, const std::string& dataFolder);

}  // namespace rv
