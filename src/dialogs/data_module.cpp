/*
 * Loads the style pictures PNGSTIL0..PNGSTIL8 and the logo frames PNGLOGO00..PNGLOGO19 in index
 * order, with each frame number zero-padded to two digits.
 */
#include "dialogs/data_module.h"

#include <QString>

#include "storage/picture_loader_qt.h"

namespace rv {

TDataModule1::TDataModule1()
{
    const auto load = [](const QString& name) { return LoadPngResource(name.toStdString()); };
    for (int i = 0; i < kStyleCount; ++i)
        iPNGStil.push_back(load(QStringLiteral("PNGSTIL%1").arg(i)));
    for (int i = 0; i < kLogoFrameCount; ++i)
        iPNGlMoltekLogo.push_back(
            load(QStringLiteral("PNGLOGO%1").arg(i, 2, 10, QLatin1Char('0'))));
}

}  // namespace rv
