#pragma once

// The C functions that librvwiz.so exports, as the library defines them and as a host calls
// them. A window is an X11 window id (0 = none); a host resolves each name with dlsym and calls
// it through the pointer type below, on its GUI thread, one call at a time.

#include <cstdint>

#define RVWIZ_EXPORT extern "C" __attribute__((visibility("default")))

// The print wizard; the dialog's modal result (1 finished, 2 cancelled, 0 failed).
RVWIZ_EXPORT int ShowPrintWiz(std::uintptr_t owner);
// The wallpaper wizard; modal result.
RVWIZ_EXPORT int ShowWallpaperWiz(std::uintptr_t owner);
// The export and import wizard; modal result. *importDone receives 1 after an import ran,
// else 0.
RVWIZ_EXPORT int ShowExportImportWiz(std::uintptr_t owner, unsigned char* importDone);
// The notes maintenance dialog; modal result. Posts the notes-changed message to the owner
// after every deletion.
RVWIZ_EXPORT int ShowNotesManager(std::uintptr_t owner);
// The about box; modal result. startTick: the host's start on the 32-bit millisecond counter.
RVWIZ_EXPORT int ShowAbout(std::uintptr_t owner, std::uint32_t startTick);
// The logon refresh of the wallpaper, with the library runner's signature; always 1.
RVWIZ_EXPORT int WallpaperApplySilently(std::uintptr_t window, void* instance,
                                        const char* commandLine, int showState);

namespace rv {

using ShowPrintWizFn = decltype(&ShowPrintWiz);
using ShowWallpaperWizFn = decltype(&ShowWallpaperWiz);
using ShowExportImportWizFn = decltype(&ShowExportImportWiz);
using ShowNotesManagerFn = decltype(&ShowNotesManager);
using ShowAboutFn = decltype(&ShowAbout);
using WallpaperApplySilentlyFn = decltype(&WallpaperApplySilently);

}  // namespace rv
