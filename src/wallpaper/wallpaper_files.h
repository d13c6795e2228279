#pragma once

// The wallpaper wizard's file dialogs: what they propose, list and hand on.

#include <QString>

class QFileDialog;

namespace rv {

// Puts a file in a file dialog as its proposal: the dialog lists the nearest folder of it that
// exists, and its name box holds only the file name.
void ProposeFile(QFileDialog& dialog, const QString& path);

// The picture formats the composer reads and this Qt offers, for the open dialog's filter.
QString PictureFilter();

// The target name as the save dialog hands it on: a name whose extension is not ".bmp" in any
// letter case gets ".bmp" in its place, or added when it has none.
QString WithBmpExtension(const QString& path);

}  // namespace rv
