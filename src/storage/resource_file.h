#pragma once

// The layout of a binary resource file (the ".rcc" that Qt's rcc writes), checked before Qt's
// resource system sees it. Qt trusts every offset and size in the file: a damaged file makes it
// read outside the file, or allocate what an entry claims, as soon as a picture is looked up.
//
// The file: "qres", version (1 to 3), the offsets of the tree, the data and the names, and from
// version 3 a word of flags. The tree is an array of nodes, the root first; a folder names the
// run of nodes that are its children, a file names its entry in the data. An entry is a 32-bit
// size and its bytes, compressed with zlib (a 32-bit unpacked size first) or zstd when the
// node says so. A name is a 16-bit length, a 32-bit hash and the UTF-16 characters. Every
// number is big-endian.

#include <cstdint>
#include <string_view>

namespace rv {

// The largest size an entry may unpack to: the pictures of a resource file are a few hundred
// kilobytes at most.
inline constexpr std::uint64_t kResourceEntryLimit = std::uint64_t{64} << 20;

// True when the header is one Qt reads, the root is a folder, every node reachable from the
// root, every name and every entry lies inside bytes, and no compressed entry claims to unpack
// to more than kResourceEntryLimit; false otherwise.
bool ResourceFileFits(std::string_view bytes) noexcept;

}  // namespace rv
