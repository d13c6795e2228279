#pragma once

// ZIP files put together byte by byte, so a test can make the archives no well-behaved writer
// makes: a CRC that does not match, sizes that lie, a stream that inflates to gigabytes, names
// that climb out of the folder, no comment. Also plain archives "by another tool": stored or
// deflated members in any order.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rvtest {

struct RawMember {
    std::string name;
    std::string data;          // as stored: raw deflate data for method 8
    std::uint16_t method = 0;  // 0 stored, 8 deflate
    std::uint32_t crc = 0;     // of the uncompressed bytes
    std::uint32_t size = 0;    // uncompressed size as the headers state it
    // The central directory's "version made by" (system in the high byte: 0 DOS, 3 Unix) and
    // external attributes (Unix: the mode in the high 16 bits; DOS: 0x10 for a folder).
    std::uint16_t madeBy = 20;
    std::uint32_t attributes = 0;
};

inline std::uint32_t Crc32(std::string_view bytes)
{
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Raw deflate data (no zlib header) of the bytes at level 9.
inline std::string RawDeflate(std::string_view bytes, int flush = Z_FINISH)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, flush);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline RawMember Stored(std::string name, std::string bytes)
{
    RawMember m{std::move(name), bytes, 0, Crc32(bytes), static_cast<std::uint32_t>(bytes.size())};
    return m;
}

// A member as a Unix zip tool stores it: the file's mode (type and permissions) with it. A
// symbolic link holds the link's target text, 0120777.
inline RawMember WithUnixMode(RawMember m, std::uint32_t mode)
{
    m.madeBy = (3u << 8) | 20u;
    m.attributes = mode << 16;
    return m;
}

inline RawMember Deflated(std::string name, const std::string& bytes)
{
    return {std::move(name), RawDeflate(bytes), 8, Crc32(bytes),
            static_cast<std::uint32_t>(bytes.size())};
}

// A member whose deflate stream inflates to `megabytes` MiB of zeros while it is itself only
// about a kilobyte per MiB: one fully flushed block of a MiB of zeros, repeated, then an empty
// final block. statedSize is what the headers claim.
inline RawMember ZeroBomb(std::string name, std::uint32_t megabytes, std::uint32_t statedSize)
{
    const std::string mebibyte(1u << 20, '\0');
    const std::string block = RawDeflate(mebibyte, Z_FULL_FLUSH);
    std::string data;
    data.reserve(block.size() * megabytes + 8);
    for (std::uint32_t i = 0; i < megabytes; ++i)
        data += block;
    data += RawDeflate("", Z_FINISH);  // an empty final block ends the stream
    // No reader may get far enough to check the CRC.
    return {std::move(name), std::move(data), 8, 0, statedSize};
}

namespace detail {
inline void Put16(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
}  // namespace detail

// The bytes of a ZIP file holding the members in the given order, with the archive comment.
inline std::string RawZip(const std::vector<RawMember>& members, std::string_view comment)
{
    using detail::Put16;
    using detail::Put32;
    constexpr std::uint32_t kDosTime = (12u << 11) | (30u << 5);                   // 12:30:00
    constexpr std::uint32_t kDosDate = ((2026u - 1980u) << 9) | (12u << 5) | 14u;  // 2026-12-14
    std::string out;
    std::string directory;
    for (const RawMember& m : members) {
        const auto offset = static_cast<std::uint32_t>(out.size());
        const auto compressed = static_cast<std::uint32_t>(m.data.size());
        // From the general-purpose flags to the extra field's length, both headers agree.
        const auto common = [&](std::string& header) {
            Put16(header, 0);
            Put16(header, m.method);
            Put16(header, kDosTime);
            Put16(header, kDosDate);
            Put32(header, m.crc);
            Put32(header, compressed);
            Put32(header, m.size);
            Put16(header, static_cast<std::uint32_t>(m.name.size()));
            Put16(header, 0);
        };
        Put32(out, 0x04034b50);
        Put16(out, 20);
        common(out);
        out += m.name;
        out += m.data;

        Put32(directory, 0x02014b50);
        Put16(directory, m.madeBy);
        Put16(directory, 20);
        common(directory);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, m.attributes);
        Put32(directory, offset);
        directory += m.name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(members.size()));
    Put16(out, static_cast<std::uint32_t>(members.size()));
    Put32(out, static_cast<std::uint32_t>(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, static_cast<std::uint32_t>(comment.size()));
    out += comment;
    return out;
}

}  // namespace rvtest
