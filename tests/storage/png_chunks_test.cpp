/*
 * Tests that rv::PngChunksFit refuses bytes in which a chunk's declared length runs past the end
 * of the data, and accepts everything else. Signature checks, CRCs, bytes after IEND and a file
 * cut between chunks are left for the decoder to judge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "storage/png_chunks.h"

namespace {

// The length is written big-endian, most significant byte first, and need not match the data. This
// lets a case claim more than it carries: length 4 with "abc" needs 4 + 4 CRC bytes but gets 3 +
// 4, one byte short.
std::string Chunk(std::string_view type, std::uint32_t length, std::string_view data = {})
{
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((length >> shift) & 0xFF);
    out += type;
    out += data;
    out += std::string(4, '\0');  // the CRC is the decoder's to check
    return out;
}

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

TEST(PngChunks, EveryChunkMustFitInTheBytesThatFollowIt)
{
    const std::string header = Chunk("IHDR", 13, std::string(13, '\1'));
    const std::string end = Chunk("IEND", 0);
    struct Case {
        const char* what;
        std::string bytes;
        bool fits;
    };
    // Only a chunk whose declared length overruns the bytes after it is false, whether by one byte
    // or by 0xFFFFFFFF. A truncated or foreign file still fits.
    const Case cases[] = {
        {"whole file", kSignature + header + Chunk("IDAT", 3, "abc") + end, true},
        {"text chunk claiming a gigabyte", kSignature + header + Chunk("tEXt", 1'258'291'237, "x"),
         false},
        {"largest length", kSignature + header + Chunk("IDAT", 0xFFFFFFFF), false},
        {"one byte short", kSignature + header + Chunk("IDAT", 4, "abc"), false},
        {"garbage after IEND", kSignature + header + end + "\xFF\xFF\xFF\xFFjunk", true},
        {"cut short between chunks", kSignature + header + "\0\0", true},
        {"not a PNG: the decoder's to refuse", "GIF89a", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rv::PngChunksFit(c.bytes), c.fits) << c.what;
}

}  // namespace
