/*
 * Loads a shared library with dlopen and looks up one exported function per HostDialog by the name
 * ExportName gives. Offers tells which of them were found, Show calls the matching one with the
 * owner handle and whatever extra argument that dialog takes, and MenuText supplies the menu
 * label. Show expects Load to have succeeded and Offers to be true for the dialog it is asked for.
 */
#include "rvwiz_library.h"

#include <dlfcn.h>

namespace rv {

namespace {

template <typename Fn>
Fn Resolve(void* handle, HostDialog dialog)
{
    const std::string name(ExportName(dialog));
    // dlsym yields null for a missing symbol, which leaves the matching member null.
    return reinterpret_cast<Fn>(dlsym(handle, name.c_str()));
}

}  // namespace

std::string_view ExportName(HostDialog dialog) noexcept
{
    switch (dialog) {
    case HostDialog::Print: return "ShowPrintWiz";
    case HostDialog::Wallpaper: return "ShowWallpaperWiz";
    case HostDialog::ExportImport: return "ShowExportImportWiz";
    case HostDialog::Notes: return "ShowNotesManager";
    case HostDialog::About: return "ShowAbout";
    }
    // A value outside the listed dialogs gets an empty name.
    return {};
}

std::string_view MenuText(HostDialog dialog) noexcept
{
    switch (dialog) {
    case HostDialog::Print: return "Skriv &ut…";
    case HostDialog::Wallpaper: return "Skrivebords&bakgrunn…";
    case HostDialog::ExportImport: return "&Eksport / import…";
    case HostDialog::Notes: return "&Vedlikehold av merknader…";
    case HostDialog::About: return "&Om Rondavik…";
    }
    return {};
}

int TRvwizLibrary::Show(HostDialog dialog, std::uintptr_t owner, std::uint32_t startTick,
                        unsigned char* importDone) const
{
    switch (dialog) {
    case HostDialog::Print: return print_(owner);
    case HostDialog::Wallpaper: return wallpaper_(owner);
    case HostDialog::ExportImport: return exportImport_(owner, importDone);
    case HostDialog::Notes: return notes_(owner);
    case HostDialog::About: return about_(owner, startTick);
    }
    // A dialog value outside the listed ones shows nothing and returns 0.
    return 0;
}

bool TRvwizLibrary::Load(const std::string& path)
{
    path_ = path;
    // RTLD_NOW resolves all of the library's references at load, so a missing dependency fails
    // here rather than on the first call; RTLD_LOCAL keeps its symbols out of later lookups by
    // other libraries.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // dlerror can return null, so a fixed message stands in then.
        const char* why = dlerror();
        error_ = why ? why : "dlopen failed";
        return false;
    }
    // A missing export is not a load failure: that pointer stays null and Offers reports the
    // dialog as unavailable.
    print_ = Resolve<ShowPrintWizFn>(handle_, HostDialog::Print);
    wallpaper_ = Resolve<ShowWallpaperWizFn>(handle_, HostDialog::Wallpaper);
    exportImport_ = Resolve<ShowExportImportWizFn>(handle_, HostDialog::ExportImport);
    notes_ = Resolve<ShowNotesManagerFn>(handle_, HostDialog::Notes);
    about_ = Resolve<ShowAboutFn>(handle_, HostDialog::About);
    return true;
}

bool TRvwizLibrary::Offers(HostDialog dialog) const noexcept
{
    switch (dialog) {
    case HostDialog::Print: return print_ != nullptr;
    case HostDialog::Wallpaper: return wallpaper_ != nullptr;
    case HostDialog::ExportImport: return exportImport_ != nullptr;
    case HostDialog::Notes: return notes_ != nullptr;
    case HostDialog::About: return about_ != nullptr;
    }
    return false;
}

}  // namespace rv
