#pragma once

// Buffers of screen size and larger (the wallpaper, the decoded picture it is stretched from,
// the BMP file written from it) in memory the kernel may back with 2 MB pages. Such a buffer is
// written once, front to back; with 4 KB pages each first touch of a page costs a fault, a few
// thousand for one screen, and on a virtual machine those faults cost more than the writing
// itself. Where the system gives no large pages the memory is ordinary.

#include <QImage>
#include <QSize>

#include <cstddef>

namespace rv {

// Uninitialised bytes, unmapped when the buffer goes. Empty (Data() null) when the memory
// cannot be had.
class LargeBuffer {
public:
    LargeBuffer() = default;
    explicit LargeBuffer(std::size_t size);
    ~LargeBuffer();
    LargeBuffer(LargeBuffer&& other) noexcept;
    LargeBuffer& operator=(LargeBuffer&& other) noexcept;
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    char* Data() const noexcept { return data_; }
    std::size_t Size() const noexcept { return size_; }

    // Gives up the memory: the caller unmaps Data() over MappedLength() bytes.
    std::size_t MappedLength() const noexcept { return length_; }
    void Release() noexcept;

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t length_ = 0;  // mapped, a whole number of large pages
};

// An uninitialised Format_RGB32 picture of the given size, or a null image when the size is not
// positive or the memory cannot be had.
QImage LargeImage(QSize size);

}  // namespace rv
