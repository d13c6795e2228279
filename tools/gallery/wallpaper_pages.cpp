// The gallery pages of the wallpaper wizard: each of its six pages with a sample picture, the
// live preview of pages 3 to 5 once composed, the custom position and size panels, and a
// picture name that names no file.

#include <QAction>
#include <QPainter>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "gallery.h"
#include "wallpaper/wallpaper_preview.h"
#include "wallpaper/wallpaper_wizard.h"

namespace gallery {

namespace {

// A landscape at dusk, written once for the life of the gallery.
const QTemporaryDir& SampleFolder()
{
    // The folder is a function-local static, so it is created on the first call and lives until
    // the program ends; the initialiser of `written` runs only on that first call, so the files
    // inside are written once however many samples are prepared.
    static const QTemporaryDir folder;
    static const bool written = [] {
        const QTemporaryDir& dir = folder;
        // Draws a 1600×900 picture: a sky gradient over the top 600 rows, a sun disc of radius 90
        // centred at (1100, 560), then a land polygon whose top edge runs between y 520 and 640,
        // filled down to the bottom edge and painted over the sun's lower part.
        QImage picture(1600, 900, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, 600);
        sky.setColorAt(0, QColor(32, 58, 110));
        sky.setColorAt(1, QColor(236, 160, 96));
        painter.fillRect(0, 0, 1600, 600, sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 214, 120));
        painter.drawEllipse(QPointF(1100, 560), 90, 90);
        QLinearGradient land(0, 560, 0, 900);
        land.setColorAt(0, QColor(46, 70, 52));
        land.setColorAt(1, QColor(18, 30, 24));
        painter.setBrush(land);
        painter.drawPolygon(
            QPolygonF({QPointF(0, 620), QPointF(380, 520), QPointF(700, 600), QPointF(1000, 540),
                       QPointF(1600, 640), QPointF(1600, 900), QPointF(0, 900)}));
        painter.end();
        // Saved as JPEG at quality 90 under the name that prepare later puts into choices.picture.
        picture.save(dir.filePath(QStringLiteral("Solnedgang.jpg")), "JPEG", 90);
        // The target gets only the two bytes "BM", so the target path names a file that exists; if
        // the open fails, nothing is written and no error is reported.
        QFile target(dir.filePath(QStringLiteral("NyBakgrunn.bmp")));
        if (target.open(QIODevice::WriteOnly))
            target.write("BM");
        // The value only serves to run the lambda once through static initialisation.
        return true;
    }();
    Q_UNUSED(written);
    return folder;
}

// page counts how many times Next is triggered, so 0 shows page 1 and 5 shows page 6.
struct Look {
    int page = 0;
    bool custom = false;          // "Egendefinert" in both lists of page 5
    bool missingPicture = false;  // a picture name that names no file
};

Sample WizardSample(const QString& label, Look look)
{
    // Each sample builds a fresh wizard with a fixed 1920×1080 screen size and hands it over as a
    // plain QWidget.
    auto make = [] {
        auto wizard = std::make_unique<rv::TfrmWizardWallpaper>();
        wizard->SetScreenSize(QSize(1920, 1080));
        return std::unique_ptr<QWidget>(std::move(wizard));
    };
    auto prepare = [look](QWidget& widget) {
        // The cast relies on the widget having come from make above.
        auto& wizard = static_cast<rv::TfrmWizardWallpaper&>(widget);
        const QTemporaryDir& folder = SampleFolder();
        // Starts from the wizard's current choices and overrides only the picture, target and the
        // few flags below.
        rv::StoredWallpaper choices = wizard.Choices();
        choices.picture = folder.filePath(QStringLiteral("Solnedgang.jpg")).toStdString();
        choices.target = folder.filePath(QStringLiteral("NyBakgrunn.bmp")).toStdString();
        choices.picturePlacement = 2;
        choices.list = true;
        choices.onBoot = true;
        if (look.custom) {
            choices.placement.position = 5;
            choices.placement.size = 4;
        }
        // Applied after the custom branch, so a missing-picture look keeps the other choices and
        // differs only in the picture name.
        if (look.missingPicture)
            choices.picture = "/home/ola/Bilder/Ferie 2025/strand.jpg";
        wizard.ShowChoices(choices);
        // The spy is created after ShowChoices, so a Ready emitted while the choices were being
        // shown is not recorded.
        QSignalSpy ready(&wizard.LivePreview(), &rv::WallpaperPreview::Ready);
        // Page 4, for example, needs three triggers, because each trigger advances one tab from
        // page 1.
        for (int i = 0; i < look.page; ++i)
            wizard.NextTab1().trigger();
        // Waits only while the preview is visible, up to 30000 ms for its Ready; a timeout leaves
        // the sample as it stands.
        if (wizard.LivePreview().isVisible())
            ready.wait(30000);
    };
    return {label, make, prepare};
}

std::vector<Sample> WallpaperWizard()
{
    // The braced Look values fill page, custom and missingPicture in order: {0, false, true} is
    // page 1 with a missing picture, and {4, true} is page 5 with the custom entries.
    return {
        WizardSample(QStringLiteral("Side 1: bildet og plasseringen"), {0}),
        WizardSample(QStringLiteral("Side 1: et navn uten fil"), {0, false, true}),
        WizardSample(QStringLiteral("Side 2: måned og år"), {1}),
        WizardSample(QStringLiteral("Side 3: skift og stil"), {2}),
        WizardSample(QStringLiteral("Side 4: symboler og ekstra"), {3}),
        WizardSample(QStringLiteral("Side 5: plassering og størrelse"), {4}),
        WizardSample(QStringLiteral("Side 5: egendefinert"), {4, true}),
        WizardSample(QStringLiteral("Side 6: filnavnet"), {5}),
    };
}

}  // namespace

void AddWallpaperPages(Registry& registry)
{
    // WallpaperWizard is passed uncalled, so the samples are built only when the registry asks for
    // them.
    registry.Add({QStringLiteral("dialogs"), QStringLiteral("wallpaper_wizard"),
                  QStringLiteral("Wallpaper wizard"), WallpaperWizard});
}

}  // namespace gallery
