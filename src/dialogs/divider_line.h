#pragma once

// The divider lines of the wizard pages: the maker's picture "SKILLE" of bildpak in labels that
// scale their contents. The picture is rendered once at twice the size the line takes on the
// page: a label scales it down smoothly on a screen at 100 % and shows it sharp at 200 %, and
// the size a page is laid out at is known before the screen it will be shown on.

#include <QSize>

#include <initializer_list>

#include "storage/picture_loader_qt.h"

class QLabel;

namespace rv {

// Shows the line in each label, drawn for `size` (logical pixels), or for the label's own size
// when `size` is empty. Fails with PictureError when bildpak lacks the picture.
void ShowDividerLines(PictureModule bildpak, std::initializer_list<QLabel*> lines,
                      QSize size = QSize());

}  // namespace rv
