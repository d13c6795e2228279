/*
 * Loads named pictures. ReadResource maps a name and module to a path through PictureResourcePath
 * and reads the whole file; DecodeResourcePicture then decodes it with one fixed format. Each
 * public loader pairs these steps with its own format and conversion. Failures surface as
 * PictureError, except in OptionalBitmapResource, which turns them into a null picture.
 */
#include "storage/picture_loader_qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <string>

#include "storage/key_color_qt.h"
#include "storage/png_chunks.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

[[noreturn]] void ThrowNotFound(std::string_view name)
{
    throw PictureError("Resource " + std::string(name) + " not found");
}

QByteArray ReadResource(std::string_view name, PictureModule module)
{
    const QString path = PictureResourcePath(name, module);
    QFile file(path);
    // A refused name gives an empty path and takes the same not-found error as a missing file.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        ThrowNotFound(name);
    return file.readAll();
}

}  // namespace

// Decodes with the named format only, so that data of another format is an error of this
// loader's decoder rather than a picture of the wrong kind.
QImage DecodeResourcePicture(const QByteArray& data, const char* format)
{
    // Only PNG data gets the chunk-length check before the reader runs.
    if (std::string_view(format) == "png" &&
        !PngChunksFit(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))))
        throw PictureError("The PNG data is damaged: a chunk runs past the end of the file");
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError(reader.errorString().toStdString());
    return image;
}

QString PictureResourcePath(std::string_view name, PictureModule module)
{
    if (name.empty() || name.find('/') != std::string_view::npos)
        return {};
    if (module)
        return module->ResourcePath(name);
    // Without a module the name maps into the compiled-in tree, "moon.bmp" giving
    // ":/rvwiz/moon.bmp".
    return QStringLiteral(":/rvwiz/") + FromUtf8(name);
}

QImage LoadJpegResource(std::string_view name, PictureModule module)
{
    // Conversion to RGB32 makes the result opaque whatever format the decoder chose.
    return DecodeResourcePicture(ReadResource(name, module), "jpeg")
        .convertToFormat(QImage::Format_RGB32);
}

QImage LoadPngResource(std::string_view name, PictureModule module)
{
    QImage image = DecodeResourcePicture(ReadResource(name, module), "png");
    // Only pictures with alpha are converted; opaque PNGs keep the decoder's format.
    if (image.hasAlphaChannel() && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    return image;
}

VectorPicture LoadGraphicResource(std::string_view name, PictureModule module)
{
    VectorPicture picture;
    QString error;
    if (!picture.LoadSvg(ReadResource(name, module), &error))
        throw PictureError(error.toStdString());
    return picture;
}

QImage LoadBitmapResource(std::string_view name)
{
    // Bitmaps always come from the library itself, never from a module.
    return WithCornerColorCleared(DecodeResourcePicture(ReadResource(name, nullptr), "bmp"));
}

QImage OptionalBitmapResource(std::string_view name) noexcept
{
    try {
        return LoadBitmapResource(name);
    } catch (...) {
        return {};
    }
}

}  // namespace rv
