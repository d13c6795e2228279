#include "render_png.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtGlobal>
#include <stdexcept>
#include <string_view>

#include "cli.h"
#include "entry/entry_binding.h"
#include "storage/atomic_file.h"

namespace rvcal {

void EnsureOffscreenApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    rv::EnsureApplication();
}

QSize ParseSize(const std::string& text)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        throw UsageError("not a size (WIDTHxHEIGHT): " + text);
    return QSize(ParseInt(text.substr(0, x), 1, 10000, "the width"),
                 ParseInt(text.substr(x + 1), 1, 10000, "the height"));
}

void WritePng(const QImage& image, const std::string& path)
{
    // Encoded in memory and written by the atomic writer, which checks every write and the
    // flush to disk; the name stays the bytes it was given.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw std::runtime_error("Unable to write to " + path);
    rv::WriteFileAtomically(path, std::string_view(buffer.data().constData(),
                                                   static_cast<std::size_t>(buffer.data().size())));
}

}  // namespace rvcal
