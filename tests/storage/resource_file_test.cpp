/*
 * Builds small resource files byte by byte from a Layout and checks that rv::ResourceFileFits
 * accepts a file only when its header, tree nodes, names and entries all lie inside the bytes it
 * is given. Build lays out the header, then the data block, the names block and the tree, and
 * writes every integer big-endian through Put. The header's offsets point at those three blocks.
 * Each table case changes one part of a default Layout, which on its own gives a file that fits.
 * The second test refuses every proper prefix of that file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "storage/resource_file.h"

namespace {

// What goes into a small resource file: a root folder holding one file "A".
struct Layout {
    // The version decides two things in Build: the header is 24 bytes from version 3 on and 20
    // bytes below it, and tree nodes carry an 8-byte stamp from version 2 on.
    std::uint32_t version = 3;
    std::string magic = "qres";
    std::string entry = "picture";  // the entry's stored bytes
    std::uint64_t entrySize = 7;    // its size field
    std::uint16_t fileFlags = 0;    // 1 zlib, 4 zstd
    std::uint32_t childCount = 1;   // of the root
    std::uint32_t firstChild = 1;   // of the root
    std::uint16_t rootFlags = 2;    // a folder
    std::uint32_t fileName = 0;     // the file node's name offset
    std::uint32_t fileData = 0;     // the file node's data offset
    std::uint16_t nameLength = 1;
    std::int64_t treeShift = 0;           // added to the tree offset in the header
    // npos keeps the whole file, because substr clamps the length to what is there.
    std::size_t cut = std::string::npos;  // the file cut to this many bytes
};

// Appends the low bytes of value, most significant first, so Put(s, 0x0102, 2) adds 0x01 then
// 0x02. With bytes set to 0 the shift starts at -8 and nothing is written, which is how version 1
// leaves out the stamps.
void Put(std::string& out, std::uint64_t value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

std::string Build(const Layout& l)
{
    // Magic, version and three offsets make 20 bytes; version 3 and later add the 4 zero bytes
    // written below.
    const std::size_t header = l.version >= 3 ? 24 : 20;
    std::string data;
    // The entry is its size field followed by its bytes; the default size of 7 matches the length
    // of "picture".
    Put(data, l.entrySize, 4);
    data += l.entry;
    std::string names;
    // A name record is its length, a 4-byte hash, then 2-byte characters, so the one name "A"
    // takes 2 + 4 + 2 = 8 bytes.
    Put(names, l.nameLength, 2);
    Put(names, 0x41, 4);  // the hash is Qt's to compare
    Put(names, 'A', 2);
    const int stamp = l.version >= 2 ? 8 : 0;
    std::string tree;
    // Node 0 is the root (name offset, flags, child count, first child index) and node 1 is the
    // file (name offset, flags, data offset). With the default version 3, each node is 14 bytes
    // plus the 8-byte stamp, so 22 bytes.
    Put(tree, 0, 4);
    Put(tree, l.rootFlags, 2);
    Put(tree, l.childCount, 4);
    Put(tree, l.firstChild, 4);
    Put(tree, 0, stamp);
    Put(tree, l.fileName, 4);
    Put(tree, l.fileFlags, 2);
    Put(tree, 0, 4);  // territory and language
    Put(tree, l.fileData, 4);
    Put(tree, 0, stamp);

    std::string out = l.magic;
    Put(out, l.version, 4);
    // For the default layout the tree offset is 24 + 11 + 8 = 43 and the file is 43 + 44 = 87
    // bytes long; treeShift moves only this offset, for example 1000 bytes past the end.
    Put(out, header + data.size() + names.size() + static_cast<std::uint64_t>(l.treeShift), 4);
    Put(out, header, 4);
    Put(out, header + data.size(), 4);
    if (l.version >= 3)
        Put(out, 0, 4);
    out += data + names + tree;
    return out.substr(0, l.cut);
}

// A zlib entry: the unpacked size, then (here meaningless) packed bytes.
std::string ZlibEntry(std::uint32_t unpacked)
{
    std::string out;
    Put(out, unpacked, 4);
    return out + "xyz";
}

// A zstd frame header: magic, a descriptor for a 4-byte content size in one segment, the size.
std::string ZstdEntry(std::uint32_t unpacked)
{
    std::string out("\x28\xB5\x2F\xFD\xA0", 5);
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((unpacked >> (8 * i)) & 0xFF);
    return out + "xyz";
}

TEST(ResourceFile, EveryOffsetMustLieInsideTheFile)
{
    struct Case {
        const char* what;
        std::function<void(Layout&)> change;
        bool fits;
    };
    const Case cases[] = {
        {"whole file", [](Layout&) {}, true},
        {"version 1, shorter nodes", [](Layout& l) { l.version = 1; }, true},
        {"version 2", [](Layout& l) { l.version = 2; }, true},
        {"version 4", [](Layout& l) { l.version = 4; }, false},
        {"version 0", [](Layout& l) { l.version = 0; }, false},
        {"not a resource file", [](Layout& l) { l.magic = "qrez"; }, false},
        {"tree past the end", [](Layout& l) { l.treeShift = 1000; }, false},
        {"entry claims more than the file holds", [](Layout& l) { l.entrySize = 1000; }, false},
        {"entry claims four gigabytes", [](Layout& l) { l.entrySize = 0xFFFFFFFF; }, false},
        {"entry offset past the end", [](Layout& l) { l.fileData = 0x7FFFFFF0; }, false},
        {"name offset past the end", [](Layout& l) { l.fileName = 5000; }, false},
        {"name longer than the file", [](Layout& l) { l.nameLength = 0xFFFF; }, false},
        {"children past the end", [](Layout& l) { l.childCount = 2; }, false},
        {"child index far past the end", [](Layout& l) { l.firstChild = 0xFFFFFFFF; }, false},
        {"child count overflowing the index",
         [](Layout& l) {
             // 1 + 0xFFFFFFFF is 2^32, which wraps to 0 in 32 bits, so a check that sums in 32
             // bits would see an in-range index.
             l.firstChild = 1;
             l.childCount = 0xFFFFFFFF;
         },
         false},
        {"a folder that holds itself, looked at once", [](Layout& l) { l.firstChild = 0; }, true},
        {"root that is not a folder", [](Layout& l) { l.rootFlags = 0; }, false},
        {"zlib entry of a megabyte",
         [](Layout& l) {
             // The size field is set from the built entry: 4 size bytes plus 3 packed bytes gives
             // 7.
             l.fileFlags = 1;
             l.entry = ZlibEntry(1 << 20);
             l.entrySize = l.entry.size();
         },
         true},
        {"zlib entry claiming a gigabyte",
         [](Layout& l) {
             l.fileFlags = 1;
             // The cases expect a megabyte to fit and a gigabyte to be refused.
             l.entry = ZlibEntry(1u << 30);
             l.entrySize = l.entry.size();
         },
         false},
        {"zlib entry without its size",
         [](Layout& l) {
             l.fileFlags = 1;
             // Two bytes cannot hold the 4-byte unpacked size that a zlib entry starts with.
             l.entry = "ab";
             l.entrySize = 2;
         },
         false},
        {"zstd entry of a megabyte",
         [](Layout& l) {
             l.fileFlags = 4;
             l.entry = ZstdEntry(1 << 20);
             l.entrySize = l.entry.size();
         },
         true},
        {"zstd entry claiming a gigabyte",
         [](Layout& l) {
             l.fileFlags = 4;
             l.entry = ZstdEntry(1u << 30);
             l.entrySize = l.entry.size();
         },
         false},
        {"zstd entry without a content size",
         [](Layout& l) {
             l.fileFlags = 4;
             l.entry = std::string("\x28\xB5\x2F\xFD\x00\x00", 6) + "xyz";
             l.entrySize = l.entry.size();
         },
         false},
        {"zstd flag on bytes that are no zstd frame",
         [](Layout& l) {
             // The entry stays "picture", so its size is 7 and only the flag claims zstd.
             l.fileFlags = 4;
             l.entrySize = l.entry.size();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Layout for each case keeps one case's changes out of the next.
        Layout layout;
        c.change(layout);
        EXPECT_EQ(rv::ResourceFileFits(Build(layout)), c.fits);
    }
}

TEST(ResourceFile, EveryCutOfAWholeFileIsRefused)
{
    const std::string whole = Build(Layout{});
    ASSERT_TRUE(rv::ResourceFileFits(whole));
    // Every length from 0 up to one byte short of the whole file, including the empty string.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(rv::ResourceFileFits(whole.substr(0, size))) << size << " bytes";
}

}  // namespace
