#include "wallpaper/jpeg_reader.h"

#include <turbojpeg.h>
#include <memory>

namespace rv {

namespace {

struct HandleCloser {
    void operator()(void* handle) const noexcept { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, HandleCloser>;

struct Header {
    int width = 0;
    int height = 0;
};

std::optional<Header> ReadHeader(tjhandle handle, const QByteArray& bytes)
{
    Header h;
    int subsampling = 0;
    int colorspace = 0;
    if (bytes.isEmpty() ||
        tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(bytes.constData()),
                            static_cast<unsigned long>(bytes.size()), &h.width, &h.height,
                            &subsampling, &colorspace) != 0 ||
        h.width <= 0 || h.height <= 0)
        return std::nullopt;
    return h;
}

// The byte order of Format_RGB32 (0xffRRGGBB in a 32-bit word); the decoder fills the unused
// byte with 0xFF.
constexpr TJPF kRgb32Layout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;

}  // namespace

std::optional<QSize> JpegHeaderSize(const QByteArray& bytes)
{
    const Decompressor handle(tjInitDecompress());
    if (!handle)
        return std::nullopt;
    const std::optional<Header> h = ReadHeader(handle.get(), bytes);
    if (!h)
        return std::nullopt;
    return QSize(h->width, h->height);
}

QSize JpegDecodeSize(QSize fullSize, QSize cover)
{
    if (cover.isEmpty())
        return fullSize;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    QSize best = fullSize;
    for (int i = 0; factors && i < count; ++i) {
        const tjscalingfactor f = factors[i];
        if (f.num > f.denom)
            continue;
        const QSize scaled(TJSCALED(fullSize.width(), f), TJSCALED(fullSize.height(), f));
        if (scaled.width() >= cover.width() && scaled.height() >= cover.height() &&
            qint64(scaled.width()) * scaled.height() < qint64(best.width()) * best.height())
            best = scaled;
    }
    return best;
}

QImage DecodeJpeg(const QByteArray& bytes, QSize cover, std::string& error)
{
    const Decompressor handle(tjInitDecompress());
    if (!handle) {
        error = "the JPEG decoder cannot start";
        return {};
    }
    const std::optional<Header> h = ReadHeader(handle.get(), bytes);
    if (!h) {
        error = tjGetErrorStr2(handle.get());
        return {};
    }
    const QSize size = JpegDecodeSize(QSize(h->width, h->height), cover);
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull()) {
        error = "out of memory";
        return {};
    }
    // Warnings still give a whole picture, as Qt's reader does: the part a truncated file lacks
    // comes out grey, extra bytes are ignored.
    const int result =
        tjDecompress2(handle.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                      static_cast<unsigned long>(bytes.size()), picture.bits(), size.width(),
                      static_cast<int>(picture.bytesPerLine()), size.height(), kRgb32Layout, 0);
    if (result != 0 && tjGetErrorCode(handle.get()) != TJERR_WARNING) {
        error = tjGetErrorStr2(handle.get());
        return {};
    }
    return picture;
}

}  // namespace rv
