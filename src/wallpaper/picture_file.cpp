#include "wallpaper/picture_file.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include <QBuffer>
#include <QImageReader>
#include <QString>

#include "storage/atomic_file.h"
#include "storage/desktop_dpi.h"
#include "storage/utf8_qt.h"
#include "wallpaper/jpeg_reader.h"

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

// Width and height from a BMP file's header (a BITMAPINFOHEADER or later, or the old core
// header); invalid when the file is too short. Qt refuses headers above its own limit without
// saying why, so the size is checked here first.
QSize BmpHeaderSize(const QByteArray& head)
{
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M')
        return {};
    auto u32 = [&](qsizetype at) {
        return std::uint32_t(std::uint8_t(head[at])) |
               std::uint32_t(std::uint8_t(head[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(head[at + 2])) << 16 |
               std::uint32_t(std::uint8_t(head[at + 3])) << 24;
    };
    auto u16 = [&](qsizetype at) {
        return std::uint32_t(std::uint8_t(head[at])) | std::uint32_t(std::uint8_t(head[at + 1]))
                                                           << 8;
    };
    if (u32(14) == 12)
        return QSize(static_cast<int>(u16(18)), static_cast<int>(u16(20)));
    const auto width = static_cast<std::int32_t>(u32(18));
    const auto height = static_cast<std::int32_t>(u32(22));
    // A negative height is a top-down picture.
    return QSize(width, height == INT32_MIN ? INT32_MAX : std::abs(height));
}

[[noreturn]] void Fail(const std::string& path, const QString& reason)
{
    throw PictureReadError("Cannot read the picture " + path + ": " + reason.toStdString());
}

// Refuses a size from a header above the pixel limit, before anything is decoded.
void CheckPixelCount(const std::string& path, QSize size)
{
    if (size.isValid() && qint64(size.width()) * qint64(size.height()) > kPictureMaxPixels)
        Fail(path, QStringLiteral("%1 x %2 pixels is more than the limit of %3 megapixels")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(kPictureMaxPixels / 1'000'000));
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

QImage ReadPictureFile(const std::string& path, QSize cover)
{
    std::string bytes;
    int error = 0;
    switch (ReadWholeFile(path, bytes, &error, kPictureFileLimit)) {
    case FileRead::Missing: Fail(path, QStringLiteral("File not found"));
    case FileRead::Failed: Fail(path, QString::fromStdString(ReadErrorText(error)));
    case FileRead::Ok: break;
    }
    return DecodePicture(path, QByteArray::fromStdString(bytes), CodecForFileName(path), cover);
}

QImage DecodePicture(const std::string& path, const QByteArray& bytes, PictureCodec codec,
                     QSize cover)
{
    const bool jpeg = codec == PictureCodec::Jpeg;
    if (jpeg) {
        if (const std::optional<QSize> size = JpegHeaderSize(bytes)) {
            CheckPixelCount(path, *size);
            std::string error;
            QImage picture = DecodeJpeg(bytes, cover, error);
            if (!picture.isNull())
                return picture;
            // What libjpeg-turbo cannot convert (a CMYK picture) Qt's reader may still read.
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
    CheckPixelCount(path, bmp ? BmpHeaderSize(bytes) : reader.size());
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        Fail(path, reader.errorString());
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        Fail(path, QStringLiteral("out of memory"));
    return picture;
}

std::string EncodeBmp24(const QImage& picture)
{
    const QImage rgb = picture.format() == QImage::Format_RGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t w = static_cast<std::uint32_t>(rgb.width());
    const std::uint32_t h = static_cast<std::uint32_t>(rgb.height());
    const std::uint32_t rowBytes = (w * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * h;
    constexpr std::uint32_t kHeaders = 14 + 40;

    std::string out;
    out.reserve(kHeaders + pixelBytes);
    out += "BM";
    PutU32(out, kHeaders + pixelBytes);
    PutU32(out, 0);
    PutU32(out, kHeaders);
    PutU32(out, 40);
    PutU32(out, w);
    PutU32(out, h);  // positive: the rows are stored bottom-up
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, 0);  // uncompressed
    PutU32(out, pixelBytes);
    PutU32(out, kDesktopDotsPerMetre);
    PutU32(out, kDesktopDotsPerMetre);
    PutU32(out, 0);
    PutU32(out, 0);

    std::string row(rowBytes, '\0');
    for (std::uint32_t y = h; y-- > 0;) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < w; ++x) {
            row[3 * x + 0] = static_cast<char>(qBlue(src[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(src[x]));
            row[3 * x + 2] = static_cast<char>(qRed(src[x]));
        }
        out += row;
    }
    return out;
}

bool WriteBmp24File(const QImage& picture, const std::string& path) noexcept
{
    if (picture.isNull() || path.empty())
        return false;
    try {
        WriteFileAtomically(path, EncodeBmp24(picture));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rv
