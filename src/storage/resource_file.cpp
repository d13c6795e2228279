#include "storage/resource_file.h"

#include <vector>

namespace rv {

namespace {

constexpr std::uint16_t kCompressedZlib = 0x01;
constexpr std::uint16_t kFolder = 0x02;
constexpr std::uint16_t kCompressedZstd = 0x04;

// A byte range that refuses reads past its end: every read says whether it fitted.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t Size() const { return bytes_.size(); }

    bool Fits(std::uint64_t at, std::uint64_t length) const
    {
        return at <= bytes_.size() && length <= bytes_.size() - at;
    }

    // n bytes at `at`, big-endian.
    bool BigEndian(std::uint64_t at, int n, std::uint64_t& value) const
    {
        if (!Fits(at, static_cast<std::uint64_t>(n)))
            return false;
        value = 0;
        for (int i = 0; i < n; ++i)
            value = (value << 8) | Byte(at + static_cast<std::uint64_t>(i));
        return true;
    }

    // n bytes at `at`, little-endian (zstd's own numbers).
    std::uint64_t LittleEndian(std::uint64_t at, int n) const
    {
        std::uint64_t value = 0;
        for (int i = n - 1; i >= 0; --i)
            value = (value << 8) | Byte(at + static_cast<std::uint64_t>(i));
        return value;
    }

    std::uint8_t Byte(std::uint64_t at) const
    {
        return static_cast<std::uint8_t>(bytes_[static_cast<std::size_t>(at)]);
    }

private:
    std::string_view bytes_;
};

// The unpacked size a zstd frame header declares, or false when the frame has none (Qt sizes
// its buffer from it) or is not a zstd frame.
bool ZstdContentSize(const ByteReader& file, std::uint64_t at, std::uint64_t length,
                     std::uint64_t& size)
{
    constexpr std::uint64_t kMagic = 0xFD2FB528;
    if (length < 5 || file.LittleEndian(at, 4) != kMagic)
        return false;
    const std::uint8_t descriptor = file.Byte(at + 4);
    const int sizeFlag = descriptor >> 6;
    const bool singleSegment = (descriptor & 0x20) != 0;
    static constexpr int kDictionaryBytes[] = {0, 1, 2, 4};
    static constexpr int kSizeBytes[] = {0, 2, 4, 8};
    const int sizeBytes = sizeFlag == 0 && singleSegment ? 1 : kSizeBytes[sizeFlag];
    if (sizeBytes == 0)
        return false;
    const std::uint64_t sizeAt = at + 5 + (singleSegment ? 0 : 1) +
                                 static_cast<std::uint64_t>(kDictionaryBytes[descriptor & 3]);
    if (sizeAt + static_cast<std::uint64_t>(sizeBytes) > at + length)
        return false;
    size = file.LittleEndian(sizeAt, sizeBytes) + (sizeBytes == 2 ? 256 : 0);
    return true;
}

// A file node's entry: inside the data, and a compressed one unpacking to a sane size.
bool EntryFits(const ByteReader& file, std::uint64_t data, std::uint64_t offset,
               std::uint16_t flags)
{
    const std::uint64_t at = data + offset;
    std::uint64_t length = 0;
    if (!file.BigEndian(at, 4, length) || !file.Fits(at + 4, length))
        return false;
    std::uint64_t unpacked = 0;
    if (flags & kCompressedZstd) {
        if (!ZstdContentSize(file, at + 4, length, unpacked))
            return false;
    } else if (flags & kCompressedZlib) {
        if (length < 4 || !file.BigEndian(at + 4, 4, unpacked))
            return false;
    }
    return unpacked <= kResourceEntryLimit;
}

bool NameFits(const ByteReader& file, std::uint64_t names, std::uint64_t offset)
{
    std::uint64_t characters = 0;
    return file.BigEndian(names + offset, 2, characters) &&
           file.Fits(names + offset + 6, characters * 2);
}

}  // namespace

bool ResourceFileFits(std::string_view bytes) noexcept
{
    const ByteReader file(bytes);
    std::uint64_t version = 0, tree = 0, data = 0, names = 0;
    if (!bytes.starts_with("qres") || !file.BigEndian(4, 4, version) || version < 1 ||
        version > 3 || !file.BigEndian(8, 4, tree) || !file.BigEndian(12, 4, data) ||
        !file.BigEndian(16, 4, names) || (version >= 3 && !file.Fits(20, 4)))
        return false;

    // Each node once, from the root: a folder naming its own ancestor is followed only once.
    const std::uint64_t nodeSize = version >= 2 ? 22 : 14;
    if (!file.Fits(tree, nodeSize))
        return false;
    // Qt takes the root for a folder whatever its flags say, and rcc always writes it as one.
    std::uint64_t rootFlags = 0;
    if (!file.BigEndian(tree + 4, 2, rootFlags) || !(rootFlags & kFolder))
        return false;
    const std::uint64_t nodeCount = (file.Size() - tree) / nodeSize;
    std::vector<bool> seen(static_cast<std::size_t>(nodeCount), false);
    std::vector<std::uint64_t> pending{0};
    seen[0] = true;
    while (!pending.empty()) {
        const std::uint64_t node = pending.back();
        pending.pop_back();
        const std::uint64_t at = tree + node * nodeSize;
        std::uint64_t nameOffset = 0, flags = 0, first = 0, second = 0;
        file.BigEndian(at, 4, nameOffset);
        file.BigEndian(at + 4, 2, flags);
        file.BigEndian(at + 6, 4, first);
        file.BigEndian(at + 10, 4, second);
        // Qt looks children up by name; the root's own name is never read.
        if (node != 0 && !NameFits(file, names, nameOffset))
            return false;
        if (flags & kFolder) {
            // first: the number of children, second: the index of the first child.
            if (second > nodeCount || first > nodeCount - second)
                return false;
            for (std::uint64_t child = second; child < second + first; ++child) {
                if (!seen[static_cast<std::size_t>(child)]) {
                    seen[static_cast<std::size_t>(child)] = true;
                    pending.push_back(child);
                }
            }
        } else if (!EntryFits(file, data, second, static_cast<std::uint16_t>(flags))) {
            return false;
        }
    }
    return true;
}

}  // namespace rv
