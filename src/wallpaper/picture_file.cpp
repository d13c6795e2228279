#include "wallpaper/picture_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <QBuffer>
#include <QImageReader>
#include <QString>

#include "storage/atomic_file.h"
#include "storage/desktop_dpi.h"
#include "storage/utf8_qt.h"
#include "wallpaper/jpeg_reader.h"
#include "wallpaper/large_buffer.h"

namespace rv {

namespace {

std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

void PutU16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}

std::uint32_t U16(const QByteArray& bytes, qsizetype at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8;
}

std::uint32_t U32(const QByteArray& bytes, qsizetype at)
{
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

// What a BMP file's header (a BITMAPINFOHEADER or later, or the old core header) says about
// its pixels. Qt refuses headers above its own limit without saying why, so the size is
// checked here first.
struct BmpHeader {
    QSize size;             // invalid when the file is too short for a header
    qint64 pixelBytes = 0;  // what the rows take in the file; 0 when compressed or unknown
    qint64 pixelOffset = 0;
};

BmpHeader ReadBmpHeader(const QByteArray& bytes)
{
    BmpHeader h;
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M')
        return h;
    h.pixelOffset = U32(bytes, 10);
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (U32(bytes, 14) == 12) {
        h.size = QSize(static_cast<int>(U16(bytes, 18)), static_cast<int>(U16(bytes, 20)));
        bitsPerPixel = U16(bytes, 24);
    } else {
        const auto width = static_cast<std::int32_t>(U32(bytes, 18));
        const auto height = static_cast<std::int32_t>(U32(bytes, 22));
        // A negative height is a top-down picture.
        h.size = QSize(width, height == INT32_MIN ? INT32_MAX : std::abs(height));
        if (bytes.size() < 34)
            return h;
        bitsPerPixel = U16(bytes, 28);
        compression = U32(bytes, 30);
    }
    // Uncompressed rows (BI_RGB, or BI_BITFIELDS's masks over plain rows) have a size fixed by
    // the header: each padded to 4 bytes, the last one's padding may be missing.
    constexpr std::uint32_t kPlain = 0;
    constexpr std::uint32_t kBitFields = 3;
    const bool known = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                       bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    // Sides above the limit are refused anyway; within it the product cannot overflow.
    const bool measurable = !h.size.isEmpty() && h.size.width() <= kPictureMaxSide &&
                            h.size.height() <= kPictureMaxSide;
    if (known && (compression == kPlain || compression == kBitFields) && measurable) {
        const qint64 rowBits = qint64(h.size.width()) * bitsPerPixel;
        const qint64 stride = (rowBits + 31) / 32 * 4;
        h.pixelBytes = stride * (h.size.height() - 1) + (rowBits + 7) / 8;
    }
    return h;
}

[[noreturn]] void Fail(const std::string& path, const QString& reason)
{
    throw PictureReadError("Cannot read the picture " + path + ": " + reason.toStdString());
}

// Refuses a size from a header above the limits, before anything is decoded.
void CheckSize(const std::string& path, QSize size)
{
    if (!size.isValid())
        return;
    if (qint64(size.width()) * qint64(size.height()) > kPictureMaxPixels)
        Fail(path, QStringLiteral("%1 x %2 pixels is more than the limit of %3 megapixels")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(kPictureMaxPixels / 1'000'000));
    if (size.width() > kPictureMaxSide || size.height() > kPictureMaxSide)
        Fail(path, QStringLiteral("%1 x %2 pixels is longer on a side than the limit of %3 pixels")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(kPictureMaxSide));
}

// Refuses an uncompressed BMP whose file ends before its rows do: the reader would leave the
// missing rows unfilled, and a few bytes could claim a picture of hundreds of megabytes.
void CheckBmpLength(const std::string& path, const QByteArray& bytes, const BmpHeader& header)
{
    if (header.pixelBytes == 0)
        return;
    const qint64 present = std::max<qint64>(0, bytes.size() - header.pixelOffset);
    if (present < header.pixelBytes)
        Fail(path, QStringLiteral("the file ends early: %1 x %2 pixels take %3 bytes, it holds %4")
                       .arg(header.size.width())
                       .arg(header.size.height())
                       .arg(header.pixelBytes)
                       .arg(present));
}

}  // namespace

PictureCodec CodecForFileName(std::string_view path) noexcept
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return PictureCodec::Bmp;
    const std::string ext = Upper(name.substr(dot));
    if (ext == ".JPG" || ext == ".JPEG")
        return PictureCodec::Jpeg;
    if (ext == ".PNG")
        return PictureCodec::Png;
    if (ext == ".WEBP")
        return PictureCodec::Webp;
    return PictureCodec::Bmp;
}

QImage ReadPictureFile(const std::string& path, QSize cover, RowFeed* feed)
{
    // The file's bytes go to memory of large pages (a photo's megabytes would otherwise cost a
    // page fault every 4 KB), where the decoders read them; nothing keeps them past the decode.
    LargeBuffer bytes;
    std::size_t length = 0;
    int error = 0;
    const auto place = [&bytes](std::size_t size) {
        bytes = LargeBuffer(std::max<std::size_t>(size, 1));
        return bytes.Data();
    };
    switch (ReadWholeFileInto(path, place, length, &error, kPictureFileLimit)) {
    case FileRead::Missing: Fail(path, QStringLiteral("File not found"));
    case FileRead::Failed: Fail(path, QString::fromStdString(ReadErrorText(error)));
    case FileRead::Ok: break;
    }
    return DecodePicture(path, QByteArray::fromRawData(bytes.Data(), qsizetype(length)),
                         CodecForFileName(path), cover, feed);
}

