// ShowWallpaperWiz: the wallpaper wizard, owned by the caller's window (0: the active window).
// Returns the modal result, which is 2 however the wizard closes; 0 when it failed.

#include <cstdint>
#include <memory>

#include "entry/entry_binding.h"
#include "entry/exports/exports.h"
#include "wallpaper/wallpaper_wizard.h"

RVWIZ_EXPORT int ShowWallpaperWiz(std::uintptr_t owner)
{
    return rv::ExportGuard("ShowWallpaperWiz", [owner] {
        return rv::RunModalEntry(owner, [] {
            return std::unique_ptr<rv::GuardedDialog>(std::make_unique<rv::TfrmWizardWallpaper>());
        });
    });
}
