#pragma once

// The dialogs library as the host sees it: librvwiz.so loaded with dlopen, and each of its
// five dialog exports resolved by name. An export the library does not offer stays null; the
// host switches off what would call it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "entry/exports/exports.h"

namespace rv {

enum class HostDialog { Print, Wallpaper, ExportImport, Notes, About };
inline constexpr int kHostDialogCount = 5;

// The export that shows a dialog.
std::string_view ExportName(HostDialog dialog) noexcept;
// The dialog's entry in a menu, with its Alt letter: "Skriv &ut…".
std::string_view MenuText(HostDialog dialog) noexcept;

class TRvwizLibrary {
public:
    TRvwizLibrary() = default;
    // The library stays loaded for the life of the process: its Qt objects and its unload
    // steps belong to the end of the process, as in every host.
    ~TRvwizLibrary() = default;
    TRvwizLibrary(const TRvwizLibrary&) = delete;
    TRvwizLibrary& operator=(const TRvwizLibrary&) = delete;

    // Loads the library at path and resolves the exports; false with Error() set when the
    // library cannot be loaded.
    bool Load(const std::string& path);

    bool Loaded() const noexcept { return handle_ != nullptr; }
    const std::string& Path() const noexcept { return path_; }
    const std::string& Error() const noexcept { return error_; }
    bool Offers(HostDialog dialog) const noexcept;

    // Shows the dialog, which Offers() must have; returns its modal result. importDone is
    // where the export and import dialog says whether an import was done (1) or not (0).
    int Show(HostDialog dialog, std::uintptr_t owner, std::uint32_t startTick,
             unsigned char* importDone) const;

private:
    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
    ShowPrintWizFn print_ = nullptr;
    ShowWallpaperWizFn wallpaper_ = nullptr;
    ShowExportImportWizFn exportImport_ = nullptr;
    ShowNotesManagerFn notes_ = nullptr;
    ShowAboutFn about_ = nullptr;
};

}  // namespace rv
