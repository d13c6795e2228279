#pragma once

// Where the host's main window opens: the place and size it had when it was last closed (kept
// in section "Oppstart" of Data.rvd), or its default size centred, brought inside the work area
// of its screen (the part that panels and docks leave free) at whatever scale the screen has.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace rv {

// The window's area without its frame, and whether it was maximised.
struct HostGeometry {
    QRect normal;
    bool maximised = false;
};

// The stored form "left,top,width,height", and back; nullopt for anything else or an empty size.
std::optional<QRect> ParseWindowRect(const QString& text);
QString FormatWindowRect(const QRect& rect);

// The window area for `wanted` (a null rectangle for the default size, centred) in `available`:
// as large as wanted but, with the frame, no larger than available and no smaller than the
// minimum; moved as little as needed to lie, with its frame, inside available (the top-left
// corner first, where the title bar is, when even the minimum does not fit).
QRect FitWindow(const QRect& wanted, QSize defaultSize, const QRect& available, QSize minimum,
                const QMargins& frame) noexcept;

// Data.rvd, section "Oppstart": "Vindu" and "Maksimert". Missing or unreadable keys give an
// empty normal rectangle; writing throws WriteError.
HostGeometry ReadHostGeometry();
void WriteHostGeometry(const HostGeometry& geometry);

}  // namespace rv
