// svg2png MANIFEST SOURCE_DIR OUTPUT_DIR
//
// Renders the raster pictures that a picture manifest lists from their sources, so that each
// picture has one source in the repository. A manifest line reads
//
//     NAME  KIND  SOURCE  [WIDTHxHEIGHT]  [OPTION ...]
//
// and '#' starts a comment. SOURCE is relative to SOURCE_DIR; the output is OUTPUT_DIR/NAME.KIND.
//
//   svg  the source is the resource itself; nothing is rendered.
//   png  rendered at WIDTHxHEIGHT, keeping its transparency.
//   jpg  rendered over white, JPEG quality 90.
//   bmp  a bitmap without alpha: pixels less than half covered take the key colour magenta,
//        the rest are opaque. The loader treats the colour of the bottom-left pixel as
//        transparent, so that pixel must be left empty by the artwork.
//
// Options:
//   turn=DEG      the first "rotate(0 " of the SVG text reads "rotate(DEG " (animation frames)
//   pair          (bmp) a greyed copy is appended on the right: the enabled and disabled glyph
//   matte=RRGGBB  (bmp) partly covered pixels are blended over this colour instead of taking
//                 their own colour at full strength
//
// A source that is not SVG (XPM for pixel art, PNG) is read as an image of exactly that size.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr QRgb kKeyColour = qRgb(255, 0, 255);
constexpr int kJpegQuality = 90;

struct Entry {
    QString name;
    QString kind;
    QString source;
    QSize size;
    double turn = 0;
    bool pair = false;
    std::optional<QColor> matte;
};

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QSize ParseSize(const QString& text)
{
    const QStringList parts = text.split(u'x');
    bool okW = false;
    bool okH = false;
    const QSize size =
        parts.size() == 2 ? QSize(parts[0].toInt(&okW), parts[1].toInt(&okH)) : QSize();
    if (!okW || !okH || size.isEmpty())
        Fail(QStringLiteral("bad size \"%1\"").arg(text));
    return size;
}

Entry ParseEntry(const QStringList& fields)
{
    if (fields.size() < 3)
        Fail(QStringLiteral("expected NAME KIND SOURCE"));
    Entry e{fields[0], fields[1], fields[2], {}, 0.0, false, std::nullopt};
    if (e.kind == u"svg")
        return e;
    if (e.kind != u"png" && e.kind != u"jpg" && e.kind != u"bmp")
        Fail(QStringLiteral("unknown kind \"%1\"").arg(e.kind));
    if (fields.size() < 4)
        Fail(QStringLiteral("%1 needs a size").arg(e.name));
    e.size = ParseSize(fields[3]);
    for (qsizetype i = 4; i < fields.size(); ++i) {
        const QString& option = fields[i];
        if (option.startsWith(u"turn=")) {
            bool ok = false;
            e.turn = option.mid(5).toDouble(&ok);
            if (!ok)
                Fail(QStringLiteral("bad option \"%1\"").arg(option));
        } else if (option == u"pair") {
            e.pair = true;
        } else if (option.startsWith(u"matte=")) {
            const QColor colour = QColor::fromString(u'#' + option.mid(6));
            if (!colour.isValid())
                Fail(QStringLiteral("bad option \"%1\"").arg(option));
            e.matte = colour;
        } else {
            Fail(QStringLiteral("unknown option \"%1\"").arg(option));
        }
    }
    return e;
}

