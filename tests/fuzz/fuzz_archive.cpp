// An export archive from outside: the import's check, and when it passes, the restore of every
// member it holds into a data folder of its own. Whatever the archive holds, the folder ends up
// with nothing but the five data files under their own names, its lock and the backup folder:
// no member name becomes a path, and a restore that fails leaves no temporary file behind.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "transfer/archive_format.h"
#include "transfer/import_archive.h"
#include "transfer/restore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = rvfuzz::WriteInput("import.zip", rvfuzz::Bytes(data, size));
    rv::ImportArchive archive(path);
    const rv::ArchiveCheck& check = archive.Check();
    if (!check.Valid())
        return 0;
    if (check.members.none() || !check.hasVersionInfo)
        std::abort();  // a valid archive holds a data file and its version information

    const std::filesystem::path folder = std::filesystem::path(rvfuzz::Folder()) / "data";
    std::filesystem::remove_all(folder);
    const rv::RestoreResult result =
        rv::RestoreMembers(archive, check.members, folder.string() + "/", {});
    if (result.restored != 0 && result.restored != static_cast<int>(check.members.count()))
        std::abort();  // all or nothing
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name == rv::kDataLockName && entry.is_regular_file())
            continue;
        if (name == rv::kBackupFolderName && entry.is_directory())
            continue;
        const auto member = rv::DataMemberNamed(name);
        if (!entry.is_regular_file() || !member || name != rv::MemberName(*member))
            std::abort();
    }
    return 0;
}
