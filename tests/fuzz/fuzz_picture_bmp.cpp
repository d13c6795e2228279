// The wallpaper's picture file when its name does not end in .jpg or .jpeg: a BMP.

#include <cstdint>

#include "fuzz_support.h"
#include "wallpaper/picture_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    rvfuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        rv::DecodePicture(
            "fuzz.bmp",
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
            rv::PictureCodec::Bmp);
    } catch (const rv::PictureReadError&) {
    }
    return 0;
}
