#include "wallpaper/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <limits>
#include <new>
#include <utility>

namespace rv {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

struct Mapping {
    void* address;
    std::size_t length;
};

void Unmap(void* info)
{
    const auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->address, mapping->length);
    delete mapping;
}

}  // namespace

LargeBuffer::LargeBuffer(std::size_t size)
{
    if (size == 0 || size > std::numeric_limits<std::size_t>::max() / 2 - kLargePage)
        return;
    // Mapped one large page longer than needed, then trimmed so that it starts on a large-page
    // boundary: only whole, aligned large pages can be backed by one.
    const std::size_t length = (size + kLargePage - 1) / kLargePage * kLargePage;
    void* raw = ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    const std::size_t head = aligned - start;
    if (head != 0)
        ::munmap(raw, head);
    ::munmap(reinterpret_cast<void*>(aligned + length), kLargePage - head);
    // Advice only: refused where large pages are switched off, and then the pages are small.
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    data_ = reinterpret_cast<char*>(aligned);
    size_ = size;
    length_ = length;
}

LargeBuffer::~LargeBuffer()
{
    if (data_)
        ::munmap(data_, length_);
}

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      length_(std::exchange(other.length_, 0))
{}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept
{
    if (this != &other) {
        LargeBuffer gone(std::move(*this));
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

void LargeBuffer::Release() noexcept
{
    data_ = nullptr;
    size_ = 0;
    length_ = 0;
}

QImage LargeImage(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0 ||
        size.width() > std::numeric_limits<int>::max() / 4)
        return {};
    const auto bytesPerLine = static_cast<std::size_t>(size.width()) * 4;
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(size.height());
    // Small pictures gain nothing; the usual allocation serves them.
    if (bytes < kLargePage)
        return QImage(size, QImage::Format_RGB32);
    LargeBuffer buffer(bytes);
    auto* mapping = new (std::nothrow) Mapping{buffer.Data(), buffer.MappedLength()};
    if (!buffer.Data() || !mapping) {
        delete mapping;
        return {};
    }
    QImage image(reinterpret_cast<uchar*>(buffer.Data()), size.width(), size.height(),
                 static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32, Unmap, mapping);
    if (image.isNull()) {
        delete mapping;
        return {};
    }
    // The picture unmaps it now.
    buffer.Release();
    return image;
}

}  // namespace rv
