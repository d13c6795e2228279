#pragma once

// The chunk layout of a PNG file, checked before a decoder sees it: each chunk's declared
// length must fit in the bytes that follow it. libpng allocates a chunk's buffer from the
// declared length before it reads the data, so a few bytes claiming a chunk of a gigabyte
// would otherwise cost a gigabyte of memory.

#include <string_view>

namespace rv {

// False when a chunk before IEND claims more bytes than follow it; true otherwise, also for data
// without the PNG signature or cut short between chunks, which the decoder refuses in its own
// words. Bytes after IEND are not looked at.
bool PngChunksFit(std::string_view bytes) noexcept;

}  // namespace rv
