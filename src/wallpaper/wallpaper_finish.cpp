/*
 * Carries out the wizard's finish. It makes sure the data folder exists, saves and installs the
 * composed picture, and sets the logon refresh. It then stages the use counter, whatever the
 * confirmation records, and the stored choices in two edits, which are committed together under
 * the data folder's lock.
 */
#include "wallpaper/wallpaper_finish.h"

#include <filesystem>

#include "platform/autostart.h"
#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "storage/settings_edit.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/silent_refresh.h"

namespace rv {

void CompleteWallpaper(const TCalDesktopWallpaper& composer, const StoredWallpaper& choices,
                       int month, int year, TDateTime today,
                       const std::function<void(SettingsEdit&)>& confirm)
{
    // The default target and the settings live in the data folder, which a first run may not
    // have yet.
    std::error_code ec;
    // Passing ec keeps a failure to create the folder from throwing here; the steps go on.
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder), ec);

    if (!composer.SaveResult(choices.target))
        throw WriteError(choices.target);
    composer.InstallAsDesktopWallpaper(choices.target);
    SetLogonRefresh(choices.onBoot);
    SettingsEdit data = SettingsEdit::OfKind(DataFileKind::Data);
    data.Count("Stats", "Wallpaper");
    if (confirm)
        confirm(data);
    SettingsEdit wallpaper = SettingsEdit::OfKind(DataFileKind::Wallpaper);
    WriteStoredWallpaper(wallpaper, WithLookOf(composer, choices), month, year, today);
    // The lock is held only for the two commits; Data.rvd is written before Wallpaper.rvd.
    const DataLock lock(DataFolder());
    data.Commit();
    wallpaper.Commit();
}

}  // namespace rv
