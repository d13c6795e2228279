#include "storage/png_chunks.h"

#include <cstdint>

namespace rv {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around the data

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) noexcept
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

bool PngChunksFit(std::string_view bytes) noexcept
{
    if (!bytes.starts_with(kSignature))
        return true;
    std::size_t at = kSignature.size();
    while (bytes.size() - at >= kChunkFrame) {
        const std::uint64_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - kChunkFrame)
            return false;
        if (bytes.substr(at + 4, 4) == "IEND")
            return true;
        at += kChunkFrame + static_cast<std::size_t>(length);
    }
    // Cut short between chunks: the decoder says so in its own words.
    return true;
}

}  // namespace rv
