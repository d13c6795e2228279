#include "wallpaper/wallpaper_finish.h"

#include <cstdint>
#include <filesystem>

#include "platform/autostart.h"
#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "wallpaper/cal_desktop_wallpaper.h"

namespace rv {

void CompleteWallpaper(const TCalDesktopWallpaper& composer, const StoredWallpaper& choices,
                       int month, int year, const std::function<void()>& confirm)
{
    // The default target and the settings live in the data folder, which a first run may not
    // have yet.
    std::error_code ec;
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder), ec);

    if (!composer.SaveResult(choices.target))
        throw WriteError(choices.target);
    composer.InstallAsDesktopWallpaper(choices.target);
    SetLogonRefresh(choices.onBoot);
    const int uses = ReadIntSetting("Stats", "Wallpaper", 0, DataFileKind::Data);
    WriteIntSetting("Stats", "Wallpaper", uses < INT32_MAX ? uses + 1 : uses, DataFileKind::Data);
    if (confirm)
        confirm();
    WriteStoredWallpaper(choices, month, year);
}

}  // namespace rv
