// rvwiz-gallery OUTDIR: every page of the gallery as OUTDIR/NAME.png at 100 % scale and
// OUTDIR/NAME@2x.png at 200 %, and one contact sheet a group (OUTDIR/controls.png,
// OUTDIR/dialogs.png and their @2x twins). The 200 % pictures come from a second run of this program with
// QT_SCALE_FACTOR=2, as the scale is fixed when the application starts.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <map>

#include "gallery.h"

namespace {

constexpr const char* kChildVariable = "RVWIZ_GALLERY_SUFFIX";

int RenderAll(const QString& outDir, const QString& suffix)
{
    gallery::Registry registry;
    gallery::AddControlPages(registry);
    gallery::AddDialogPages(registry);
    gallery::AddPrintPages(registry);
    gallery::AddTransferPages(registry);
    gallery::AddAboutPages(registry);
    gallery::AddNotesPages(registry);
    gallery::AddWallpaperPages(registry);

    std::map<QString, std::vector<std::pair<QString, QImage>>> groups;
    for (const gallery::Page& page : registry.Pages()) {
        const QImage image = gallery::RenderPage(page);
        const QString path =
            outDir + QLatin1Char('/') + page.name + suffix + QStringLiteral(".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "rvwiz-gallery: Unable to write to %s\n", qPrintable(path));
            return 1;
        }
        groups[page.group].emplace_back(page.title, image);
    }
    for (const auto& [group, pages] : groups) {
        const QString path = outDir + QLatin1Char('/') + group + suffix + QStringLiteral(".png");
        if (!gallery::ContactSheet(pages).save(path, "PNG")) {
            std::fprintf(stderr, "rvwiz-gallery: Unable to write to %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Off-screen unless told otherwise: the gallery shows nothing on a desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: rvwiz-gallery OUTDIR\n");
        return 2;
    }
    const QString outDir = args.at(1);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "rvwiz-gallery: Unable to write to %s\n", qPrintable(outDir));
        return 1;
    }

    const bool child = !qEnvironmentVariableIsEmpty(kChildVariable);
    const QString suffix = child ? qEnvironmentVariable(kChildVariable) : QString();
    const int result = RenderAll(outDir, suffix);
    if (child || result != 0)
        return result;

    QProcess scaled;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("@2x"));
    scaled.setProcessEnvironment(env);
    scaled.setProcessChannelMode(QProcess::ForwardedChannels);
    scaled.start(QApplication::applicationFilePath(), {outDir});
    if (!scaled.waitForFinished(-1) || scaled.exitStatus() != QProcess::NormalExit)
        return 1;
    return scaled.exitCode();
}
