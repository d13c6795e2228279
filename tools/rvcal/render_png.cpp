#include "render_png.h"

#include <QImageWriter>
#include <QSaveFile>
#include <stdexcept>

#include "cli.h"
#include "storage/utf8_qt.h"

namespace rvcal {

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
    QSaveFile file(rv::FromUtf8(path));
    QImageWriter writer(&file, "png");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit())
        throw std::runtime_error("Unable to write to " + path);
}

}  // namespace rvcal
