#pragma once

// Where a dialog of the library appears and how the window system names it, before it is
// first shown:
//   - fixed at its size, so that the window system offers neither resizing nor maximising;
//   - centred over its owner window (the host's), or on the screen when it has none, and kept
//     inside the available area of that screen;
//   - WM_CLASS carries the form's own class (TfrmWizardPrint, TMURAboutBox, ...) beside the
//     process's resource name, so a window manager can tell the dialogs from the host's main
//     window and from each other; the title is the form's caption, which screen readers read.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "dialogs/owner_window.h"

class QWidget;

namespace rv {

// The top-left corner that centres a form of `size` over `owner` (over `available` when
// `owner` is empty), moved as little as needed to keep the form inside `available`; a form
// larger than `available` keeps its top-left corner in it.
QPoint CentredPosition(QSize size, const QRect& owner, const QRect& available) noexcept;

// The owner's rectangle on the screen in Qt's coordinates; empty for window 0, on a platform
// other than X11, or when the window is gone.
QRect OwnerRect(WindowHandle owner);

// The form's class name without its namespace: "TfrmWizardPrint".
QByteArray FormClassName(const QWidget& form);

// Fixes the form's size, centres it over the owner and names its native window; call after the
// form's native window exists and before it is shown.
void PlaceForm(QWidget& form, WindowHandle owner);

}  // namespace rv