QImage DecodePicture(const std::string& path, const QByteArray& bytes, PictureCodec codec,
                     QSize cover, RowFeed* feed)
{
    if (codec == PictureCodec::Jpeg) {
        std::string error;
        const std::optional<JpegHeader> header = ReadJpegHeader(bytes, &error);
        // A file that starts as a JPEG but whose header libjpeg refuses is damaged. Qt's reader,
        // over the same library, only answers it vaguely or reads on past the damage into a
        // grey picture of the size the frame claims.
        if (!header && bytes.startsWith("\xFF\xD8"))
            Fail(path, QString::fromStdString(error));
        if (header) {
            CheckSize(path, header->size);
            // What libjpeg cannot convert (a CMYK picture) Qt's reader reads; everything else
            // the decoder refuses is damaged, and Qt's reader would only refuse it again.
            if (header->rgb) {
                QImage picture = DecodeJpeg(bytes, cover, error, feed);
                if (picture.isNull())
                    Fail(path, QString::fromStdString(error));
                return picture;
            }
        }
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const char* const format = codec == PictureCodec::Jpeg   ? "jpeg"
                               : codec == PictureCodec::Png  ? "png"
                               : codec == PictureCodec::Webp ? "webp"
                                                             : "bmp";
    const bool bmp = codec == PictureCodec::Bmp;
    QImageReader reader(&buffer, format);
    // The extension decides; a file whose content is of another kind is not readable.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(static_cast<int>(kPictureMaxPixels * 4 / (1024 * 1024) + 1));

    if (!reader.canRead())
        Fail(path, QStringLiteral("not a %1 picture")
                       .arg(codec == PictureCodec::Webp ? QStringLiteral("WebP")
                                                        : QString::fromLatin1(format).toUpper()));
    // The header's size, checked before the decoder allocates anything.
    if (bmp) {
        const BmpHeader header = ReadBmpHeader(bytes);
        CheckSize(path, header.size);
        CheckBmpLength(path, bytes, header);
    } else {
        CheckSize(path, reader.size());
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        Fail(path, reader.errorString());
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        Fail(path, QStringLiteral("out of memory"));
    return picture;
}

namespace {

constexpr std::uint32_t kBmpHeaders = 14 + 40;

std::uint32_t BmpRowBytes(const QImage& rgb)
{
    return (static_cast<std::uint32_t>(rgb.width()) * 3 + 3) & ~3u;
}

std::size_t BmpFileSize(const QImage& rgb)
{
    return kBmpHeaders + std::size_t{BmpRowBytes(rgb)} * static_cast<std::size_t>(rgb.height());
}

// The file into out, which holds BmpFileSize(rgb) bytes; rgb is Format_RGB32.
void EncodeBmp24Into(const QImage& rgb, char* out)
{
    const std::uint32_t w = static_cast<std::uint32_t>(rgb.width());
    const std::uint32_t h = static_cast<std::uint32_t>(rgb.height());
    const std::uint32_t rowBytes = BmpRowBytes(rgb);
    const std::uint32_t pixelBytes = rowBytes * h;

    std::string header;
    header += "BM";
    PutU32(header, kBmpHeaders + pixelBytes);
    PutU32(header, 0);
    PutU32(header, kBmpHeaders);
    PutU32(header, 40);
    PutU32(header, w);
    PutU32(header, h);  // positive: the rows are stored bottom-up
    PutU16(header, 1);
    PutU16(header, 24);
    PutU32(header, 0);  // uncompressed
    PutU32(header, pixelBytes);
    PutU32(header, kDesktopDotsPerMetre);
    PutU32(header, kDesktopDotsPerMetre);
    PutU32(header, 0);
    PutU32(header, 0);
    std::memcpy(out, header.data(), header.size());

    auto* row = reinterpret_cast<std::uint8_t*>(out + kBmpHeaders);
    for (std::uint32_t y = h; y-- > 0; row += rowBytes) {
        // An RGB32 pixel is 0xffRRGGBB; BMP wants blue, green, red.
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(y)));
        std::uint8_t* dst = row;
        for (std::uint32_t x = 0; x < w; ++x, dst += 3) {
            const QRgb p = src[x];
            dst[0] = static_cast<std::uint8_t>(p);
            dst[1] = static_cast<std::uint8_t>(p >> 8);
            dst[2] = static_cast<std::uint8_t>(p >> 16);
        }
        std::memset(dst, 0, rowBytes - 3 * w);
    }
}

QImage AsRgb32(const QImage& picture)
{
    return picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

std::string EncodeBmp24(const QImage& picture)
{
    const QImage rgb = AsRgb32(picture);
    std::string out(BmpFileSize(rgb), '\0');
    EncodeBmp24Into(rgb, out.data());
    return out;
}

bool WriteBmp24File(const QImage& picture, const std::string& path) noexcept
{
    if (picture.isNull() || path.empty())
        return false;
    try {
        const QImage rgb = AsRgb32(picture);
        // A screen's file is megabytes: encoded into large pages, written from there.
        const LargeBuffer bytes(BmpFileSize(rgb));
        if (!bytes.Data())
            return false;
        EncodeBmp24Into(rgb, bytes.Data());
        WriteFileAtomically(path, std::string_view(bytes.Data(), bytes.Size()));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rv
