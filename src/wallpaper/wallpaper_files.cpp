#include "wallpaper/wallpaper_files.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

namespace rv {

// Given a whole path in a folder that does not exist (the data folder before the first wallpaper
// is saved), QFileDialog::selectFile keeps listing the folder it was in and puts the path,
// relative to that folder, in the name box; the name then follows the user into every folder
// opened, and is saved below it.
void ProposeFile(QFileDialog& dialog, const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    QString folder = file.absolutePath();
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    dialog.setDirectory(folder);
    dialog.selectFile(file.fileName());
}

QString PictureFilter()
{
    QString patterns = QStringLiteral("*.bmp *.jpg *.jpeg");
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    if (formats.contains("png"))
        patterns += QStringLiteral(" *.png");
    if (formats.contains("webp"))
        patterns += QStringLiteral(" *.webp");
    return QStringLiteral("Bakgrunn bildefiler (%1)").arg(patterns);
}

QString WithBmpExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return path + QStringLiteral(".bmp");
    if (path.mid(dot).toUpper() == QStringLiteral(".BMP"))
        return path;
    return path.left(dot) + QStringLiteral(".bmp");
}

}  // namespace rv
