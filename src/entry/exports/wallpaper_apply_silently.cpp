// WallpaperApplySilently: the logon command's entry (rvwiz-run LIBRARY WallpaperApplySilently).
// Runs the silent wallpaper refresh for today and returns 1, whatever happened; it never shows
// anything. Only the window argument is used: it is the owner window for the call, and 0 stays 0.

#include <cstdint>
#include <cstdio>

#include "calendar/tdatetime.h"
#include "dialogs/owner_window.h"
#include "entry/entry_binding.h"
#include "entry/exports/exports.h"
#include "platform/screen_size.h"
#include "wallpaper/silent_refresh.h"

RVWIZ_EXPORT int WallpaperApplySilently(std::uintptr_t window, void* /*instance*/,
                                        const char* /*commandLine*/, int /*showState*/)
{
    return rv::ExportGuard(
        "WallpaperApplySilently",
        [window] {
            const rv::OwnerWindowScope owner(window);
            // The Qt application is created only when the month is to be composed: a logon in
            // a month already done reads one settings file and ends.
            const rv::RefreshOutcome outcome = rv::ApplyStoredWallpaper(true, rv::Now(), [] {
                rv::ChooseQtPlatformForDisplay();
                rv::EnsureApplication();
                return rv::PrimaryScreenSize();
            });
            if (outcome == rv::RefreshOutcome::SaveFailed)
                std::fprintf(stderr,
                             "rvwiz: WallpaperApplySilently: the wallpaper could not be "
                             "written; nothing was installed\n");
            return 1;
        },
        1);
}
