// The maker's picture library bildpak.rcc beside the program: opened as the print renderer and
// the wizards open it, and its pictures loaded by name.

#include <cstdint>

#include "fuzz_support.h"
#include "storage/bildpak_qt.h"
#include "storage/picture_loader_qt.h"
#include "storage/vector_picture_qt.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    rvfuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rvfuzz::WriteInput("bildpak.rcc", rvfuzz::Bytes(data, size));
    const auto bildpak = rv::OpenBildpak(rvfuzz::Folder());
    if (!bildpak)
        return 0;
    for (const char* name : {"SKILLE", "WIZARD", "PRINT_LOGO_MY", "A"}) {
        try {
            rv::LoadPngResource(name, bildpak.get());
            rv::LoadJpegResource(name, bildpak.get());
            rv::LoadGraphicResource(name, bildpak.get());
        } catch (const rv::PictureError&) {
        }
    }
    return 0;
}
