#pragma once

// Everything in a folder (names, bytes, permission bits), to show that a refused write changed
// nothing on disk. The data folder's lock file is left out: any operation may make it, and it
// holds nothing.

#include <sys/stat.h>
#include <filesystem>
#include <map>
#include <string>

#include "support/temp_dir.h"

namespace rvtest {

struct FileState {
    std::string bytes;
    unsigned mode = 0;
    friend bool operator==(const FileState&, const FileState&) = default;
};

inline std::map<std::string, FileState> SnapshotFolder(const std::filesystem::path& folder)
{
    std::map<std::string, FileState> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.path().filename() == ".Rondavik.lock")
            continue;
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        files[entry.path().lexically_relative(folder).string()] = {
            entry.is_regular_file() ? ReadFile(entry.path()) : std::string{},
            static_cast<unsigned>(st.st_mode)};
    }
    return files;
}

}  // namespace rvtest
