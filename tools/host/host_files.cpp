/*
 * Builds the companion paths from the executable's folder. Only the library is searched for: its
 * two places are tried in order, and the first regular file is returned normalised.
 */
#include "host_files.h"

#include <filesystem>
#include <system_error>

#include "storage/bildpak_qt.h"
#include "storage/data_folder.h"

namespace rv {

std::string FindRvwizLibrary()
{
    const std::string folder = ExecutableFolder();
    for (const char* candidate : {"librvwiz.so", "../lib/librvwiz.so"}) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::path(folder) / candidate;
        if (std::filesystem::is_regular_file(path, error))
            return path.lexically_normal().string();
    }
    return {};
}

std::string RestarterPath()
{
    // This is plain concatenation, so it relies on ExecutableFolder ending in a separator.
    return ExecutableFolder() + "restarter";
}

std::string BildpakPath()
{
    return ExecutableFolder() + std::string(kBildpakFileName);
}

}  // namespace rv
