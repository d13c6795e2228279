// Pictures of the maker's picture library as the loaders decode them: PNG, and SVG for the
// vector pictures. The first byte chooses the decoder.

#include <QByteArray>
#include <cstdint>

#include "fuzz_support.h"
#include "storage/picture_loader_qt.h"
#include "storage/vector_picture_qt.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    rvfuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    try {
        if (data[0] & 1) {
            rv::VectorPicture picture;
            picture.LoadSvg(bytes, nullptr);
        } else {
            rv::DecodeResourcePicture(bytes, "png");
        }
    } catch (const rv::PictureError&) {
    }
    return 0;
}
