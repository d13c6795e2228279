// The wallpaper's picture file when its name ends in .jpg or .jpeg: a JPEG, in full or scaled.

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
        // The last byte picks the size to cover, so that the scaled decodes are tried too.
        const int cover = size > 0 ? data[size - 1] : 0;
        rv::DecodePicture(
            "fuzz.jpg",
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
            rv::PictureCodec::Jpeg, QSize(cover / 8, cover % 8));
    } catch (const rv::PictureReadError&) {
    }
    return 0;
}