QImage RenderSvg(const Entry& e, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read %1").arg(path));
    QByteArray svg = file.readAll();
    if (e.turn != 0) {
        const qsizetype at = svg.indexOf("rotate(0 ");
        if (at < 0)
            Fail(QStringLiteral("%1 has no \"rotate(0 \" to turn").arg(path));
        svg.replace(at, 9, "rotate(" + QByteArray::number(e.turn, 'g', 6) + ' ');
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        Fail(QStringLiteral("%1 is not a valid SVG picture").arg(path));
    QImage image(e.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(e.size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage ReadRaster(const Entry& e, const QString& path)
{
    QImage image(path);
    if (image.isNull())
        Fail(QStringLiteral("cannot read %1").arg(path));
    if (image.size() != e.size)
        Fail(QStringLiteral("%1 is %2x%3, not %4x%5")
                 .arg(path)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(e.size.width())
                 .arg(e.size.height()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Opaque or key colour per pixel; see the header comment.
QImage ToKeyedBitmap(const QImage& argb, const std::optional<QColor>& matte)
{
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            const int a = qAlpha(p);
            QRgb v = kKeyColour;
            if (a >= 128) {
                if (matte) {
                    const auto mix = [a](int c, int m) {
                        return (c * a + m * (255 - a) + 127) / 255;
                    };
                    v = qRgb(mix(qRed(p), matte->red()), mix(qGreen(p), matte->green()),
                             mix(qBlue(p), matte->blue()));
                } else {
                    v = qRgb(qRed(p), qGreen(p), qBlue(p));
                }
            }
            out.setPixel(x, y, v);
        }
    }
    return out;
}

// The disabled glyph: each opaque pixel becomes a light grey of its own lightness.
QImage Greyed(const QImage& bitmap)
{
    QImage out = bitmap.copy();
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            if (p == kKeyColour)
                continue;
            const int lum = (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
            const int v = 128 + lum * 45 / 100;
            out.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return out;
}

void Render(const Entry& e, const QString& sourceDir, const QString& outputDir)
{
    const QString path = sourceDir + u'/' + e.source;
    QImage image = path.endsWith(u".svg") ? RenderSvg(e, path) : ReadRaster(e, path);
    const QString target = outputDir + u'/' + e.name + u'.' + e.kind;
    const char* format = nullptr;
    int quality = -1;
    if (e.kind == u"png") {
        format = "PNG";
        quality = 0;  // Qt's PNG writer reads quality 0 as the strongest compression
    } else if (e.kind == u"jpg") {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
        format = "JPEG";
        quality = kJpegQuality;
    } else {
        image = ToKeyedBitmap(image, e.matte);
        if (image.pixel(0, image.height() - 1) != kKeyColour)
            Fail(QStringLiteral("%1: the bottom-left pixel must be left transparent").arg(e.name));
        if (e.pair) {
            QImage both(image.width() * 2, image.height(), QImage::Format_RGB32);
            QPainter painter(&both);
            painter.drawImage(0, 0, image);
            painter.drawImage(image.width(), 0, Greyed(image));
            painter.end();
            image = both;
        }
        format = "BMP";
    }
    if (!image.save(target, format, quality))
        Fail(QStringLiteral("cannot write %1").arg(target));
}

int Run(const QString& manifestPath, const QString& sourceDir, const QString& outputDir)
{
    QFile manifest(manifestPath);
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(manifestPath));
        return 1;
    }
    if (!QDir().mkpath(outputDir)) {
        std::fprintf(stderr, "svg2png: cannot create %s\n", qPrintable(outputDir));
        return 1;
    }
    int lineNumber = 0;
    while (!manifest.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(manifest.readLine());
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        try {
            const Entry e = ParseEntry(fields);
            if (e.kind != u"svg")
                Render(e, sourceDir, outputDir);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(manifestPath), lineNumber, error.what());
            return 1;
        }
    }
    return 0;
}

// Qt's notes about the session (no runtime folder on a build machine) are not the build's
// business; everything else, the SVG parser's warnings above all, is passed on.
void PassOnMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(u"QStandardPaths:"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg2png MANIFEST SOURCE_DIR OUTPUT_DIR\n");
        return 2;
    }
    // Text in the pictures needs the font machinery of a GUI application; no window is opened.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PassOnMessages);
    QGuiApplication app(argc, argv);
    return Run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
               QString::fromLocal8Bit(argv[3]));
}
